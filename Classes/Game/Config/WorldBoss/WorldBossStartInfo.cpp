/*
 * Turns a start-settings row into a record. The case numbers in SetValueWithIndex are positions in
 * the column list of initWithDictionary, so both must keep the same order. The start time is kept
 * as the cell's text, unparsed, while the other four values, including the not-open time, are read
 * as ints.
 */
#include "Game/Config/WorldBoss/WorldBossStartInfo.h"

#include <vector>

WorldBossStartInfo* WorldBossStartInfo::initWithDictionary(const SqlRow& row) {
    static const std::vector<std::string> columns = {"WorldBossStart_Status", "WorldBossStart_StartTime",
                                                     "WorldBossStart_MsgID", "WorldBossStart_NotOpenTime",
                                                     "WorldBossStart_PerformancesIndex"};
    return readRecord(new WorldBossStartInfo(), row, columns);
}

void WorldBossStartInfo::SetValueWithIndex(int index, Result* cell) {
    switch (index) {
        case 0:
            m_Status = cell->strIntValue();
            break;
        case 1:
            m_StartTime = cell->strValue;
            break;
        case 2:
            m_MsgID = cell->strIntValue();
            break;
        case 3:
            m_NotOpenTime = cell->strIntValue();
            break;
        case 4:
            m_PerformancesIndex = cell->strIntValue();
            break;
        default:
            break;
    }
}
