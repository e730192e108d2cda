/*
 * Reads a strengthening level whose rates and effect ids are each stored as one comma-separated
 * text. SetValueWithIndex splits the text into fixed arrays that count from slot 1, and the
 * getters clamp their index, so they read inside the arrays for any argument.
 */
#include "Game/Config/Goods/EquipmentQiangHuaInfo.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Game/Config/Core/HString.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"

namespace {

// Piece k of a plain list goes to slot k + 1; pieces beyond the last slot are dropped.
void fillSlots(const std::string& text, int* slots, int slotCount) {
    eng::Array* pieces = HString::componentsSeparatedByRangeStr(text, ",", 0);
    // With five rate slots, pieces 0 to 3 fill slots 1 to 4 and a fifth piece ends the loop. Slots
    // past a shorter list keep their initial 0.
    for (std::size_t k = 0; k < pieces->count() && static_cast<int>(k) + 1 < slotCount; ++k) {
        auto* piece = dynamic_cast<eng::String*>(pieces->objectAtIndex(k));
        slots[k + 1] = piece ? piece->intValue() : 0;
    }
}

}  // namespace

EquipmentQiangHuaInfo* EquipmentQiangHuaInfo::initWithDictionary(const SqlRow& row) {
    static const std::vector<std::string> columns = {"QiangHua_level", "QiangHua_succRates",
                                                     "QiangHua_effectIDs"};
    // Checked before new, so a row that is turned down leaves no object to release. Without this a
    // missing column would arrive as an empty cell.
    for (const std::string& column : columns) {
        if (row.find(column) == row.end()) return nullptr;
    }
    return readRecord(new EquipmentQiangHuaInfo(), row, columns);
}

// Needs a non-null cell, which fillColumns provides even for a missing column.
void EquipmentQiangHuaInfo::SetValueWithIndex(int index, Result* cell) {
    switch (index) {
        case 0:
            m_iLevel = cell->strIntValue();
            break;
        case 1:
            fillSlots(cell->strValue, m_iSuccRates, kRateSlots);
            break;
        case 2:
            fillSlots(cell->strValue, m_iEffectIDs, kEffectSlots);
            break;
        default:
            break;
    }
}

int EquipmentQiangHuaInfo::GetSuccRate(int i) const {
    // An index of 9 reads slot 4, the last rate; 0 and negative indexes read slot 0, which
    // fillSlots never writes.
    return m_iSuccRates[std::clamp(i, 0, kRateSlots - 1)];
}

int EquipmentQiangHuaInfo::GetEffectID(int i) const {
    return m_iEffectIDs[std::clamp(i, 0, kEffectSlots - 1)];
}
