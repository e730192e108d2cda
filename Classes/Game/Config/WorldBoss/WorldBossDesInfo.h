#pragma once

#include <string>

#include "Game/Config/Core/QivBaseInfo.h"

// The description of the world boss (table WorldBossDesTable).
class WorldBossDesInfo : public QivBaseInfo {
public:
    // A new autoreleased record built from a row of the WorldBossDesTable table.
    static WorldBossDesInfo* initWithDictionary(const SqlRow& row);
    void SetValueWithIndex(int index, Result* cell);

    std::string m_iDes;

protected:
    WorldBossDesInfo() = default;
};
