#pragma once

#include "Game/Model/AbstractTaskTarget.h"

// Join a guild.
class JionClanTarget : public AbstractTaskTarget {
public:
    JionClanTarget() = default;
};
