#pragma once

#include <string>

#include "engine/base/Ref.h"

namespace eng {
class String;
}

// One member of the hero's guild.
class GuildMember : public eng::Ref {
public:
    static GuildMember* create();
    virtual bool init() { return true; }

    virtual int getActorID() const { return m_iActorID; }
    virtual void setActorID(int id) { m_iActorID = id; }
    virtual eng::String* getName() const { return m_pName; }
    virtual void setName(eng::String* name);
    virtual int getLevel() const { return m_iLevel; }
    virtual void setLevel(int level) { m_iLevel = level; }
    virtual int getPost() const { return m_iPost; }
    virtual void setPost(int post) { m_iPost = post; }
    virtual int getWeekContribution() const { return m_iWeekContribution; }
    virtual void setWeekContribution(int value) { m_iWeekContribution = value; }
    virtual int getCurrentContribution() const { return m_iCurrentContribution; }
    virtual void setCurrentContribution(int value) { m_iCurrentContribution = value; }
    virtual int getTotalContribution() const { return m_iTotalContribution; }
    virtual void setTotalContribution(int value) { m_iTotalContribution = value; }
    virtual int getLastLoginTime() const { return m_iLastLoginTime; }
    virtual void setLastLoginTime(int value) { m_iLastLoginTime = value; }
    virtual int getMask() const { return m_iMask; }
    virtual void setMask(int value) { m_iMask = value; }

    ~GuildMember() override;

protected:
    GuildMember() = default;

private:
    int m_iActorID = 0;
    eng::String* m_pName = nullptr;
    int m_iLevel = 0;
    int m_iPost = 0;
    int m_iWeekContribution = 0;
    int m_iCurrentContribution = 0;
    int m_iTotalContribution = 0;
    int m_iLastLoginTime = 0;
    int m_iMask = 0;
};
