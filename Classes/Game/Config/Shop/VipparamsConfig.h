#pragma once

#include <vector>

#include "engine/base/Ref.h"

// The daily energy-purchase and tax-collection allowances and price ladders of the VIP levels, read
// from the vipparams rows of levels 0, 1, 2, ... (at most 20, up to the first missing level) on the
// first use of any operation.
//
// A level's share of a ladder is as long as its count: the n-th purchase of a day (from 0) costs the
// price of the level in whose share it falls. Levels and indexes compare as unsigned numbers, so a
// negative one lies beyond the table.
class VipparamsConfig : public eng::Ref {
public:
    // Autoreleased.
    static VipparamsConfig* create();

    // Tax collections allowed at the level (counts of levels 0 to it summed); the last level's total
    // beyond the table; 0 when there is no level 0.
    int getTaxNum(int vipLevel);
    // Price of the n-th tax collection; the last price beyond the ladder; 0 for an empty ladder.
    int getTaxCost(int n);
    // Energy purchases allowed at the level (counts of levels 0 to it summed); 0 beyond the table.
    int getBuyjinliNum(int vipLevel);
    // Price of the n-th energy purchase of the day; the last price beyond the ladder; 0 for an empty
    // ladder.
    int getBuyJInLiCost(int n);
    // Whether the ladder prices an n-th energy purchase (0 <= n below the summed counts of every level).
    bool hasBuyJInLiCost(int n);

protected:
    VipparamsConfig() = default;

private:
    // One level's share of a price ladder: the ladder positions below `end` not taken by an earlier
    // share cost `price`. Shares are kept as runs, so a huge count costs no memory.
    struct Share {
        long long end;
        int price;
    };

    void load();
    static int totalAt(const std::vector<long long>& totals, int vipLevel, bool clampToLast);
    static int priceAt(const std::vector<Share>& ladder, int n);

    bool loaded_ = false;
    std::vector<long long> taxTotals_;
    std::vector<Share> taxPrices_;
    std::vector<Share> energyPrices_;
    std::vector<long long> energyTotals_;
};
