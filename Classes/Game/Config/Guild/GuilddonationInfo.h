#pragma once

#include "Game/Config/Core/QivBaseInfo.h"

namespace eng {
class String;
}

// One way to contribute to a guild (table Guilddonation).
class GuilddonationInfo : public QivBaseInfo {
public:
    // A new autoreleased record built from a row of the Guilddonation table.
    static GuilddonationInfo* initWithDictionary(const SqlRow& row);
    void SetValueWithIndex(int index, Result* cell);

    virtual eng::String* getName() const { return m_name; }
    virtual void setName(eng::String* value);
    virtual eng::String* getIcon() const { return m_icon; }
    virtual void setIcon(eng::String* value);

    ~GuilddonationInfo() override;

    int m_ID = 0;
    // Silver and gold paid.
    int m_sliver = 0;
    int m_gold = 0;
    // Guild experience and wealth gained.
    int m_exp = 0;
    int m_wealth = 0;
    // Level limit and silver level limit.
    int m_level = 0;
    int m_sliverLevel = 0;

protected:
    GuilddonationInfo() = default;

private:
    eng::String* m_name = nullptr;
    eng::String* m_icon = nullptr;
};
