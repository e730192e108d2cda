#pragma once

#include "Game/Config/Core/QivBaseInfo.h"

// One previewed prize of a dungeon or tower floor (table FubenPrizePreview); several rows share an id.
class FuBenPrizePreviewInfo : public QivBaseInfo {
public:
    // A new autoreleased record built from a row of the FubenPrizePreview table.
    static FuBenPrizePreviewInfo* initWithDictionary(const SqlRow& row);
    void SetValueWithIndex(int index, Result* cell);

    // 1 silver, 2 gold, 3 card, 4 goods.
    int m_iType = 0;
    int m_iPrizeID = 0;
    int m_iNum = 0;
    int m_iID = 0;

protected:
    FuBenPrizePreviewInfo() = default;
};
