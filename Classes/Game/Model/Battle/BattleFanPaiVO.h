#pragma once

#include "engine/base/Ref.h"

// The card-flip offer after a battle: flips left for free and for gold, the gold price of a flip and
// whether the battle was a dungeon's.
class BattleFanPaiVO : public eng::Ref {
public:
    static BattleFanPaiVO* create() { return eng::autoreleased(new BattleFanPaiVO()); }

    int getFreeLeftNum() const { return freeLeft_; }
    void setFreeLeftNum(int n) { freeLeft_ = n; }
    int getGoldLeftNum() const { return goldLeft_; }
    void setGoldLeftNum(int n) { goldLeft_ = n; }
    int getGoldPrice() const { return goldPrice_; }
    void setGoldPrice(int price) { goldPrice_ = price; }
    bool getFuben() const { return fuben_; }
    void setFuben(bool dungeon) { fuben_ = dungeon; }

private:
    BattleFanPaiVO() = default;
    int freeLeft_ = 0;
    int goldLeft_ = 0;
    int goldPrice_ = 0;
    bool fuben_ = false;
};

// One flipped box: its index and the prize it held.
class BattleFanPaiResultVO : public eng::Ref {
public:
    static BattleFanPaiResultVO* create() { return eng::autoreleased(new BattleFanPaiResultVO()); }

    int boxIndex = 0;
    int thingId = 0;
    int prizeType = 0;
    int prizeId = 0;
    int prizeCount = 0;

private:
    BattleFanPaiResultVO() = default;
};
