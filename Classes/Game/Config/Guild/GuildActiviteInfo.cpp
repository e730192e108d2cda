/*
 * Parses a week's activity text into value objects and publishes them through static members, so a
 * later read replaces what an earlier one left. The text is split into entries, then into
 * elements, which are copied to a GuildActiviteVO by position.
 */
#include "Game/Config/Guild/GuildActiviteInfo.h"

#include "Game/Config/Core/HString.h"
#include "Game/Model/Social/GuildActiviteVO.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"

int GuildActiviteInfo::m_week = 0;
eng::Array* GuildActiviteInfo::m_activities = nullptr;

namespace {

const int kElements = 9;

// The index must be below the element count; the caller checks for nine elements before using it.
eng::String* element(eng::Array* elements, std::size_t index) {
    return static_cast<eng::String*>(elements->objectAtIndex(index));
}

}  // namespace

GuildActiviteInfo* GuildActiviteInfo::initWithDictionary(const SqlRow& row) {
    m_week = columnCell(row, "GuildActivite_weak").intValue;

    eng::Array* activities = eng::Array::create();
    auto cell = row.find("GuildActivite_activities");
    if (cell != row.end()) {
        eng::Array* entries = HString::componentsSeparatedByRangeStr(cell->second.strValue, "},", 0);
        for (eng::Ref* entry : *entries) {
            eng::Array* elements =
                HString::componentsSeparatedByRangeStr(static_cast<eng::String*>(entry)->str(), ",", 0);
            // Elements past the ninth are ignored.
            if (elements->count() < static_cast<std::size_t>(kElements)) continue;
            GuildActiviteVO* vo = GuildActiviteVO::create();
            vo->setWeak(m_week);
            vo->setTitle(element(elements, 0));
            vo->setIcon(element(elements, 1));
            vo->setDescribe(element(elements, 2));
            vo->setTime(element(elements, 3));
            vo->setDetailDesc(element(elements, 4));
            // An entry ending in "7,1,0,20" gets id 7, type 1, show type 0 and opening level 20.
            vo->setID(element(elements, 5)->intValue());
            vo->setType(element(elements, 6)->intValue());
            vo->setShowType(element(elements, 7)->intValue());
            vo->setOpenLV(element(elements, 8)->intValue());
            activities->addObject(vo);
        }
    }
    // Done even when the activities column is absent, so the previous week's list gives way to an
    // empty one.
    eng::safeAssign(m_activities, activities);

    GuildActiviteInfo* info = new GuildActiviteInfo();
    info->autorelease();
    return info;
}
