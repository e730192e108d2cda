#pragma once

#include "Game/Config/Core/QivBaseInfo.h"

// One world-boss prize of a rank type (table WorldBossPrizeTable).
class WorldBossPrizeInfo : public QivBaseInfo {
public:
    // A new autoreleased record built from a row of the WorldBossPrizeTable table.
    static WorldBossPrizeInfo* initWithDictionary(const SqlRow& row);
    void SetValueWithIndex(int index, Result* cell);

    int m_iRankType = 0;
    // Prize type, id and count.
    int m_iType = 0;
    int m_iId = 0;
    int m_iNum = 0;

protected:
    WorldBossPrizeInfo() = default;
};
