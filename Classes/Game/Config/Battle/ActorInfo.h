#pragma once

#include "Game/Config/Core/QivBaseInfo.h"
#include "Update/Result.h"

namespace eng {
class String;
}

// One row of the actor table: the animation of one body part of the actor for a sex and a model.
class ActorInfo : public QivBaseInfo {
public:
    // Autoreleased and empty.
    static ActorInfo* create();
    ~ActorInfo() override;

    // Fills the record from one actor row.
    bool initWithDictionary(const SqlRow& row);
    void SetValueWithIndex(int index, Result* cell);

    eng::String* getAnimateName() const { return m_pAnimateName; }

    int m_iSex = 0;
    int m_iComponent = 0;
    int m_iModelID = 0;

protected:
    ActorInfo() = default;

private:
    // Held for the record's life.
    eng::String* m_pAnimateName = nullptr;
};
