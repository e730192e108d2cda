/*
 * Reads one donation row by column position into numbers and two owned strings. The order of the
 * factory's list and the case numbers in SetValueWithIndex form one contract.
 */
#include "Game/Config/Guild/GuilddonationInfo.h"

#include <string>
#include <vector>

#include "engine/base/String.h"

GuilddonationInfo::~GuilddonationInfo() {
    // The name and icon are the two members held by reference, so they are released here; the rest
    // are plain integers.
    eng::safeRelease(m_name);
    eng::safeRelease(m_icon);
}

GuilddonationInfo* GuilddonationInfo::initWithDictionary(const SqlRow& row) {
    // A new column belongs at the end, with a new case 9; inserting one earlier would send the
    // later cells to the wrong fields.
    static const std::vector<std::string> columns = {
        "Guilddonation_ID",   "Guilddonation_sliver", "Guilddonation_gold",
        "Guilddonation_exp",  "Guilddonation_wealth", "Guilddonation_name",
        "Guilddonation_icon", "Guilddonation_level",  "Guilddonation_sliverLevel"};
    return readRecord(new GuilddonationInfo(), row, columns);
}

void GuilddonationInfo::SetValueWithIndex(int index, Result* cell) {
    switch (index) {
        case 0:
            m_ID = cell->strIntValue();
            break;
        case 1:
            m_sliver = cell->strIntValue();
            break;
        case 2:
            m_gold = cell->strIntValue();
            break;
        case 3:
            m_exp = cell->strIntValue();
            break;
        case 4:
            m_wealth = cell->strIntValue();
            break;
        case 5:
            // Text cells go through the setter, so a second read of the same index replaces the
            // string and keeps the reference count right.
            setName(eng::String::create(cell->strValue));
            break;
        case 6:
            setIcon(eng::String::create(cell->strValue));
            break;
        case 7:
            m_level = cell->strIntValue();
            break;
        case 8:
            m_sliverLevel = cell->strIntValue();
            break;
        // Indexes outside 0 to 8 are ignored.
        default:
            break;
    }
}

void GuilddonationInfo::setName(eng::String* value) {
    eng::safeAssign(m_name, value);
}

void GuilddonationInfo::setIcon(eng::String* value) {
    eng::safeAssign(m_icon, value);
}
