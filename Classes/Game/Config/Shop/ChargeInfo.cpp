#include "Game/Config/Shop/ChargeInfo.h"

#include <string>
#include <vector>

#include "engine/base/String.h"

ChargeInfo::ChargeInfo() {
    setUnit(eng::String::create("$"));
}

ChargeInfo::~ChargeInfo() {
    eng::safeRelease(m_type);
    eng::safeRelease(m_name);
    eng::safeRelease(m_desc);
    eng::safeRelease(m_unit);
}

ChargeInfo* ChargeInfo::create() {
    ChargeInfo* info = new ChargeInfo();
    info->autorelease();
    return info;
}

ChargeInfo* ChargeInfo::initWithDictionary(const SqlRow& row) {
    static const std::vector<std::string> columns = {"charge_id",   "charge_type",  "charge_name",
                                                     "charge_desc", "charge_money", "charge_gold"};
    return readRecord(new ChargeInfo(), row, columns);
}

void ChargeInfo::SetValueWithIndex(int index, Result* cell) {
    switch (index) {
        case 0:
            m_id = cell->strIntValue();
            break;
        case 1:
            setType(eng::String::create(cell->strValue));
            break;
        case 2:
            setName(eng::String::create(cell->strValue));
            break;
        case 3:
            setDesc(eng::String::create(cell->strValue));
            break;
        case 4:
            m_money = static_cast<float>(cell->strIntValue());
            break;
        case 5:
            m_gold = cell->strIntValue();
            break;
        default:
            break;
    }
}

void ChargeInfo::setType(eng::String* value) {
    eng::safeAssign(m_type, value);
}

void ChargeInfo::setName(eng::String* value) {
    eng::safeAssign(m_name, value);
}

void ChargeInfo::setDesc(eng::String* value) {
    eng::safeAssign(m_desc, value);
}

void ChargeInfo::setUnit(eng::String* value) {
    eng::safeAssign(m_unit, value);
}
