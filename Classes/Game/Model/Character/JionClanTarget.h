/*
 * Declares a goal with no state beyond its base's description.
 */
#pragma once

#include "Game/Model/Character/AbstractTaskTarget.h"

// Join a guild.
class JionClanTarget : public AbstractTaskTarget {
public:
    JionClanTarget() = default;

    eng::Node* createCom(IGroupDataProxy* group) override;
};
