/*
 * Builds status records from table rows. A new object and the column list go to readRecord, and
 * SetValueWithIndex puts each cell into a field chosen by list position. Text goes through setters
 * that hold a reference, which the destructor drops; numbers are assigned directly.
 */
#include "Game/Config/Battle/StatusInfo.h"

#include <string>
#include <vector>

#include "engine/base/String.h"

StatusInfo* StatusInfo::initWithDictionary(const SqlRow& row) {
    // The id comes first here and the name second. Status_effect1 to Status_effect5 take indexes 6
    // to 10, and Status_subFlag closes the list at 12.
    static const std::vector<std::string> columns = {
        "Status_ID",      "Status_name",       "Status_desc",    "Status_turns",   "Status_harm",
        "Status_image",   "Status_effect1",    "Status_effect2", "Status_effect3", "Status_effect4",
        "Status_effect5", "Status_statusView", "Status_subFlag",
    };
    return readRecord(new StatusInfo(), row, columns);
}

// Each field given to safeAssign in a setter has its release here; a fifth string would need both.
StatusInfo::~StatusInfo() {
    eng::safeRelease(m_pName);
    eng::safeRelease(m_pDes);
    eng::safeRelease(m_pImage);
    eng::safeRelease(m_pStatusView);
}

void StatusInfo::setName(eng::String* value) {
    eng::safeAssign(m_pName, value);
}

void StatusInfo::setDes(eng::String* value) {
    eng::safeAssign(m_pDes, value);
}

void StatusInfo::setImage(eng::String* value) {
    eng::safeAssign(m_pImage, value);
}

void StatusInfo::setStatusView(eng::String* value) {
    eng::safeAssign(m_pStatusView, value);
}

void StatusInfo::SetValueWithIndex(int index, Result* cell) {
    switch (index) {
        case 0:
            m_iID = cell->strIntValue();
            break;
        case 1:
            setName(eng::String::create(cell->strValue));
            break;
        case 2:
            setDes(eng::String::create(cell->strValue));
            break;
        case 3:
            m_iTurns = cell->strIntValue();
            break;
        case 4:
            m_iHarm = cell->strIntValue();
            break;
        case 5:
            setImage(eng::String::create(cell->strValue));
            break;
        case 6:
            m_iEffect1 = cell->strIntValue();
            break;
        case 7:
            m_iEffect2 = cell->strIntValue();
            break;
        case 8:
            m_iEffect3 = cell->strIntValue();
            break;
        case 9:
            m_iEffect4 = cell->strIntValue();
            break;
        case 10:
            m_iEffect5 = cell->strIntValue();
            break;
        case 11:
            setStatusView(eng::String::create(cell->strValue));
            break;
        case 12:
            m_iSubFlag = cell->strIntValue();
            break;
        // An index past 12 changes nothing, so a column added to the list has no effect until it
        // gets a case.
        default:
            break;
    }
}
