#pragma once

#include "Game/Model/Character/KeyedCountTarget.h"

// Fuse cards a number of times.
class CardHeChengNumTarget : public KeyedCountTarget<CardHeChengNumTarget> {
public:
    CardHeChengNumTarget() = default;

    eng::Node* createCom(IGroupDataProxy* group) override;
};
