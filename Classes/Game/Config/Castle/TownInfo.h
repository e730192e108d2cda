#pragma once

#include "Game/Config/Core/QivBaseInfo.h"

// A run of tower floors sharing their prices and prizes (table TownLayouts).
class TownInfo : public QivBaseInfo {
public:
    // A new autoreleased record built from a row of the TownLayouts table.
    static TownInfo* initWithDictionary(const SqlRow& row);
    void SetValueWithIndex(int index, Result* cell);

    // First and last floor of the run.
    int m_minLayout = 0;
    int m_maxLayout = 0;
    int m_refreshPrice = 0;
    int m_enterPrice = 0;
    int m_prizeSilver = 0;
    int m_prizeExp = 0;
    // One more than the prize preview id it names.
    int m_preViewID = 0;
    // Reset price per floor.
    int m_resetPrice = 0;
    // True when the cell is greater than 0.
    bool m_enableRefresh = false;

protected:
    TownInfo() = default;
};
