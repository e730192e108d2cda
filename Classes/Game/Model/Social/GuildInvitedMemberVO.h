/*
 * Holds one invite list entry: a counted name and plain numbers that are stored unchecked.
 */
#pragma once

#include "engine/base/Ref.h"

namespace eng {
class String;
}

// One player of the invite list.
class GuildInvitedMemberVO : public eng::Ref {
public:
    static GuildInvitedMemberVO* create();
    virtual bool init() { return true; }

    // Borrowed pointer, null until a name is set; retain it to keep it longer than the entry.
    virtual eng::String* getName() const { return m_pName; }
    virtual void setName(eng::String* name);
    virtual int getSex() const { return m_iSex; }
    virtual void setSex(int sex) { m_iSex = sex; }
    virtual int getVip() const { return m_iVip; }
    virtual void setVip(int vip) { m_iVip = vip; }
    virtual int getLevel() const { return m_iLevel; }
    virtual void setLevel(int level) { m_iLevel = level; }
    virtual int getPower() const { return m_iPower; }
    virtual void setPower(int power) { m_iPower = power; }
    // 0 can be invited, 1 has applied to this guild.
    virtual int getAlready() const { return m_iAlready; }
    // Starts at 0, so an entry counts as open to invitation until this is called.
    virtual void setAlready(int already) { m_iAlready = already; }

    ~GuildInvitedMemberVO() override;

protected:
    GuildInvitedMemberVO() = default;

private:
    eng::String* m_pName = nullptr;
    int m_iSex = 0;
    int m_iVip = 0;
    int m_iLevel = 0;
    int m_iPower = 0;
    int m_iAlready = 0;
};
