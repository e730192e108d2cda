/*
 * Loads a sound row: initWithDictionary gives readRecord a new object and four column names, and
 * SetValueWithIndex files each cell under the field for its position.
 */
#include "Game/Config/Battle/SoundInfo.h"

#include <string>
#include <vector>

#include "engine/base/String.h"

SoundInfo* SoundInfo::initWithDictionary(const SqlRow& row) {
    // The name leads and the id follows, so index 0 is text and index 1 a number; swapping the two
    // here means swapping cases 0 and 1.
    static const std::vector<std::string> columns = {
        "sound_name",
        "sound_ID",
        "sound_resPath",
        "sound_type",
    };
    return readRecord(new SoundInfo(), row, columns);
}

SoundInfo::~SoundInfo() {
    eng::safeRelease(m_pName);
    eng::safeRelease(m_pResPath);
}

void SoundInfo::setName(eng::String* value) {
    eng::safeAssign(m_pName, value);
}

void SoundInfo::setResPath(eng::String* value) {
    eng::safeAssign(m_pResPath, value);
}

void SoundInfo::SetValueWithIndex(int index, Result* cell) {
    switch (index) {
        case 0:
            setName(eng::String::create(cell->strValue));
            break;
        case 1:
            m_iID = cell->strIntValue();
            break;
        case 2:
            setResPath(eng::String::create(cell->strValue));
            break;
        case 3:
            m_iType = cell->strIntValue();
            break;
        default:
            break;
    }
}
