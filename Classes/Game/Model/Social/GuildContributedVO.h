/*
 * Carries what one donation option shows, costs, gives and requires. The values are independent:
 * nothing here compares the requirements with a player.
 */
#pragma once

#include "engine/base/Ref.h"

namespace eng {
class String;
}

// One option of the daily donation list.
class GuildContributedVO : public eng::Ref {
public:
    static GuildContributedVO* create();
    virtual bool init() { return true; }

    // Borrowed pointer, null until set; retain it to keep it longer than the record.
    virtual eng::String* getName() const { return m_pName; }
    virtual void setName(eng::String* name);
    virtual eng::String* getPic() const { return m_pPic; }
    virtual void setPic(eng::String* pic);
    virtual int getvID() const { return m_iID; }
    virtual void setvID(int id) { m_iID = id; }
    virtual int getAddWealth() const { return m_iAddWealth; }
    virtual void setAddWealth(int value) { m_iAddWealth = value; }
    virtual int getAddExp() const { return m_iAddExp; }
    virtual void setAddExp(int value) { m_iAddExp = value; }
    // Only carried by the record; no method here deducts it.
    virtual int getNeedMoney() const { return m_iNeedMoney; }
    virtual void setNeedMoney(int value) { m_iNeedMoney = value; }
    // Required VIP level.
    virtual int getLevel() const { return m_iLevel; }
    virtual void setLevel(int level) { m_iLevel = level; }
    // Required character level.
    virtual int getSliverLevel() const { return m_iSliverLevel; }
    virtual void setSliverLevel(int level) { m_iSliverLevel = level; }
    // Whoever fills the record decides this flag. It starts false and does not follow changes to
    // the levels or the price.
    virtual bool getCanContributed() const { return m_bCanContributed; }
    virtual void setCanContributed(bool can) { m_bCanContributed = can; }

    ~GuildContributedVO() override;

protected:
    GuildContributedVO() = default;

private:
    // Both are references owned by the record and released in its destructor.
    eng::String* m_pName = nullptr;
    eng::String* m_pPic = nullptr;
    int m_iID = 0;
    int m_iAddWealth = 0;
    int m_iAddExp = 0;
    int m_iNeedMoney = 0;
    int m_iLevel = 0;
    int m_iSliverLevel = 0;
    bool m_bCanContributed = false;
};
