/*
 * Turns a prize row into a record of four ints: the rank type it belongs to, then what is given.
 * The case numbers in SetValueWithIndex are positions in the column list of initWithDictionary, so
 * both must be kept in the same order.
 */
#include "Game/Config/WorldBoss/WorldBossPrizeInfo.h"

#include <string>
#include <vector>

WorldBossPrizeInfo* WorldBossPrizeInfo::initWithDictionary(const SqlRow& row) {
    static const std::vector<std::string> columns = {"WorldBossPrizeTable_iRankType",
                                                     "WorldBossPrizeTable_iType", "WorldBossPrizeTable_iId",
                                                     "WorldBossPrizeTable_iNum"};
    return readRecord(new WorldBossPrizeInfo(), row, columns);
}

void WorldBossPrizeInfo::SetValueWithIndex(int index, Result* cell) {
    switch (index) {
        case 0:
            m_iRankType = cell->strIntValue();
            break;
        case 1:
            m_iType = cell->strIntValue();
            break;
        case 2:
            m_iId = cell->strIntValue();
            break;
        case 3:
            m_iNum = cell->strIntValue();
            break;
        default:
            break;
    }
}
