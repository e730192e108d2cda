/*
 * Reads one guild level row by column position and owns the description text. The factory's list
 * fixes the index that SetValueWithIndex receives for a column, so both must be edited together.
 */
#include "Game/Config/Guild/GuildInfo.h"

#include <string>
#include <vector>

#include "engine/base/String.h"

GuildInfo::~GuildInfo() {
    // Gives up the reference that setDescribe took.
    eng::safeRelease(m_describe);
}

GuildInfo* GuildInfo::create() {
    // The numbers stay 0 and the description null until they are set.
    GuildInfo* info = new GuildInfo();
    info->autorelease();
    return info;
}

GuildInfo* GuildInfo::initWithDictionary(const SqlRow& row) {
    // Guild_index must stay in the list although its value is dropped: without it Guild_level
    // would arrive as index 0 and be ignored, and the later columns would shift too.
    static const std::vector<std::string> columns = {
        "Guild_index",   "Guild_level", "Guild_gold", "Guild_upgradeNeedWealth", "Guild_LVUPNeedContribution",
        "Guild_menbers", "Guild_desc",  "Guild_vice", "Guild_official"};
    return readRecord(new GuildInfo(), row, columns);
}

void GuildInfo::SetValueWithIndex(int index, Result* cell) {
    switch (index) {
        case 1:
            m_level = cell->strIntValue();
            break;
        case 2:
            m_gold = cell->strIntValue();
            break;
        case 3:
            m_upgradeNeedWealth = cell->strIntValue();
            break;
        case 4:
            m_LVUPNeedContribution = cell->strIntValue();
            break;
        case 5:
            m_menbers = cell->strIntValue();
            break;
        case 6:
            setDescribe(eng::String::create(cell->strValue));
            break;
        case 7:
            m_vice = cell->strIntValue();
            break;
        case 8:
            m_official = cell->strIntValue();
            break;
        default:
            break;  // 0: the row index is not kept
    }
}

void GuildInfo::setDescribe(eng::String* value) {
    eng::safeAssign(m_describe, value);
}
