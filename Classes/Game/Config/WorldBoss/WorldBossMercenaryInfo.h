#pragma once

#include "Game/Config/Core/QivBaseInfo.h"

// One mercenary that can be hired against the world boss (table WorldBossMercenary).
class WorldBossMercenaryInfo : public QivBaseInfo {
public:
    // A new autoreleased record built from a row of the WorldBossMercenary table.
    static WorldBossMercenaryInfo* initWithDictionary(const SqlRow& row);
    void SetValueWithIndex(int index, Result* cell);

    int m_ID = 0;
    // The mercenary's monster card.
    int m_MstCardID = 0;
    int m_HireCost = 0;

protected:
    WorldBossMercenaryInfo() = default;
};
