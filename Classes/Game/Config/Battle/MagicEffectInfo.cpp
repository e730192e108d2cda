#include "Game/Config/Battle/MagicEffectInfo.h"

#include "Game/Config/Core/HString.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"

MagicEffectInfo* MagicEffectInfo::create() {
    MagicEffectInfo* info = new MagicEffectInfo();
    info->autorelease();
    return info;
}

MagicEffectInfo::~MagicEffectInfo() {
    eng::safeRelease(m_pName);
    eng::safeRelease(m_pAnimateName);
    eng::safeRelease(m_pParamArray);
}

void MagicEffectInfo::setName(eng::String* name) {
    eng::safeAssign(m_pName, name);
}

void MagicEffectInfo::setAnimateName(eng::String* name) {
    eng::safeAssign(m_pAnimateName, name);
}

void MagicEffectInfo::setParamArray(eng::Array* params) {
    eng::safeAssign(m_pParamArray, params);
}

void MagicEffectInfo::SetValueWithIndex(int index, Result* cell) {
    switch (index) {
        case 0:
            setName(eng::String::create(cell->strValue));
            break;
        case 1:
            setAnimateName(eng::String::create(cell->strValue));
            break;
        case 2:
            m_iSoundID = cell->strIntValue();
            break;
        case 3:
            m_offset = eng::PointFromString(cell->strValue);
            break;
        case 4:
            m_fSpeed = cell->strFloatValue();
            break;
        case 5:
            m_iLife = cell->strIntValue();
            break;
        case 6:
            setParamArray(HString::componentsSeparatedByRangeStr(cell->strValue, ",", 0));
            break;
        default:
            break;
    }
}
