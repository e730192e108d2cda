#pragma once

#include "Game/Config/Core/QivBaseInfo.h"

// The gold price of refreshing the world boss's mercenary list (table WorldBossRefreshCostTable).
class WorldBossRefreshCostInfo : public QivBaseInfo {
public:
    // A new autoreleased record built from a row of the WorldBossRefreshCostTable table.
    static WorldBossRefreshCostInfo* initWithDictionary(const SqlRow& row);
    void SetValueWithIndex(int index, Result* cell);

    int m_iCost = 0;

protected:
    WorldBossRefreshCostInfo() = default;
};
