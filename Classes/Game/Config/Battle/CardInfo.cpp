#include "Game/Config/Battle/CardInfo.h"

#include <vector>

#include "Game/Config/Core/HString.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"

CardInfo* CardInfo::initWithDictionary(const SqlRow& row) {
    static const std::vector<std::string> columns = {
        "card_name",           "card_ID",          "card_resID",    "card_type",        "card_quality",
        "card_cdTime",         "card_monsterID",   "card_skillID",  "card_des",         "card_nextCardID",
        "card_heChengRate",    "card_returanRate", "card_file",     "card_forBuilding", "card_auctionFloor",
        "card_auctionCeiling", "card_flag",        "card_abilities"};
    return readRecord(new CardInfo(), row, columns);
}

CardInfo::~CardInfo() {
    eng::safeRelease(m_pName);
    eng::safeRelease(m_pAbilitys);
}

void CardInfo::setName(eng::String* name) {
    eng::safeAssign(m_pName, name);
}

void CardInfo::setAbilitys(eng::Array* abilitys) {
    eng::safeAssign(m_pAbilitys, abilitys);
}

void CardInfo::SetValueWithIndex(int index, Result* cell) {
    switch (index) {
        case 0:
            setName(eng::String::create(cell->strValue));
            break;
        case 1:
            m_iCardID = cell->strIntValue();
            break;
        case 2:
            m_strResID = cell->strValue;
            break;
        case 3:
            m_iType = cell->strIntValue();
            break;
        case 4:
            m_iQuality = cell->strIntValue();
            break;
        case 5:
            m_iCdTime = cell->strIntValue();
            break;
        case 6:
            m_iMonsterID = cell->strIntValue();
            break;
        case 7:
            m_iSkillID = cell->strIntValue();
            break;
        case 8:
            m_strDes = cell->strValue;
            break;
        case 9:
            m_iNextCardID = cell->strIntValue();
            break;
        case 10:
            m_iHeChengRate = cell->strIntValue();
            break;
        case 11:
            m_iReturanRate = cell->strIntValue();
            break;
        case 12:
            m_strFile = cell->strValue;
            break;
        case 13:
            m_iForBuilding = cell->strIntValue();
            break;
        case 14:
            m_iAuctionFloor = cell->strIntValue();
            break;
        case 15:
            m_iAuctionCeiling = cell->strIntValue();
            break;
        case 16:
            m_iFlag = cell->strIntValue();
            break;
        case 17:
            setAbilitys(HString::componentsSeparatedByRangeStr(cell->strValue, ",", 1));
            break;
        default:
            break;
    }
}
