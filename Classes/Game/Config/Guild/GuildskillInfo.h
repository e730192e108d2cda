#pragma once

#include "Game/Config/Core/QivBaseInfo.h"

namespace eng {
class String;
}

// One guild science skill at one level (table Guildskill).
class GuildskillInfo : public QivBaseInfo {
public:
    // An empty autoreleased record.
    static GuildskillInfo* create();
    // A new autoreleased record built from a row of the Guildskill table.
    static GuildskillInfo* initWithDictionary(const SqlRow& row);
    void SetValueWithIndex(int index, Result* cell);

    virtual eng::String* getName() const { return m_name; }
    virtual void setName(eng::String* value);
    virtual eng::String* getDescribe() const { return m_describe; }
    virtual void setDescribe(eng::String* value);
    virtual eng::String* getPic() const { return m_pic; }
    virtual void setPic(eng::String* value);

    ~GuildskillInfo() override;

    // Guild level needed.
    int m_GuildLevel = 0;
    int m_skillID = 0;
    int m_level = 0;
    int m_needContribution = 0;
    // Effect value.
    int m_param = 0;

protected:
    GuildskillInfo() = default;

private:
    eng::String* m_name = nullptr;
    eng::String* m_describe = nullptr;
    eng::String* m_pic = nullptr;
};
