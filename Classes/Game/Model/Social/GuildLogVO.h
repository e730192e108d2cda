/*
 * Holds one guild log entry, whose age is worked out on request from the stored time.
 */
#pragma once

#include <string>

#include "engine/base/Ref.h"

namespace eng {
class String;
}

// One guild log entry.
class GuildLogVO : public eng::Ref {
public:
    static GuildLogVO* create();
    virtual bool init() { return true; }

    virtual eng::String* getNameOfMember() const { return m_pNameOfMember; }
    virtual void setNameOfMember(eng::String* name);
    virtual eng::String* getLog() const { return m_pLog; }
    virtual void setLog(eng::String* text);
    // Seconds since 1970.
    virtual long getTime() const { return m_lTime; }
    virtual void setTime(long time) { m_lTime = time; }

    // The time since the entry, capped at 14 days.
    std::string timeDesc() const;
    // Takes the current time as an argument, in seconds since 1970 like the entry's own time, so
    // the result does not depend on the clock.
    std::string timeDescAt(long now) const;

    ~GuildLogVO() override;

protected:
    GuildLogVO() = default;

private:
    eng::String* m_pNameOfMember = nullptr;
    eng::String* m_pLog = nullptr;
    long m_lTime = 0;
};
