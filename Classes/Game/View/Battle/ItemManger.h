#pragma once

#include <vector>

#include "Game/View/Battle/IItemManger.h"

namespace eng {
class Array;
}

// Makes and keeps the battle board's visuals and counts the board's clock.
class ItemManger : public IItemManger {
public:
    // Tick 0 and no item list until create().
    ItemManger() = default;
    ~ItemManger() override;

    // Tick 0, an empty item list, and the tick scheduled every 1/60 s. True.
    bool create();

    IMapItem* createItem(int type, int kind) override;
    int getTimeTick() const override { return timeTick_; }
    eng::Array* getItems() const { return items_; }
    void setItems(eng::Array* items);

    // One tick: counts it, ticks every live item and drops the dead ones after the pass.
    void onTick(float dt);

private:
    int timeTick_ = 0;
    // The tick's snapshot, kept between ticks so that a steady board allocates none.
    std::vector<IMapItem*> snapshot_;
    eng::Array* items_ = nullptr;
    bool scheduled_ = false;
};
