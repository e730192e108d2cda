#pragma once

#include "Game/Config/Goods/GoodsInfo.h"

// A warrant: any goods that is neither equipment nor consumable, read from its Goods row alone (type 3).
class WarrantInfo : public GoodsInfo {
public:
    // Autoreleased, built from a Goods row.
    static WarrantInfo* initWithDictionary(const SqlRow& goodsRow);

    void SetValueWithIndex(int index, Result* cell);

protected:
    WarrantInfo() = default;
};
