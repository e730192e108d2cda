#pragma once

#include <string>

#include "engine/base/Ref.h"

namespace eng {
class String;
}

// One member of the hero's guild; the actor id is its identity.
class GuildMember : public eng::Ref {
public:
    static GuildMember* create();
    virtual bool init() { return true; }

    virtual eng::String* getName() const { return m_pName; }
    virtual void setName(eng::String* name);
    virtual int getActorID() const { return m_iActorID; }
    virtual void setActorID(int id) { m_iActorID = id; }
    virtual int getWeekContribution() const { return m_iWeekContribution; }
    virtual void setWeekContribution(int value) { m_iWeekContribution = value; }
    // What the member can still spend.
    virtual int getCurrentContribution() const { return m_iCurrentContribution; }
    virtual void setCurrentContribution(int value) { m_iCurrentContribution = value; }
    virtual int getTotalContribution() const { return m_iTotalContribution; }
    virtual void setTotalContribution(int value) { m_iTotalContribution = value; }
    virtual int getLevel() const { return m_iLevel; }
    virtual void setLevel(int level) { m_iLevel = level; }
    // 0 member, 1 officer, 2 vice president, 3 president.
    virtual int getPost() const { return m_iPost; }
    virtual void setPost(int post) { m_iPost = post; }
    // 0 female, anything else male.
    virtual int getSex() const { return m_iSex; }
    virtual void setSex(int sex) { m_iSex = sex; }
    // Seconds since 1970.
    virtual long getLastLoginTime() const { return m_lLastLoginTime; }
    virtual void setLastLoginTime(long value) { m_lLastLoginTime = value; }
    // Bit 0: online now.
    virtual int getMask() const { return m_iMask; }
    virtual void setMask(int value) { m_iMask = value; }
    virtual int getVip() const { return m_iVip; }
    virtual void setVip(int vip) { m_iVip = vip; }
    virtual int getFightID() const { return m_iFightID; }
    virtual void setFightID(int value) { m_iFightID = value; }

    bool isChairman() const { return m_iPost == 3; }
    bool isVicePresident() const { return m_iPost == 2; }
    bool isOnLine() const { return (m_iMask & 1) != 0; }
    // The post's static text; "" for an unknown post.
    std::string postOfMember() const;
    // The online text, or the time since the last log-in (capped at 30 days); kept as the last time text.
    std::string timeDesc();
    std::string timeDescAt(long now);
    const std::string& getLastTimeDesc() const { return m_lastTimeDesc; }

    ~GuildMember() override;

protected:
    GuildMember() = default;

private:
    eng::String* m_pName = nullptr;
    int m_iActorID = 0;
    int m_iWeekContribution = 0;
    int m_iCurrentContribution = 0;
    int m_iTotalContribution = 0;
    int m_iLevel = 0;
    int m_iPost = 0;
    int m_iSex = 0;
    long m_lLastLoginTime = 0;
    int m_iMask = 0;
    int m_iVip = 0;
    int m_iFightID = 0;
    std::string m_lastTimeDesc;
};

// "<n><unit>" for the time from `then` to `now`: days (at most `dayCap`), else hours, else minutes, at
// least one minute.
std::string guildTimeSince(long then, long now, int dayCap);
