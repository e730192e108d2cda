/*
 * Turns one PacketLevel row into a record: the factory lists the columns and SetValueWithIndex
 * stores a cell by its position in that list, so the two orders must match.
 */
#include "Game/Config/Goods/PacketLevelInfo.h"

#include <string>
#include <vector>

PacketLevelInfo* PacketLevelInfo::initWithDictionary(const SqlRow& row) {
    static const std::vector<std::string> columns = {
        "_PacketLevelID",
        "_Level",
        "_CostGold",
    };
    return readRecord(new PacketLevelInfo(), row, columns);
}

void PacketLevelInfo::SetValueWithIndex(int index, Result* cell) {
    switch (index) {
        case 0:
            m_iPacketLevelID = cell->strIntValue();
            break;
        case 1:
            m_iLevel = cell->strIntValue();
            break;
        case 2:
            m_iCostGold = cell->strIntValue();
            break;
        // Indexes past the three columns leave the record unchanged.
        default:
            break;
    }
}

PacketLevelInfo* PacketLevelInfo::create() {
    PacketLevelInfo* info = new PacketLevelInfo();
    info->autorelease();
    return info;
}
