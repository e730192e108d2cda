/*
 * Maps one row of the TownGoldPrize table to a prize record, with the column order in
 * initWithDictionary deciding which case of SetValueWithIndex receives each cell.
 */
#include "Game/Config/Castle/TownGoldInfo.h"

#include <string>
#include <vector>

#include "engine/base/String.h"

TownGoldInfo::~TownGoldInfo() {
    eng::safeRelease(m_bj);
}

TownGoldInfo* TownGoldInfo::initWithDictionary(const SqlRow& row) {
    // TownGoldPrize_bj is at position 3 and is the one column kept as text; the other three are
    // parsed as integers.
    static const std::vector<std::string> columns = {"TownGoldPrize_layerIndex", "TownGoldPrize_num",
                                                     "TownGoldPrize_type", "TownGoldPrize_bj"};
    return readRecord(new TownGoldInfo(), row, columns);
}

void TownGoldInfo::SetValueWithIndex(int index, Result* cell) {
    switch (index) {
        case 0:
            m_layerIndex = cell->strIntValue();
            break;
        case 1:
            m_num = cell->strIntValue();
            break;
        case 2:
            m_type = cell->strIntValue();
            break;
        case 3:
            setbj(eng::String::create(cell->strValue));
            break;
        default:
            break;
    }
}

// The old string gives way to the new one here, and the destructor releases whichever is held
// last.
void TownGoldInfo::setbj(eng::String* value) {
    eng::safeAssign(m_bj, value);
}
