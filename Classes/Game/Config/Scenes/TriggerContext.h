#pragma once

#include <string>

#include "Game/Config/Core/QivBaseInfo.h"

// One trigger row of a path point (table TriggerContexts), from which TriggerFactory makes the trigger.
class TriggerContext : public QivBaseInfo {
public:
    // A new autoreleased record built from a row of the TriggerContexts table.
    static TriggerContext* initWithDictionary(const SqlRow& row);
    void SetValueWithIndex(int index, Result* cell);

    // 2 a battle, 3 the next map.
    int m_iType = 0;
    std::string m_des;
    // The scene a next-map trigger leads to.
    int m_iNextSceneID = 0;
    bool m_bRepeat = false;
    int m_iGraphIndex = 0;
    int m_iID = 0;
    int m_iGold = 0;
    int m_iSilverPrize = 0;
    int m_iExpPrize = 0;
    // Lowest hero level allowed.
    int m_iMinLevel = 0;
    int m_iCardIDPrize = 0;
    int m_iCardNumPrize = 0;

protected:
    TriggerContext() = default;
};
