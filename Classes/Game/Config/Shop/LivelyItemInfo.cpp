/*
 * Turns one livelyconfig row into a record: the column list numbers the cells, SetValueWithIndex
 * stores a cell by that number, and the title is the only field that holds a counted reference,
 * which the destructor gives back.
 */
#include "Game/Config/Shop/LivelyItemInfo.h"

#include <string>
#include <vector>

#include "engine/base/String.h"

LivelyItemInfo::~LivelyItemInfo() {
    eng::safeRelease(m_title);
}

LivelyItemInfo* LivelyItemInfo::initWithDictionary(const SqlRow& row) {
    static const std::vector<std::string> columns = {
        "livelyconfig_IIndex",    "livelyconfig_ID",    "livelyconfig_type",     "livelyconfig_maxNum",
        "livelyconfig_startable", "livelyconfig_title", "livelyconfig_liveness", "livelyconfig_openLevel"};
    return readRecord(new LivelyItemInfo(), row, columns);
}

// The case numbers are positions in the column list of initWithDictionary, so a column inserted or
// moved there must be matched here. Other indexes are ignored.
void LivelyItemInfo::SetValueWithIndex(int index, Result* cell) {
    switch (index) {
        case 0:
            m_IIndex = cell->strIntValue();
            break;
        case 1:
            m_ID = cell->strIntValue();
            break;
        case 2:
            m_type = cell->strIntValue();
            break;
        case 3:
            m_maxNum = cell->strIntValue();
            break;
        case 4:
            // Any nonzero number counts as true, so 2 sets the flag just as 1 does.
            m_startable = cell->strIntValue() != 0;
            break;
        case 5:
            setTitle(eng::String::create(cell->strValue));
            break;
        case 6:
            m_liveness = cell->strIntValue();
            break;
        case 7:
            m_openLevel = cell->strIntValue();
            break;
        default:
            break;
    }
}

void LivelyItemInfo::setTitle(eng::String* value) {
    eng::safeAssign(m_title, value);
}
