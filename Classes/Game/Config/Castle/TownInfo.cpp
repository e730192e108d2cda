/*
 * Maps one row of the TownLayouts table to a run of tower floors, matching list positions in
 * initWithDictionary to cases in SetValueWithIndex. The fields are plain numbers and a flag, so
 * there is nothing to release.
 */
#include "Game/Config/Castle/TownInfo.h"

#include <string>
#include <vector>

TownInfo* TownInfo::initWithDictionary(const SqlRow& row) {
    // Keep this order in step with the cases below: TownLayouts_resetPrice is ninth, so it has
    // index 8.
    static const std::vector<std::string> columns = {
        "TownLayouts_minLayout",    "TownLayouts_maxLayout",  "TownLayouts_enableRefresh",
        "TownLayouts_refreshPrice", "TownLayouts_enterPrice", "TownLayouts_prizeSilver",
        "TownLayouts_prizeExp",     "TownLayouts_preViewID",  "TownLayouts_resetPrice"};
    return readRecord(new TownInfo(), row, columns);
}

void TownInfo::SetValueWithIndex(int index, Result* cell) {
    switch (index) {
        case 0:
            m_minLayout = cell->strIntValue();
            break;
        case 1:
            m_maxLayout = cell->strIntValue();
            break;
        case 2:
            // A cell of 1 or 2 reads as true, 0 or -1 as false.
            m_enableRefresh = cell->strIntValue() > 0;
            break;
        case 3:
            m_refreshPrice = cell->strIntValue();
            break;
        case 4:
            m_enterPrice = cell->strIntValue();
            break;
        case 5:
            m_prizeSilver = cell->strIntValue();
            break;
        case 6:
            m_prizeExp = cell->strIntValue();
            break;
        case 7:
            m_preViewID = cell->strIntValue();
            break;
        case 8:
            m_resetPrice = cell->strIntValue();
            break;
        default:
            break;
    }
}
