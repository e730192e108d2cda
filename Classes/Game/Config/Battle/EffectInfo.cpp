#include "Game/Config/Battle/EffectInfo.h"

#include <string>
#include <vector>

#include "engine/base/String.h"

EffectInfo* EffectInfo::initWithDictionary(const SqlRow& row) {
    static const std::vector<std::string> columns = {
        "effect_typeID", "effect_typeDes",    "effect_ID",       "effect_name",
        "effect_des",    "effect_sourceView", "effect_destView",
    };
    return readRecord(new EffectInfo(), row, columns);
}

EffectInfo::~EffectInfo() {
    eng::safeRelease(m_pTypeDes);
    eng::safeRelease(m_pEffectName);
    eng::safeRelease(m_pEffectDes);
    eng::safeRelease(m_pSourceView);
    eng::safeRelease(m_pDestView);
}

void EffectInfo::setTypeDes(eng::String* value) {
    eng::safeAssign(m_pTypeDes, value);
}

void EffectInfo::setEffectName(eng::String* value) {
    eng::safeAssign(m_pEffectName, value);
}

void EffectInfo::setEffectDes(eng::String* value) {
    eng::safeAssign(m_pEffectDes, value);
}

void EffectInfo::setSourceView(eng::String* value) {
    eng::safeAssign(m_pSourceView, value);
}

void EffectInfo::setDestView(eng::String* value) {
    eng::safeAssign(m_pDestView, value);
}

void EffectInfo::SetValueWithIndex(int index, Result* cell) {
    switch (index) {
        case 0:
            m_iTypeID = cell->strIntValue();
            break;
        case 1:
            setTypeDes(eng::String::create(cell->strValue));
            break;
        case 2:
            m_iID = cell->strIntValue();
            break;
        case 3:
            setEffectName(eng::String::create(cell->strValue));
            break;
        case 4:
            setEffectDes(eng::String::create(cell->strValue));
            break;
        case 5:
            setSourceView(eng::String::create(cell->strValue));
            break;
        case 6:
            setDestView(eng::String::create(cell->strValue));
            break;
        default:
            break;
    }
}
