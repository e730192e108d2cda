/*
 * Reads the single hit-point column of a row into an int; indexes other than 0 are ignored.
 */
#include "Game/Config/WorldBoss/WorldBossHPInfo.h"

#include <string>
#include <vector>

WorldBossHPInfo* WorldBossHPInfo::initWithDictionary(const SqlRow& row) {
    static const std::vector<std::string> columns = {"WorldBossHP_InitHP"};
    return readRecord(new WorldBossHPInfo(), row, columns);
}

void WorldBossHPInfo::SetValueWithIndex(int index, Result* cell) {
    if (index == 0) m_InitHP = cell->strIntValue();
}
