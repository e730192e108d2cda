#pragma once

#include "Game/View/Battle/CreatureItem.h"

// The board visual of a monster.
class MonsterItem : public CreatureItem {
public:
    static MonsterItem* create() { return eng::autoreleased(new MonsterItem()); }
    int getType() const override { return 1; }
};
