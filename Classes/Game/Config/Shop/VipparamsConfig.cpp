/*
 * Reads the VIP levels once and answers allowance and price questions from running totals and
 * price ladders. Each public query calls load first, which does its work only on the first call.
 * Totals have one entry per level and are indexed by level, while ladders hold only levels with a
 * positive count and are searched by position.
 */
#include "Game/Config/Shop/VipparamsConfig.h"

#include <climits>

#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/Shop/VipparamsInfo.h"

namespace {

const int kMaxVipLevels = 20;

// Sums are kept as long long and narrowed only here, so a large total stops at INT_MAX instead of
// wrapping.
int clampToInt(long long value) {
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

}  // namespace

VipparamsConfig* VipparamsConfig::create() {
    VipparamsConfig* config = new VipparamsConfig();
    config->autorelease();
    return config;
}

void VipparamsConfig::load() {
    if (loaded_) return;
    // Set before reading, so an empty table is not queried again on every call.
    loaded_ = true;
    long long energySum = 0;
    long long taxSum = 0;
    long long energyEnd = 0;
    long long taxEnd = 0;
    for (int level = 0; level < kMaxVipLevels; ++level) {
        VipparamsInfo* info = ConfigDataCenter::selectRecord<VipparamsInfo>(
            "select * from %s where vipparam_vipLevel = '%d'", "vipparams", {level});
        if (!info) break;
        energySum += info->m_energyPerDay;
        energyTotals_.push_back(energySum);
        // A level without a positive count gets no share, which keeps the ends strictly rising for
        // priceAt. Counts 2, 0, 3 at prices 10, 20, 30 give totals 2, 2, 5 but only the shares {2,
        // 10} and {5, 30}: n = 1 costs 10 and n = 2 costs 30.
        if (info->m_energyPerDay > 0) {
            energyEnd += info->m_energyPerDay;
            energyPrices_.push_back({energyEnd, info->m_energyPrice});
        }
        taxSum += info->m_taxTime;
        taxTotals_.push_back(taxSum);
        if (info->m_taxTime > 0) {
            taxEnd += info->m_taxTime;
            taxPrices_.push_back({taxEnd, info->m_taxPrice});
        }
    }
}

int VipparamsConfig::totalAt(const std::vector<long long>& totals, int vipLevel, bool clampToLast) {
    if (totals.empty()) return 0;
    // A level of -1 becomes 4294967295 and takes the path beyond the table.
    unsigned int level = static_cast<unsigned int>(vipLevel);
    if (level >= totals.size()) return clampToLast ? clampToInt(totals.back()) : 0;
    return clampToInt(totals[level]);
}

int VipparamsConfig::priceAt(const std::vector<Share>& ladder, int n) {
    if (ladder.empty()) return 0;
    unsigned long long position = static_cast<unsigned int>(n);
    for (const Share& share : ladder) {
        if (position < static_cast<unsigned long long>(share.end)) return share.price;
    }
    return ladder.back().price;
}

int VipparamsConfig::getTaxNum(int vipLevel) {
    load();
    return totalAt(taxTotals_, vipLevel, true);
}

int VipparamsConfig::getTaxCost(int n) {
    load();
    return priceAt(taxPrices_, n);
}

int VipparamsConfig::getBuyjinliNum(int vipLevel) {
    load();
    return totalAt(energyTotals_, vipLevel, false);
}

int VipparamsConfig::getBuyJInLiCost(int n) {
    load();
    return priceAt(energyPrices_, n);
}

bool VipparamsConfig::hasBuyJInLiCost(int n) {
    load();
    // Here n is compared as signed, so a negative n is refused, whereas priceAt would give it the
    // last price.
    return n >= 0 && !energyPrices_.empty() && static_cast<long long>(n) < energyPrices_.back().end;
}
