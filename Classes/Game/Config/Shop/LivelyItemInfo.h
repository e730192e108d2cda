#pragma once

#include "Game/Config/Core/QivBaseInfo.h"

namespace eng {
class String;
}

// One daily activity goal (table livelyconfig).
class LivelyItemInfo : public QivBaseInfo {
public:
    // A new autoreleased record built from a row of the livelyconfig table.
    static LivelyItemInfo* initWithDictionary(const SqlRow& row);
    void SetValueWithIndex(int index, Result* cell);

    virtual eng::String* getTitle() const { return m_title; }
    virtual void setTitle(eng::String* value);

    ~LivelyItemInfo() override;

    // Row index, the table's key.
    int m_IIndex = 0;
    // Times that count per day.
    int m_maxNum = 0;
    bool m_startable = false;
    int m_type = 0;
    int m_ID = 0;
    // Activity points per time.
    int m_liveness = 0;
    // Hero level at which the goal opens.
    int m_openLevel = 0;

protected:
    LivelyItemInfo() = default;

private:
    eng::String* m_title = nullptr;
};
