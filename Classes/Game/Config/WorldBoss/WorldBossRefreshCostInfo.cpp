/*
 * Reads the single cost column of a row into an int; index 0 is that column, and other indexes are
 * ignored.
 */
#include "Game/Config/WorldBoss/WorldBossRefreshCostInfo.h"

#include <string>
#include <vector>

WorldBossRefreshCostInfo* WorldBossRefreshCostInfo::initWithDictionary(const SqlRow& row) {
    static const std::vector<std::string> columns = {"WorldBossRefreshCost_iCost"};
    return readRecord(new WorldBossRefreshCostInfo(), row, columns);
}

void WorldBossRefreshCostInfo::SetValueWithIndex(int index, Result* cell) {
    if (index == 0) m_iCost = cell->strIntValue();
}
