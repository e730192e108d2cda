/*
 * Creates terrain records from table rows. readRecord gets the new object and the column names,
 * and SetValueWithIndex turns each cell into a number, a string or, for the abilities, an array.
 * The three strings and the array are held through safeAssign in the setters and given up in the
 * destructor.
 */
#include "Game/Config/Battle/TopographyInfo.h"

#include <string>
#include <vector>

#include "Game/Config/Core/HString.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"

TopographyInfo* TopographyInfo::initWithDictionary(const SqlRow& row) {
    // Topography_layout comes before Topography_desc, so index 5 is a number and index 6 a text.
    static const std::vector<std::string> columns = {
        "Topography_name",      "Topography_id",     "Topography_animateItem", "Topography_turns",
        "Topography_abilities", "Topography_layout", "Topography_desc",
    };
    return readRecord(new TopographyInfo(), row, columns);
}

TopographyInfo::~TopographyInfo() {
    eng::safeRelease(m_pName);
    eng::safeRelease(m_pAnimateItem);
    eng::safeRelease(m_pAbilities);
    eng::safeRelease(m_pDesc);
}

void TopographyInfo::setName(eng::String* value) {
    eng::safeAssign(m_pName, value);
}

void TopographyInfo::setAnimateItem(eng::String* value) {
    eng::safeAssign(m_pAnimateItem, value);
}

void TopographyInfo::setAbilities(eng::Array* value) {
    eng::safeAssign(m_pAbilities, value);
}

void TopographyInfo::setDesc(eng::String* value) {
    eng::safeAssign(m_pDesc, value);
}

void TopographyInfo::SetValueWithIndex(int index, Result* cell) {
    switch (index) {
        case 0:
            setName(eng::String::create(cell->strValue));
            break;
        case 1:
            m_iID = cell->strIntValue();
            break;
        case 2:
            setAnimateItem(eng::String::create(cell->strValue));
            break;
        case 3:
            m_iTurns = cell->strIntValue();
            break;
        case 4:
            // One cell carries the whole ability list as text; it is split at the commas, and the
            // resulting array takes the place of the one held before.
            setAbilities(HString::componentsSeparatedByRangeStr(cell->strValue, ",", 1));
            break;
        case 5:
            m_iLayout = cell->strIntValue();
            break;
        case 6:
            setDesc(eng::String::create(cell->strValue));
            break;
        default:
            break;
    }
}
