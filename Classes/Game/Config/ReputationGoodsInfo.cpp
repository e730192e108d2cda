/*
 * Builds an autoreleased record of three numbers from the comma-separated "content" cell of a row,
 * or returns null when the row has no such cell.
 */
#include "Game/Config/ReputationGoodsInfo.h"

#include "Game/Config/HString.h"
#include "engine/Array.h"
#include "engine/String.h"

ReputationGoodsInfo* ReputationGoodsInfo::initWithDictionary(const SqlRow& row) {
    auto content = row.find("content");
    if (content == row.end()) return nullptr;
    eng::Array* elements = HString::componentsSeparatedByRangeStr(content->second.strValue, ",", 1);
    // Positions past the end read as 0, so a cell "5,7" gives 5, 7 and 0.
    auto number = [elements](std::size_t i) {
        return i < elements->count() ? static_cast<eng::String*>(elements->objectAtIndex(i))->intValue() : 0;
    };
    ReputationGoodsInfo* goods = new ReputationGoodsInfo();
    goods->m_iValue1 = number(0);
    goods->m_iValue2 = number(1);
    goods->m_iValue3 = number(2);
    goods->autorelease();
    return goods;
}
