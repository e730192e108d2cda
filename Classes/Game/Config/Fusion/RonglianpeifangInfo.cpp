/*
 * Reads a recipe row into nine numbers and serves the goods pairs by number. The reader walks the
 * column table in order, and SetValueWithIndex uses the same index to pick the field, so both
 * lists must stay in step.
 */
#include "Game/Config/Fusion/RonglianpeifangInfo.h"

const char* const RonglianpeifangInfo::kTableName = "ronglianpeifang";

const std::vector<std::string>& RonglianpeifangInfo::columns() {
    // After the card id, goods id i sits at index 2i - 1 and its count at 2i.
    static const std::vector<std::string> names = {
        "ronglianpeifang_cardID",    "ronglianpeifang_goodsID1",  "ronglianpeifang_goodsNum1",
        "ronglianpeifang_goodsID2",  "ronglianpeifang_goodsNum2", "ronglianpeifang_goodsID3",
        "ronglianpeifang_goodsNum3", "ronglianpeifang_goodsID4",  "ronglianpeifang_goodsNum4"};
    return names;
}

RonglianpeifangInfo* RonglianpeifangInfo::initWithDictionary(const SqlRow& row) {
    return readRecord(new RonglianpeifangInfo(), row, columns());
}

void RonglianpeifangInfo::SetValueWithIndex(int index, Result* cell) {
    if (!cell) return;
    // Same order as columns(): index 5, ronglianpeifang_goodsID3, lands in m_iGoodsID3.
    int* fields[] = {&m_iCardID,   &m_iGoodsID1,  &m_iGoodsNum1, &m_iGoodsID2, &m_iGoodsNum2,
                     &m_iGoodsID3, &m_iGoodsNum3, &m_iGoodsID4,  &m_iGoodsNum4};
    // The bound comes from the array itself, so it follows when a field is added.
    if (index < 0 || index >= static_cast<int>(sizeof(fields) / sizeof(fields[0]))) return;
    *fields[index] = cell->strIntValue();
}

// Counts from 1, as the column names do, so a loop over the recipe runs from 1 to 4.
int RonglianpeifangInfo::getGoodsIDByIndex(int i) const {
    switch (i) {
        case 1:
            return m_iGoodsID1;
        case 2:
            return m_iGoodsID2;
        case 3:
            return m_iGoodsID3;
        case 4:
            return m_iGoodsID4;
        default:
            return 0;
    }
}

int RonglianpeifangInfo::getGoodsNumByIndex(int i) const {
    switch (i) {
        case 1:
            return m_iGoodsNum1;
        case 2:
            return m_iGoodsNum2;
        case 3:
            return m_iGoodsNum3;
        case 4:
            return m_iGoodsNum4;
        default:
            return 0;
    }
}
