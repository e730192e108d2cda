/*
 * Reads a transfiguration row into eleven numbers. Each column name and the field that takes its
 * value share one index, passed from the reader through readRecord to SetValueWithIndex.
 */
#include "Game/Config/Fusion/TransfiguredInfo.h"

const char* const TransfiguredInfo::kTableName = "DianHua";

const std::vector<std::string>& TransfiguredInfo::columns() {
    // Adding or moving a name here calls for the same change in the field list of
    // SetValueWithIndex.
    static const std::vector<std::string> names = {
        "DianHua_quality",       "DianHua_unique",      "DianHua_phyle",        "DianHua_needMoney",
        "DianHua_replaceMoney",  "DianHua_needGoodsID", "DianHua_needGoodsNum", "DianHua_alchemyLevel",
        "DianHua_resultQuality", "DianHua_needGold",    "DianHua_replaceGold"};
    return names;
}

TransfiguredInfo* TransfiguredInfo::initWithDictionary(const SqlRow& row) {
    return readRecord(new TransfiguredInfo(), row, columns());
}

void TransfiguredInfo::SetValueWithIndex(int index, Result* cell) {
    if (!cell) return;
    // Pointers into this record, rebuilt on each call; index 8, DianHua_resultQuality, selects
    // m_iResultQuality.
    int* fields[] = {&m_iQuality,       &m_iUnique,      &m_iPhyle,        &m_iNeedMoney,
                     &m_iReplaceMoney,  &m_iNeedGoodsID, &m_iNeedGoodsNum, &m_iAlchemyLevel,
                     &m_iResultQuality, &m_iNeedGold,    &m_iReplaceGold};
    if (index < 0 || index >= static_cast<int>(sizeof(fields) / sizeof(fields[0]))) return;
    *fields[index] = cell->strIntValue();
}
