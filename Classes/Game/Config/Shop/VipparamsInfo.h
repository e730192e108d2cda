#pragma once

#include "Game/Config/Core/QivBaseInfo.h"

// The limits and prices one VIP level adds (table vipparams, columns prefixed vipparam_).
class VipparamsInfo : public QivBaseInfo {
public:
    // A new autoreleased record built from a row of the vipparams table.
    static VipparamsInfo* initWithDictionary(const SqlRow& row);
    void SetValueWithIndex(int index, Result* cell);

    int m_vipLevel = 0;
    int m_gold = 0;
    // Energy purchases this level adds, and the price of each of them.
    int m_energyPerDay = 0;
    int m_energyPrice = 0;
    // Tax collections this level adds, and the price of each of them.
    int m_taxTime = 0;
    int m_taxPrice = 0;

protected:
    VipparamsInfo() = default;
};
