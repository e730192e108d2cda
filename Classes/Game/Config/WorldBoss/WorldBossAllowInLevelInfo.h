#pragma once

#include "Game/Config/Core/QivBaseInfo.h"

// The lowest level allowed in to the world boss.
class WorldBossAllowInLevelInfo : public QivBaseInfo {
public:
    // A new autoreleased record built from a row.
    static WorldBossAllowInLevelInfo* initWithDictionary(const SqlRow& row);
    void SetValueWithIndex(int index, Result* cell);

    int m_iLevel = 0;

protected:
    WorldBossAllowInLevelInfo() = default;
};
