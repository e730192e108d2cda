#pragma once

#include "Game/Model/AbstractTaskTarget.h"

// Download the game's art.
class LoadResTarget : public AbstractTaskTarget {
public:
    LoadResTarget() = default;
};
