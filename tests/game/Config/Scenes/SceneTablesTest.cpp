/*
 * Checks that the data centre assembles scenes, dungeons and prize previews correctly from their
 * tables. A scene is a graph: its own row, a node row, path points, and triggers hung on those
 * points, and the tests reach the same trigger objects through the scene, the node and the point.
 * Most tests start from emptied tables, insert rows through small SQL builders and then query the
 * centre. Others cover what makes a scene come out null, how position cells are parsed, and how
 * long the objects live under retain and drain. The last test reads the sample data instead.
 */
#include <gtest/gtest.h>

#include <climits>
#include <iterator>
#include <string>
#include <vector>

#include "Game/Config/Scenes/BattleTrigger.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/Scenes/FuBenPrizePreviewInfo.h"
#include "Game/Config/Scenes/FuBensInfo.h"
#include "Game/Config/Scenes/NextMapTrigger.h"
#include "Game/Config/Scenes/PathPoint.h"
#include "Game/Config/Scenes/ScenesInfo.h"
#include "Game/Config/Scenes/ScenesNodeInfo.h"
#include "Game/Config/Castle/TownInfo.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "game/Config/DataCentreFixture.h"
#include "support/TestDatabase.h"

namespace {

using gameconfig::text;
using gameconfig::texts;
using Texts = std::vector<std::string>;

// Run by the fixture before each test, so that a test sees its own rows and the checks for null or
// for exact counts hold.
const char* const kEmptyTables =
    "DELETE FROM Scenes; DELETE FROM ScenesNode; DELETE FROM PathPoint; DELETE FROM TriggerContexts; "
    "DELETE FROM Fubens; DELETE FROM FubenPrizePreview;";

// Gives a scene its Scenes row and its ScenesNode row under one id. Both are needed, but they are
// not enough: without path points and triggers the scene is still null.
std::string sceneRows(int scene) {
    const std::string id = std::to_string(scene);
    return "INSERT INTO Scenes VALUES ('" + id + "', 'scene_" + id + "', '5', '40');" +
           "INSERT INTO ScenesNode VALUES ('" + id + "', 'Chapter " + id + "', '1', 'bg_" + id +
           "', '1920', '640', '7');";
}

// The position goes into the quoted cell as it is, so malformed text can be tested, but it must
// not contain an apostrophe.
std::string pointRow(int point, int scene, const std::string& pos, int battle = 0) {
    return "INSERT INTO PathPoint VALUES ('" + std::to_string(point) + "', '" + std::to_string(scene) +
           "', '" + pos + "', '1', '11', '1005', '12', '1', '" + std::to_string(battle) + "');";
}

// A trigger row: id, path point, type, description, next scene, repeat, graph index, then gold, silver,
// experience, lowest level, card id and card count derived from the id's last digit.
std::string triggerRow(int id, int point, int type, const std::string& des, int nextScene = 0,
                       int repeat = 0) {
    // Deriving the values from one digit lets a test predict them and notice swapped columns. Id
    // 301001 gives n = 1, so gold 1, silver 100, experience 10, lowest level 2, card 2001 and card
    // count 1.
    const int n = id % 10;
    auto s = [](int v) { return "'" + std::to_string(v) + "'"; };
    return "INSERT INTO TriggerContexts VALUES (" + s(id) + ", " + s(point) + ", " + s(type) + ", '" + des +
           "', " + s(nextScene) + ", " + s(repeat) + ", " + s(point) + ", " + s(n) + ", " + s(100 * n) +
           ", " + s(10 * n) + ", " + s(n + 1) + ", " + s(2000 + n) + ", " + s(n) + ");";
}

class GameConfigSceneTablesTest : public ::testing::Test {
protected:
    gameconfig::DataCentre centre_{kEmptyTables, false};
    testsupport::TestDatabase& db_ = centre_.db();
};

TEST_F(GameConfigSceneTablesTest, ChapterMapHoldsItsPointsAndTriggersOfEachKind) {
    ASSERT_TRUE(db_.ok());
    // Scene 3 gets two points with two triggers each. Ids such as 301002 merely look like point
    // 301 plus a number; the link that the rows carry is the separate path point column. Scene 5
    // is complete too, so any of its rows leaking into scene 3 would show.
    db_.exec(sceneRows(3) + pointRow(301, 3, "{120,340}", 9) + pointRow(302, 3, "{480.5, 200}") +
             triggerRow(301001, 301, 2, "Wolves", 0, 1) + triggerRow(301002, 301, 3, "Road north", 4) +
             triggerRow(302001, 302, 1, "Odd type") + triggerRow(302004, 302, 4, "Other odd type") +
             // A later row with the same id replaces the earlier one.
             triggerRow(302001, 302, 2, "Bandits") +
             // Another scene's rows stay out.
             sceneRows(5) + pointRow(501, 5, "{1,1}") + triggerRow(501001, 501, 2, "Elsewhere"));

    ScenesInfo* scene = centre_->getSceneInfo(3);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->m_iID, 3);
    EXPECT_EQ(scene->m_file, "scene_3");
    EXPECT_EQ(scene->m_iEnterMinLevel, 5);
    EXPECT_EQ(scene->m_iEnterMaxLevel, 40);

    // The graph stays whole while the scene is kept.
    scene->retain();
    // Frees whatever the pool alone was holding. If the scene did not own its node, points and
    // triggers, the reads below would touch freed objects, so the drain has to come after retain
    // and before the first read.
    eng::AutoreleasePool::getInstance()->drain();

    ScenesNodeInfo* node = scene->getScenesNodeInfo();
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->m_iID, 3);
    EXPECT_EQ(node->m_name, "Chapter 3");
    EXPECT_TRUE(node->m_bLoaded);
    EXPECT_EQ(node->m_background, "bg_3");
    EXPECT_EQ(node->m_iWidth, 1920);
    EXPECT_EQ(node->m_iHeight, 640);
    EXPECT_EQ(node->m_iSoundID, 7);
    EXPECT_EQ(node->getEdgsArray()->count(), 0u);
    EXPECT_EQ(node->getPathPointsDictionary()->allIntKeys(), (std::vector<intptr_t>{301, 302}));
    // Trigger 302001 was inserted twice but appears once, as the second row took its place. The
    // keys of both points are gathered here in ascending order.
    EXPECT_EQ(node->getTriggersDictionary()->allIntKeys(),
              (std::vector<intptr_t>{301001, 301002, 302001, 302004}));

    PathPoint* first = scene->getPathPoint(301);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->m_iID, 301);
    EXPECT_FLOAT_EQ(first->m_pos.x, 120.0f);
    EXPECT_FLOAT_EQ(first->m_pos.y, 340.0f);
    EXPECT_TRUE(first->m_bHasDialog);
    EXPECT_EQ(first->m_iBackgroundID, 11);
    EXPECT_EQ(first->m_iCardID, 1005);
    EXPECT_EQ(first->m_iTipDesID, 12);
    EXPECT_EQ(first->m_iAllowTrigger, 1);
    EXPECT_EQ(first->m_iBattleID, 9);
    PathPoint* second = scene->getPathPoint(302);
    ASSERT_NE(second, nullptr);
    // Whole numbers: the fraction is dropped.
    EXPECT_FLOAT_EQ(second->m_pos.x, 480.0f);
    EXPECT_FLOAT_EQ(second->m_pos.y, 200.0f);
    EXPECT_EQ(scene->getPathPoint(501), nullptr);

    // A battle with every value of its row.
    auto* battle = dynamic_cast<BattleTrigger*>(scene->getTrigger(301001));
    ASSERT_NE(battle, nullptr);
    EXPECT_EQ(battle->getID(), 301001);
    EXPECT_EQ(battle->getType(), 2);
    EXPECT_EQ(battle->getDes(), "Wolves");
    EXPECT_TRUE(battle->getRepeat());
    EXPECT_TRUE(battle->getIsBlock());
    EXPECT_EQ(battle->getGraphIndex(), 301);
    EXPECT_EQ(battle->getGold(), 1);
    EXPECT_EQ(battle->getSilverPrize(), 100);
    EXPECT_EQ(battle->getExpPrize(), 10);
    EXPECT_EQ(battle->getMinLevel(), 2);
    EXPECT_EQ(battle->getCardIDPrize(), 2001);
    EXPECT_EQ(battle->getCardNumPrize(), 1);

    auto* passage = dynamic_cast<NextMapTrigger*>(scene->getTrigger(301002));
    ASSERT_NE(passage, nullptr);
    EXPECT_EQ(passage->getType(), 3);
    EXPECT_EQ(passage->getNextSenceID(), 4);
    EXPECT_FALSE(passage->getIsBlock());
    EXPECT_FALSE(passage->getRepeat());
    EXPECT_EQ(passage->getDes(), "Road north");

    // Other types are battles that keep their type.
    auto* replaced = dynamic_cast<BattleTrigger*>(scene->getTrigger(302001));
    ASSERT_NE(replaced, nullptr);
    EXPECT_EQ(replaced->getDes(), "Bandits");
    EXPECT_EQ(replaced->getType(), 2);
    auto* odd = dynamic_cast<BattleTrigger*>(scene->getTrigger(302004));
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(odd->getType(), 4);
    EXPECT_TRUE(odd->getIsBlock());
    EXPECT_EQ(odd->getGraphIndex(), 302);

    // The scene finds a trigger on any point; a point only its own.
    EXPECT_EQ(first->getITriggerOf(301002), passage);
    EXPECT_EQ(first->getITriggerOf(302001), nullptr);
    EXPECT_EQ(second->getITriggerOf(302004), odd);
    EXPECT_EQ(node->getTriggersDictionary()->objectForKey(static_cast<intptr_t>(302004)), odd);
    EXPECT_EQ(scene->getTrigger(501001), nullptr);
    EXPECT_EQ(scene->getTrigger(999), nullptr);

    // A clone is a trigger of the same class with the same values.
    auto* copy = dynamic_cast<NextMapTrigger*>(passage->Clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, passage);
    EXPECT_EQ(copy->getID(), 301002);
    EXPECT_EQ(copy->getNextSenceID(), 4);
    EXPECT_EQ(copy->getDes(), "Road north");
    EXPECT_EQ(copy->getCardIDPrize(), 2002);
    EXPECT_NE(dynamic_cast<BattleTrigger*>(odd->Clone()), nullptr);
    // Balances the retain above. The pointers to the node, points and triggers belong to this
    // graph, so none of them may be used from here on.
    scene->release();

    // A fresh graph on every call.
    ScenesInfo* again = centre_->getSceneInfo(3);
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again->getTrigger(301001), nullptr);
}

TEST_F(GameConfigSceneTablesTest, IncompleteScenesGiveNull) {
    ASSERT_TRUE(db_.ok());
    db_.exec(
        // 1: no Scenes row.
        "INSERT INTO ScenesNode VALUES ('1', 'n', '0', 'bg', '1', '1', '0');" + pointRow(101, 1, "{1,1}") +
        triggerRow(101001, 101, 2, "t") +
        // 2: no node row.
        "INSERT INTO Scenes VALUES ('2', 'f', '1', '2');" + pointRow(201, 2, "{1,1}") +
        triggerRow(201001, 201, 2, "t") +
        // 3: no path point.
        sceneRows(3) +
        // 4: one of two points without a trigger.
        sceneRows(4) + pointRow(401, 4, "{1,1}") + triggerRow(401001, 401, 2, "t") +
        pointRow(402, 4, "{2,2}"));
    // Scene 6 has no rows at all. Scene 4 shows that a single point without a trigger is enough to
    // reject the whole scene.
    for (int id : {1, 2, 3, 4, 6}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(centre_->getSceneInfo(id), nullptr);
    }
}

TEST_F(GameConfigSceneTablesTest, PointsWithoutTwoElementsAreLeftOut) {
    ASSERT_TRUE(db_.ok());
    // None of these cells has two elements at its outer level. "{{1,2}}" holds two numbers, but
    // they sit in one nested group, so it counts as one element, and "120" has no braces at all.
    // Point 701 is the valid one and shows that signs are accepted.
    const std::vector<std::string> bad = {"{120}", "{}", "", "{{1,2}}", "120"};
    std::string rows = sceneRows(7) + pointRow(701, 7, "{-30,+45}") + triggerRow(701001, 701, 2, "kept");
    for (std::size_t i = 0; i < bad.size(); ++i) {
        const int point = 710 + static_cast<int>(i);
        // No trigger rows: were such a point kept, the scene would come out null.
        rows += pointRow(point, 7, bad[i]);
    }
    db_.exec(rows);

    // Has to exist before the scene is loaded, because the messages about rejected points are
    // written during that call.
    eng::LogCapture log;
    ScenesInfo* scene = centre_->getSceneInfo(7);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getScenesNodeInfo()->getPathPointsDictionary()->allIntKeys(),
              (std::vector<intptr_t>{701}));
    EXPECT_FLOAT_EQ(scene->getPathPoint(701)->m_pos.x, -30.0f);
    EXPECT_FLOAT_EQ(scene->getPathPoint(701)->m_pos.y, 45.0f);
    EXPECT_NE(scene->getTrigger(701001), nullptr);
    for (std::size_t i = 0; i < bad.size(); ++i) {
        SCOPED_TRACE(bad[i]);
        // Each rejected point must be named in the log by its id: "{}" is at index 1, so the
        // message has to mention path point 711.
        EXPECT_TRUE(log.contains("path point " + std::to_string(710 + i)));
    }
}

TEST_F(GameConfigSceneTablesTest, EachOfTwoElementsReadsAsAWholeNumber) {
    ASSERT_TRUE(db_.ok());
    struct Case {
        const char* cell;
        float x, y;
    };
    // Two elements are enough for a point to be kept, even if they are not clean numbers.
    // "{12x,b}" reads the leading digits of the first and nothing from the second, giving 12 and
    // 0. "{120,}" has an empty second element, which still counts and reads 0. "{ -7 ,3.9}"
    // ignores the spaces and drops the fraction, giving -7 and 3.
    const Case cases[] = {{"{a,b}", 0, 0}, {"{12x,b}", 12, 0}, {"{120,}", 120, 0}, {"{ -7 ,3.9}", -7, 3}};
    std::string rows = sceneRows(8);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const int point = 801 + static_cast<int>(i);
        // Every point needs a trigger, or the scene would be null and hide the parsing results.
        // Point 801 gets trigger 801001.
        rows += pointRow(point, 8, cases[i].cell) + triggerRow(point * 1000 + 1, point, 2, "t");
    }
    db_.exec(rows);

    ScenesInfo* scene = centre_->getSceneInfo(8);
    ASSERT_NE(scene, nullptr);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].cell);
        PathPoint* point = scene->getPathPoint(801 + static_cast<int>(i));
        ASSERT_NE(point, nullptr);
        EXPECT_FLOAT_EQ(point->m_pos.x, cases[i].x);
        EXPECT_FLOAT_EQ(point->m_pos.y, cases[i].y);
    }
}

TEST_F(GameConfigSceneTablesTest, DungeonsWithTheirListsInRowOrder) {
    ASSERT_TRUE(db_.ok());
    EXPECT_EQ(centre_->getFubenScenes(), nullptr);
    // Dungeon 4 is inserted before dungeon 2, so the list check further down can tell row order
    // from id order. The second row covers the empty list "{}", which must give an array with no
    // elements and not a null one.
    db_.exec(
        "INSERT INTO Fubens VALUES ('4', 'Crypt', '2', 'crypt', 'Dark halls', 'crypt_pve', '{10,11,12}', "
        "'{5,6}', '{7}', '{100,200}', '3', '2', '1', '6', '31', '50', '1', '600');"
        "INSERT INTO Fubens VALUES ('2', 'Tower', '1', 'tower', '', '', '', '{}', '{8}', '{0}', '0', '0', "
        "'0', '0', '0', '0', '0', '0');");
    FuBensInfo* crypt = centre_->getFuBensInfo(4);
    ASSERT_NE(crypt, nullptr);
    EXPECT_EQ(crypt->m_iID, 4);
    EXPECT_EQ(text(crypt->getName()), "Crypt");
    EXPECT_EQ(crypt->m_iType, 2);
    EXPECT_EQ(text(crypt->getPic()), "crypt");
    EXPECT_EQ(text(crypt->getDesc()), "Dark halls");
    EXPECT_EQ(text(crypt->getPVEPic()), "crypt_pve");
    EXPECT_EQ(texts(crypt->getDifficultyIDs()), (Texts{"10", "11", "12"}));
    EXPECT_EQ(texts(crypt->getPrizeViewIDs()), (Texts{"5", "6"}));
    EXPECT_EQ(texts(crypt->getOnlinePrizeViewIDs()), (Texts{"7"}));
    EXPECT_EQ(texts(crypt->getPrice()), (Texts{"100", "200"}));
    EXPECT_EQ(crypt->m_iTimesDay, 3);
    EXPECT_EQ(crypt->m_iPVEPos, 2);
    EXPECT_EQ(crypt->m_iHideByActivity, 1);
    EXPECT_EQ(crypt->m_iEnterNum, 6);
    EXPECT_EQ(crypt->m_iGoodsID, 31);
    EXPECT_EQ(crypt->m_iCostGold, 50);
    EXPECT_EQ(crypt->m_iIsCopyDeck, 1);
    EXPECT_EQ(crypt->m_iFreeTime, 600);

    // The lists are kept with the record.
    crypt->retain();
    // The arrays must be owned by the record itself; otherwise reading the price after this drain
    // would use a freed array.
    eng::AutoreleasePool::getInstance()->drain();
    EXPECT_EQ(texts(crypt->getPrice()), (Texts{"100", "200"}));
    crypt->release();

    eng::Array* all = centre_->getFubenScenes();
    ASSERT_NE(all, nullptr);
    ASSERT_EQ(all->count(), 2u);
    EXPECT_EQ(static_cast<FuBensInfo*>(all->objectAtIndex(0))->m_iID, 4);
    auto* tower = static_cast<FuBensInfo*>(all->objectAtIndex(1));
    EXPECT_EQ(tower->m_iID, 2);
    EXPECT_EQ(tower->getDifficultyIDs()->count(), 0u);
    EXPECT_EQ(texts(tower->getOnlinePrizeViewIDs()), (Texts{"8"}));
    EXPECT_EQ(centre_->getFuBensInfo(3), nullptr);
}

TEST_F(GameConfigSceneTablesTest, PrizePreviewsAreOneBelowTheIdAsked) {
    ASSERT_TRUE(db_.ok());
    db_.exec(
        "INSERT INTO FubenPrizePreview VALUES ('4', '1', '0', '500');"
        "INSERT INTO FubenPrizePreview VALUES ('5', '2', '0', '9');"
        "INSERT INTO FubenPrizePreview VALUES ('4', '3', '1007', '2');"
        "INSERT INTO FubenPrizePreview VALUES ('0', '4', '31', '1');"
        "INSERT INTO FubenPrizePreview VALUES ('2147483647', '4', '32', '1');");
    struct Case {
        int asked;
        std::vector<std::vector<int>> rows;  // type, prize id, count, preview id
    };
    // An id asked for reads the rows stored one below it: 5 finds the two rows of preview 4 in
    // insertion order, and 4 finds nothing as there is no preview 3. If INT_MIN - 1 wrapped round
    // to 2147483647 it would hit the row planted there, so null proves it does not. INT_MAX looks
    // for 2147483646, which has no rows.
    const Case cases[] = {
        {5, {{1, 0, 500, 4}, {3, 1007, 2, 4}}},
        {6, {{2, 0, 9, 5}}},
        {1, {{4, 31, 1, 0}}},
        {4, {}},
        // The lowest int asks for one below it, not for the top of the range.
        {INT_MIN, {}},
        {INT_MAX, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        eng::Array* previews = centre_->GetInfoByPreviewID(c.asked);
        // No match is reported as null, not as an empty array, so this case must leave the loop
        // before the count is read.
        if (c.rows.empty()) {
            EXPECT_EQ(previews, nullptr);
            continue;
        }
        ASSERT_NE(previews, nullptr);
        ASSERT_EQ(previews->count(), c.rows.size());
        for (std::size_t i = 0; i < c.rows.size(); ++i) {
            auto* preview = static_cast<FuBenPrizePreviewInfo*>(previews->objectAtIndex(i));
            EXPECT_EQ(
                (std::vector<int>{preview->m_iType, preview->m_iPrizeID, preview->m_iNum, preview->m_iID}),
                c.rows[i]);
        }
    }
}

// Does not use the fixture, because kEmptyTables would delete the scene and dungeon rows this test
// looks for.
TEST(GameConfigShippedSceneTest, SampleSceneAndDungeonAreComplete) {
    gameconfig::DataCentre shipped{"", false};
    ASSERT_TRUE(shipped.db().ok());
    HIConfigDataCenter* centre = shipped.centre();
    ScenesInfo* scene = centre->getSceneInfo(1);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getScenesNodeInfo()->getPathPointsDictionary()->count(), 2u);
    EXPECT_NE(dynamic_cast<NextMapTrigger*>(scene->getTrigger(102001)), nullptr);
    ASSERT_NE(centre->getFuBensInfo(1), nullptr);
    EXPECT_NE(centre->getFubenScenes(), nullptr);
    // Each sample tower run names previews that exist.
    for (int floor : {1, 11}) {
        SCOPED_TRACE(floor);
        TownInfo* run = centre->getTowInfoOfLevel(floor);
        ASSERT_NE(run, nullptr);
        // The id goes in exactly as the tower run stores it, so the one-below rule applies here
        // too: the matching preview rows must be stored under m_preViewID - 1.
        EXPECT_NE(centre->GetInfoByPreviewID(run->m_preViewID), nullptr);
    }
}

}  // namespace
