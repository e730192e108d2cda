/*
 * Carries the data of one science for display: four texts, some numbers and two flags. No logic
 * ties them together, so whoever fills the record must keep them consistent; setting a level
 * changes neither the texts nor the flags. The text setters live in the source file because they
 * swap references, while the other values are simply stored.
 */
#pragma once

#include "engine/base/Ref.h"

namespace eng {
// Enough for the pointers used here; code that reads a text must include the String header.
class String;
}

// One guild science as shown.
class GuildScienceVO : public eng::Ref {
public:
    static GuildScienceVO* create();
    virtual bool init() { return true; }

    virtual eng::String* getPic() const { return m_pPic; }
    virtual void setPic(eng::String* pic);
    virtual eng::String* getTitle() const { return m_pTitle; }
    virtual void setTitle(eng::String* title);
    virtual eng::String* getCurrentInfo() const { return m_pCurrentInfo; }
    virtual void setCurrentInfo(eng::String* text);
    virtual eng::String* getNextInfo() const { return m_pNextInfo; }
    virtual void setNextInfo(eng::String* text);
    virtual int getLevel() const { return m_iLevel; }
    virtual void setLevel(int level) { m_iLevel = level; }
    // Contribution and guild level needed for the next level.
    virtual int getNeedContribution() const { return m_iNeedContribution; }
    virtual void setNeedContribution(int value) { m_iNeedContribution = value; }
    virtual int getGuildLevel() const { return m_iGuildLevel; }
    virtual void setGuildLevel(int level) { m_iGuildLevel = level; }
    virtual int getID() const { return m_iID; }
    virtual void setID(int id) { m_iID = id; }
    // Returned as it was set, not worked out from the contribution or the guild level.
    virtual bool getCanUpgrade() const { return m_bCanUpgrade; }
    virtual void setCanUpgrade(bool can) { m_bCanUpgrade = can; }
    virtual bool getHighLevel() const { return m_bHighLevel; }
    virtual void setHighLevel(bool highest) { m_bHighLevel = highest; }

    ~GuildScienceVO() override;

protected:
    // Protected, so outside code has to go through create().
    GuildScienceVO() = default;

private:
    // The texts are null until set, and the getters pass that null on.
    eng::String* m_pPic = nullptr;
    eng::String* m_pTitle = nullptr;
    eng::String* m_pCurrentInfo = nullptr;
    eng::String* m_pNextInfo = nullptr;
    int m_iLevel = 0;
    int m_iNeedContribution = 0;
    int m_iGuildLevel = 0;
    int m_iID = 0;
    bool m_bCanUpgrade = false;
    bool m_bHighLevel = false;
};
