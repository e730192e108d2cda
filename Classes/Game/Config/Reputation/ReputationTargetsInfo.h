#pragma once

#include "Game/Config/Core/QivBaseInfo.h"
#include "Update/Result.h"

namespace eng {
class Array;
}

// One prestige target group, {a,b,{reward},{reward},...}: two numbers and the rewards that follow.
class ReputationTargetsInfo : public QivBaseInfo {
public:
    // An empty autoreleased one.
    static ReputationTargetsInfo* create();
    // Autoreleased, from the group in the row's "content" cell; null when the row has no "content".
    static ReputationTargetsInfo* initWithDictionary(const SqlRow& row);
    ~ReputationTargetsInfo() override;

    // ReputationTargetReward objects in group order.
    virtual eng::Array* getTargets() const { return m_pTargets; }
    virtual void setTargets(eng::Array* targets);

    int m_iValue1 = 0;
    int m_iValue2 = 0;

protected:
    ReputationTargetsInfo();

private:
    eng::Array* m_pTargets = nullptr;
};
