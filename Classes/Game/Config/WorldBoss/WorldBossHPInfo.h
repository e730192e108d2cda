#pragma once

#include "Game/Config/Core/QivBaseInfo.h"

// The world boss's initial hit points.
class WorldBossHPInfo : public QivBaseInfo {
public:
    // A new autoreleased record built from a row.
    static WorldBossHPInfo* initWithDictionary(const SqlRow& row);
    void SetValueWithIndex(int index, Result* cell);

    int m_InitHP = 0;

protected:
    WorldBossHPInfo() = default;
};
