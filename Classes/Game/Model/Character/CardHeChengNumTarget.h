#pragma once

#include "Game/Model/KeyedCountTarget.h"

// Fuse cards a number of times.
class CardHeChengNumTarget : public KeyedCountTarget<CardHeChengNumTarget> {
public:
    CardHeChengNumTarget() = default;
};
