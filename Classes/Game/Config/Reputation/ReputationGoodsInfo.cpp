/*
 * Reads a goods group by position: {4,20,300} gives m_iValue1 = 4, m_iValue2 = 20 and m_iValue3 =
 * 300. Elements past the third are ignored, and the "content" check comes before the allocation,
 * so a refused row creates nothing.
 */
#include "Game/Config/Reputation/ReputationGoodsInfo.h"

#include "Game/Config/Core/HString.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"

ReputationGoodsInfo* ReputationGoodsInfo::initWithDictionary(const SqlRow& row) {
    auto content = row.find("content");
    if (content == row.end()) return nullptr;
    eng::Array* elements = HString::componentsSeparatedByRangeStr(content->second.strValue, ",", 1);
    ReputationGoodsInfo* goods = new ReputationGoodsInfo();
    goods->m_iValue1 = numberAt(elements, 0);
    goods->m_iValue2 = numberAt(elements, 1);
    goods->m_iValue3 = numberAt(elements, 2);
    goods->autorelease();
    return goods;
}
