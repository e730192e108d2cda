#pragma once

#include "Game/Model/Objects/IThing.h"

namespace eng {
class String;
}
class Creature;

// Goods: equipment, consumables and recipe scrolls (thing class 3).
class IGoods : public IThing {
public:
    virtual unsigned int getGoodsID() const = 0;
    virtual eng::String* getName() const = 0;
    virtual unsigned int getNumber() const = 0;
    virtual bool getUseLock() const = 0;
    // True when every bit of mask is set in the bind flags.
    virtual bool getBindFlag(unsigned int mask) const = 0;
    virtual bool isOverTime() const = 0;
    virtual void setGoodsID(unsigned int goodsId) = 0;
};

class IEquipment : public IGoods {
public:
    virtual bool canEquip(Creature* creature, int slot) = 0;
    virtual unsigned int getSmeltLevel() const = 0;
    virtual unsigned int getSlotLeft() const = 0;
    // 0 for an index outside 0..9.
    virtual int getEffect(int index) const = 0;
    virtual bool isExpire() const = 0;
    virtual unsigned int getEndTime() const = 0;
};

class IMedicament : public IGoods {};

class IWarrant : public IGoods {};
