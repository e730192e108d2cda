/*
 * Reads one recipe row by column position. The list in the factory and the cases in
 * SetValueWithIndex must keep the same order.
 */
#include "Game/Config/Goods/PeiFangInfo.h"

#include <string>
#include <vector>

PeiFangInfo* PeiFangInfo::initWithDictionary(const SqlRow& row) {
    static const std::vector<std::string> columns = {"_PeiFangID", "_FuWenID", "_WarrantID", "_CostCrystal",
                                                     "_AchievementID"};
    return readRecord(new PeiFangInfo(), row, columns);
}

// Index 0 is the recipe id here, not the goods id as in GoodsInfo, so cells are not passed to
// setGoodsValue and GetID stays 0.
void PeiFangInfo::SetValueWithIndex(int index, Result* cell) {
    switch (index) {
        case 0:
            m_iPeiFangID = cell->strIntValue();
            break;
        case 1:
            m_iFuWenID = cell->strIntValue();
            break;
        case 2:
            m_iWarrantID = cell->strIntValue();
            break;
        case 3:
            m_iCostCrystal = cell->strIntValue();
            break;
        case 4:
            m_iAchievementID = cell->strIntValue();
            break;
        default:
            break;
    }
}
