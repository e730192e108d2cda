#pragma once

#include "Game/Model/Character/AbstractTaskTarget.h"

// Hand in up to four goods, each a goods id and a count (pairs 1 to 4; an unused pair stays 0).
class DelGoodsTarget : public AbstractTaskTarget {
public:
    static constexpr int kPairs = 4;

    DelGoodsTarget() = default;

    eng::Node* createCom(IGroupDataProxy* group) override;

    // Pair k, 1 to 4; 0 for any other k.
    int getGoodsID(int k) const { return valid(k) ? m_goods[k - 1].id : 0; }
    int getGoodsNum(int k) const { return valid(k) ? m_goods[k - 1].num : 0; }
    // Sets pair k, 1 to 4; any other k is ignored.
    void setGoods(int k, int goodsID, int num) {
        if (valid(k)) m_goods[k - 1] = {goodsID, num};
    }

private:
    struct Pair {
        int id = 0;
        int num = 0;
    };
    static bool valid(int k) { return k >= 1 && k <= kPairs; }

    Pair m_goods[kPairs];
};
