/*
 * Carries one guild's values to a list, with getters and setters that check nothing. The two
 * strings are held by reference and replaced in the source file; the numbers are stored in place.
 * No value is derived from another, so the code that fills an entry must set each one it wants
 * shown.
 */
#pragma once

#include "engine/base/Ref.h"

namespace eng {
class String;
}

// One guild of a search or ranking list.
class GuildVO : public eng::Ref {
public:
    static GuildVO* create();
    virtual bool init() { return true; }

    virtual eng::String* getName() const { return m_pName; }
    virtual void setName(eng::String* name);
    virtual eng::String* getChairMan() const { return m_pChairMan; }
    virtual void setChairMan(eng::String* name);
    virtual int getTotalContribute() const { return m_iTotalContribute; }
    virtual void setTotalContribute(int value) { m_iTotalContribute = value; }
    // Counted from 1.
    virtual int getRank() const { return m_iRank; }
    // An entry whose rank was not set reads 0, one below the first real rank.
    virtual void setRank(int rank) { m_iRank = rank; }
    virtual int getLevel() const { return m_iLevel; }
    virtual void setLevel(int level) { m_iLevel = level; }
    virtual int getTotalMember() const { return m_iTotalMember; }
    virtual void setTotalMember(int count) { m_iTotalMember = count; }
    // Member capacity of the guild's level; 0 without a table row.
    virtual int getMaxCapacity() const { return m_iMaxCapacity; }
    // Independent of setLevel: when the level changes, the capacity must be set again too.
    virtual void setMaxCapacity(int count) { m_iMaxCapacity = count; }
    virtual int getMask() const { return m_iMask; }
    virtual void setMask(int mask) { m_iMask = mask; }
    virtual int getWeekExp() const { return m_iWeekExp; }
    virtual void setWeekExp(int exp) { m_iWeekExp = exp; }
    virtual int getSiteID() const { return m_iSiteID; }
    virtual void setSiteID(int id) { m_iSiteID = id; }
    virtual int getServerID() const { return m_iServerID; }
    virtual void setServerID(int id) { m_iServerID = id; }

    ~GuildVO() override;

protected:
    // Keeps outside code from building an entry other than through create().
    GuildVO() = default;

private:
    // Both names stay null until set, so readers must expect null.
    eng::String* m_pName = nullptr;
    eng::String* m_pChairMan = nullptr;
    int m_iTotalContribute = 0;
    int m_iRank = 0;
    int m_iLevel = 0;
    int m_iTotalMember = 0;
    int m_iMaxCapacity = 0;
    int m_iMask = 0;
    int m_iWeekExp = 0;
    int m_iSiteID = 0;
    int m_iServerID = 0;
};
