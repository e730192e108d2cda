/*
 * Reads a target's reward by position, three numbers and then a text: {1,20,300,abc} gives the
 * values 1, 20 and 300 and the description "abc".
 */
#include "Game/Config/Reputation/ReputationTargetReward.h"

#include "Game/Config/Core/HString.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"

ReputationTargetReward* ReputationTargetReward::initWithDictionary(const SqlRow& row) {
    auto content = row.find("content");
    if (content == row.end()) return nullptr;
    eng::Array* elements = HString::componentsSeparatedByRangeStr(content->second.strValue, ",", 1);
    ReputationTargetReward* reward = new ReputationTargetReward();
    reward->m_iValue1 = numberAt(elements, 0);
    reward->m_iValue2 = numberAt(elements, 1);
    reward->m_iValue3 = numberAt(elements, 2);
    eng::String* des = pieceAt(elements, 3);
    // Without a fourth element the description becomes an empty string rather than staying null.
    reward->setDes(des ? des : eng::String::create(""));
    reward->autorelease();
    return reward;
}

ReputationTargetReward::~ReputationTargetReward() {
    eng::safeRelease(m_pDes);
}

void ReputationTargetReward::setDes(eng::String* des) {
    eng::safeAssign(m_pDes, des);
}
