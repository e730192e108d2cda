/*
 * Parses a prestige target group from a row's "content" cell into two numbers and an array of
 * rewards. The nested cell is split once here, and each reward group is then passed to
 * ReputationTargetReward, which splits its own elements. The rewards are added to the array that
 * the constructor made and retained.
 */
#include "Game/Config/ReputationTargetsInfo.h"

#include "Game/Config/HString.h"
#include "Game/Config/ReputationTargetReward.h"
#include "engine/Array.h"
#include "engine/String.h"

ReputationTargetsInfo* ReputationTargetsInfo::create() {
    ReputationTargetsInfo* info = new ReputationTargetsInfo();
    info->autorelease();
    return info;
}

ReputationTargetsInfo::ReputationTargetsInfo() : m_pTargets(eng::Array::create()) {
    // Balances the release in the destructor; without it the autoreleased array would not outlive
    // the pool.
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
    const std::size_t count = elements->count();
    info->m_iValue1 = count > 0 ? static_cast<eng::String*>(elements->objectAtIndex(0))->intValue() : 0;
    info->m_iValue2 = count > 1 ? static_cast<eng::String*>(elements->objectAtIndex(1))->intValue() : 0;
    // Rewards start after the two numbers, so {1,2,{..},{..}} makes two passes, with i = 2 and i =
    // 3, and keeps the group order.
    for (std::size_t i = 2; i < count; ++i) {
        SqlRow group;
        group["content"].strValue = static_cast<eng::String*>(elements->objectAtIndex(i))->str();
        ReputationTargetReward* reward = ReputationTargetReward::initWithDictionary(group);
        if (reward) info->m_pTargets->addObject(reward);
    }
    return info;
}

void ReputationTargetsInfo::setTargets(eng::Array* targets) {
    eng::safeAssign(m_pTargets, targets);
}
