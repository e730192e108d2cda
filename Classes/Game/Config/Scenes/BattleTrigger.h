#pragma once

#include "Game/Config/Scenes/BaseTrigger.h"

// A stage battle; it blocks the way on until won.
class BattleTrigger : public BaseTrigger {
public:
    BattleTrigger() = default;

    ITrigger* Clone() override { return cloneAs<BattleTrigger>(); }
    bool getIsBlock() override { return true; }
};
