/*
 * Checks the goals of tasks from configuration row to tap. A row with a kind and a parameter
 * string goes through the configuration centre to get its target object, createCom turns that and
 * the group's values into one or more link labels, and a tap on an open link sends the
 * notifications that lead the player to the right screen. Hero values decide whether a stage or
 * building is within reach, and so which line or jump appears. The hero and the two dungeon entry
 * fields of HallBattleTarget outlive a single target, so the tests reset them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/CommonUI/Text/CCLinkLabel.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/Tasks/TaskTargetInfo.h"
#include "Game/Model/Character/AbstractTaskTarget.h"
#include "Game/Model/Character/GroupDataProxy.h"
#include "Game/Model/Character/HallBattleTarget.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "game/CommonUI/ScreenFixture.h"
#include "game/Model/Character/TaskWorld.h"
#include "support/HeroReset.h"
#include "support/LabelQuery.h"
#include "support/NodeQuery.h"

namespace tasktest {
namespace {

using testsupport::NodeQuery;

// Stands in as the receiver of a label's callback and counts the calls, so a test can prove that
// none came. It derives from Ref because create() hands it to the autorelease pool.
struct Receiver : eng::Ref {
    static Receiver* create() { return eng::autoreleased(new Receiver()); }
    void hit(void* data) {
        (void)data;
        ++calls;
    }
    int calls = 0;
};

class GameTaskTargets : public commonui::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        world_ = std::make_unique<TaskWorld>(false);
        // These fields are static and would carry a dungeon from one test into the next. They are
        // cleared here and again in TearDown, so this fixture neither inherits nor leaves a value.
        HallBattleTarget::m_iEntryFuBenID = 0;
        HallBattleTarget::m_iEntryMode = 0;
    }
    void TearDown() override {
        HallBattleTarget::m_iEntryFuBenID = 0;
        HallBattleTarget::m_iEntryMode = 0;
        world_.reset();
        ScreenFixture::TearDown();
    }

    // Builds the configuration row in memory instead of the database and passes it to
    // CreateTarget, so the choice of class by kind is exercised along with the target itself. An
    // unknown kind such as 77 still has to give an object, as the table below expects.
    static AbstractTaskTarget* target(int kind, const std::string& params, const std::string& des) {
        SqlRow row;
        row["TaskTarget_classType"].strValue = std::to_string(kind);
        row["TaskTarget_des"].strValue = des;
        row["TaskTarget_paramDics"].strValue = params;
        return ConfigDataCenter::current()->CreateTarget(TaskTargetInfo::initWithDictionary(row));
    }
    // Makes group 11 with the given values, stored as decimal strings under integer keys, the form
    // UpdateParams receives here. For {6, 1} the dictionary holds "1" under key 6, next to the
    // group id under key 1. Keys left out stay absent, which lets a test show what a target does
    // without them.
    static GroupDataProxy* group(const std::vector<std::pair<int, int>>& values) {
        GroupDataProxy* group = GroupDataProxy::create(11, 1);
        eng::Dictionary* params = eng::Dictionary::create();
        params->setObject(eng::String::create("11"), 1);
        for (const auto& value : values) params->setObject(eng::String::createWithFormat("%d", value.second), value.first);
        group->UpdateParams(params);
        return group;
    }
    // "plain", "finish" or "link", then the text.
    static std::string describe(CCLinkLabel* line) {
        const std::string text = line->getLabel()->getString();
        // Plain lines also count as finished, so this flag only separates links from the rest.
        // Finished and plain lines are told apart by the child count: a finished one has something
        // beside its text label.
        if (!line->isFinished()) return "link " + text;
        return (line->getChildrenCount() > 1 ? "finish " : "plain ") + text;
    }
    // createCom may return the label itself or a node that contains several. The direct cast comes
    // first, so a single line is returned as a list of one and the callers need only one path.
    static std::vector<CCLinkLabel*> linesOf(eng::Node* node) {
        if (auto* line = dynamic_cast<CCLinkLabel*>(node)) return {line};
        return NodeQuery::findAllOf<CCLinkLabel>(node);
    }
    // Taps the line's text; the notifications it sent.
    Lines tapText(CCLinkLabel* line) {
        // Throws away whatever was recorded earlier, so the returned lines come from this tap
        // alone.
        world_->take();
        // Aims at the middle of the text, not of the whole line, because a link reacts only on its
        // text. The label must already be in the scene and in its final position, since the point
        // is computed in world coordinates.
        touch.tap(NodeQuery::worldBoundingBox(line->getLabel()).origin +
                  eng::Point(line->getLabel()->getContentSize().width / 2, line->getLabel()->getContentSize().height / 2));
        return world_->take();
    }

    std::unique_ptr<TaskWorld> world_;
};

TEST_F(GameTaskTargets, EveryKindShowsItsLineAndJumpsWhereTheGoalIsReached) {
    const Lines hall = {"RemoveHTaskLayer_E|", "ShowHGameHallLayer_E|"};
    // Each jump first closes the task layer and shows the hall; the last notification names the
    // final screen. An empty text means that the hall is the destination, so just the two common
    // lines are expected.
    auto jump = [&hall](const std::string& last) {
        Lines lines = hall;
        if (!last.empty()) lines.push_back(last);
        return lines;
    };
    struct Case {
        const char* what;
        int kind;
        std::string params;
        // The progress key depends on the kind: for example 7 for counted stages, 16 for hall
        // battles and 17, 31 or 32 for the three fusing kinds. The "fuse, key 31" row sets 17 to 5
        // as well and still expects 1/2, which proves that kind 19 ignores key 17.
        std::vector<std::pair<int, int>> values;  // group values; 6 is the status
        // Hero fields set on top of a reset hero. Field 59 is the stage progress: with 101000 the
        // stage 101001 is in reach, with 0 it is not. Fields 94, 95 and 97 are the levels of
        // smithy, fusion room and port, where 0 turns the line plain.
        std::vector<std::pair<int, int>> hero;
        std::string line;
        // Plain and finished rows leave this empty and are tapped all the same, so the table also
        // proves that they send nothing.
        Lines jumps;  // for link lines
    };
    // Reading one row: "stage count in reach" needs 3 wins, and key 7 holds 1, so the line ends in
    // (1/3) and stays a link; with 3 under key 7 the line is finished and the count disappears.
    // "taxes of 0 need 1" shows the lower bound, as num=0 is counted as 1 instead of being done at
    // once.
    const Case cases[] = {
        {"level", 1, "{level=2;;}", {{6, 1}}, {}, "plain G", {}},
        {"text 13", 13, "{;}", {}, {}, "plain G", {}},
        {"text 17", 17, "{;}", {}, {}, "plain G", {}},
        {"unknown kind", 77, "{;}", {}, {}, "plain G", {}},
        {"stage out of reach: its scene", 2, "{triggerid=101001;;}", {}, {{59, 0}}, "link G", jump("REQ_OPEN_SCENE|:1")},
        {"stage in reach: the chapter map", 2, "{triggerid=101001;;}", {}, {{59, 101000}}, "link G",
         jump("OpenSectionTrigger_E|:101001")},
        {"stage done", 2, "{triggerid=101001;;}", {{6, 1}}, {}, "finish G", {}},
        {"stage count out of reach", 3, "{triggerid=101001;num=3;;}", {{7, 1}}, {{59, 0}}, "link G  (1/3)",
         jump("ShowHWorldMapLayer_E|")},
        {"stage count in reach", 3, "{triggerid=101001;num=3;;}", {{7, 1}}, {{59, 101000}}, "link G  (1/3)",
         jump("OpenSectionTrigger_E|:101001")},
        {"stage count reached", 3, "{triggerid=101001;num=3;;}", {{7, 3}}, {}, "finish G", {}},
        {"hall battles", 5, "{num=2;;}", {{16, 1}}, {}, "link G  (1/2)", jump("REQ_ENTER_ZONE|:1")},
        {"hall battles won", 5, "{num=2;;}", {{16, 2}}, {}, "finish G", {}},
        {"dungeon battles", 8, "{num=2;fubenid=7;mode=2;;}", {{18, 0}}, {}, "link G  (0/2)", jump("REQ_ENTER_ZONE|:2")},
        {"strengthen without smithy", 6, "{;}", {}, {{94, 0}}, "plain G", {}},
        {"strengthen", 18, "{;}", {}, {{94, 1}}, "link G", jump("ShowHSmithStoreLayer_E|")},
        {"strengthened", 6, "{;}", {{6, 1}}, {}, "finish G", {}},
        {"fuse without fusion room", 7, "{num=2;;}", {{17, 0}}, {{95, 0}}, "plain G", {}},
        {"fuse", 7, "{num=2;;}", {{17, 0}}, {{95, 1}}, "link G  (0/2)", jump("FUSIONROOM_CS_EVENT|")},
        {"fuse, key 31", 19, "{num=2;;}", {{31, 1}, {17, 5}}, {{95, 1}}, "link G  (1/2)", jump("FUSIONROOM_CS_EVENT|")},
        {"fuse, key 32", 20, "{num=2;;}", {{32, 2}}, {{95, 1}}, "finish G", {}},
        {"packs, one needed", 9, "{;}", {{19, 0}}, {}, "link G", jump("ShowHShopLayer_E|")},
        {"packs opened", 9, "{;}", {{19, 1}}, {}, "finish G", {}},
        {"taxes", 10, "{num=2;;}", {{20, 0}}, {}, "link G  (0/2)", jump("ShowHCastle_E|")},
        {"taxes of 0 need 1", 23, "{num=0;;}", {{34, 0}}, {}, "link G  (0/1)", jump("ShowHCastle_E|")},
        {"taxes collected", 23, "{num=0;;}", {{34, 1}}, {}, "finish G", {}},
        {"smithy level short", 11, "{type=2;level=3;;}", {}, {{94, 2}}, "link G", jump("ShowHCastle_E|")},
        {"smithy level reached", 11, "{type=2;level=3;;}", {}, {{94, 3}}, "finish G", {}},
        {"port level reached", 11, "{type=5;level=1;;}", {}, {{97, 1}}, "finish G", {}},
        {"building of no type", 11, "{type=9;level=1;;}", {}, {{97, 5}}, "link G", jump("ShowHCastle_E|")},
        {"expeditions without port", 12, "{num=2;;}", {{22, 0}}, {{97, 0}}, "plain G", {}},
        {"expeditions", 12, "{num=2;;}", {{22, 1}}, {{97, 1}}, "link G  (1/2)", jump("ShowHPortLayer_E|")},
        {"score mode 2", 14, "{mode=2;score=100;;}", {}, {{47, 30}, {46, 10}}, "link G  (30/100)",
         jump("REQ_ENTER_ZONE|:1")},
        {"score mode 1", 14, "{mode=1;score=100;;}", {}, {{47, 30}, {46, 10}}, "link G  (10/100)",
         jump("REQ_ENTER_ZONE|:1")},
        {"score reached", 14, "{mode=1;score=100;;}", {{6, 1}}, {}, "finish G", {}},
        {"daily: the click only logs", 15, "{;}", {{23, 1}, {24, 3}}, {}, "link G  (1/3)", {}},
        {"daily done", 15, "{;}", {{6, 1}}, {}, "finish G", {}},
        {"friend", 16, "{;}", {}, {}, "link G", jump("FRIEND_CS_EVENT|")},
        {"guild: back to the hall", 21, "{;}", {}, {}, "link G", jump("")},
        {"energy", 22, "{;}", {}, {}, "link G", jump("ShowHEnergyLayer_E|")},
        {"energy bought", 22, "{;}", {{6, 1}}, {}, "finish G", {}},
        {"hand in, a missing goods record shows its id", 24, "{goodid1=4001;goodid1num=2;goodid2=9999;goodid2num=1;;}",
         {{35, 1}, {36, 0}}, {}, "plain GSample sword:(1/2)  9999:(0/1)", {}},
        {"hand in without the first goods", 24, "{goodid2=4002;goodid2num=3;;}", {{36, 2}, {6, 1}}, {},
         "finish GHand in:   Sample potion:(2/3)", {}},
        {"download", 100, "{;}", {{1000, 0}}, {}, "link G", jump("HGameHallLoadResource|")},
        {"downloaded", 100, "{;}", {{1000, 1}}, {}, "finish G", {}},
    };
    for (const Case& c : cases) {
        // The hero is shared by all rows and setHero writes only the fields listed, so without the
        // reset a smithy level from one row would still apply in the next.
        testsupport::resetHero();
        setHero(c.hero);
        AbstractTaskTarget* goal = target(c.kind, c.params, "G");
        ASSERT_NE(nullptr, goal) << c.what;
        eng::Node* node = goal->createCom(group(c.values));
        std::vector<CCLinkLabel*> lines = linesOf(node);
        ASSERT_EQ(1u, lines.size()) << c.what;
        EXPECT_EQ(c.line, describe(lines[0])) << c.what;
        // The line has to be in the scene, at a place on the screen, before the tap can reach it.
        root()->addChild(node);
        node->setPosition(100, 300);
        EXPECT_EQ(c.jumps, tapText(lines[0])) << c.what;
        // Taken out before the next row, which puts its line at the same position; a leftover link
        // there could take the tap.
        node->removeFromParentAndCleanup(true);
    }
}

TEST_F(GameTaskTargets, HandInLinesUseTheirSizesAndStageGatesFollowTheScene) {
    // One target serves both groups: whether the line is finished comes from the group passed to
    // createCom, not from the target. The finished line uses the smaller size, 16 against 20.
    AbstractTaskTarget* goods = target(24, "{goodid1=4001;goodid1num=2;;}", "G");
    auto* finished = static_cast<CCLinkLabel*>(goods->createCom(group({{6, 1}})));
    auto* open = static_cast<CCLinkLabel*>(goods->createCom(group({})));
    EXPECT_EQ(16.0f, finished->getLabel()->getFontSize());
    EXPECT_EQ(20.0f, open->getLabel()->getFontSize());

    // Scene 1 admits shown levels 1 to 99; scene 9 does not exist.
    EXPECT_TRUE(target(2, "{triggerid=101001;;}", "G")->isTaskCanDo());
    EXPECT_FALSE(target(2, "{triggerid=901001;;}", "G")->isTaskCanDo());
    EXPECT_TRUE(target(1, "{level=5;;}", "G")->isTaskCanDo());
    // A stored 99 is already refused although shown levels up to 99 are admitted, so the level
    // shown is higher than the number in field 33.
    setHero({{33, 99}});
    EXPECT_FALSE(target(3, "{triggerid=101001;num=1;;}", "G")->isTaskCanDo());
    // A stage list has no single stage of its own to report, so it answers -1.
    EXPECT_EQ(-1, target(4, "{;}", "G")->getTriggerID());
}

TEST_F(GameTaskTargets, StageListsShowOneLineEachWithItsOwnJump) {
    setHero({{59, 101000}});
    AbstractTaskTarget* list = target(4, "{;}", "ignored");
    EXPECT_EQ(nullptr, list->getDes());
    // Stage 1 open and not done, stage 2 empty, stage 3 done, stage 4 missing from the data.
    eng::Node* node = list->createCom(group({{8, 101001}, {9, 0}, {12, 102001}, {13, 1}, {14, 555001}}));
    // The values come in pairs from key 8 on, a stage id and then its status: 8 and 9, 10 and 11,
    // 12 and 13, 14 and 15. The second pair is absent and stage 555001 is unknown, so four slots
    // give two lines, without gaps for the skipped ones.
    std::vector<CCLinkLabel*> lines = linesOf(node);
    ASSERT_EQ(2u, lines.size());
    EXPECT_EQ("link Win at Sample chapterSample battle", describe(lines[0]));
    EXPECT_EQ("finish Win at Sample chapterSample passage", describe(lines[1]));
    // The box holds both lines: the first at the top, the second under it.
    EXPECT_FLOAT_EQ(node->getContentSize().height, lines[0]->getPositionY() + lines[0]->getContentSize().height);
    EXPECT_GE(lines[1]->getPositionY(), 0.0f);
    root()->addChild(node);
    EXPECT_EQ((Lines{"RemoveHTaskLayer_E|", "ShowHGameHallLayer_E|", "OpenSectionTrigger_E|:101001"}), tapText(lines[0]));
    node->removeFromParentAndCleanup(true);

    // Out of reach: the world map.
    setHero({{59, 0}});
    // Fills the second slot only. Key 11 is absent, and a missing status counts as not done, so
    // the line is a link.
    node = list->createCom(group({{10, 102001}}));
    lines = linesOf(node);
    ASSERT_EQ(1u, lines.size());
    root()->addChild(node);
    EXPECT_EQ((Lines{"RemoveHTaskLayer_E|", "ShowHGameHallLayer_E|", "ShowHWorldMapLayer_E|"}), tapText(lines[0]));
    node->removeFromParentAndCleanup(true);
}

TEST_F(GameTaskTargets, DungeonLinksRememberTheDungeonOnlyForEntryModesOneTwoFour) {
    struct Case {
        std::string params;
        int dungeon;
        int mode;
    };
    // Dungeon and mode are kept together or not at all: dungeon 0 discards the otherwise valid
    // mode 1, and mode 3 discards the valid dungeon 7.
    const Case cases[] = {{"{num=1;fubenid=7;mode=4;;}", 7, 4},
                          {"{num=1;fubenid=0;mode=1;;}", 0, 0},
                          {"{num=1;fubenid=7;mode=3;;}", 0, 0}};
    for (const Case& c : cases) {
        // Without this the 7 and 4 kept by the first case would still be there when the next two
        // expect zeros.
        HallBattleTarget::m_iEntryFuBenID = 0;
        HallBattleTarget::m_iEntryMode = 0;
        auto* line = static_cast<CCLinkLabel*>(target(8, c.params, "G")->createCom(group({})));
        root()->addChild(line);
        tapText(line);
        EXPECT_EQ(c.dungeon, HallBattleTarget::m_iEntryFuBenID) << c.params;
        EXPECT_EQ(c.mode, HallBattleTarget::m_iEntryMode) << c.params;
        line->removeFromParentAndCleanup(true);
    }
}

TEST_F(GameTaskTargets, LinkLabelsFireOnlyForATouchThatBeganAndEndedOnTheirText) {
    AbstractTaskTarget* shop = target(9, "{;}", "A fairly long goal");
    auto* line = static_cast<CCLinkLabel*>(shop->createCom(group({})));
    root()->addChild(line);
    line->setPosition(100, 300);
    // Measured before the first touch, because a pressed label grows to 1.04 and its world box
    // with it. Both points stay valid for the rest of the checks, since the line is not moved.
    const eng::Rect box = NodeQuery::worldBoundingBox(line->getLabel());
    const eng::Point on = box.origin + eng::Point(5, 5);
    const eng::Point off = box.origin + eng::Point(box.size.width + 40, 5);
    world_->take();
    // Two half taps follow: pressed on the text and released 40 units beyond its right edge, then
    // the other way round. The single take() after them covers both, so neither may have sent
    // anything.
    touch.begin(0, on);
    EXPECT_TRUE(line->isPressed());
    EXPECT_FLOAT_EQ(1.04f, line->getLabel()->getScale());
    touch.end(0, off);
    EXPECT_FALSE(line->isPressed());
    EXPECT_FLOAT_EQ(1.0f, line->getLabel()->getScale());
    touch.begin(0, off);
    touch.end(0, on);
    EXPECT_EQ(Lines{}, world_->take());
    // Hidden: no touch.
    line->setVisible(false);
    touch.tap(on);
    EXPECT_EQ(Lines{}, world_->take());
    line->removeFromParentAndCleanup(true);

    // A plain or finished line never fires, even with a receiver set.
    Receiver* receiver = Receiver::create();
    for (CCLinkLabel* quiet : {CCLinkLabel::createLabel("Plain"), CCLinkLabel::createFinishLabel("Done")}) {
        // The label gets a real callback, so silence cannot be put down to a missing one. The cast
        // fits the member function to the handler type of the label, which is valid as long as the
        // receiver passed with it is a Receiver.
        quiet->setBlock(receiver, static_cast<CCLinkLabel::Handler>(&Receiver::hit), nullptr);
        root()->addChild(quiet);
        quiet->setPosition(100, 300);
        EXPECT_EQ(Lines{}, tapText(quiet));
        EXPECT_FALSE(quiet->isPressed());
        quiet->removeFromParentAndCleanup(true);
    }
    // hit() sends no notification, so the empty lines above would not reveal a call; this counter
    // does, for both labels together.
    EXPECT_EQ(0, receiver->calls);
}

}  // namespace
}  // namespace tasktest
