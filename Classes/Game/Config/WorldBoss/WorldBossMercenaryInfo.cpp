/*
 * Turns a mercenary row into a record of three ints. The case numbers in SetValueWithIndex are
 * positions in the column list of initWithDictionary, so a column added or moved there needs the
 * same change in the switch.
 */
#include "Game/Config/WorldBoss/WorldBossMercenaryInfo.h"

#include <string>
#include <vector>

WorldBossMercenaryInfo* WorldBossMercenaryInfo::initWithDictionary(const SqlRow& row) {
    static const std::vector<std::string> columns = {"WorldBossMercenary_ID", "WorldBossMercenary_MstCardID",
                                                     "WorldBossMercenary_HireCost"};
    return readRecord(new WorldBossMercenaryInfo(), row, columns);
}

void WorldBossMercenaryInfo::SetValueWithIndex(int index, Result* cell) {
    switch (index) {
        case 0:
            m_ID = cell->strIntValue();
            break;
        case 1:
            m_MstCardID = cell->strIntValue();
            break;
        case 2:
            m_HireCost = cell->strIntValue();
            break;
        default:
            break;
    }
}
