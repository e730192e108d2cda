#include "Game/Config/Tasks/Prize.h"

#include <string>
#include <vector>

#include "engine/base/Dictionary.h"

Prize::Prize() {
    setFixGoods(eng::Dictionary::create());
}

Prize::~Prize() {
    eng::safeRelease(m_pFixGoods);
}

Prize* Prize::initWithDictionary(const SqlRow& row) {
    static const std::vector<std::string> columns = {
        "prize_gold",   "prize_silver",  "prize_exp",    "prize_shuijing",     "prize_gongxian",
        "prize_cardID", "prize_CardNum", "prize_huoyue", "prize_fixGoodsDicts"};
    return readRecord(new Prize(), row, columns);
}

void Prize::SetValueWithIndex(int index, Result* cell) {
    switch (index) {
        case 0:
            m_iGold = cell->strIntValue();
            break;
        case 1:
            m_iSilver = cell->strIntValue();
            break;
        case 2:
            m_iExp = cell->strIntValue();
            break;
        case 3:
            m_iShuiJing = cell->strIntValue();
            break;
        case 4:
            m_iGongXian = cell->strIntValue();
            break;
        case 5:
            m_iCardID = cell->strIntValue();
            break;
        case 6:
            m_iCardNum = cell->strIntValue();
            break;
        case 7:
            m_iHuoYue = cell->strIntValue();
            break;
        case 8:
            setFixGoods(propertyListFromStringsFileFormat(cell->strValue.c_str()));
            break;
        default:
            break;
    }
}

void Prize::setFixGoods(eng::Dictionary* goods) {
    eng::safeAssign(m_pFixGoods, goods);
}
