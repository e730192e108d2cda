#include "Game/Config/Scenes/TriggerContext.h"

#include <vector>

TriggerContext* TriggerContext::initWithDictionary(const SqlRow& row) {
    static const std::vector<std::string> columns = {
        "TriggerContext_ID",          "TriggerContext_type",        "TriggerContext_des",
        "TriggerContext_nextSceneID", "TriggerContext_repeat",      "TriggerContext_graphIndex",
        "TriggerContext_gold",        "TriggerContext_silverprize", "TriggerContext_expprize",
        "TriggerContext_minLevel",    "TriggerContext_cardIDPrize", "TriggerContext_cardNumPrize"};
    return readRecord(new TriggerContext(), row, columns);
}

void TriggerContext::SetValueWithIndex(int index, Result* cell) {
    switch (index) {
        case 0:
            m_iID = cell->strIntValue();
            break;
        case 1:
            m_iType = cell->strIntValue();
            break;
        case 2:
            m_des = cell->strValue;
            break;
        case 3:
            m_iNextSceneID = cell->strIntValue();
            break;
        case 4:
            m_bRepeat = cell->strIntValue() != 0;
            break;
        case 5:
            m_iGraphIndex = cell->strIntValue();
            break;
        case 6:
            m_iGold = cell->strIntValue();
            break;
        case 7:
            m_iSilverPrize = cell->strIntValue();
            break;
        case 8:
            m_iExpPrize = cell->strIntValue();
            break;
        case 9:
            m_iMinLevel = cell->strIntValue();
            break;
        case 10:
            m_iCardIDPrize = cell->strIntValue();
            break;
        case 11:
            m_iCardNumPrize = cell->strIntValue();
            break;
        default:
            break;
    }
}
