#pragma once

#include "Game/Config/Core/QivBaseInfo.h"
#include "Update/Result.h"

// One row of the ActorLevelInfo table: what the actor has at a level.
class ActorLevelInfo : public QivBaseInfo {
public:
    // Autoreleased, built from one row.
    static ActorLevelInfo* initWithDictionary(const SqlRow& row);

    void SetValueWithIndex(int index, Result* cell);

    int m_iLevel = 0;
    int m_iHP = 0;
    // Experience to the next level.
    int m_iNextLevelExp = 0;
    int m_iCardExps = 0;
    int m_iDeckCapacity = 0;
    int m_iPvpExp = 0;
    int m_iPvpSilver = 0;

protected:
    ActorLevelInfo() = default;
};
