#pragma once

#include "Game/Config/Core/QivBaseInfo.h"

namespace eng {
class String;
}

// One guild level (table Guild): upgrade costs and member limits. The row index is read but not kept.
class GuildInfo : public QivBaseInfo {
public:
    // An empty autoreleased record.
    static GuildInfo* create();
    // A new autoreleased record built from a row of the Guild table.
    static GuildInfo* initWithDictionary(const SqlRow& row);
    void SetValueWithIndex(int index, Result* cell);

    virtual eng::String* getDescribe() const { return m_describe; }
    virtual void setDescribe(eng::String* value);

    ~GuildInfo() override;

    int m_level = 0;
    int m_gold = 0;
    // Guild wealth and contribution needed to upgrade.
    int m_upgradeNeedWealth = 0;
    int m_LVUPNeedContribution = 0;
    // Member limit.
    int m_menbers = 0;
    // Numbers of vice leaders and officials.
    int m_vice = 0;
    int m_official = 0;

protected:
    GuildInfo() = default;

private:
    eng::String* m_describe = nullptr;
};
