#pragma once

#include "Game/Config/Core/QivBaseInfo.h"
#include "Update/Result.h"

namespace eng {
class String;
}

// One reward of a prestige target, from one {value,value,value,text} group.
class ReputationTargetReward : public QivBaseInfo {
public:
    // Autoreleased, from the group in the row's "content" cell; null when the row has no "content".
    // Missing elements read 0 or the empty text.
    static ReputationTargetReward* initWithDictionary(const SqlRow& row);
    ~ReputationTargetReward() override;

    virtual eng::String* getDes() const { return m_pDes; }
    virtual void setDes(eng::String* des);

    int m_iValue1 = 0;
    int m_iValue2 = 0;
    int m_iValue3 = 0;

protected:
    ReputationTargetReward() = default;

private:
    eng::String* m_pDes = nullptr;
};
