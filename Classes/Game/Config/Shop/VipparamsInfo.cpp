/*
 * Turns one vipparams row into a record of plain numbers, matching each cell to its field by
 * position in the column list; the counts are what this level alone adds, and VipparamsConfig sums
 * them over the levels.
 */
#include "Game/Config/Shop/VipparamsInfo.h"

#include <string>
#include <vector>

VipparamsInfo* VipparamsInfo::initWithDictionary(const SqlRow& row) {
    static const std::vector<std::string> columns = {"vipparam_vipLevel",     "vipparam_gold",
                                                     "vipparam_energyPerDay", "vipparam_energyPrice",
                                                     "vipparam_taxTime",      "vipparam_taxPrice"};
    return readRecord(new VipparamsInfo(), row, columns);
}

// The indexes follow the column list above, where each count comes directly before its price (2
// and 3 for energy, 4 and 5 for tax).
void VipparamsInfo::SetValueWithIndex(int index, Result* cell) {
    switch (index) {
        case 0:
            m_vipLevel = cell->strIntValue();
            break;
        case 1:
            m_gold = cell->strIntValue();
            break;
        case 2:
            m_energyPerDay = cell->strIntValue();
            break;
        case 3:
            m_energyPrice = cell->strIntValue();
            break;
        case 4:
            m_taxTime = cell->strIntValue();
            break;
        case 5:
            m_taxPrice = cell->strIntValue();
            break;
        default:
            break;
    }
}
