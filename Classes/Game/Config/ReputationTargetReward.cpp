/*
 * Parses one target reward, three numbers followed by a description, from the comma-separated
 * "content" cell of a row.
 */
#include "Game/Config/ReputationTargetReward.h"

#include "Game/Config/HString.h"
#include "engine/Array.h"
#include "engine/String.h"

ReputationTargetReward* ReputationTargetReward::initWithDictionary(const SqlRow& row) {
    auto content = row.find("content");
    if (content == row.end()) return nullptr;
    eng::Array* elements = HString::componentsSeparatedByRangeStr(content->second.strValue, ",", 1);
    // Reading past the end gives 0 instead of indexing outside the array, so "4,10" yields 4, 10
    // and 0.
    auto number = [elements](std::size_t i) {
        return i < elements->count() ? static_cast<eng::String*>(elements->objectAtIndex(i))->intValue() : 0;
    };
    ReputationTargetReward* reward = new ReputationTargetReward();
    reward->m_iValue1 = number(0);
    reward->m_iValue2 = number(1);
    reward->m_iValue3 = number(2);
    // The description is element 3, so it needs at least four elements; a shorter cell still
    // passes a string object to setDes.
    reward->setDes(elements->count() > 3 ? static_cast<eng::String*>(elements->objectAtIndex(3))
                                         : eng::String::create(""));
    reward->autorelease();
    return reward;
}

ReputationTargetReward::~ReputationTargetReward() {
    eng::safeRelease(m_pDes);
}

void ReputationTargetReward::setDes(eng::String* des) {
    eng::safeAssign(m_pDes, des);
}
