#pragma once

#include "Game/Config/Goods/GoodsInfo.h"

// One rune recipe (table PeiFang, whose columns start with an underscore). The goods part stays empty.
class PeiFangInfo : public GoodsInfo {
public:
    // Autoreleased, built from one PeiFang row.
    static PeiFangInfo* initWithDictionary(const SqlRow& row);

    void SetValueWithIndex(int index, Result* cell);

    int GetType() const override { return 3; }

    int m_iPeiFangID = 0;
    // The rune it makes.
    int m_iFuWenID = 0;
    // Goods id of the recipe scroll.
    int m_iWarrantID = 0;
    int m_iCostCrystal = 0;
    int m_iAchievementID = 0;

protected:
    PeiFangInfo() = default;
};
