#pragma once

#include <string>

#include "Game/Model/Objects/IThingPart.h"

namespace eng {
class Array;
class Set;
class String;
}  // namespace eng
class GuildMember;
class GuildLogVO;

// What the client knows of the hero's guild (part 24).
class ClanPart : public IThingPart {
public:
    static ClanPart* create() { return eng::initAndAutorelease(new ClanPart(), &ClanPart::init); }
    using IThingPart::create;

    bool init() override;
    bool create(IThing* master, void* context) override;
    int getPartID() const override { return PART_ID_CLAN; }
    IThing* getMaster() const override { return m_pMaster; }
    int activation(void* context) override {
        (void)context;
        return 0;
    }
    int freeze() override { return 0; }

    virtual void setID(int id) { m_iID = id; }
    virtual int getID() const { return m_iID; }
    virtual void setLevel(int level) { m_iLevel = level; }
    virtual int getLevel() const { return m_iLevel; }
    virtual void setRank(int rank) { m_iRank = rank; }
    virtual int getRank() const { return m_iRank; }
    virtual void setJuanXianMask(unsigned int mask) { m_uJuanXianMask = mask; }
    virtual unsigned int getJuanXian() const { return m_uJuanXianMask; }
    // Bit n - 1 of the contribution mask for n from 1 to 32; false otherwise.
    virtual bool hasJuanXian(int n) const;
    virtual void setWealth(int wealth) { m_iWealth = wealth; }
    virtual int getWealth() const { return m_iWealth; }
    virtual void setExp(int exp) { m_iExp = exp; }
    virtual int getExp() const { return m_iExp; }
    // The parameter of the highest learned level of the skill whose row the guild level reaches.
    virtual int getSkillParam(int skillId) const;
    virtual eng::String* getName() const { return m_pName; }
    virtual void setName(eng::String* name);
    virtual eng::String* getIntroduce() const { return m_pIntroduce; }
    virtual void setIntroduce(eng::String* text);
    virtual eng::String* getAnnounce() const { return m_pAnnounce; }
    virtual void setAnnounce(eng::String* text);
    virtual int getActivityScore() const { return m_iActivityScore; }
    virtual void setActivityScore(int score) { m_iActivityScore = score; }
    virtual int getUnitWeekRank() const { return m_iUnitWeekRank; }
    virtual void setUnitWeekRank(int rank) { m_iUnitWeekRank = rank; }

    // Empties members, skills and log and resets the guild's values; the activity score stays.
    void clear();
    // The first member whose name is byte-equal to the text.
    GuildMember* getMemeberByName(const std::string& name) const;
    GuildMember* memberOfActorID(int actorId) const;
    void deleteMemeberByActorID(int actorId);
    // Merges into a member with the same actor id, or adds the new one; answers the stored member.
    GuildMember* addMember(GuildMember* member);
    // A new array holding every member.
    eng::Array* getMember() const;
    void AddSkill(int skillId, int level);
    int getSkillLevelBySkillID(int skillId) const;
    // Appends; null is ignored.
    void addLog(GuildLogVO* log);
    eng::Array* getLog() const { return m_pLog; }

    ~ClanPart() override;

protected:
    ClanPart() = default;

private:
    eng::String* m_pName = nullptr;
    eng::String* m_pIntroduce = nullptr;
    eng::String* m_pAnnounce = nullptr;
    int m_iActivityScore = 0;
    IThing* m_pMaster = nullptr;
    eng::Set* m_pMembers = nullptr;
    int m_iID = 0;
    int m_iLevel = 0;
    int m_iWealth = 0;
    int m_iExp = 0;
    int m_iRank = 0;
    eng::Set* m_pSkills = nullptr;
    eng::Array* m_pLog = nullptr;
    unsigned int m_uJuanXianMask = 0;
    int m_iUnitWeekRank = 0;
};
