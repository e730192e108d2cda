#pragma once

#include "Game/View/Battle/CreatureItem.h"

// The board visual of a player or a robot.
class ActorItem : public CreatureItem {
public:
    static ActorItem* create() { return eng::autoreleased(new ActorItem()); }
    int getType() const override { return 2; }
    // Six int32: sex, occupation, four component model ids.
    void onChangeModule(int kind, void* data) override;
};
