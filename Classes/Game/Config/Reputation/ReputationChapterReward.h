#pragma once

#include "Game/Config/Core/QivBaseInfo.h"
#include "Update/Result.h"

namespace eng {
class String;
}

// The prestige a chapter rewards: its id and description, from one {id,text} group.
class ReputationChapterReward : public QivBaseInfo {
public:
    // An empty autoreleased one.
    static ReputationChapterReward* create();
    // Autoreleased, from the group in the row's "content" cell; null when the row has no "content".
    // Missing elements read 0 or the empty text.
    static ReputationChapterReward* initWithDictionary(const SqlRow& row);
    ~ReputationChapterReward() override;

    virtual eng::String* getDes() const { return m_pDes; }
    virtual void setDes(eng::String* des);

    int m_iChapterID = 0;

protected:
    ReputationChapterReward() = default;

private:
    eng::String* m_pDes = nullptr;
};
