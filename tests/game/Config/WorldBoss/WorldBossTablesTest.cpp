/*
 * Fills the world boss and arena prize tables with a few rows and reads them back through the data
 * centre's getters. The fixture empties five tables before each test, so a getter's answer depends
 * on what the test then inserts through db_. Some records are instead built straight from a
 * hand-made row. Arena prizes come in two sorts, told apart by whether the row has a flag picture,
 * and different getters serve each sort.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "Game/Config/WorldBoss/AthleticsPrizeInfo.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/WorldBoss/WorldBossAllowInLevelInfo.h"
#include "Game/Config/WorldBoss/WorldBossDesInfo.h"
#include "Game/Config/WorldBoss/WorldBossHPInfo.h"
#include "Game/Config/WorldBoss/WorldBossMercenaryInfo.h"
#include "Game/Config/WorldBoss/WorldBossPrizeInfo.h"
#include "Game/Config/WorldBoss/WorldBossRefreshCostInfo.h"
#include "Game/Config/WorldBoss/WorldBossStartInfo.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "game/Config/DataCentreFixture.h"
#include "support/TestDatabase.h"

namespace {

// Runs as one SQL text when the fixture builds its data centre. A table left out here would not be
// known to be empty, which the null checks need.
const char* const kEmptyTables =
    "DELETE FROM WorldBossDesTable; DELETE FROM WorldBossPrizeTable; DELETE FROM WorldBossRefreshCostTable;"
    "DELETE FROM WorldBossMercenary; DELETE FROM AthleticsPrize;";

using gameconfig::text;

// An AthleticsPrize row; flag is SQL text ('' quoted, or NULL).
std::string prizeRow(int wins, int pack, const std::string& flag, const std::string& baoNum = "1") {
    // baoNum is text, not a number, so that a test can store cells such as 2.9 or abc. The fixed
    // values 4, 5, chest, open and 6 are read back in the arena test.
    return "INSERT INTO AthleticsPrize VALUES ('" + std::to_string(wins) + "', '" + std::to_string(pack) +
           "', '" + baoNum + "', '4', '5', " + flag + ", 'chest', 'open', '6');";
}

SqlRow row(std::initializer_list<std::pair<const char*, const char*>> cells) {
    SqlRow result;
    for (const auto& [column, value] : cells)
        result[column].strValue = value;
    return result;
}

class GameConfigWorldBossTablesTest : public ::testing::Test {
protected:
    gameconfig::DataCentre centre_{kEmptyTables, false};
    testsupport::TestDatabase& db_ = centre_.db();
};

TEST_F(GameConfigWorldBossTablesTest, EmptyTablesFindNothing) {
    ASSERT_TRUE(db_.ok());
    EXPECT_EQ(centre_->GetWorldBossDes(), nullptr);
    EXPECT_EQ(centre_->GetWorldBossPrize(), nullptr);
    EXPECT_EQ(centre_->GetGetWorldBossPrizeForRank(1), nullptr);
    EXPECT_EQ(centre_->GetBossRefreshGold(), nullptr);
    EXPECT_EQ(centre_->GetWorldBossMercenary(), nullptr);
    EXPECT_EQ(centre_->getAthleticsPrizeInfo(3), nullptr);
    EXPECT_EQ(centre_->getAllAthleticsPrizeInfo(), nullptr);
    // This getter returns a bare number, so 0 is its answer for no row where the others give null.
    EXPECT_EQ(centre_->getAthleticsPrizeBaoID(3), 0);
}

TEST_F(GameConfigWorldBossTablesTest, WorldBossTablesReadTheirRows) {
    ASSERT_TRUE(db_.ok());
    // The prize rows come in rank type order 2, 1, 2, so finding 1002 at index 1 shows that the
    // array keeps insertion order and is not sorted by rank type.
    db_.exec(
        "INSERT INTO WorldBossDesTable VALUES ('The boss wakes'); INSERT INTO WorldBossDesTable VALUES "
        "('later');"
        "INSERT INTO WorldBossPrizeTable VALUES ('2', '1', '1001', '3');"
        "INSERT INTO WorldBossPrizeTable VALUES ('1', '2', '1002', '4');"
        "INSERT INTO WorldBossPrizeTable VALUES ('2', '3', '1003', '5');"
        "INSERT INTO WorldBossRefreshCostTable VALUES ('25');"
        "INSERT INTO WorldBossMercenary VALUES ('1', '5001', '100'); INSERT INTO WorldBossMercenary VALUES "
        "('2', '5002', '');");
    WorldBossDesInfo* des = centre_->GetWorldBossDes();
    ASSERT_NE(des, nullptr);
    EXPECT_EQ(des->m_iDes, "The boss wakes");

    eng::Array* prizes = centre_->GetWorldBossPrize();
    ASSERT_NE(prizes, nullptr);
    ASSERT_EQ(prizes->count(), 3u);
    auto* second = static_cast<WorldBossPrizeInfo*>(prizes->objectAtIndex(1));
    EXPECT_EQ(second->m_iRankType, 1);
    EXPECT_EQ(second->m_iType, 2);
    EXPECT_EQ(second->m_iId, 1002);
    EXPECT_EQ(second->m_iNum, 4);

    // One record, the first, even when several rows share the rank type.
    WorldBossPrizeInfo* rank = centre_->GetGetWorldBossPrizeForRank(2);
    ASSERT_NE(rank, nullptr);
    EXPECT_EQ(rank->m_iId, 1001);
    // The third row has 3 as its type, but no row has 3 as its rank type, so the lookup must find
    // nothing.
    EXPECT_EQ(centre_->GetGetWorldBossPrizeForRank(3), nullptr);

    WorldBossRefreshCostInfo* cost = centre_->GetBossRefreshGold();
    ASSERT_NE(cost, nullptr);
    EXPECT_EQ(cost->m_iCost, 25);

    eng::Array* mercenaries = centre_->GetWorldBossMercenary();
    ASSERT_NE(mercenaries, nullptr);
    ASSERT_EQ(mercenaries->count(), 2u);
    auto* hired = static_cast<WorldBossMercenaryInfo*>(mercenaries->objectAtIndex(1));
    EXPECT_EQ(hired->m_ID, 2);
    EXPECT_EQ(hired->m_MstCardID, 5002);
    // The second row's cost cell is empty text, which reads as 0.
    EXPECT_EQ(hired->m_HireCost, 0);
}

TEST_F(GameConfigWorldBossTablesTest, RecordsWithoutAGetterReadTheirColumns) {
    WorldBossAllowInLevelInfo* allow =
        WorldBossAllowInLevelInfo::initWithDictionary(row({{"WorldBossAllowInLevelTable_iLevel", "30"}}));
    EXPECT_EQ(allow->m_iLevel, 30);
    WorldBossHPInfo* hp = WorldBossHPInfo::initWithDictionary(row({{"WorldBossHP_InitHP", "900000"}}));
    EXPECT_EQ(hp->m_InitHP, 900000);
    WorldBossStartInfo* start =
        WorldBossStartInfo::initWithDictionary(row({{"WorldBossStart_Status", "1"},
                                                    {"WorldBossStart_StartTime", "20:30"},
                                                    {"WorldBossStart_MsgID", "7"},
                                                    {"WorldBossStart_PerformancesIndex", "2"}}));
    EXPECT_EQ(start->m_Status, 1);
    EXPECT_EQ(start->m_StartTime, "20:30");
    EXPECT_EQ(start->m_MsgID, 7);
    EXPECT_EQ(start->m_NotOpenTime, 0);
    EXPECT_EQ(start->m_PerformancesIndex, 2);
    EXPECT_EQ(WorldBossHPInfo::initWithDictionary(SqlRow{})->m_InitHP, 0);
}

TEST_F(GameConfigWorldBossTablesTest, ArenaPrizesSplitByTheirFlagPicture) {
    ASSERT_TRUE(db_.ok());
    // An empty flag and a NULL flag both count as no picture. For 5 wins that leaves pack 13
    // without a flag and packs 14 and 15 with one; the flagged lookup gives 14, the first, and the
    // ID getter gives 13.
    db_.exec(prizeRow(3, 11, "''") + prizeRow(3, 12, "'flag'") + prizeRow(5, 13, "NULL") +
             prizeRow(5, 14, "'f5'") + prizeRow(5, 15, "'f5b'") + prizeRow(7, 16, "''"));
    struct Case {
        int wins;
        int flaggedPack;  // 0: none
        int packID;
    };
    const Case cases[] = {{3, 12, 11}, {5, 14, 13}, {7, 0, 16}, {9, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wins);
        AthleticsPrizeInfo* flagged = centre_->getAthleticsPrizeInfo(c.wins);
        if (c.flaggedPack == 0) {
            EXPECT_EQ(flagged, nullptr);
        } else {
            ASSERT_NE(flagged, nullptr);
            EXPECT_EQ(flagged->m_BaoID, c.flaggedPack);
        }
        EXPECT_EQ(centre_->getAthleticsPrizeBaoID(c.wins), c.packID);
    }

    eng::Array* all = centre_->getAllAthleticsPrizeInfo();
    ASSERT_NE(all, nullptr);
    std::vector<int> packs;
    for (eng::Ref* object : *all)
        packs.push_back(static_cast<AthleticsPrizeInfo*>(object)->m_BaoID);
    // Packs 11, 13 and 16 have no flag picture and are left out, while both flagged rows for 5
    // wins stay.
    EXPECT_EQ(packs, (std::vector<int>{12, 14, 15}));

    AthleticsPrizeInfo* prize = centre_->getAthleticsPrizeInfo(3);
    ASSERT_NE(prize, nullptr);
    EXPECT_EQ(prize->m_WinTime, 3);
    EXPECT_EQ(prize->m_BaoNum, 1);
    EXPECT_EQ(prize->m_PrizeGroup, 4);
    EXPECT_EQ(prize->m_FanPaiNum, 5);
    EXPECT_EQ(text(prize->getQizi()), "flag");
    EXPECT_EQ(text(prize->getBaoxiang()), "chest");
    EXPECT_EQ(text(prize->getKaibaoxiang()), "open");
    EXPECT_EQ(prize->m_prizeTimes, 6);

    // Rows that all lack a flag picture give null, not an empty array.
    db_.exec("DELETE FROM AthleticsPrize;" + prizeRow(3, 11, "''") + prizeRow(4, 12, "NULL"));
    EXPECT_EQ(centre_->getAllAthleticsPrizeInfo(), nullptr);
}

TEST_F(GameConfigWorldBossTablesTest, PackCountsAreTruncatedDecimals) {
    ASSERT_TRUE(db_.ok());
    struct Case {
        const char* cell;
        int count;
    };
    // The cell is read as a decimal, cut towards zero and clamped to the range of int: -2.9 gives
    // -2, not -3, and 1e20 gives INT_MAX. Casting such a large value straight to int is undefined
    // in C++, so the range has to be checked before the cast. Text that is no number, and nan,
    // give 0.
    const Case cases[] = {{"2.9", 2}, {"3", 3},          {"-2.9", -2},       {"", 0},    {"abc", 0},
                          {"0.5", 0}, {"1e20", INT_MAX}, {"-1e20", INT_MIN}, {"nan", 0}, {"inf", INT_MAX}};
    int wins = 0;
    for (const Case& c : cases) {
        ++wins;
        // Earlier rows stay in the table, so each case needs its own win count. The flag must not
        // be empty, or getAthleticsPrizeInfo would pass the row over.
        db_.exec(prizeRow(wins, 100 + wins, "'flag'", c.cell));
        SCOPED_TRACE(c.cell);
        AthleticsPrizeInfo* prize = centre_->getAthleticsPrizeInfo(wins);
        ASSERT_NE(prize, nullptr);
        EXPECT_EQ(prize->m_BaoNum, c.count);
    }
    // A record made without a row has a zero count and a null picture, not an empty string.
    AthleticsPrizeInfo* empty = AthleticsPrizeInfo::create();
    EXPECT_EQ(empty->m_BaoNum, 0);
    EXPECT_EQ(empty->getQizi(), nullptr);
}

TEST_F(GameConfigWorldBossTablesTest, ShippedSampleRowsReadThroughTheGetters) {
    // The fixture emptied its tables, so the rows found below can only come with this second
    // database, which has to be built before the getters are called.
    testsupport::TestDatabase shipped;
    ASSERT_TRUE(shipped.ok());
    EXPECT_NE(centre_->GetWorldBossDes(), nullptr);
    EXPECT_NE(centre_->GetWorldBossPrize(), nullptr);
    EXPECT_NE(centre_->GetBossRefreshGold(), nullptr);
    EXPECT_NE(centre_->GetWorldBossMercenary(), nullptr);
    // As in the arena test, the sample data has two rows for 3 wins: pack 11 without a flag
    // picture and pack 12 with one.
    EXPECT_EQ(centre_->getAthleticsPrizeBaoID(3), 11);
    ASSERT_NE(centre_->getAthleticsPrizeInfo(3), nullptr);
    EXPECT_EQ(centre_->getAthleticsPrizeInfo(3)->m_BaoID, 12);
}

}  // namespace
