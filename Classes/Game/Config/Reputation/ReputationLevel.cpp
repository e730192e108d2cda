/*
 * Reads a level group whose first element is a number and whose remaining elements are nested
 * goods groups. For {2,{1,5,10},{3,4,6}} the level is 2 and two goods entries follow.
 */
#include "Game/Config/Reputation/ReputationLevel.h"

#include "Game/Config/Core/HString.h"
#include "Game/Config/Reputation/ReputationGoodsInfo.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"

ReputationLevel::ReputationLevel() : m_pGoods(eng::Array::create()) {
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
    level->m_iLevel = numberAt(elements, 0);
    // Starts at 1 because element 0 is the level. contentRow wraps the nested group as the
    // "content" cell that the goods reader looks for, and a null result is left out of the list.
    for (std::size_t i = 1; i < elements->count(); ++i) {
        ReputationGoodsInfo* goods =
            ReputationGoodsInfo::initWithDictionary(contentRow(elements->objectAtIndex(i)));
        if (goods) level->m_pGoods->addObject(goods);
    }
    return level;
}
