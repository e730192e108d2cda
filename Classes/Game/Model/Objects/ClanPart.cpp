/*
 * Keeps the guild's values, members, skills and log as other code reports them. Members are unique
 * by actor id and skills by skill id, because addMember and AddSkill update an existing entry
 * instead of adding a second. Skill parameters are not stored but looked up in the configuration
 * from the learned level and the guild level.
 */
#include "Game/Model/Objects/ClanPart.h"

#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/Guild/GuildskillInfo.h"
#include "Game/Model/Objects/ClanSkillObject.h"
#include "Game/Model/Social/GuildLogVO.h"
#include "Game/Model/Social/GuildMember.h"
#include "engine/base/Array.h"
#include "engine/base/Set.h"
#include "engine/base/String.h"

bool ClanPart::init() {
    eng::safeAssign(m_pMembers, eng::Set::create());
    eng::safeAssign(m_pSkills, eng::Set::create());
    eng::safeAssign(m_pLog, eng::Array::create());
    return true;
}

ClanPart::~ClanPart() {
    eng::safeRelease(m_pName);
    eng::safeRelease(m_pIntroduce);
    eng::safeRelease(m_pAnnounce);
    eng::safeRelease(m_pMembers);
    eng::safeRelease(m_pSkills);
    eng::safeRelease(m_pLog);
}

bool ClanPart::create(IThing* master, void* context) {
    (void)context;
    if (!master) return false;
    m_pMaster = master;
    return true;
}

void ClanPart::setName(eng::String* name) {
    eng::safeAssign(m_pName, name);
}

void ClanPart::setIntroduce(eng::String* text) {
    eng::safeAssign(m_pIntroduce, text);
}

void ClanPart::setAnnounce(eng::String* text) {
    eng::safeAssign(m_pAnnounce, text);
}

bool ClanPart::hasJuanXian(int n) const {
    // The range check also keeps the shift below 32, beyond which it would be undefined. For n = 3
    // bit 2 is tested.
    if (n < 1 || n > 32) return false;
    return (m_uJuanXianMask >> (n - 1) & 1u) != 0;
}

void ClanPart::clear() {
    eng::safeAssign(m_pMembers, eng::Set::create());
    // The log array is emptied in place, so a pointer obtained from getLog stays valid and sees
    // the change.
    m_pLog->removeAllObjects();
    m_pSkills->removeAllObjects();
    m_iID = 0;
    setName(nullptr);
    m_iLevel = 0;
    m_iWealth = 0;
    m_iExp = 0;
    setAnnounce(nullptr);
    setIntroduce(nullptr);
    m_iRank = 0;
    m_uJuanXianMask = 0;
}

GuildMember* ClanPart::getMemeberByName(const std::string& name) const {
    for (eng::Ref* object : *m_pMembers) {
        GuildMember* member = static_cast<GuildMember*>(object);
        // Members without a name are skipped.
        if (member->getName() && member->getName()->str() == name) return member;
    }
    return nullptr;
}

GuildMember* ClanPart::memberOfActorID(int actorId) const {
    for (eng::Ref* object : *m_pMembers) {
        GuildMember* member = static_cast<GuildMember*>(object);
        if (member->getActorID() == actorId) return member;
    }
    return nullptr;
}

void ClanPart::deleteMemeberByActorID(int actorId) {
    // An unknown actor id changes nothing.
    if (GuildMember* member = memberOfActorID(actorId)) m_pMembers->removeObject(member);
}

GuildMember* ClanPart::addMember(GuildMember* member) {
    if (!member) return nullptr;
    GuildMember* stored = memberOfActorID(member->getActorID());
    if (!stored) {
        m_pMembers->addObject(member);
        return member;
    }
    // The stored object itself was passed in, so there is nothing to copy.
    if (stored == member) return stored;
    stored->setLevel(member->getLevel());
    stored->setPost(member->getPost());
    stored->setWeekContribution(member->getWeekContribution());
    stored->setMask(member->getMask());
    // This value and the last login time replace the stored ones only when above 0. With 50
    // stored, an incoming 0 keeps the 50, while the total contribution below is copied even when
    // 0.
    if (member->getCurrentContribution() > 0) stored->setCurrentContribution(member->getCurrentContribution());
    if (member->getLastLoginTime() > 0) stored->setLastLoginTime(member->getLastLoginTime());
    stored->setTotalContribution(member->getTotalContribution());
    return stored;
}

eng::Array* ClanPart::getMember() const {
    // The caller gets a separate array, so adding to it or removing from it leaves the member set
    // alone.
    eng::Array* members = eng::Array::create();
    for (eng::Ref* object : *m_pMembers) members->addObject(object);
    return members;
}

void ClanPart::AddSkill(int skillId, int level) {
    for (eng::Ref* object : *m_pSkills) {
        ClanSkillObject* skill = static_cast<ClanSkillObject*>(object);
        // A known skill takes the new level even when it is lower than the old one.
        if (skill->m_iSkillID == skillId) {
            skill->m_iLevel = level;
            return;
        }
    }
    ClanSkillObject* skill = ClanSkillObject::create();
    skill->m_iSkillID = skillId;
    skill->m_iLevel = level;
    m_pSkills->addObject(skill);
}

int ClanPart::getSkillLevelBySkillID(int skillId) const {
    for (eng::Ref* object : *m_pSkills) {
        ClanSkillObject* skill = static_cast<ClanSkillObject*>(object);
        if (skill->m_iSkillID == skillId) return skill->m_iLevel;
    }
    // Level 0 stands for a skill not learned, and getSkillParam's loop then does not run at all.
    return 0;
}

int ClanPart::getSkillParam(int skillId) const {
    ConfigDataCenter* centre = ConfigDataCenter::current();
    if (!centre) return 0;
    // Walks down from the learned level to the first one the guild level allows. With level 5
    // learned, guild level 3 and rows that need guild levels 1 to 5 in turn, levels 5 and 4 are
    // passed over and level 3 supplies the parameter.
    for (int level = getSkillLevelBySkillID(skillId); level >= 1; --level) {
        GuildskillInfo* row = centre->getGuildSkillInfoByID(skillId, level);
        // A missing row ends the search with 0; lower levels are not tried.
        if (!row) return 0;
        if (m_iLevel >= row->m_GuildLevel) return row->m_param;
    }
    return 0;
}

void ClanPart::addLog(GuildLogVO* log) {
    if (log) m_pLog->addObject(log);
}
