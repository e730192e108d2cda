/*
 * Turns one {id,text} group into a chapter reward. The reader splits the group at commas and takes
 * element 0 as the id and element 1 as the description, so {3,abc} gives id 3 and "abc".
 */
#include "Game/Config/Reputation/ReputationChapterReward.h"

#include "Game/Config/Core/HString.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"

ReputationChapterReward* ReputationChapterReward::create() {
    ReputationChapterReward* reward = new ReputationChapterReward();
    reward->autorelease();
    return reward;
}

ReputationChapterReward* ReputationChapterReward::initWithDictionary(const SqlRow& row) {
    auto content = row.find("content");
    if (content == row.end()) return nullptr;
    eng::Array* elements = HString::componentsSeparatedByRangeStr(content->second.strValue, ",", 1);
    ReputationChapterReward* reward = create();
    reward->m_iChapterID = numberAt(elements, 0);
    eng::String* des = pieceAt(elements, 1);
    // A group without a second element gets an empty string, so getDes is not null on a record
    // built here.
    reward->setDes(des ? des : eng::String::create(""));
    return reward;
}

ReputationChapterReward::~ReputationChapterReward() {
    eng::safeRelease(m_pDes);
}

void ReputationChapterReward::setDes(eng::String* des) {
    eng::safeAssign(m_pDes, des);
}
