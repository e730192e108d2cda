/*
 * Builds the rewards of one type from a row that must hold all five columns. The reader first
 * collects the cells in column order, then stores three numbers and splits the last two cells into
 * groups. Each group is wrapped by contentRow and passed to the reader of its own class, which
 * parses the inside. The finished objects go into the two arrays that the constructor created and
 * retained.
 */
#include "Game/Config/Reputation/ReputationRewardInfo.h"

#include "Game/Config/Core/HString.h"
#include "Game/Config/Reputation/ReputationChapterReward.h"
#include "Game/Config/Reputation/ReputationTargetsInfo.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"

const char* const ReputationRewardInfo::kTableName = "ReputationReward";

const std::vector<std::string>& ReputationRewardInfo::columns() {
    static const std::vector<std::string> names = {"ReputationReward_type", "ReputationReward_total",
                                                   "ReputationReward_MapsReward", "ReputationReward_MapsMap",
                                                   "ReputationReward_TargetsTarget"};
    return names;
}

ReputationRewardInfo* ReputationRewardInfo::create() {
    ReputationRewardInfo* info = new ReputationRewardInfo();
    info->autorelease();
    return info;
}

ReputationRewardInfo::ReputationRewardInfo()
    : m_pChapters(eng::Array::create()), m_pTargets(eng::Array::create()) {
    m_pChapters->retain();
    m_pTargets->retain();
}

ReputationRewardInfo::~ReputationRewardInfo() {
    eng::safeRelease(m_pChapters);
    eng::safeRelease(m_pTargets);
}

ReputationRewardInfo* ReputationRewardInfo::initWithDictionary(const SqlRow& row) {
    // These pointers refer to cells inside the row, which outlives this call, so nothing is
    // copied. Checking every column before create() means a refused row leaves no half-filled
    // record. The fixed indexes below rely on the order in columns().
    std::vector<const Result*> cells;
    for (const std::string& name : columns()) {
        auto found = row.find(name);
        if (found == row.end()) return nullptr;
        cells.push_back(&found->second);
    }
    ReputationRewardInfo* info = create();
    info->m_iType = cells[0]->strIntValue();
    info->m_iTotal = cells[1]->strIntValue();
    info->m_iMapsReward = cells[2]->strIntValue();
    // A chapter group has no nested braces, so "}," marks the end of one: {{1,a},{2,b}} gives two
    // chapters.
    for (eng::Ref* group : *HString::componentsSeparatedByRangeStr(cells[3]->strValue, "},", 1)) {
        ReputationChapterReward* chapter = ReputationChapterReward::initWithDictionary(contentRow(group));
        if (chapter) info->m_pChapters->addObject(chapter);
    }
    // A target holds nested reward groups, so a single "}," may only end a reward. In
    // {{1,2,{3,4,5,a},{6,7,8,b}},{9,1,{2,3,4,c}}} the split falls after b, where two braces close
    // together, and gives two targets.
    for (eng::Ref* group : *HString::componentsSeparatedByRangeStr(cells[4]->strValue, "}},", 1)) {
        ReputationTargetsInfo* target = ReputationTargetsInfo::initWithDictionary(contentRow(group));
        if (target) info->m_pTargets->addObject(target);
    }
    return info;
}

void ReputationRewardInfo::setChapters(eng::Array* chapters) {
    eng::safeAssign(m_pChapters, chapters);
}

void ReputationRewardInfo::setTargets(eng::Array* targets) {
    eng::safeAssign(m_pTargets, targets);
}
