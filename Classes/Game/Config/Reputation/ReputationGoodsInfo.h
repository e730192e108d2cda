#pragma once

#include "Game/Config/Core/QivBaseInfo.h"
#include "Update/Result.h"

// One goods entry of the prestige shop, from a {x,y,z} group; the shop gives the values their meaning.
class ReputationGoodsInfo : public QivBaseInfo {
public:
    // Autoreleased, from the group in the row's "content" cell; null when the row has no "content".
    // Missing elements read 0.
    static ReputationGoodsInfo* initWithDictionary(const SqlRow& row);

    int m_iValue1 = 0;
    int m_iValue2 = 0;
    int m_iValue3 = 0;

protected:
    ReputationGoodsInfo() = default;
};
