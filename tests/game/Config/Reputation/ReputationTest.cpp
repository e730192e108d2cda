/*
 * Checks how reputation records are built from table cells and how the data centre looks them up.
 * The cell tests fill an SqlRow by hand, pass it to initWithDictionary and flatten the resulting
 * object tree into short strings, so a whole nested list is compared in one EXPECT_EQ. The lookup
 * tests go through SQL tables instead: kRows seeds them, the centre queries them, and later
 * statements change them in the middle of a test. Both kinds share the string helpers and the
 * teardown that drains the autorelease pool.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/Reputation/ReputationChapterReward.h"
#include "Game/Config/Reputation/ReputationGoodsInfo.h"
#include "Game/Config/Reputation/ReputationInfo.h"
#include "Game/Config/Reputation/ReputationLevel.h"
#include "Game/Config/Reputation/ReputationPrizeInfo.h"
#include "Game/Config/Reputation/ReputationRewardInfo.h"
#include "Game/Config/Reputation/ReputationShopInfo.h"
#include "Game/Config/Reputation/ReputationTargetReward.h"
#include "Game/Config/Reputation/ReputationTargetsInfo.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/String.h"
#include "game/Config/DataCentreFixture.h"
#include "support/TestDatabase.h"

namespace {

std::string n(int value) {
    return std::to_string(value);
}

// Turns an engine array into strings by running each on its elements in order. A null array gives
// an empty vector, so the comparisons below cannot tell a null list from an empty one. The cast to
// T is unchecked: T must be the class the array really holds.
template <class T, class F>
std::vector<std::string> describe(eng::Array* array, F each) {
    std::vector<std::string> out;
    if (!array) return out;
    for (eng::Ref* object : *array)
        out.push_back(each(static_cast<T*>(object)));
    return out;
}

std::vector<std::string> prizes(ReputationInfo* info) {
    return describe<ReputationPrizeInfo>(info->getPrizes(), [](ReputationPrizeInfo* p) {
        return n(p->m_iType) + "/" + n(p->m_iID) + "/" + n(p->m_iNum);
    });
}

std::vector<std::string> qualities(ReputationInfo* info) {
    return describe<eng::String>(info->getQuality(), [](eng::String* s) { return s->str(); });
}

std::vector<std::string> chapters(ReputationRewardInfo* info) {
    return describe<ReputationChapterReward>(info->getChapters(), [](ReputationChapterReward* c) {
        return n(c->m_iChapterID) + ":" + c->getDes()->str();
    });
}

// Writes a target group as its two leading numbers followed by one braced block for each nested
// reward. The group {1,2,{3,4,5,t},{6,7,8,u}} becomes "1,2 {3,4,5,t} {6,7,8,u}", so a reward that
// is out of order or under the wrong group fails the comparison.
std::vector<std::string> targets(ReputationRewardInfo* info) {
    return describe<ReputationTargetsInfo>(info->getTargets(), [](ReputationTargetsInfo* t) {
        std::string out = n(t->m_iValue1) + "," + n(t->m_iValue2);
        for (const std::string& reward :
             describe<ReputationTargetReward>(t->getTargets(), [](ReputationTargetReward* r) {
                 return n(r->m_iValue1) + "," + n(r->m_iValue2) + "," + n(r->m_iValue3) + "," +
                        r->getDes()->str();
             })) {
            out += " {" + reward + "}";
        }
        return out;
    });
}

// Works like targets, but with one leading number: {1,{10,20,30},{11,21,31}} becomes "1:
// {10,20,30} {11,21,31}".
std::vector<std::string> levels(ReputationShopInfo* info) {
    return describe<ReputationLevel>(info->getLevels(), [](ReputationLevel* level) {
        std::string out = n(level->m_iLevel) + ":";
        for (const std::string& goods :
             describe<ReputationGoodsInfo>(level->getGoods(), [](ReputationGoodsInfo* g) {
                 return n(g->m_iValue1) + "," + n(g->m_iValue2) + "," + n(g->m_iValue3);
             })) {
            out += " {" + goods + "}";
        }
        return out;
    });
}

// Fills the five columns that ReputationRewardInfo is expected to require. The three numbers stay
// fixed, so the caller can check them while it varies the two list cells.
SqlRow rewardRow(const std::string& maps, const std::string& targetsCell) {
    SqlRow row;
    row["ReputationReward_type"].strValue = "1";
    row["ReputationReward_total"].strValue = "30";
    row["ReputationReward_MapsReward"].strValue = "5";
    row["ReputationReward_MapsMap"].strValue = maps;
    row["ReputationReward_TargetsTarget"].strValue = targetsCell;
    return row;
}

class GameConfigReputationCellTest : public ::testing::Test {
protected:
    // The tests do not release the records they create. Draining here lets go of what was
    // autoreleased during a test before the next one starts.
    void TearDown() override { eng::AutoreleasePool::getInstance()->drain(); }
};

TEST_F(GameConfigReputationCellTest, LevelQualitiesAndPrizes) {
    struct Case {
        const char* quality;
        const char* prize;
        std::vector<std::string> qualities;
        std::vector<std::string> prizes;
    };
    // An empty list and an empty cell must both give no elements, while the gap in {a,,b} still
    // counts as an element and reads as empty text. Prizes are triples in parentheses: {(2,0,500)}
    // is expected as 2/0/500.
    const Case cases[] = {
        {"{1,2,3}", "{(2,0,500)}", {"1", "2", "3"}, {"2/0/500"}},
        {"{}", "{}", {}, {}},
        {"", "", {}, {}},
        {"{4}", "{(2,0,500),(5,1,20),(1,7,3)}", {"4"}, {"2/0/500", "5/1/20", "1/7/3"}},
        // Short groups read 0 for what they lack.
        {"{a,,b}", "{(2,0),(9)}", {"a", "", "b"}, {"2/0/0", "9/0/0"}},
    };
    for (const Case& c : cases) {
        SqlRow row;
        row["Reputation_quality"].strValue = c.quality;
        row["Reputation_prize"].strValue = c.prize;
        ReputationInfo* info = ReputationInfo::initWithDictionary(row);
        EXPECT_EQ(qualities(info), c.qualities) << c.quality;
        EXPECT_EQ(prizes(info), c.prizes) << c.prize;
    }
}

TEST_F(GameConfigReputationCellTest, ChapterAndTargetGroups) {
    struct Case {
        const char* maps;
        const char* targets;
        std::vector<std::string> chapters;
        std::vector<std::string> targetGroups;
    };
    // A chapter is {id,text}. A target group is two numbers and then its rewards, each three
    // numbers and a text, so the nested groups start at the third element. In the last case {3,4}
    // fills two of the four fields, which gives {3,4,0,}.
    const Case cases[] = {
        {"{{1,first},{2,second}}",
         "{{1,2,{3,4,5,t},{6,7,8,u}},{9,10,{1,1,1,v}}}",
         {"1:first", "2:second"},
         {"1,2 {3,4,5,t} {6,7,8,u}", "9,10 {1,1,1,v}"}},
        {"{{7,only}}", "{{1,2,{3,4,5,t}}}", {"7:only"}, {"1,2 {3,4,5,t}"}},
        {"{}", "{}", {}, {}},
        {"", "", {}, {}},
        // Short groups read 0 or the empty text.
        {"{{3}}", "{{1,2,{3,4}}}", {"3:"}, {"1,2 {3,4,0,}"}},
    };
    for (const Case& c : cases) {
        ReputationRewardInfo* info = ReputationRewardInfo::initWithDictionary(rewardRow(c.maps, c.targets));
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->m_iType, 1);
        EXPECT_EQ(info->m_iTotal, 30);
        EXPECT_EQ(info->m_iMapsReward, 5);
        EXPECT_EQ(chapters(info), c.chapters) << c.maps;
        EXPECT_EQ(targets(info), c.targetGroups) << c.targets;
    }
}

TEST_F(GameConfigReputationCellTest, ShopLevels) {
    struct Case {
        const char* cell;
        std::vector<std::string> levels;
    };
    const Case cases[] = {
        {"{{1,{10,20,30},{11,21,31}},{2,{12,22,32}}}", {"1: {10,20,30} {11,21,31}", "2: {12,22,32}"}},
        {"{{5,{1,2,3}}}", {"5: {1,2,3}"}},
        {"{}", {}},
        {"", {}},
        {"{{4,{1}}}", {"4: {1,0,0}"}},
    };
    for (const Case& c : cases) {
        SqlRow row;
        row["ReputationShop_type"].strValue = "2";
        row["ReputationShop_level"].strValue = c.cell;
        ReputationShopInfo* info = ReputationShopInfo::initWithDictionary(row);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->m_iType, 2);
        EXPECT_EQ(levels(info), c.levels) << c.cell;
    }
}

TEST_F(GameConfigReputationCellTest, ReadersRefuseRowsThatLackTheirColumns) {
    for (const char* missing :
         {"ReputationReward_type", "ReputationReward_total", "ReputationReward_MapsReward",
          "ReputationReward_MapsMap", "ReputationReward_TargetsTarget"}) {
        // The row is rebuilt in full on each pass and then loses one column, so a null result can
        // be put down to that column. The empty targets cell is no reason for null:
        // ChapterAndTargetGroups expects empty cells to be accepted.
        SqlRow row = rewardRow("{{1,a}}", "");
        row.erase(missing);
        EXPECT_EQ(ReputationRewardInfo::initWithDictionary(row), nullptr) << missing;
    }
    SqlRow shop;
    shop["ReputationShop_type"].strValue = "1";
    EXPECT_EQ(ReputationShopInfo::initWithDictionary(shop), nullptr);
    shop.clear();
    shop["ReputationShop_level"].strValue = "{}";
    EXPECT_EQ(ReputationShopInfo::initWithDictionary(shop), nullptr);

    SqlRow other;
    // A row whose sole key is unrelated must give null from these five readers, not a record full
    // of zeros.
    other["group"].strValue = "{1,a}";
    EXPECT_EQ(ReputationChapterReward::initWithDictionary(other), nullptr);
    EXPECT_EQ(ReputationTargetsInfo::initWithDictionary(other), nullptr);
    EXPECT_EQ(ReputationTargetReward::initWithDictionary(other), nullptr);
    EXPECT_EQ(ReputationLevel::initWithDictionary(other), nullptr);
    EXPECT_EQ(ReputationGoodsInfo::initWithDictionary(other), nullptr);

    // The level record reads through its column table: missing columns are empty cells.
    ReputationInfo* level = ReputationInfo::initWithDictionary(SqlRow());
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->m_iCreditLevel, 0);
    ASSERT_NE(level->getDes(), nullptr);
    EXPECT_EQ(level->getDes()->str(), "");
}

// The deletes come first so that counts and lookups depend on these rows alone. Levels are
// inserted as 2, 10, 0, 3 and written as quoted text: sorted as text they would run 10, 2, 3,
// sorted as numbers 2, 3, 10, so the order check can tell the two apart. Reward 2 has empty list
// cells and must still count as a record.
const char* const kRows =
    "DELETE FROM Reputation; DELETE FROM ReputationReward; DELETE FROM ReputationShop;"
    "INSERT INTO Reputation VALUES ('2', '200', '1', '2', '3', '{1}', '{(2,0,500)}', '1', 'Two');"
    "INSERT INTO Reputation VALUES ('10', '1000', '0', '0', '0', '{}', '{}', '1', 'Ten');"
    "INSERT INTO Reputation VALUES ('0', '0', '0', '0', '0', '{}', '{}', '0', 'Zero');"
    "INSERT INTO Reputation VALUES ('3', '300', '0', '0', '0', '{}', '{}', '2', 'Three');"
    "INSERT INTO ReputationReward VALUES ('1', '10', '5', '{{1,first}}', '{{1,2,{3,4,5,t}}}');"
    "INSERT INTO ReputationReward VALUES ('2', '20', '6', '', '');"
    "INSERT INTO ReputationShop VALUES ('1', '{{1,{10,20,30}}}');";

class GameConfigReputationTest : public GameConfigReputationCellTest {
protected:
    // Must stay above db_, which is a reference obtained from it: members are initialised in
    // declaration order, so swapping them would call db() on an unbuilt object. The inherited
    // TearDown drains the pool while the centre still exists.
    gameconfig::DataCentre center_{kRows, false};
    testsupport::TestDatabase& db_ = center_.db();
};

std::vector<std::string> descriptions(eng::Array* levelsArray) {
    return describe<ReputationInfo>(levelsArray, [](ReputationInfo* r) { return r->getDes()->str(); });
}

TEST_F(GameConfigReputationTest, LevelLookups) {
    ASSERT_TRUE(db_.ok());
    ReputationInfo* two = center_->getReputationInfoByLevel(2);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ((std::vector<int>{two->m_iCreditLevel, two->m_iNeedCredit, two->m_iAliedForcesBreakOut,
                                two->m_iAliedForcesDodge, two->m_iMagicBreakOut, two->m_iCreditType}),
              (std::vector<int>{2, 200, 1, 2, 3, 1}));
    EXPECT_EQ(two->getDes()->str(), "Two");
    EXPECT_EQ(qualities(two), std::vector<std::string>{"1"});
    EXPECT_EQ(prizes(two), std::vector<std::string>{"2/0/500"});
    EXPECT_EQ(center_->getReputationInfoByLevel(4), nullptr);

    // Level 0 left out, the rest in numeric order.
    EXPECT_EQ(descriptions(center_->getReputationInfoCreditType()),
              (std::vector<std::string>{"Two", "Three", "Ten"}));
    // Leaves level 0 as the single row. As that level is left out, nothing remains, and the result
    // must be null, not an empty array. The second call must also see the deletion, so an answer
    // kept from the first would fail here.
    db_.exec("DELETE FROM Reputation WHERE Reputation_creditLevel <> '0';");
    EXPECT_EQ(center_->getReputationInfoCreditType(), nullptr);
}

TEST_F(GameConfigReputationTest, RewardAndShopLookups) {
    ASSERT_TRUE(db_.ok());
    ReputationRewardInfo* one = center_->getReputationRewardInfoByType(1);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(chapters(one), std::vector<std::string>{"1:first"});
    EXPECT_EQ(targets(one), std::vector<std::string>{"1,2 {3,4,5,t}"});
    EXPECT_EQ(center_->getReputationRewardInfoByType(3), nullptr);

    eng::Array* all = center_->getAllReputationRewardInfo();
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(all->count(), 2u);
    ASSERT_NE(center_->GetAllReputationRewardInfo(), nullptr);
    EXPECT_EQ(center_->GetAllReputationRewardInfo()->count(), 2u);

    ReputationShopInfo* shop = center_->getReputationShopInfoByType(1);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(levels(shop), std::vector<std::string>{"1: {10,20,30}"});
    EXPECT_EQ(center_->getReputationShopInfoByType(2), nullptr);

    // With no rows left the list lookup gives null, so a caller has to test the pointer before
    // counting.
    db_.exec("DELETE FROM ReputationReward;");
    EXPECT_EQ(center_->getAllReputationRewardInfo(), nullptr);
}

TEST_F(GameConfigReputationTest, TablesLackingAColumnGiveNothing) {
    ASSERT_TRUE(db_.ok());
    // Each new table still holds a row of type 1, so the nulls below come from the missing columns
    // and not from a search without a match. The reward row even has its type and total, which
    // shows that a partly filled record is refused.
    db_.exec(
        "DROP TABLE ReputationReward;"
        "CREATE TABLE ReputationReward (ReputationReward_type TEXT, ReputationReward_total TEXT);"
        "INSERT INTO ReputationReward VALUES ('1', '10');"
        "DROP TABLE ReputationShop; CREATE TABLE ReputationShop (ReputationShop_type TEXT);"
        "INSERT INTO ReputationShop VALUES ('1');");
    EXPECT_EQ(center_->getAllReputationRewardInfo(), nullptr);
    EXPECT_EQ(center_->getReputationRewardInfoByType(1), nullptr);
    EXPECT_EQ(center_->getReputationShopInfoByType(1), nullptr);
}

}  // namespace
