// Getters of the world boss and arena tables.
#include "Game/Config/WorldBoss/AthleticsPrizeInfo.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/WorldBoss/WorldBossDesInfo.h"
#include "Game/Config/WorldBoss/WorldBossMercenaryInfo.h"
#include "Game/Config/WorldBoss/WorldBossPrizeInfo.h"
#include "Game/Config/WorldBoss/WorldBossRefreshCostInfo.h"
#include "engine/base/String.h"

namespace {

// Serves single records and lists from the world boss tables, and splits the arena prize table in
// two by whether a row has a flag picture. getAthleticsPrizeInfo and getAllAthleticsPrizeInfo use
// the rows with one, getAthleticsPrizeBaoID the rows without. A missing String and an empty one
// both count as no picture.
bool hasFlagPicture(const AthleticsPrizeInfo* prize) {
    return prize->getQizi() && prize->getQizi()->length() > 0;
}

// The first prize row of the wins that has (or lacks) a flag picture; null when there is none.
AthleticsPrizeInfo* firstPrizeOf(int wins, bool withFlag) {
    // The query has no "order by", so when several rows of the same wins qualify, the database's
    // row order decides which one is returned.
    for (const SqlRow& row :
         ConfigDataCenter::query("select * from %s where _WinTime = '%d'", "AthleticsPrize", {wins})) {
        AthleticsPrizeInfo* prize = AthleticsPrizeInfo::initWithDictionary(row);
        if (hasFlagPicture(prize) == withFlag) return prize;
    }
    return nullptr;
}

}  // namespace

WorldBossDesInfo* ConfigDataCenter::GetWorldBossDes() {
    return selectRecord<WorldBossDesInfo>("select * from %s", "WorldBossDesTable");
}

eng::Array* ConfigDataCenter::GetWorldBossPrize() {
    return selectRecords<WorldBossPrizeInfo>("select * from %s", "WorldBossPrizeTable");
}

WorldBossPrizeInfo* ConfigDataCenter::GetGetWorldBossPrizeForRank(int rankType) {
    return selectRecord<WorldBossPrizeInfo>("select * from %s where WorldBossPrizeTable_iRankType = '%d' ",
                                            "WorldBossPrizeTable", {rankType});
}

WorldBossRefreshCostInfo* ConfigDataCenter::GetBossRefreshGold() {
    return selectRecord<WorldBossRefreshCostInfo>("select * from %s", "WorldBossRefreshCostTable");
}

eng::Array* ConfigDataCenter::GetWorldBossMercenary() {
    return selectRecords<WorldBossMercenaryInfo>("select * from %s", "WorldBossMercenary");
}

AthleticsPrizeInfo* ConfigDataCenter::getAthleticsPrizeInfo(int wins) {
    return firstPrizeOf(wins, true);
}

eng::Array* ConfigDataCenter::getAllAthleticsPrizeInfo() {
    // The array is made at the first row with a flag picture, so callers get null, not an empty
    // array, when there is none.
    eng::Array* prizes = nullptr;
    for (const SqlRow& row : query("select * from %s", "AthleticsPrize")) {
        AthleticsPrizeInfo* prize = AthleticsPrizeInfo::initWithDictionary(row);
        if (!hasFlagPicture(prize)) continue;
        if (!prizes) prizes = eng::Array::create();
        prizes->addObject(prize);
    }
    return prizes;
}

int ConfigDataCenter::getAthleticsPrizeBaoID(int wins) {
    AthleticsPrizeInfo* prize = firstPrizeOf(wins, false);
    // A result of 0 can mean that no row matched or that the matching row holds 0.
    return prize ? prize->m_BaoID : 0;
}
