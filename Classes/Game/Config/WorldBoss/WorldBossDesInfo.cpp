/*
 * Copies the single description column of a row into a string; indexes other than 0 are ignored.
 */
#include "Game/Config/WorldBoss/WorldBossDesInfo.h"

#include <vector>

WorldBossDesInfo* WorldBossDesInfo::initWithDictionary(const SqlRow& row) {
    static const std::vector<std::string> columns = {"WorldBossDesTable_iDes"};
    return readRecord(new WorldBossDesInfo(), row, columns);
}

void WorldBossDesInfo::SetValueWithIndex(int index, Result* cell) {
    if (index == 0) m_iDes = cell->strValue;
}
