#pragma once

#include "engine/base/Ref.h"

namespace eng {
class Array;
}
class CMonsterTable;

// The chain of auto-play rules, in order: defend a line, keep ranged monsters
// back, attack type, skill range. One instance for the process.
class AIRuleManager : public eng::Ref {
public:
    static AIRuleManager* shareRuleManager();
    static void destroyInstance();

    // Narrows the candidates of a card; false for a card without a record.
    virtual bool rule(int cardId, eng::Array* candidates, CMonsterTable* table);
    virtual eng::Array* getRules() const { return rules_; }
    virtual void setRules(eng::Array* rules);

    ~AIRuleManager() override;

protected:
    AIRuleManager();

private:
    eng::Array* rules_ = nullptr;
};
