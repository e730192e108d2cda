#pragma once

#include "Game/Model/Character/AbstractTaskTarget.h"

// A goal of the day.
class PerDayTarget : public AbstractTaskTarget {
public:
    PerDayTarget() = default;
};
