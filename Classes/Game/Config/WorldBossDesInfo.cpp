/*
 * Fills a new record with the single description column of a row, then autoreleases it; indexes
 * other than 0 are ignored.
 */
#include "Game/Config/WorldBossDesInfo.h"

#include <vector>

WorldBossDesInfo* WorldBossDesInfo::initWithDictionary(const SqlRow& row) {
    static const std::vector<std::string> columns = {"WorldBossDesTable_iDes"};
    WorldBossDesInfo* info = new WorldBossDesInfo();
    fillFromRow(info, row, columns);
    info->autorelease();
    return info;
}

void WorldBossDesInfo::SetValueWithIndex(int index, Result* cell) {
    if (index == 0) m_iDes = cell->strValue;
}
