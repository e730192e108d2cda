/*
 * Declares a goal that stores nothing and overrides only its line.
 */
#pragma once

#include "Game/Model/Character/AbstractTaskTarget.h"

// Buy energy.
class BuyJingLiTarget : public AbstractTaskTarget {
public:
    BuyJingLiTarget() = default;

    eng::Node* createCom(IGroupDataProxy* group) override;
};
