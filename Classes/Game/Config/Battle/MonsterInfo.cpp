/*
 * Turns one row of the monster table into a record. initWithDictionary hands a fresh object, the
 * row and an ordered column list to readRecord, and SetValueWithIndex stores one cell at a time,
 * picking the field by number. That number is the column's position in the list, so list and
 * switch form a pair that must change together. Text cells pass through the setters, whose strings
 * the destructor releases; number cells go straight into the public fields.
 */
#include "Game/Config/Battle/MonsterInfo.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/String.h"

MonsterInfo* MonsterInfo::initWithDictionary(const SqlRow& row) {
    // Position decides meaning here: monster_phyle stands fifth, so it is index 4 and lands in
    // m_iPhyle. A column inserted in the middle shifts the cases after it.
    static const std::vector<std::string> columns = {
        "monster_name",       "monster_ID",       "monster_animateItem",   "monster_type",
        "monster_phyle",      "monster_HP",       "monster_attack",        "monster_AIType",
        "monster_attackType", "monster_ability1", "monster_ability2",      "monster_ability3",
        "monster_ability4",   "monster_ability5", "monster_normalSkillID", "monster_unique",
        "monster_speed",      "monster_aura",     "monster_moveStyle",     "monster_isTask"};
    return readRecord(new MonsterInfo(), row, columns);
}

MonsterInfo::~MonsterInfo() {
    eng::safeRelease(m_pName);
    eng::safeRelease(m_pAnimation);
    eng::safeRelease(m_pAura);
    eng::safeRelease(m_pMoveStyle);
}

void MonsterInfo::setstrName(eng::String* name) {
    eng::safeAssign(m_pName, name);
}

void MonsterInfo::setstrAnimation(eng::String* animation) {
    eng::safeAssign(m_pAnimation, animation);
}

void MonsterInfo::setAura(eng::String* aura) {
    eng::safeAssign(m_pAura, aura);
}

void MonsterInfo::setMoveStyle(eng::String* moveStyle) {
    eng::safeAssign(m_pMoveStyle, moveStyle);
}

void MonsterInfo::SetValueWithIndex(int index, Result* cell) {
    switch (index) {
        case 0:
            setstrName(eng::String::create(cell->strValue));
            break;
        case 1:
            m_iID = cell->strIntValue();
            break;
        case 2:
            setstrAnimation(eng::String::create(cell->strValue));
            break;
        case 3:
            m_iType = cell->strIntValue();
            break;
        case 4:
            m_iPhyle = cell->strIntValue();
            break;
        case 5:
            m_iHP = cell->strIntValue();
            break;
        case 6:
            m_iAttack = cell->strIntValue();
            break;
        case 7:
            m_iAIType = cell->strIntValue();
            break;
        case 8:
            m_iAttackType = cell->strIntValue();
            break;
        case 9:
        case 10:
        case 11:
        case 12:
        case 13:
            // The five ability columns sit side by side at 9 to 13, so index - 9 gives slots 0 to
            // 4; index 11 fills m_iAbilitys[2].
            m_iAbilitys[index - 9] = cell->strIntValue();
            break;
        case 14:
            m_iNormalSkillID = cell->strIntValue();
            break;
        case 15:
            m_iUnique = cell->strIntValue();
            break;
        case 16:
            m_iSpeed = cell->strIntValue();
            break;
        case 17: {
            std::string aura = cell->strValue;
            // remove moves the kept characters forward and erase cuts the leftover tail, so "a, b"
            // becomes "a,b". Only the space character goes; a tab would stay.
            aura.erase(std::remove(aura.begin(), aura.end(), ' '), aura.end());
            setAura(eng::String::create(aura));
            break;
        }
        case 18:
            setMoveStyle(eng::String::create(cell->strValue));
            break;
        case 19:
            m_iIsTask = cell->strIntValue();
            break;
        default:
            break;
    }
}
