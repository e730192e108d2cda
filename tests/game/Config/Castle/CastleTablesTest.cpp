/*
 * Checks the getters for the castle tables: buildings, islands, tower runs and gold prizes. Tests
 * write rows with islandRow, runRow or plain SQL and read them back as records through centre_.
 * Two parts do more than copy a row: several island rows are folded into one island with its
 * parameters and luck events, and the reset price is summed over runs of tower floors. Tables
 * start empty, so many tests first show what a getter gives without rows. The last test reads the
 * shipped rows from a second database.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Config/Castle/ChuZhengMaTouInfo.h"
#include "Game/Config/Castle/CityInfo.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/Castle/IslandParamInfo.h"
#include "Game/Config/Castle/LuckInfo.h"
#include "Game/Config/Castle/TownGoldInfo.h"
#include "Game/Config/Castle/TownInfo.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "game/Config/DataCentreFixture.h"
#include "support/TestDatabase.h"

namespace {

// Removes the sample rows, so that expected counts and null results depend on nothing but the rows
// a test adds.
const char* const kEmptyTables =
    "DELETE FROM city; DELETE FROM ChuZhengMaTou; DELETE FROM TownLayouts; DELETE FROM TownGoldPrize;";

using gameconfig::text;

// An island row carrying a parameter (or, with a one-character name, a luck event).
std::string islandRow(int island, const std::string& paramName, int luckID = 0,
                      const std::string& name = "Isle") {
    // The cells follow the column order of the table. Some are derived from the arguments:
    // islandRow(3, "hp") gives the description des3, the star 4 and the value 30, and luckID 9
    // gives the name Luck 9.
    return "INSERT INTO ChuZhengMaTou VALUES ('" + std::to_string(island) + "', '2', '" + name +
           "', '3', '8', 'des" + std::to_string(island) + "', 'pic', '1', '10', '" + paramName + "', '4', '" +
           std::to_string(island * 10) + "', '" + std::to_string(luckID) + "', 'Luck " +
           std::to_string(luckID) + "', 'ld', 'lp');";
}

// A run of tower floors: index, first and last floor, reset price.
std::string runRow(int index, int minLayout, int maxLayout, int resetPrice, const char* refresh = "1") {
    // The five fixed numbers 11 to 15 differ from one another, so swapped price columns would be
    // noticed. The refresh cell is passed as text so that a test can store something that is no
    // number.
    return "INSERT INTO TownLayouts VALUES ('" + std::to_string(index) + "', '" + std::to_string(minLayout) +
           "', '" + std::to_string(maxLayout) + "', '" + refresh + "', '11', '12', '13', '14', '15', '" +
           std::to_string(resetPrice) + "');";
}

// Lists the names in the order in which the parameters were added. Luck events are kept apart from
// them and do not appear.
std::vector<std::string> paramNames(const ChuZhengMaTouInfo* island) {
    std::vector<std::string> names;
    for (eng::Ref* object : *island->getParams())
        names.push_back(text(static_cast<IslandParamInfo*>(object)->getName()));
    return names;
}

class GameConfigCastleTablesTest : public ::testing::Test {
protected:
    // With false the centre is not put through Create; the getters tested here work straight on
    // the tables.
    gameconfig::DataCentre centre_{kEmptyTables, false};
    // Refers to the database inside centre_. Members are initialised in the order they are
    // declared, so this line has to stay below centre_.
    testsupport::TestDatabase& db_ = centre_.db();
};

// Two levels of the same building type are stored, and the lookup has to match type and level
// together.
TEST_F(GameConfigCastleTablesTest, BuildingsAreFoundByTypeAndLevel) {
    ASSERT_TRUE(db_.ok());
    EXPECT_EQ(centre_->GetCityInfoForType(1, 1), nullptr);
    db_.exec(
        "INSERT INTO city VALUES ('Hall', '1', '4', '2', 'lp', 'lvp', 'd', 'nd', '100', '20', '500', '3', "
        "'2');"
        "INSERT INTO city VALUES ('Hall', '1', '6', '3', 'lp3', 'lvp3', 'd3', 'nd3', '150', '30', '900', "
        "'3', '3');");
    CityInfo* city = centre_->GetCityInfoForType(1, 2);
    ASSERT_NE(city, nullptr);
    EXPECT_EQ(text(city->getName()), "Hall");
    EXPECT_EQ(city->m_type, 1);
    EXPECT_EQ(city->m_actorlvl, 4);
    EXPECT_EQ(city->m_level, 2);
    EXPECT_EQ(text(city->getLevelPic()), "lp");
    EXPECT_EQ(text(city->getLevelViewPic()), "lvp");
    EXPECT_EQ(text(city->getDes()), "d");
    EXPECT_EQ(text(city->getNdes()), "nd");
    EXPECT_EQ(city->m_taxSilver, 100);
    EXPECT_EQ(city->m_taxResource, 20);
    EXPECT_EQ(city->m_conditionResource, 500);
    EXPECT_EQ(city->m_conditionDependType, 3);
    EXPECT_EQ(city->m_conditionDependLevel, 2);
    // The second row, reached by changing nothing but the level.
    EXPECT_EQ(centre_->GetCityInfoForType(1, 3)->m_taxSilver, 150);
    EXPECT_EQ(centre_->GetCityInfoForType(2, 2), nullptr);
    // 4 is the actor level in the first row, not a building level, so a lookup on the wrong column
    // would find a record here.
    EXPECT_EQ(centre_->GetCityInfoForType(1, 4), nullptr);
}

// Neighbouring rows with the same island id make one island. The first of them supplies the
// island's own fields, and each of them adds either a parameter or, if its parameter name is one
// character long, a luck event.
TEST_F(GameConfigCastleTablesTest, IslandRowsFoldIntoIslandsWithParametersAndLuck) {
    ASSERT_TRUE(db_.ok());
    EXPECT_EQ(centre_->GetAllIslandInfo(), nullptr);
    EXPECT_EQ(centre_->GetIslandInfoByID(3), nullptr);

    // Three rows, two islands: the middle row belongs to island 3 and adds luck 9. Its island
    // name, ignored, must not replace Third.
    db_.exec(islandRow(3, "hp", 0, "Third") + islandRow(3, "L", 9, "ignored") +
             islandRow(4, "def", 0, "Fourth"));
    eng::Array* islands = centre_->GetAllIslandInfo();
    ASSERT_NE(islands, nullptr);
    ASSERT_EQ(islands->count(), 2u);

    auto* third = static_cast<ChuZhengMaTouInfo*>(islands->objectAtIndex(0));
    EXPECT_EQ(third->m_islandID, 3);
    EXPECT_EQ(third->m_type, 2);
    // The first row of the run gives the island's fields.
    EXPECT_EQ(text(third->getIslandName()), "Third");
    EXPECT_EQ(third->m_needMatouLevel, 3);
    EXPECT_EQ(third->m_maxHours, 8);
    EXPECT_EQ(text(third->getIslandDesID()), "des3");
    EXPECT_EQ(text(third->getIslandPic()), "pic");
    EXPECT_EQ(third->m_needVIPLevel, 1);
    EXPECT_EQ(third->m_needLevel, 10);
    EXPECT_EQ(paramNames(third), (std::vector<std::string>{"hp"}));
    auto* hp = static_cast<IslandParamInfo*>(third->getParams()->objectAtIndex(0));
    EXPECT_EQ(hp->m_star, 4);
    // islandRow stores ten times the island id as the value, so island 3 gives 30.
    EXPECT_EQ(hp->m_value, 30);
    ASSERT_EQ(third->getLucks()->count(), 1u);
    // Lucks are keyed by their number, so the key is passed as an integer and not as text.
    auto* luck = static_cast<LuckInfo*>(third->getLucks()->objectForKey(static_cast<intptr_t>(9)));
    ASSERT_NE(luck, nullptr);
    EXPECT_EQ(luck->m_ID, 9);
    EXPECT_EQ(text(luck->getName()), "Luck 9");
    EXPECT_EQ(text(luck->getDesID()), "ld");
    EXPECT_EQ(text(luck->getPic()), "lp");

    auto* fourth = static_cast<ChuZhengMaTouInfo*>(islands->objectAtIndex(1));
    EXPECT_EQ(fourth->m_islandID, 4);
    EXPECT_EQ(paramNames(fourth), (std::vector<std::string>{"def"}));
    // Its one row is a parameter row, so the dictionary is there but has no entries.
    EXPECT_EQ(fourth->getLucks()->count(), 0u);

    ChuZhengMaTouInfo* byID = centre_->GetIslandInfoByID(4);
    ASSERT_NE(byID, nullptr);
    EXPECT_EQ(text(byID->getIslandName()), "Fourth");
    EXPECT_EQ(centre_->GetIslandInfoByID(5), nullptr);
}

// Folding compares a row with the island of the row before it. These cases vary the row order, the
// name length and the ids to show where an island begins and what a row adds to it.
TEST_F(GameConfigCastleTablesTest, IslandFoldingFollowsRowOrder) {
    ASSERT_TRUE(db_.ok());
    struct Case {
        const char* name;
        std::string rows;
        // This list and the two below run side by side, one entry for each expected island. They
        // must have the same length, since the check uses one index for all three.
        std::vector<int> islands;
        std::vector<std::size_t> params;
        std::vector<std::size_t> lucks;
    };
    // In the first case the ids come as 3, 4, 3; the 4 ends the first run, so island 3 appears
    // twice with one parameter each. In the second case three luck rows carry the ids 2, 2 and 3,
    // which leaves two lucks. The ids -1 and 0 are included because code that marks the start with
    // such a number could take the first row for a continuation.
    const Case cases[] = {
        {"runs that are not adjacent make one island each",
         islandRow(3, "hp") + islandRow(4, "def") + islandRow(3, "atk"),
         {3, 4, 3},
         {1, 1, 1},
         {0, 0, 0}},
        {"a later luck row of the same id replaces the earlier",
         islandRow(6, "a", 2) + islandRow(6, "b", 2) + islandRow(6, "c", 3),
         {6},
         {0},
         {2}},
        {"an empty or long parameter name is a parameter",
         islandRow(7, "") + islandRow(7, "ab"),
         {7},
         {2},
         {0}},
        {"a first island of id -1 still folds", islandRow(-1, "hp") + islandRow(-1, "x", 5), {-1}, {1}, {1}},
        {"an island of id 0 folds", islandRow(0, "hp") + islandRow(1, "hp"), {0, 1}, {1, 1}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the rows of the previous case first; otherwise they would be folded in with the
        // new ones.
        db_.exec(std::string("DELETE FROM ChuZhengMaTou;") + c.rows);
        eng::Array* islands = centre_->GetAllIslandInfo();
        ASSERT_NE(islands, nullptr);
        ASSERT_EQ(islands->count(), c.islands.size());
        for (std::size_t i = 0; i < c.islands.size(); ++i) {
            auto* island = static_cast<ChuZhengMaTouInfo*>(islands->objectAtIndex(i));
            EXPECT_EQ(island->m_islandID, c.islands[i]);
            EXPECT_EQ(island->getParams()->count(), c.params[i]);
            EXPECT_EQ(island->getLucks()->count(), c.lucks[i]);
        }
    }
    // By id, the rows of the island come together, wherever they stand in the table.
    db_.exec("DELETE FROM ChuZhengMaTou;" + islandRow(3, "hp", 0, "Early") + islandRow(4, "def") +
             islandRow(3, "atk", 0, "Late") + islandRow(3, "x", 1));
    ChuZhengMaTouInfo* island3 = centre_->GetIslandInfoByID(3);
    ASSERT_NE(island3, nullptr);
    // Of the three rows of island 3 the earliest gives the name. The row of island 4 between them
    // does not split the result, and Late contributes nothing but its parameter atk.
    EXPECT_EQ(text(island3->getIslandName()), "Early");
    EXPECT_EQ(paramNames(island3), (std::vector<std::string>{"hp", "atk"}));
    EXPECT_EQ(island3->getLucks()->count(), 1u);
}

// Works on tables that lack columns on purpose, first by calling the island record directly and
// then through the getter.
TEST_F(GameConfigCastleTablesTest, IslandRowsMissingColumnsAddNothingOrGiveNull) {
    ASSERT_TRUE(db_.ok());
    // Parameter rows without star or value columns and luck rows without luck columns add nothing.
    db_.exec(
        "CREATE TABLE PortShort (ChuZhengMaTou_islandID TEXT, ChuZhengMaTou_name TEXT, "
        "ChuZhengMaTou_paramName "
        "TEXT);"
        "INSERT INTO PortShort VALUES ('2', 'Bare', 'hp');"
        "INSERT INTO PortShort VALUES ('2', 'Bare', 'x');"
        "CREATE TABLE PortNoID (ChuZhengMaTou_name TEXT, ChuZhengMaTou_paramName TEXT);"
        "INSERT INTO PortNoID VALUES ('Nameless', 'hp');");
    eng::LogCapture capture;
    SqlRows rows = ConfigDataCenter::query("select * from %s", "PortShort");
    ASSERT_EQ(rows.size(), 2u);
    // The first row goes in twice: here it supplies the island's fields, and in the loop it is
    // offered again for its parameter.
    ChuZhengMaTouInfo* island = ChuZhengMaTouInfo::initWithDictionary(rows[0]);
    for (const SqlRow& row : rows)
        island->addParamsOrLuckInfo(row);
    EXPECT_EQ(text(island->getIslandName()), "Bare");
    // A column that is absent reads as 0.
    EXPECT_EQ(island->m_maxHours, 0);
    EXPECT_EQ(island->getParams()->count(), 0u);
    EXPECT_EQ(island->getLucks()->count(), 0u);
    // The rows that could not be used are logged with the length of their parameter name: 2 for
    // hp, which was taken for a parameter, and 1 for x, taken for a luck event.
    EXPECT_TRUE(capture.contains("strlen = 2"));
    EXPECT_TRUE(capture.contains("strlen = 1"));

    // A row without a parameter name adds nothing.
    island->addParamsOrLuckInfo(SqlRow{});
    // The empty row has no parameter name column at all, which is not the same as an empty name:
    // that one still counts as a parameter.
    EXPECT_EQ(island->getParams()->count(), 0u);

    // Rows without an island id give no islands at all.
    db_.exec("DROP TABLE ChuZhengMaTou; ALTER TABLE PortNoID RENAME TO ChuZhengMaTou;");
    // Checked last, because the table with the full set of columns is gone from this point on.
    EXPECT_EQ(centre_->GetAllIslandInfo(), nullptr);
}

// A run holds its first and its last floor: 10 still belongs to the run from 1 to 10, and 11 opens
// the next. Floors below 1 or above 20 lie in no run and give null.
TEST_F(GameConfigCastleTablesTest, TowerRunsAreFoundByTheFloorTheyHold) {
    ASSERT_TRUE(db_.ok());
    EXPECT_EQ(centre_->getTowInfoOfLevel(1), nullptr);
    db_.exec(runRow(1, 1, 10, 5) + runRow(2, 11, 20, 8, "0"));
    struct Case {
        int floor;
        int minLayout;  // 0: no run
    };
    const Case cases[] = {{0, 0}, {1, 1}, {9, 1}, {10, 1}, {11, 11}, {20, 11}, {21, 0}, {25, 0}, {-3, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floor);
        TownInfo* run = centre_->getTowInfoOfLevel(c.floor);
        // 0 can stand for no run here because no stored run begins at floor 0.
        if (c.minLayout == 0) {
            EXPECT_EQ(run, nullptr);
            continue;
        }
        ASSERT_NE(run, nullptr);
        EXPECT_EQ(run->m_minLayout, c.minLayout);
    }
    TownInfo* run = centre_->getTowInfoOfLevel(5);
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->m_maxLayout, 10);
    EXPECT_TRUE(run->m_enableRefresh);
    EXPECT_EQ(run->m_refreshPrice, 11);
    EXPECT_EQ(run->m_enterPrice, 12);
    EXPECT_EQ(run->m_prizeSilver, 13);
    EXPECT_EQ(run->m_prizeExp, 14);
    EXPECT_EQ(run->m_preViewID, 15);
    EXPECT_EQ(run->m_resetPrice, 5);
}

// The cell is read as a number and allows a refresh when that is above zero. "yes" is no number
// and so forbids it, unlike the loop flag of an animation status, where the same text counts as
// true.
TEST_F(GameConfigCastleTablesTest, RefreshIsAllowedOnlyForPositiveCells) {
    ASSERT_TRUE(db_.ok());
    struct Case {
        const char* cell;
        bool allowed;
    };
    const Case cases[] = {{"-1", false}, {"0", false}, {"", false}, {"1", true}, {"2", true}, {"yes", false}};
    int floor = 0;
    for (const Case& c : cases) {
        // Each case gets a one-floor run on a floor of its own, so the rows of earlier cases can
        // stay in the table without being found.
        ++floor;
        db_.exec(runRow(floor, floor, floor, 1, c.cell));
        SCOPED_TRACE(c.cell);
        TownInfo* run = centre_->getTowInfoOfLevel(floor);
        ASSERT_NE(run, nullptr);
        EXPECT_EQ(run->m_enableRefresh, c.allowed);
    }
}

// Every floor from 1 up to the given one costs the reset price of its run, and the costs are added
// up.
TEST_F(GameConfigCastleTablesTest, ResetGoldSumsEveryFloorAtItsRunsPrice) {
    ASSERT_TRUE(db_.ok());
    EXPECT_EQ(centre_->countResetNeedGold(5), 0);
    db_.exec(runRow(1, 1, 10, 5) + runRow(2, 11, 20, 8));
    struct Case {
        int floor;
        int gold;
    };
    // With floors 1 to 10 at price 5 and 11 to 20 at price 8, floor 13 costs 10 * 5 + 3 * 8 = 74.
    // Floors 21 and 25 lie beyond the last run and give 0, not the 130 of floor 20. Zero and
    // negative floors cost nothing.
    const Case cases[] = {{0, 0}, {-4, 0}, {1, 5}, {10, 50}, {11, 58}, {13, 74}, {20, 130}, {21, 0}, {25, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floor);
        EXPECT_EQ(centre_->countResetNeedGold(c.floor), c.gold);
    }

    eng::LogCapture capture;
    centre_->countResetNeedGold(13);
    // One call logs one message, the statement it runs. The parts compared below include the floor
    // 13 as written into the text, so spacing and the tab count too.
    ASSERT_EQ(capture.count(), 1u);
    const std::string line = capture.lines().front();
    EXPECT_NE(line.find("- 13) * TownLayouts_resetPrice) as cValue \tFrom MAIN.[TownLayouts] where 13 >="),
              std::string::npos)
        << line;
    EXPECT_NE(line.find("as goldNum from MAIN.[TownLayouts]"), std::string::npos) << line;
    capture.clear();
    centre_->countResetNeedGold(0);
    // Floor 0 logs nothing: the answer is given without a statement being built.
    EXPECT_EQ(capture.count(), 0u);
}

// Checks that run indexes are ordered as numbers although the cells hold text.
TEST_F(GameConfigCastleTablesTest, ResetGoldOrdersMoreThanNineRunsByNumber) {
    ASSERT_TRUE(db_.ok());
    // Twelve one-floor runs, run i at price i: as text, runs 10 to 12 would sort before run 2.
    std::string sql;
    for (int i = 1; i <= 12; ++i)
        sql += runRow(i, i, i, i);
    db_.exec(sql);
    EXPECT_EQ(centre_->countResetNeedGold(2), 3);
    EXPECT_EQ(centre_->countResetNeedGold(9), 45);
    // Run i has one floor at price i, so the cost is the sum of 1 to 12, which is 78. Any run left
    // out or counted twice changes it.
    EXPECT_EQ(centre_->countResetNeedGold(12), 78);
}

// A page is found by its exact index, with no range as in the tower runs: 1 and 2 exist, and 3
// gives null.
TEST_F(GameConfigCastleTablesTest, GoldPrizePagesAreFoundByIndex) {
    ASSERT_TRUE(db_.ok());
    EXPECT_EQ(centre_->getTowGoldInfoOfIndex(1), nullptr);
    db_.exec(
        "INSERT INTO TownGoldPrize VALUES ('1', '100', '2', 'bj1');"
        "INSERT INTO TownGoldPrize VALUES ('2', '250', '1', '');");
    TownGoldInfo* page = centre_->getTowGoldInfoOfIndex(2);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->m_layerIndex, 2);
    EXPECT_EQ(page->m_num, 250);
    EXPECT_EQ(page->m_type, 1);
    EXPECT_EQ(text(page->getbj()), "");
    EXPECT_EQ(text(centre_->getTowGoldInfoOfIndex(1)->getbj()), "bj1");
    EXPECT_EQ(centre_->getTowGoldInfoOfIndex(3), nullptr);
}

TEST_F(GameConfigCastleTablesTest, ShippedSampleRowsReadThroughTheGetters) {
    // Creating this database makes it the one the getters read, so centre_ now finds rows although
    // its own tables were emptied. It has to stay alive until the last getter call.
    testsupport::TestDatabase shipped;
    ASSERT_TRUE(shipped.ok());
    EXPECT_NE(centre_->GetCityInfoForType(1, 1), nullptr);
    ChuZhengMaTouInfo* island = centre_->GetIslandInfoByID(1);
    ASSERT_NE(island, nullptr);
    EXPECT_EQ(island->getParams()->count(), 1u);
    EXPECT_EQ(island->getLucks()->count(), 1u);
    // The sample runs give the same 74 for floor 13 as the rows written in the reset price test.
    EXPECT_EQ(centre_->countResetNeedGold(13), 74);
    EXPECT_NE(centre_->getTowGoldInfoOfIndex(1), nullptr);
}

}  // namespace
