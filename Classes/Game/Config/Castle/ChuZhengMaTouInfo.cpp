/*
 * Builds port islands from rows of the ChuZhengMaTou table. initWithDictionary pairs a new object
 * with an ordered column list, and SetValueWithIndex stores a cell by its position in that list.
 * The parameters and luck events are gathered separately: addParamsOrLuckInfo is called for each
 * row of the island, including the one that gave the fields. The object holds its own references
 * to its strings and both containers until the destructor releases them.
 */
#include "Game/Config/Castle/ChuZhengMaTouInfo.h"

#include <string>
#include <vector>

#include "Game/Config/Castle/IslandParamInfo.h"
#include "Game/Config/Castle/LuckInfo.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"

namespace {

// The result points into the row, so it must not outlive it. Null means the column is absent; a
// column that is present but empty still gives a cell.
const Result* cellOf(const SqlRow& row, const char* column) {
    auto found = row.find(column);
    return found == row.end() ? nullptr : &found->second;
}

}  // namespace

// Both containers are retained here because create does not leave the object a reference of its
// own; the destructor gives these two references back.
ChuZhengMaTouInfo::ChuZhengMaTouInfo() : m_params(eng::Array::create()), m_lucks(eng::Dictionary::create()) {
    m_params->retain();
    m_lucks->retain();
}

ChuZhengMaTouInfo::~ChuZhengMaTouInfo() {
    eng::safeRelease(m_name);
    eng::safeRelease(m_desID);
    eng::safeRelease(m_pic);
    eng::safeRelease(m_params);
    eng::safeRelease(m_lucks);
}

ChuZhengMaTouInfo* ChuZhengMaTouInfo::initWithDictionary(const SqlRow& row) {
    // The position in this list is the index SetValueWithIndex switches on:
    // ChuZhengMaTou_needMatouLevel stands at position 3 and lands in case 3. Inserting a column
    // anywhere but at the end shifts the later cases.
    static const std::vector<std::string> columns = {
        "ChuZhengMaTou_islandID", "ChuZhengMaTou_type",  "ChuZhengMaTou_name", "ChuZhengMaTou_needMatouLevel",
        "ChuZhengMaTou_maxHours", "ChuZhengMaTou_desID", "ChuZhengMaTou_pic",  "ChuZhengMaTou_needVIPLevel",
        "ChuZhengMaTou_needLevel"};
    return readRecord(new ChuZhengMaTouInfo(), row, columns);
}

void ChuZhengMaTouInfo::SetValueWithIndex(int index, Result* cell) {
    switch (index) {
        case 0:
            m_islandID = cell->strIntValue();
            break;
        case 1:
            m_type = cell->strIntValue();
            break;
        case 2:
            setIslandName(eng::String::create(cell->strValue));
            break;
        case 3:
            m_needMatouLevel = cell->strIntValue();
            break;
        case 4:
            m_maxHours = cell->strIntValue();
            break;
        case 5:
            setIslandDesID(eng::String::create(cell->strValue));
            break;
        case 6:
            setIslandPic(eng::String::create(cell->strValue));
            break;
        case 7:
            m_needVIPLevel = cell->strIntValue();
            break;
        case 8:
            m_needLevel = cell->strIntValue();
            break;
        default:
            break;
    }
}

void ChuZhengMaTouInfo::addParamsOrLuckInfo(const SqlRow& row) {
    const Result* paramName = cellOf(row, "ChuZhengMaTou_paramName");
    if (!paramName) return;
    eng::log("strlen = %d", static_cast<int>(paramName->strValue.size()));
    // size() counts bytes, so the name "5" has size 1 and makes the row a luck event, while "exp"
    // has size 3 and makes it a parameter. An empty name has size 0 and also takes the parameter
    // path.
    if (paramName->strValue.size() == 1) {
        const Result* id = cellOf(row, "ChuZhengMaTou_luckID");
        const Result* name = cellOf(row, "ChuZhengMaTou_luckName");
        const Result* desID = cellOf(row, "ChuZhengMaTou_luckDesID");
        const Result* pic = cellOf(row, "ChuZhengMaTou_luckPic");
        // The cells are checked before anything is created, so a row that lacks one leaves no
        // half-filled event behind.
        if (!id || !name || !desID || !pic) return;
        LuckInfo* luck = LuckInfo::create();
        luck->m_ID = id->strIntValue();
        luck->setName(eng::String::create(name->strValue));
        luck->setDesID(eng::String::create(desID->strValue));
        luck->setPic(eng::String::create(pic->strValue));
        m_lucks->setObject(luck, static_cast<intptr_t>(luck->m_ID));
        return;
    }
    const Result* star = cellOf(row, "ChuZhengMaTou_paramStar");
    const Result* value = cellOf(row, "ChuZhengMaTou_paramValue");
    if (!star || !value) return;
    IslandParamInfo* param = IslandParamInfo::create();
    param->setName(eng::String::create(paramName->strValue));
    param->m_star = star->strIntValue();
    param->m_value = value->strIntValue();
    // Appending keeps repeated names as separate entries, unlike luck events, which are filed
    // under their id.
    m_params->addObject(param);
}

void ChuZhengMaTouInfo::setIslandName(eng::String* value) {
    eng::safeAssign(m_name, value);
}

void ChuZhengMaTouInfo::setIslandDesID(eng::String* value) {
    eng::safeAssign(m_desID, value);
}

void ChuZhengMaTouInfo::setIslandPic(eng::String* value) {
    eng::safeAssign(m_pic, value);
}
