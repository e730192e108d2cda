/*
 * Makes a text record from a table row, with readRecord taking the object and column list and
 * SetValueWithIndex storing the cells by position: the id as a number, both descriptions as
 * strings.
 */
#include "Game/Config/Battle/StringResInfo.h"

#include <string>
#include <vector>

#include "engine/base/String.h"

StringResInfo* StringResInfo::initWithDictionary(const SqlRow& row) {
    static const std::vector<std::string> columns = {
        "stringRes_ID",
        "stringRes_contentDes",
        "stringRes_positionDes",
    };
    return readRecord(new StringResInfo(), row, columns);
}

StringResInfo::~StringResInfo() {
    eng::safeRelease(m_pContentDes);
    eng::safeRelease(m_pPositionDes);
}

void StringResInfo::setContentDes(eng::String* value) {
    eng::safeAssign(m_pContentDes, value);
}

void StringResInfo::setPositionDes(eng::String* value) {
    eng::safeAssign(m_pPositionDes, value);
}

// Cases 0, 1 and 2 mirror the three column names; other indexes are ignored.
void StringResInfo::SetValueWithIndex(int index, Result* cell) {
    switch (index) {
        case 0:
            m_iID = cell->strIntValue();
            break;
        case 1:
            setContentDes(eng::String::create(cell->strValue));
            break;
        case 2:
            setPositionDes(eng::String::create(cell->strValue));
            break;
        default:
            break;
    }
}
