#pragma once

#include "Game/Config/Core/QivBaseInfo.h"
#include "Update/Result.h"

namespace eng {
class Array;
}

// The goods one prestige level unlocks in a shop, from a {level,{goods},{goods},...} group.
class ReputationLevel : public QivBaseInfo {
public:
    // Autoreleased, from the group in the row's "content" cell; null when the row has no "content".
    static ReputationLevel* initWithDictionary(const SqlRow& row);
    ~ReputationLevel() override;

    // ReputationGoodsInfo objects in group order; never null.
    eng::Array* getGoods() const { return m_pGoods; }

    int m_iLevel = 0;

protected:
    ReputationLevel();

private:
    eng::Array* m_pGoods = nullptr;
};
