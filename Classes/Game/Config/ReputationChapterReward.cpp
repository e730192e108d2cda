/*
 * Turns a row's "content" cell into an autoreleased chapter reward, taking the first
 * comma-separated element as the chapter id and the second as the description.
 */
#include "Game/Config/ReputationChapterReward.h"

#include "Game/Config/HString.h"
#include "engine/Array.h"
#include "engine/String.h"

ReputationChapterReward* ReputationChapterReward::create() {
    ReputationChapterReward* reward = new ReputationChapterReward();
    reward->autorelease();
    return reward;
}

ReputationChapterReward* ReputationChapterReward::initWithDictionary(const SqlRow& row) {
    auto content = row.find("content");
    // This test comes before create(), so a row without the cell costs no object.
    if (content == row.end()) return nullptr;
    eng::Array* elements = HString::componentsSeparatedByRangeStr(content->second.strValue, ",", 1);
    ReputationChapterReward* reward = create();
    const std::size_t count = elements->count();
    // A short cell is accepted: with one element the id is read and setDes still receives a string
    // object, so m_pDes is not left at its initial value.
    reward->m_iChapterID = count > 0 ? static_cast<eng::String*>(elements->objectAtIndex(0))->intValue() : 0;
    reward->setDes(count > 1 ? static_cast<eng::String*>(elements->objectAtIndex(1))
                             : eng::String::create(""));
    return reward;
}

ReputationChapterReward::~ReputationChapterReward() {
    eng::safeRelease(m_pDes);
}

void ReputationChapterReward::setDes(eng::String* des) {
    eng::safeAssign(m_pDes, des);
}
