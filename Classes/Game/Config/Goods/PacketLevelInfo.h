#pragma once

#include "Game/Config/Core/QivBaseInfo.h"
#include "Update/Result.h"

// One bag-size step of the PacketLevel table.
class PacketLevelInfo : public QivBaseInfo {
public:
    // Autoreleased, built from one row.
    static PacketLevelInfo* initWithDictionary(const SqlRow& row);

    void SetValueWithIndex(int index, Result* cell);
    // Autoreleased and empty.
    static PacketLevelInfo* create();

    int m_iPacketLevelID = 0;
    int m_iLevel = 0;
    int m_iCostGold = 0;

protected:
    PacketLevelInfo() = default;
};
