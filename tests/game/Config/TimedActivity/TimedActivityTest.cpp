/*
 * Parses timed-activity target cells, single prize texts and whole rows, and compares the results
 * with expected values. The describe helpers flatten a goal and its prizes into one string, so a
 * case can state class, values, kind and prizes together. The first fixture works on rows built in
 * memory; the one derived from it adds a data centre whose timeActivity table the test fills.
 * Parsed objects are not released by the tests: TearDown drains the autorelease pool after each
 * one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Config/TimedActivity/ActivityAbsTarget.h"
#include "Game/Config/TimedActivity/ActivityBagTarget.h"
#include "Game/Config/TimedActivity/ActivityCardIDTarget.h"
#include "Game/Config/TimedActivity/ActivityCardNumTarget.h"
#include "Game/Config/TimedActivity/ActivityCardPrize.h"
#include "Game/Config/TimedActivity/ActivityDayTarget.h"
#include "Game/Config/TimedActivity/ActivityEquipLevelTarget.h"
#include "Game/Config/TimedActivity/ActivityEquipQualityTarget.h"
#include "Game/Config/TimedActivity/ActivityFirstKillTarget.h"
#include "Game/Config/TimedActivity/ActivityGoldCostTarget.h"
#include "Game/Config/TimedActivity/ActivityInfo.h"
#include "Game/Config/TimedActivity/ActivityKaibaoPrize.h"
#include "Game/Config/TimedActivity/ActivityOpenCardPackageTarget.h"
#include "Game/Config/TimedActivity/ActivityPrize.h"
#include "Game/Config/TimedActivity/ActivityTearPackageTarget.h"
#include "Game/Config/TimedActivity/ActivityTotalTarget.h"
#include "Game/Config/TimedActivity/ActivityTownTarget.h"
#include "Game/Config/TimedActivity/ActivityXianShiFuben.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/String.h"
#include "game/Config/DataCentreFixture.h"
#include "support/TestDatabase.h"

namespace {

// Tries each prize class in turn, so the text names the class that was really built. A null object
// fails each cast too and ends as "?" with no dereference.
std::string describePrize(eng::Ref* object) {
    if (auto* p = dynamic_cast<ActivityPrize*>(object)) {
        return "item(type " + std::to_string(p->getM_iType()) + " id " + std::to_string(p->getM_iID()) +
               " x" + std::to_string(p->getM_iNum()) + ")";
    }
    if (auto* p = dynamic_cast<ActivityCardPrize*>(object))
        return "card(" + std::to_string(p->getM_iCardID()) + ")";
    if (auto* p = dynamic_cast<ActivityKaibaoPrize*>(object)) {
        return "pack(type " + std::to_string(p->getM_iType()) + " id " + std::to_string(p->getM_iID()) +
               " x" + std::to_string(p->getM_iNum()) + " " +
               (p->getIcon() ? p->getIcon()->str() : "no icon") + ")";
    }
    return "?";
}

// The goal's class with its values, then its prizes.
std::string describeTarget(ActivityAbsTarget* t) {
    std::string out;
    auto n = [](int v) { return std::to_string(v); };
    // Most derived classes first.
    if (auto* x = dynamic_cast<ActivityOpenCardPackageTarget*>(t)) {
        // dynamic_cast also succeeds for a base class. If one of these classes derives from
        // another, testing the base first would print the base's text and hide the derived class's
        // values.
        out = "openPack(" + n(x->getM_iValue1()) + "," + n(x->getM_iCount()) + ")";
    } else if (auto* x = dynamic_cast<ActivityTearPackageTarget*>(t)) {
        out = "tearPack(" + n(x->getM_iValue1()) + "," + n(x->getM_iValue2()) + ")";
    } else if (auto* x = dynamic_cast<ActivityBagTarget*>(t)) {
        out = "bag(" + n(x->getM_iValue1()) + ")";
    } else if (auto* x = dynamic_cast<ActivityTotalTarget*>(t)) {
        out = "total(" + n(x->getM_iTotal()) + ")";
    } else if (auto* x = dynamic_cast<ActivityCardNumTarget*>(t)) {
        out = "cardNum(" + n(x->getM_iCardNum()) + ")";
    } else if (auto* x = dynamic_cast<ActivityEquipQualityTarget*>(t)) {
        out = "equipQuality(" + n(x->getM_iEquipQuality()) + ")";
    } else if (auto* x = dynamic_cast<ActivityEquipLevelTarget*>(t)) {
        out = "equipLevel(" + n(x->getM_iEquipLevel()) + ")";
    } else if (auto* x = dynamic_cast<ActivityCardIDTarget*>(t)) {
        out = "cardID(" + n(x->getM_iCardID()) + ")";
    } else if (auto* x = dynamic_cast<ActivityFirstKillTarget*>(t)) {
        out = "firstKill(" + n(x->getM_iFirstKill()) + ")";
    } else if (auto* x = dynamic_cast<ActivityTownTarget*>(t)) {
        out = "town(" + n(x->getM_iTownfloor()) + ")";
    } else if (auto* x = dynamic_cast<ActivityDayTarget*>(t)) {
        out = "day(" + n(x->getM_iDay()) + ")";
    } else if (auto* x = dynamic_cast<ActivityGoldCostTarget*>(t)) {
        out = "goldCost(" + n(x->getM_iValue1()) + ")";
    } else if (auto* x = dynamic_cast<ActivityXianShiFuben*>(t)) {
        out = "fuben(" + n(x->getM_iValue1()) + ")";
    } else {
        out = "plain";
    }
    // getKind() is the object's own kind and can differ from the number in the cell: a goal
    // written as 14 prints "bag(4) kind -2".
    out += " kind " + n(t->getKind()) + " [";
    bool first = true;
    // The prize list is dereferenced unchecked, so each goal must have a list even when it has no
    // prizes, which prints as "[]".
    for (eng::Ref* prize : *t->getPrizes()) {
        out += (first ? "" : ", ") + describePrize(prize);
        first = false;
    }
    return out + "]";
}

// Keeps the goals in list order. The caller must know that getTargets() is not null, and the
// static_cast relies on the list holding nothing but ActivityAbsTarget objects.
std::vector<std::string> describeTargets(ActivityInfo* info) {
    std::vector<std::string> out;
    for (eng::Ref* object : *info->getTargets())
        out.push_back(describeTarget(static_cast<ActivityAbsTarget*>(object)));
    return out;
}

ActivityInfo* fromTargets(const std::string& cell) {
    SqlRow row;
    row["timeActivity_targets"].strValue = cell;
    return ActivityInfo::initWithDictionary(row);
}

class GameConfigTimedActivityTest : public ::testing::Test {
protected:
    void TearDown() override { eng::AutoreleasePool::getInstance()->drain(); }
};

// In a cell the outer braces hold the goals, and a goal normally has its kind first, then its
// values, then a braced prize list. So {1,5,{(1,100,3,1),(2,3001)}} gives cardNum(5) with an item
// prize and a card prize, and {-1,10} after it gives total(10).
TEST_F(GameConfigTimedActivityTest, TargetCellsOfEveryShape) {
    struct Case {
        const char* cell;
        std::vector<std::string> targets;
    };
    const Case cases[] = {
        {"", {}},
        {"{}", {}},
        {"{{}}", {}},
        {"{{1,5,{}}}", {"cardNum(5) kind 1 []"}},
        {"{{1,5,{(1,100,3,1),(2,3001)}},{-1,10}}",
         {"cardNum(5) kind 1 [item(type 1 id 100 x3), card(3001)]", "total(10) kind -1 []"}},
        // An unknown kind still carries its prizes.
        {"{{7,1,{(1,100,3,1)}}}", {"plain kind -2 [item(type 1 id 100 x3)]"}},
        // Short item prizes and unknown prize kinds are skipped; the other prizes stay.
        {"{{2,4,{(1,100,3),(5,1,1),(2,3001)}}}", {"equipQuality(4) kind 2 [card(3001)]"}},
        // A goal without a prize list swallows the goals after it.
        {"{{-1,10},{1,5,{(2,3001)}}}", {"total(10) kind -1 []"}},
        {"{{3,20,{(2,1)}},{4,3001,{(2,2)}},{6,1,{(2,3)}},{8,12,{(2,4)}},{9,7}}",
         {"equipLevel(20) kind 3 [card(1)]", "cardID(3001) kind 4 [card(2)]", "firstKill(1) kind 6 [card(3)]",
          "town(12) kind 8 [card(4)]", "day(7) kind 9 []"}},
        {"{{14,4,{(2,1)}},{16,500,{(2,1)}},{134,9,{(2,1)}},{19,7,8,{(2,1)}},{17,300,2}}",
         {"bag(4) kind -2 [card(1)]", "goldCost(500) kind -2 [card(1)]", "fuben(9) kind -2 [card(1)]",
          "tearPack(7,8) kind -2 [card(1)]", "openPack(300,2) kind -2 []"}},
        // Card-pack prizes need five pieces, card prizes two (a trailing empty piece does not count).
        {"{{1,1,{(3,1,200,2,pack.png),(3,1,200,2),(2),(2,),(2,,)}}}",
         {"cardNum(1) kind 1 [pack(type 1 id 200 x2 pack.png), card(0)]"}},
        {"{{9,1,{(3,2,300,1,icon.png)}}}", {"day(1) kind 9 [pack(type 2 id 300 x1 icon.png)]"}},
        // Values the goal lacks read 0.
        {"{{17,300}}", {"openPack(300,0) kind -2 []"}},
        {"{{19}}", {"tearPack(0,0) kind -2 []"}},
        {"{{1,{(2,5)}}}", {"cardNum(0) kind 1 [card(5)]"}},
        {"{{{(2,5)}}}", {"plain kind -2 [card(5)]"}},
        {"{{1,5,{(2,3001)}},{}}", {"cardNum(5) kind 1 [card(3001)]"}},
    };
    for (const Case& c : cases) {
        ActivityInfo* info = fromTargets(c.cell);
        // Even an empty cell must give a list. ASSERT leaves the whole test on failure, which also
        // keeps describeTargets from dereferencing null.
        ASSERT_NE(info->getTargets(), nullptr) << c.cell;
        EXPECT_EQ(describeTargets(info), c.targets) << c.cell;
    }
}

// Calls the prize parser without a goal around the text. Surplus pieces are ignored, like the 9 in
// (1,100,3,1,9), while too few pieces, kind 0 or an empty text give null.
TEST_F(GameConfigTimedActivityTest, PrizeTextsAlone) {
    struct Case {
        const char* text;
        const char* prize;  // null: no prize
    };
    const Case cases[] = {
        {"(1,100,3,1)", "item(type 1 id 100 x3)"},
        {"(1,100,3,1,9)", "item(type 1 id 100 x3)"},
        {"(1,100,3)", nullptr},
        {"(2,3001)", "card(3001)"},
        {"(2)", nullptr},
        {"(3,1,2,3,a.png)", "pack(type 1 id 2 x3 a.png)"},
        {"(3,1,2,3)", nullptr},
        {"(0,1,2,3)", nullptr},
        {"()", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        eng::Ref* prize = ActivityInfo::createTargetPrize(c.text);
        if (!c.prize) {
            EXPECT_EQ(prize, nullptr) << c.text;
        } else {
            ASSERT_NE(prize, nullptr) << c.text;
            EXPECT_EQ(describePrize(prize), c.prize) << c.text;
        }
    }
}

// The split falls at the brace that opens the prize list, and the comma before it goes to neither
// half: "1,5,{(2,1)}" becomes "1,5" and "{(2,1)}". A body without a list still succeeds with empty
// prizes; an empty body returns false.
TEST_F(GameConfigTimedActivityTest, GoalBodiesSplitAtTheirPrizeList) {
    std::string goal = "unchanged";
    std::string prizes = "unchanged";
    EXPECT_FALSE(ActivityInfo::targetFindPrize("", &goal, &prizes));
    ASSERT_TRUE(ActivityInfo::targetFindPrize("-1,10", &goal, &prizes));
    EXPECT_EQ(goal, "-1,10");
    EXPECT_EQ(prizes, "");
    ASSERT_TRUE(ActivityInfo::targetFindPrize("1,5,{(2,1)}", &goal, &prizes));
    EXPECT_EQ(goal, "1,5");
    EXPECT_EQ(prizes, "{(2,1)}");
    // The goal still holds "1,5" from the call before, so this also checks that an empty half is
    // written and not skipped.
    ASSERT_TRUE(ActivityInfo::targetFindPrize("{(2,1)}", &goal, &prizes));
    EXPECT_EQ(goal, "");
    EXPECT_EQ(prizes, "{(2,1)}");
}

TEST_F(GameConfigTimedActivityTest, RowColumnsInOrderAndMissingColumns) {
    SqlRow row;
    const std::vector<std::string>& columns = ActivityInfo::columns();
    ASSERT_EQ(columns.size(), 23u);
    // Gives column i the value 100 + i, so a field read from the wrong column shows which one:
    // column 9 must arrive in m_iGongxian as 109.
    for (std::size_t i = 0; i < columns.size(); ++i)
        row[columns[i]].strValue = std::to_string(100 + i);
    // Must follow the loop, which would otherwise overwrite the texts. These four columns are the
    // gaps in the checked numbers: 110, 111, 112 and 122.
    row["timeActivity_name"].strValue = "Spring";
    row["timeActivity_background"].strValue = "spring.png";
    row["timeActivity_rule"].strValue = "Play";
    row["timeActivity_targets"].strValue = "{{9,3}}";
    ActivityInfo* info = ActivityInfo::initWithDictionary(row);
    EXPECT_EQ((std::vector<int>{info->m_iIndex, info->m_iTempleID, info->m_iClientType, info->m_iServerType,
                                info->m_iFubenID, info->m_iFubenMode, info->m_iEmailmsgID,
                                info->m_iCardQuality, info->m_iClanLevel, info->m_iGongxian}),
              (std::vector<int>{100, 101, 102, 103, 104, 105, 106, 107, 108, 109}));
    EXPECT_EQ(
        (std::vector<int>{info->m_iSilver, info->m_iGold, info->m_iTp, info->m_iBefore, info->m_iCardID,
                          info->m_iCardNum, info->m_iDiscountBao, info->m_iDiscountTool, info->m_iDiscount}),
        (std::vector<int>{113, 114, 115, 116, 117, 118, 119, 120, 121}));
    EXPECT_EQ(info->getName()->str(), "Spring");
    EXPECT_EQ(info->getBackground()->str(), "spring.png");
    EXPECT_EQ(info->getRule()->str(), "Play");
    EXPECT_EQ(describeTargets(info), std::vector<std::string>{"day(3) kind 9 []"});

    // A row with no columns still gives a usable record: numbers read 0, while the name and the
    // goal list are empty objects, not null.
    ActivityInfo* empty = ActivityInfo::initWithDictionary(SqlRow());
    EXPECT_EQ(empty->m_iTempleID, 0);
    EXPECT_EQ(empty->m_iDiscount, 0);
    ASSERT_NE(empty->getName(), nullptr);
    EXPECT_EQ(empty->getName()->str(), "");
    ASSERT_NE(empty->getTargets(), nullptr);
    EXPECT_EQ(empty->getTargets()->count(), 0u);
}

class GameConfigTimedActivityTableTest : public GameConfigTimedActivityTest {
protected:
    // Lists 23 values in table order, with the name at index 10 and the targets last. Both go
    // between single quotes unescaped, so neither may contain one. The third value, 2, is read
    // back as m_iClientType.
    static std::string row(int index, int templeID, const char* name, const char* targets) {
        return "INSERT INTO timeActivity VALUES ('" + std::to_string(index) + "', '" +
               std::to_string(templeID) + "', '2', '0', '0', '0', '0', '0', '0', '0', '" + name +
               "', '', '', '0', '0', '0', '0', '0', '0', '0', '0', '0', '" + targets + "');";
    }

    // The SQL text empties the table, which the first null lookups rely on. TearDown runs before
    // members are destroyed, so the pool drains while this data centre still exists.
    gameconfig::DataCentre center_{"DELETE FROM timeActivity;", false};
    // Refers to the database inside center_, so it must be declared after it: members are
    // initialised in declaration order.
    testsupport::TestDatabase& db_ = center_.db();
};

TEST_F(GameConfigTimedActivityTableTest, LookupsByTemplateAndWholeTable) {
    ASSERT_TRUE(db_.ok());
    EXPECT_EQ(center_->getAllActivityInfo(), nullptr);
    EXPECT_EQ(center_->getActivityInfoByTempleID(12), nullptr);

    // Rows 1 and 3 share temple ID 12 and differ in name, which tells the first match from the
    // last. Inserting after the null lookups also shows that an empty result is not remembered.
    db_.exec(row(1, 12, "First", "{{1,5,{(2,3001)}}}") + row(2, 3, "Second", "") +
             row(3, 12, "Third", "{{9,1}}"));
    ActivityInfo* info = center_->getActivityInfoByTempleID(12);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->getName()->str(), "First");
    EXPECT_EQ(info->m_iClientType, 2);
    EXPECT_EQ(describeTargets(info), std::vector<std::string>{"cardNum(5) kind 1 [card(3001)]"});
    EXPECT_EQ(center_->getActivityInfoByTempleID(4), nullptr);

    eng::Array* all = center_->getAllActivityInfo();
    ASSERT_NE(all, nullptr);
    std::vector<std::string> names;
    for (eng::Ref* object : *all)
        names.push_back(static_cast<ActivityInfo*>(object)->getName()->str());
    EXPECT_EQ(names, (std::vector<std::string>{"First", "Second", "Third"}));
}

}  // namespace
