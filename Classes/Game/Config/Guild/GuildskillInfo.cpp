/*
 * Reads one skill row by column position into numbers and three owned strings. The table holds a
 * row per skill and level, so a record describes a single level, not the whole skill.
 */
#include "Game/Config/Guild/GuildskillInfo.h"

#include <string>
#include <vector>

#include "engine/base/String.h"

GuildskillInfo::~GuildskillInfo() {
    // These are the references taken by the three setters. A further string member needs its own
    // release here.
    eng::safeRelease(m_name);
    eng::safeRelease(m_describe);
    eng::safeRelease(m_pic);
}

GuildskillInfo* GuildskillInfo::create() {
    // The three strings are null in a record made this way, so getters return null until a setter
    // runs.
    GuildskillInfo* info = new GuildskillInfo();
    info->autorelease();
    return info;
}

GuildskillInfo* GuildskillInfo::initWithDictionary(const SqlRow& row) {
    // Positions here are the case numbers below: Guildskill_GuildLevel at 1 is the guild's level,
    // while Guildskill_level at 3 is the skill's own.
    static const std::vector<std::string> columns = {
        "Guildskill_name", "Guildskill_GuildLevel",       "Guildskill_skillID", "Guildskill_level",
        "Guildskill_desc", "Guildskill_needContribution", "Guildskill_pic",     "Guildskill_param"};
    return readRecord(new GuildskillInfo(), row, columns);
}

void GuildskillInfo::SetValueWithIndex(int index, Result* cell) {
    switch (index) {
        // The name comes first in this table, so index 0 is text and not an id.
        case 0:
            setName(eng::String::create(cell->strValue));
            break;
        case 1:
            m_GuildLevel = cell->strIntValue();
            break;
        case 2:
            m_skillID = cell->strIntValue();
            break;
        case 3:
            m_level = cell->strIntValue();
            break;
        case 4:
            setDescribe(eng::String::create(cell->strValue));
            break;
        case 5:
            m_needContribution = cell->strIntValue();
            break;
        case 6:
            setPic(eng::String::create(cell->strValue));
            break;
        case 7:
            m_param = cell->strIntValue();
            break;
        // Indexes outside 0 to 7 change nothing.
        default:
            break;
    }
}

void GuildskillInfo::setName(eng::String* value) {
    eng::safeAssign(m_name, value);
}

void GuildskillInfo::setDescribe(eng::String* value) {
    eng::safeAssign(m_describe, value);
}

void GuildskillInfo::setPic(eng::String* value) {
    eng::safeAssign(m_pic, value);
}
