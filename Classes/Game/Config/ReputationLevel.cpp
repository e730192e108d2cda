/*
 * Reads a level number and its list of goods from one "content" cell, handing each goods group to
 * ReputationGoodsInfo for parsing.
 */
#include "Game/Config/ReputationLevel.h"

#include "Game/Config/HString.h"
#include "Game/Config/ReputationGoodsInfo.h"
#include "engine/Array.h"
#include "engine/String.h"

ReputationLevel::ReputationLevel() : m_pGoods(eng::Array::create()) {
    // The array from create() is autoreleased; this retain keeps it alive until the destructor's
    // matching release.
    m_pGoods->retain();
}

ReputationLevel::~ReputationLevel() {
    eng::safeRelease(m_pGoods);
}

ReputationLevel* ReputationLevel::initWithDictionary(const SqlRow& row) {
    auto content = row.find("content");
    if (content == row.end()) return nullptr;
    eng::Array* elements = HString::QivComplexComponentsSeparated(content->second.strValue);
    ReputationLevel* level = new ReputationLevel();
    level->autorelease();
    const std::size_t count = elements->count();
    level->m_iLevel = count > 0 ? static_cast<eng::String*>(elements->objectAtIndex(0))->intValue() : 0;
    // Element 0 is the level, so four elements give three goods. Each group is wrapped in a
    // one-cell row because the goods parser takes only a row.
    for (std::size_t i = 1; i < count; ++i) {
        SqlRow group;
        group["content"].strValue = static_cast<eng::String*>(elements->objectAtIndex(i))->str();
        ReputationGoodsInfo* goods = ReputationGoodsInfo::initWithDictionary(group);
        if (goods) level->m_pGoods->addObject(goods);
    }
    return level;
}
