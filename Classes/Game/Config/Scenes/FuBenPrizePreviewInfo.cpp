/*
 * Reads one prize preview row into four whole numbers, with readRecord driving SetValueWithIndex
 * from a fixed list of columns.
 */
#include "Game/Config/Scenes/FuBenPrizePreviewInfo.h"

#include <string>
#include <vector>

FuBenPrizePreviewInfo* FuBenPrizePreviewInfo::initWithDictionary(const SqlRow& row) {
    // The order matters: a name's position is its case number below, so FubenPrizePreview_ID in
    // last place is index 3 and fills m_iID.
    static const std::vector<std::string> columns = {"FubenPrizePreview_type", "FubenPrizePreview_prizeID",
                                                     "FubenPrizePreview_num", "FubenPrizePreview_ID"};
    return readRecord(new FuBenPrizePreviewInfo(), row, columns);
}

void FuBenPrizePreviewInfo::SetValueWithIndex(int index, Result* cell) {
    switch (index) {
        case 0:
            m_iType = cell->strIntValue();
            break;
        case 1:
            m_iPrizeID = cell->strIntValue();
            break;
        case 2:
            m_iNum = cell->strIntValue();
            break;
        case 3:
            m_iID = cell->strIntValue();
            break;
        // An index outside 0 to 3 changes nothing.
        default:
            break;
    }
}
