/*
 * Builds a level record from a row by matching each column's position in the list to a case in
 * SetValueWithIndex.
 */
#include "Game/Config/Battle/ActorLevelInfo.h"

#include <string>
#include <vector>

ActorLevelInfo* ActorLevelInfo::initWithDictionary(const SqlRow& row) {
    // Built on the first call and shared by later ones. The order is binding:
    // ActorLevelInfo_deckCapacity is fifth, so it arrives as index 4 and sets m_iDeckCapacity. A
    // column inserted in the middle would shift every case after it.
    static const std::vector<std::string> columns = {
        "ActorLevelInfo_level",     "ActorLevelInfo_HP",           "ActorLevelInfo_nextLevelExp",
        "ActorLevelInfo_cardExps",  "ActorLevelInfo_deckCapacity", "ActorLevelInfo_pvpExp",
        "ActorLevelInfo_pvpSilver",
    };
    return readRecord(new ActorLevelInfo(), row, columns);
}

void ActorLevelInfo::SetValueWithIndex(int index, Result* cell) {
    switch (index) {
        case 0:
            m_iLevel = cell->strIntValue();
            break;
        case 1:
            m_iHP = cell->strIntValue();
            break;
        case 2:
            m_iNextLevelExp = cell->strIntValue();
            break;
        case 3:
            m_iCardExps = cell->strIntValue();
            break;
        case 4:
            m_iDeckCapacity = cell->strIntValue();
            break;
        case 5:
            m_iPvpExp = cell->strIntValue();
            break;
        case 6:
            m_iPvpSilver = cell->strIntValue();
            break;
        default:
            break;
    }
}
