/*
 * Answers queries on the prestige tables by pairing an SQL template with a record class. The %s in
 * each template takes the record's kTableName, and %d takes the level or type asked for. Most
 * lookups leave the reading to selectRecord or selectRecords; the reward list runs its own loop
 * because its reader can return null.
 */
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/Reputation/ReputationInfo.h"
#include "Game/Config/Reputation/ReputationRewardInfo.h"
#include "Game/Config/Reputation/ReputationShopInfo.h"
#include "engine/base/Array.h"

namespace {

const char* const kLevel = "select * from %s where Reputation_creditLevel = '%d'";
// The casts make the filter and the order numeric. Compared as text, level "10" would sort before
// level "9".
const char* const kLevelsAboveZero =
    "select * from %s where (cast(Reputation_creditLevel as int)) > 0 order by cast(Reputation_creditLevel "
    "as "
    "int)";
const char* const kAllRewards = "select * from %s";
const char* const kRewardByType = "select * from %s where ReputationReward_type = '%d' ";
const char* const kShopByType = "select * from %s where ReputationShop_type = '%d' ";

}  // namespace

ReputationInfo* ConfigDataCenter::getReputationInfoByLevel(int level) {
    return selectRecord<ReputationInfo>(kLevel, ReputationInfo::kTableName, {level});
}

eng::Array* ConfigDataCenter::getReputationInfoCreditType() {
    return selectRecords<ReputationInfo>(kLevelsAboveZero, ReputationInfo::kTableName);
}

// The array is created at the first readable row, so the result is null, not an empty array, when
// no row yields a record. The row count is an upper bound for the capacity, since refused rows are
// skipped.
eng::Array* ConfigDataCenter::getAllReputationRewardInfo() {
    SqlRows rows = query(kAllRewards, ReputationRewardInfo::kTableName);
    eng::Array* rewards = nullptr;
    // The reader refuses rows of a table that lacks one of its columns.
    for (const SqlRow& row : rows) {
        ReputationRewardInfo* reward = ReputationRewardInfo::initWithDictionary(row);
        if (!reward) continue;
        if (!rewards) rewards = eng::Array::createWithCapacity(rows.size());
        rewards->addObject(reward);
    }
    return rewards;
}

eng::Array* ConfigDataCenter::GetAllReputationRewardInfo() {
    return getAllReputationRewardInfo();
}

ReputationRewardInfo* ConfigDataCenter::getReputationRewardInfoByType(int type) {
    return selectRecord<ReputationRewardInfo>(kRewardByType, ReputationRewardInfo::kTableName, {type});
}

ReputationShopInfo* ConfigDataCenter::getReputationShopInfoByType(int type) {
    return selectRecord<ReputationShopInfo>(kShopByType, ReputationShopInfo::kTableName, {type});
}
