/*
 * Maps one row of the city table to a building record. initWithDictionary lists the columns in a
 * fixed order, and SetValueWithIndex uses a column's position in that list to pick the field.
 * Texts go through the setters, which keep the reference counts balanced with the destructor,
 * while numbers are parsed straight into public fields.
 */
#include "Game/Config/Castle/CityInfo.h"

#include <string>
#include <vector>

#include "engine/base/String.h"

// Releases the five strings the setters store. A new string field needs its own line here, or its
// last value leaks.
CityInfo::~CityInfo() {
    eng::safeRelease(m_name);
    eng::safeRelease(m_levelPic);
    eng::safeRelease(m_levelViewPic);
    eng::safeRelease(m_des);
    eng::safeRelease(m_ndes);
}

CityInfo* CityInfo::initWithDictionary(const SqlRow& row) {
    // Order matters here, not in the table: city_taxSilver is at position 8 and so reaches case 8,
    // m_taxSilver. A new column belongs at the end, together with a new case. The vector is
    // static, so it is built once and shared by later calls.
    static const std::vector<std::string> columns = {"city_name",
                                                     "city_type",
                                                     "city_actorlvl",
                                                     "city_level",
                                                     "city_levelPic",
                                                     "city_levelViewPic",
                                                     "city_des",
                                                     "city_ndes",
                                                     "city_taxSilver",
                                                     "city_taxResource",
                                                     "city_conditionResource",
                                                     "city_conditionDependType",
                                                     "city_conditionDependLevel"};
    return readRecord(new CityInfo(), row, columns);
}

// An index outside 0 to 12 changes nothing, so a column added to the list without a case here is
// silently ignored.
void CityInfo::SetValueWithIndex(int index, Result* cell) {
    switch (index) {
        case 0:
            setName(eng::String::create(cell->strValue));
            break;
        case 1:
            // Together with the level in case 3 this identifies the record: GetCityInfoForType
            // selects on city_type and city_level.
            m_type = cell->strIntValue();
            break;
        case 2:
            m_actorlvl = cell->strIntValue();
            break;
        case 3:
            m_level = cell->strIntValue();
            break;
        case 4:
            setLevelPic(eng::String::create(cell->strValue));
            break;
        case 5:
            setLevelViewPic(eng::String::create(cell->strValue));
            break;
        case 6:
            setDes(eng::String::create(cell->strValue));
            break;
        case 7:
            setNdes(eng::String::create(cell->strValue));
            break;
        case 8:
            m_taxSilver = cell->strIntValue();
            break;
        case 9:
            m_taxResource = cell->strIntValue();
            break;
        case 10:
            m_conditionResource = cell->strIntValue();
            break;
        case 11:
            m_conditionDependType = cell->strIntValue();
            break;
        case 12:
            m_conditionDependLevel = cell->strIntValue();
            break;
        default:
            break;
    }
}

// Going through safeAssign keeps the count right when a value is replaced; writing the pointer
// directly would leave the destructor releasing a reference the record never took. The same holds
// for the other setters.
void CityInfo::setName(eng::String* value) {
    eng::safeAssign(m_name, value);
}

void CityInfo::setLevelPic(eng::String* value) {
    eng::safeAssign(m_levelPic, value);
}

void CityInfo::setLevelViewPic(eng::String* value) {
    eng::safeAssign(m_levelViewPic, value);
}

void CityInfo::setDes(eng::String* value) {
    eng::safeAssign(m_des, value);
}

void CityInfo::setNdes(eng::String* value) {
    eng::safeAssign(m_ndes, value);
}
