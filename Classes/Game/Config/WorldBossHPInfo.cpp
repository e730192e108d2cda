/*
 * Fills a new record with the single hit-point column of a row, read as an int, then autoreleases
 * it; other indexes are ignored.
 */
#include "Game/Config/WorldBossHPInfo.h"

#include <string>
#include <vector>

WorldBossHPInfo* WorldBossHPInfo::initWithDictionary(const SqlRow& row) {
    static const std::vector<std::string> columns = {"WorldBossHP_InitHP"};
    WorldBossHPInfo* info = new WorldBossHPInfo();
    fillFromRow(info, row, columns);
    info->autorelease();
    return info;
}

void WorldBossHPInfo::SetValueWithIndex(int index, Result* cell) {
    if (index == 0) m_InitHP = cell->strIntValue();
}
