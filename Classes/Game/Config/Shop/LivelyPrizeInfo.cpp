/*
 * Unpacks a flat livelyprize row of 26 cells into a grid of four occupations by two prizes, and
 * answers lookups in that grid. SetValueWithIndex finds the grid place of a cell by arithmetic on
 * its index, so the order of the column list is part of the logic. The three public getters share
 * prizeOf, which picks the prize, and differ only in the field they return.
 */
#include "Game/Config/Shop/LivelyPrizeInfo.h"

#include <string>
#include <vector>

LivelyPrizeInfo* LivelyPrizeInfo::initWithDictionary(const SqlRow& row) {
    static const std::vector<std::string> columns = {
        "livelyprize_IIndex",     "livelyprize_liveness",    "livelyprize_soldier1Type",
        "livelyprize_soldier1ID", "livelyprize_soldier1Num", "livelyprize_soldier2Type",
        "livelyprize_soldier2ID", "livelyprize_soldier2Num", "livelyprize_ranger1Type",
        "livelyprize_ranger1ID",  "livelyprize_ranger1Num",  "livelyprize_ranger2Type",
        "livelyprize_ranger2ID",  "livelyprize_ranger2Num",  "livelyprize_master1Type",
        "livelyprize_master1ID",  "livelyprize_master1Num",  "livelyprize_master2Type",
        "livelyprize_master2ID",  "livelyprize_master2Num",  "livelyprize_pastor1Type",
        "livelyprize_pastor1ID",  "livelyprize_pastor1Num",  "livelyprize_pastor2Type",
        "livelyprize_pastor2ID",  "livelyprize_pastor2Num"};
    return readRecord(new LivelyPrizeInfo(), row, columns);
}

void LivelyPrizeInfo::SetValueWithIndex(int index, Result* cell) {
    if (index == 0) {
        m_IIndex = cell->strIntValue();
        return;
    }
    if (index == 1) {
        m_liveness = cell->strIntValue();
        return;
    }
    // Past the two leading cells there are 24 left: 4 occupations of 2 prizes of 3 fields. This
    // bound keeps the array indexes below in range.
    if (index < 2 || index >= 26) return;
    // Columns run soldier, ranger, master, pastor; each the first prize's type, id, count, then the
    // second prize's.
    Prize* occupations[] = {m_soldier, m_ranger, m_master, m_pastor};
    // Index 18 (livelyprize_master2ID) gives offset 16: 16 / 6 = 2 is master, (16 % 6) / 3 = 1 its
    // second prize, and 16 % 3 = 1 the id.
    const int offset = index - 2;
    Prize& prize = occupations[offset / 6][(offset % 6) / 3];
    int value = cell->strIntValue();
    switch (offset % 3) {
        case 0:
            prize.type = value;
            break;
        case 1:
            prize.id = value;
            break;
        default:
            prize.num = value;
            break;
    }
}

// The result points into this record and is valid only while the record lives.
const LivelyPrizeInfo::Prize* LivelyPrizeInfo::prizeOf(int occupation, int n) const {
    const int which = n == 1 ? 1 : 0;
    switch (occupation) {
        case 1:
            return &m_soldier[which];
        case 2:
            return &m_ranger[which];
        case 3:
            return &m_master[which];
        case 4:
            return &m_pastor[which];
        default:
            return nullptr;
    }
}

// An unknown occupation ends as 0 here, which a caller cannot tell from a stored 0.
int LivelyPrizeInfo::GetPrizeTypeByActorOccupat(int occupation, int n) const {
    const Prize* prize = prizeOf(occupation, n);
    return prize ? prize->type : 0;
}

int LivelyPrizeInfo::GetPrizeIDByActorOccupat(int occupation, int n) const {
    const Prize* prize = prizeOf(occupation, n);
    return prize ? prize->id : 0;
}

int LivelyPrizeInfo::GetPrizeNumByActorOccupat(int occupation, int n) const {
    const Prize* prize = prizeOf(occupation, n);
    return prize ? prize->num : 0;
}
