#pragma once

#include "Game/Model/AbstractTaskTarget.h"

// Buy energy.
class BuyJingLiTarget : public AbstractTaskTarget {
public:
    BuyJingLiTarget() = default;
};
