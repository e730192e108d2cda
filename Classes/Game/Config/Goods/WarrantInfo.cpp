/*
 * Reads a goods row into a warrant, storing its cells through the shared goods setter.
 */
#include "Game/Config/Goods/WarrantInfo.h"

#include <string>
#include <vector>

WarrantInfo* WarrantInfo::initWithDictionary(const SqlRow& goodsRow) {
    // The goods columns without the type.
    static const std::vector<std::string> columns = [] {
        std::vector<std::string> names;
        for (int column = 0; column < kGoodsType; ++column)
            names.push_back(goodsColumnName(column));
        return names;
    }();
    return readRecord(new WarrantInfo(), goodsRow, columns);
}

void WarrantInfo::SetValueWithIndex(int index, Result* cell) {
    // kGoodsType is 16, so indexes 0 to 15 pass.
    if (index < 0 || index >= kGoodsType) return;
    setGoodsValue(index, cell);
    // No type cell is read; the subclass cell serves as the moment to set the type.
    if (index == kGoodsSubClass) m_iType = 3;
}
