/*
 * Turns one lunpan row into a wheel prize, storing each cell by its position in the column list
 * and holding a counted reference to the description until the destructor releases it.
 */
#include "Game/Config/Shop/LuckyLunpanInfo.h"

#include <string>
#include <vector>

#include "engine/base/String.h"

LuckyLunpanInfo::~LuckyLunpanInfo() {
    eng::safeRelease(m_desc);
}

LuckyLunpanInfo* LuckyLunpanInfo::initWithDictionary(const SqlRow& row) {
    static const std::vector<std::string> columns = {"lunpan_ID", "lunpan_desc", "lunpan_vip"};
    return readRecord(new LuckyLunpanInfo(), row, columns);
}

// Cases 0 to 2 match the column list in initWithDictionary entry for entry; reordering one without
// the other would put cells into the wrong fields.
void LuckyLunpanInfo::SetValueWithIndex(int index, Result* cell) {
    switch (index) {
        case 0:
            m_ID = cell->strIntValue();
            break;
        case 1:
            setDesc(eng::String::create(cell->strValue));
            break;
        case 2:
            m_vip = cell->strIntValue();
            break;
        default:
            break;
    }
}

void LuckyLunpanInfo::setDesc(eng::String* value) {
    eng::safeAssign(m_desc, value);
}
