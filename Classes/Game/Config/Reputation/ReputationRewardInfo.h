#pragma once

#include <string>
#include <vector>

#include "Game/Config/Core/QivBaseInfo.h"
#include "Update/Result.h"

namespace eng {
class Array;
}

// The prestige rewards of one reward type (table ReputationReward): chapter rewards and target groups.
class ReputationRewardInfo : public QivBaseInfo {
public:
    static const char* const kTableName;

    // An empty autoreleased record.
    static ReputationRewardInfo* create();
    // Autoreleased; null when the row lacks any of the table's columns.
    static ReputationRewardInfo* initWithDictionary(const SqlRow& row);
    static const std::vector<std::string>& columns();
    ~ReputationRewardInfo() override;

    // ReputationChapterReward objects of the {{chapter,text},...} cell.
    virtual eng::Array* getChapters() const { return m_pChapters; }
    virtual void setChapters(eng::Array* chapters);
    // ReputationTargetsInfo objects of the {{a,b,{reward},...},...} cell.
    virtual eng::Array* getTargets() const { return m_pTargets; }
    virtual void setTargets(eng::Array* targets);

    int m_iType = 0;
    int m_iMapsReward = 0;
    int m_iTotal = 0;

protected:
    ReputationRewardInfo();

private:
    eng::Array* m_pChapters = nullptr;
    eng::Array* m_pTargets = nullptr;
};
