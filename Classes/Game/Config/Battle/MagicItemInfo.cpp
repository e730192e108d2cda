#include "Game/Config/Battle/MagicItemInfo.h"

#include <string>
#include <vector>

#include "Game/Config/Battle/MagicEffectInfo.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

MagicItemInfo* MagicItemInfo::create() {
    MagicItemInfo* info = new MagicItemInfo();
    info->autorelease();
    return info;
}

MagicItemInfo::~MagicItemInfo() {
    eng::safeRelease(m_pEffectDict);
}

void MagicItemInfo::setEffectDict(eng::Dictionary* effects) {
    eng::safeAssign(m_pEffectDict, effects);
}

bool MagicItemInfo::initWithDictionary(const SqlRow& row) {
    static const std::vector<std::string> columns = {"MagicItemInfo_name", "MagicItemInfo_type"};
    setEffectDict(eng::Dictionary::create());
    fillFromRow(this, row, columns);
    return true;
}

void MagicItemInfo::SetValueWithIndex(int index, Result* cell) {
    switch (index) {
        case 0:
            setName(eng::String::create(cell->strValue));
            break;
        case 1:
            m_iType = cell->strIntValue();
            break;
        default:
            break;
    }
}

void MagicItemInfo::addMagicItemEffect(const SqlRow& row) {
    static const std::vector<std::string> columns = {
        "MagicItemInfo_effectName",   "MagicItemInfo_effectAnimateName", "MagicItemInfo_effectSoundID",
        "MagicItemInfo_effectOffset", "MagicItemInfo_effectSpeed",       "MagicItemInfo_effectLife",
        "MagicItemInfo_effectParams"};
    if (!m_pEffectDict) setEffectDict(eng::Dictionary::create());
    MagicEffectInfo* effect = MagicEffectInfo::create();
    m_pEffectDict->setObject(effect, columnCell(row, "MagicItemInfo_effectName").strValue);
    fillFromRow(effect, row, columns);
}
