/*
 * Reads the single level column of a row into an int; index 0 is that column, and other indexes
 * are ignored.
 */
#include "Game/Config/WorldBoss/WorldBossAllowInLevelInfo.h"

#include <string>
#include <vector>

WorldBossAllowInLevelInfo* WorldBossAllowInLevelInfo::initWithDictionary(const SqlRow& row) {
    static const std::vector<std::string> columns = {"WorldBossAllowInLevelTable_iLevel"};
    return readRecord(new WorldBossAllowInLevelInfo(), row, columns);
}

void WorldBossAllowInLevelInfo::SetValueWithIndex(int index, Result* cell) {
    if (index == 0) m_iLevel = cell->strIntValue();
}
