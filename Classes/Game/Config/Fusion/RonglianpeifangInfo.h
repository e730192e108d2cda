#pragma once

#include <string>
#include <vector>

#include "Game/Config/Core/QivBaseInfo.h"
#include "Update/Result.h"

// The goods a card's melting recipe needs (table ronglianpeifang): four goods ids with their counts.
class RonglianpeifangInfo : public QivBaseInfo {
public:
    static const char* const kTableName;

    // Autoreleased; columns missing from the row read 0.
    static RonglianpeifangInfo* initWithDictionary(const SqlRow& row);
    static const std::vector<std::string>& columns();

    void SetValueWithIndex(int index, Result* cell);

    // Goods id and count i for i = 1 to 4; 0 for any other i.
    int getGoodsIDByIndex(int i) const;
    int getGoodsNumByIndex(int i) const;

    int m_iCardID = 0;
    int m_iGoodsID1 = 0;
    int m_iGoodsNum1 = 0;
    int m_iGoodsID2 = 0;
    int m_iGoodsNum2 = 0;
    int m_iGoodsID3 = 0;
    int m_iGoodsNum3 = 0;
    int m_iGoodsID4 = 0;
    int m_iGoodsNum4 = 0;

protected:
    RonglianpeifangInfo() = default;
};
