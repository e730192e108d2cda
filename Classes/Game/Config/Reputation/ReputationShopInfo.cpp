/*
 * Builds a shop record from a type cell and a cell of nested level groups. The reader splits the
 * second cell into levels and lets ReputationLevel parse each one, which in turn reads its goods.
 * Both columns are looked up before the record is allocated, so a row lacking either gives null.
 */
#include "Game/Config/Reputation/ReputationShopInfo.h"

#include "Game/Config/Core/HString.h"
#include "Game/Config/Reputation/ReputationLevel.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"

const char* const ReputationShopInfo::kTableName = "ReputationShop";

const std::vector<std::string>& ReputationShopInfo::columns() {
    static const std::vector<std::string> names = {"ReputationShop_type", "ReputationShop_level"};
    return names;
}

ReputationShopInfo::ReputationShopInfo() : m_pLevels(eng::Array::create()) {
    m_pLevels->retain();
}

ReputationShopInfo::~ReputationShopInfo() {
    eng::safeRelease(m_pLevels);
}

ReputationShopInfo* ReputationShopInfo::initWithDictionary(const SqlRow& row) {
    auto type = row.find(columns()[0]);
    if (type == row.end()) return nullptr;
    auto levels = row.find(columns()[1]);
    if (levels == row.end()) return nullptr;
    ReputationShopInfo* shop = new ReputationShopInfo();
    shop->autorelease();
    shop->m_iType = type->second.strIntValue();
    // "}}," closes a goods group and its level together, while "}," between two goods does not
    // match. Thus {{1,{1,2,3},{4,5,6}},{2,{7,8,9}}} is cut once, after the 6, and gives two
    // levels.
    for (eng::Ref* group : *HString::componentsSeparatedByRangeStr(levels->second.strValue, "}},", 1)) {
        ReputationLevel* level = ReputationLevel::initWithDictionary(contentRow(group));
        if (level) shop->m_pLevels->addObject(level);
    }
    return shop;
}
