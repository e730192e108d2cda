#pragma once

#include "Game/Model/Character/AbstractTaskTarget.h"

// A goal shown as its text alone.
class NormalTxtTarget : public AbstractTaskTarget {
public:
    NormalTxtTarget() = default;
};
