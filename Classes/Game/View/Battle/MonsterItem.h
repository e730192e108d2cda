#pragma once

#include "Game/View/Battle/CreatureItem.h"

// The board visual of a monster.
class MonsterItem : public CreatureItem {
public:
    static MonsterItem* create() { return eng::autoreleased(new MonsterItem()); }
    int getType() const override { return 1; }
    // Kind 1: the monster figure of that name (an eng::String*).
    void onChangeModule(int kind, void* data) override;
    void onCmdAddHalo(const std::string& name) override;
    // A monster figure on the board layer; nothing without the layer.
    void load(const std::string& name);
};
