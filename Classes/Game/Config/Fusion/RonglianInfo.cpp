/*
 * Reads one slot row into three whole numbers. The order of names in columns() fixes the index
 * that SetValueWithIndex receives, so a new column needs a name there and a case at the same
 * position.
 */
#include "Game/Config/Fusion/RonglianInfo.h"

const char* const RonglianInfo::kTableName = "RonglianLimit";

const std::vector<std::string>& RonglianInfo::columns() {
    static const std::vector<std::string> names = {"RonglianLimit_cardSlotID", "RonglianLimit_needLevel",
                                                   "RonglianLimit_cardGoupID"};
    return names;
}

RonglianInfo* RonglianInfo::initWithDictionary(const SqlRow& row) {
    return readRecord(new RonglianInfo(), row, columns());
}

void RonglianInfo::SetValueWithIndex(int index, Result* cell) {
    if (!cell) return;
    switch (index) {
        case 0:
            m_iCardSlotID = cell->strIntValue();
            break;
        case 1:
            m_iNeedLevel = cell->strIntValue();
            break;
        case 2:
            m_iCardGoupID = cell->strIntValue();
            break;
        // An index outside 0 to 2 leaves the record unchanged.
        default:
            break;
    }
}
