#pragma once

#include "Game/Config/Core/QivBaseInfo.h"
#include "Update/Result.h"

// One strengthening level (table QiangHua): success rates in slots 1 to 4 and effect ids in slots 1 to 6;
// slot 0 of both is always 0.
class EquipmentQiangHuaInfo : public QivBaseInfo {
public:
    static constexpr int kRateSlots = 5;
    static constexpr int kEffectSlots = 7;

    // Autoreleased; null when the row lacks QiangHua_level, QiangHua_succRates or QiangHua_effectIDs.
    static EquipmentQiangHuaInfo* initWithDictionary(const SqlRow& row);

    void SetValueWithIndex(int index, Result* cell);

    int GetLevel() const { return m_iLevel; }
    // Rate slot i, i clamped to 0..4.
    int GetSuccRate(int i) const;
    // Effect slot i, i clamped to 0..6.
    int GetEffectID(int i) const;

protected:
    EquipmentQiangHuaInfo() = default;

private:
    int m_iLevel = 0;
    int m_iSuccRates[kRateSlots] = {};
    int m_iEffectIDs[kEffectSlots] = {};
};
