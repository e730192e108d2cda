#pragma once

#include <string>

#include "Game/Config/Core/QivBaseInfo.h"

// When and how the world boss starts.
class WorldBossStartInfo : public QivBaseInfo {
public:
    // A new autoreleased record built from a row.
    static WorldBossStartInfo* initWithDictionary(const SqlRow& row);
    void SetValueWithIndex(int index, Result* cell);

    int m_Status = 0;
    std::string m_StartTime;
    int m_MsgID = 0;
    int m_NotOpenTime = 0;
    int m_PerformancesIndex = 0;

protected:
    WorldBossStartInfo() = default;
};
