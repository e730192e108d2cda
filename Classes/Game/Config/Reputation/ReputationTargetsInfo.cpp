/*
 * Reads a target group made of two leading numbers and any count of nested reward groups. In
 * {5,10,{1,2,3,a},{4,5,6,b}} the values are 5 and 10, and two rewards are added to the array that
 * the constructor retained.
 */
#include "Game/Config/Reputation/ReputationTargetsInfo.h"

#include "Game/Config/Core/HString.h"
#include "Game/Config/Reputation/ReputationTargetReward.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"

ReputationTargetsInfo* ReputationTargetsInfo::create() {
    ReputationTargetsInfo* info = new ReputationTargetsInfo();
    info->autorelease();
    return info;
}

ReputationTargetsInfo::ReputationTargetsInfo() : m_pTargets(eng::Array::create()) {
    m_pTargets->retain();
}

ReputationTargetsInfo::~ReputationTargetsInfo() {
    eng::safeRelease(m_pTargets);
}

ReputationTargetsInfo* ReputationTargetsInfo::initWithDictionary(const SqlRow& row) {
    auto content = row.find("content");
    if (content == row.end()) return nullptr;
    eng::Array* elements = HString::QivComplexComponentsSeparated(content->second.strValue);
    ReputationTargetsInfo* info = create();
    info->m_iValue1 = numberAt(elements, 0);
    info->m_iValue2 = numberAt(elements, 1);
    // Rewards begin at index 2, after the two numbers; a group with no more elements leaves the
    // list empty. Each nested group is wrapped as a "content" row, the form the reward reader
    // expects.
    for (std::size_t i = 2; i < elements->count(); ++i) {
        ReputationTargetReward* reward =
            ReputationTargetReward::initWithDictionary(contentRow(elements->objectAtIndex(i)));
        if (reward) info->m_pTargets->addObject(reward);
    }
    return info;
}

void ReputationTargetsInfo::setTargets(eng::Array* targets) {
    eng::safeAssign(m_pTargets, targets);
}
