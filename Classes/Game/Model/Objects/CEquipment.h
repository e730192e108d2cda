/*
 * Equipment as a goods thing: the fields are filled by readRest from a fixed-size record and then
 * only read through the getters.
 */
#pragma once

#include "Game/Model/Objects/GoodsThing.h"
#include "Game/Model/Objects/IGoods.h"

class CEquipment : public GoodsThing<IEquipment> {
public:
    static constexpr int kEffectCount = 10;

    static CEquipment* create();

    bool canEquip(Creature* creature, int slot) override {
        (void)creature;
        (void)slot;
        return true;
    }
    unsigned int getSmeltLevel() const override { return m_uSmeltLevel; }
    unsigned int getSlotLeft() const override { return m_uSlotLeft; }
    int getEffect(int index) const override;
    // True when the end time is set and lies before now.
    bool isExpire() const override;
    unsigned int getEndTime() const override { return m_uEndTime; }


protected:
    CEquipment() = default;
    // The bytes of the whole record: readRest takes 4 + 10 * 2 + 4 + 4 = 32 of them, which leaves
    // 8 for what comes before.
    int recordSize() const override { return 40; }
    void readRest(ByteArray* context) override;

private:
    unsigned int m_uEndTime = 0;
    // Each value arrives as an unsigned 16-bit number.
    int m_iEffects[kEffectCount] = {};
    unsigned int m_uSmeltLevel = 0;
    unsigned int m_uSlotLeft = 0;
};
