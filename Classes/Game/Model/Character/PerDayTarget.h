#pragma once

#include "Game/Model/AbstractTaskTarget.h"

// A goal of the day.
class PerDayTarget : public AbstractTaskTarget {
public:
    PerDayTarget() = default;
};
