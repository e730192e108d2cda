/*
 * Drives creature and effect items frame by frame on a small test board and checks when their
 * moves, attacks, hits and deaths end. A fixture builds the data tables, particle pictures, board
 * layer, item manager and a notification recorder, and the tests then talk to items almost wholly
 * through onCommand. An attack and its hits are separate commands joined by a check ID: the hit's
 * number is held until the attack, or the effect it launched, lands and MESSAGE_SKILL_HIT goes
 * out. Most checks therefore compare the recorder's counts and the children of the board before
 * and after a number of stepped frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Game/CommonUI/Base/HBaseLayer.h"
#include "Game/Config/Battle/AnimateItemInfo.h"
#include "Game/Config/Battle/AnimateStatusInfo.h"
#include "Game/Config/Core/HString.h"
#include "Game/Model/Battle/SkillObject.h"
#include "Game/View/Battle/BoardGrid.h"
#include "Game/View/Battle/CreatureFSM.h"
#include "Game/View/Battle/CreatureItem.h"
#include "Game/View/Battle/ItemManger.h"
#include "Game/View/Battle/MagicItem.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ScopedRetain.h"
#include "engine/base/String.h"
#include "engine/graphics/Sprite.h"
#include "facade/Facade.h"
#include "facade/Mediator.h"
#include "facade/Notification.h"
#include "Game/Model/Objects/Monster.h"
#include "game/CommonUI/ScreenFixture.h"
#include "game/Config/DataCentreFixture.h"
#include "support/FrameStepper.h"
#include "support/NotificationRecorder.h"
#include "support/ScreenPicture.h"
#include "support/SolidPicture.h"
#include "support/TestGameApp.h"

namespace {

// Effect records: name, kind, effect name, animation, sound, offset, speed, life (ms), params.
const char* const kEffectRows =
    "INSERT INTO MagicItemInfo VALUES ('arrow', '1', 'fly', 'f1', '0', '{10,5}', '0', '0', '0');"
    "INSERT INTO MagicItemInfo VALUES ('arrow', '1', 'behit', 'h1', '0', '{0,0}', '0', '500', '');"
    "INSERT INTO MagicItemInfo VALUES ('lob', '1', 'fly', 'f1', '0', '{0,0}', '0', '0', '1');"
    "INSERT INTO MagicItemInfo VALUES ('slash', '3', 'hold', 's1', '0', '{10,5}', '0', '400', '');"
    "INSERT INTO MagicItemInfo VALUES ('slash', '3', 'behit', 'b1', '0', '{0,0}', '0', '3000', '1');"
    "INSERT INTO MagicItemInfo VALUES ('quake', '2', 'explosion', 'q1', '0', '{0,10}', '0', '500', '');"
    "INSERT INTO MagicItemInfo VALUES ('quakeless', '2', 'fly', 'f1', '0', '{0,0}', '0', '500', '');"
    "INSERT INTO MagicItemInfo VALUES ('poison', '4', 'bind', 'p1', '0', '{0,0}', '0', '1000', '1');"
    "INSERT INTO MagicItemInfo VALUES ('stone', '4', 'bind', 'p1', '0', '{0,0}', '0', '600000', '4');"
    "INSERT INTO MagicItemInfo VALUES ('rock', '4', 'bind', 'r1', '0', '{0,10}', '0', '700000', '');"
    // A figure record whose "atk" status launches from (30, 20) of its 60 x 80 frame.
    "INSERT INTO AnimateItemInfo VALUES ('ogre', '1', '60', '80', '1.0', '{0,40}', '{0,90}', '{0,100}', 'ogre', "
    "'1', '{0,0}', '{30,40}', 'stand', '0', 'ogre_stand', '1', '8', '');"
    "INSERT INTO AnimateItemInfo VALUES ('ogre', '1', '60', '80', '1.0', '{0,40}', '{0,90}', '{0,100}', 'ogre', "
    "'1', '{0,0}', '{30,40}', 'atk', '0', 'ogre_atk', '0', '8', '3,7,30,20');";

// Maps the animation names used in the effect records to picture names. The keys have to match
// both the animation column of the rows above and the PNG names SetUp writes, so a new animation
// needs an entry in all three places.
const char* const kParticles = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
    <key>f1</key><dict><key>fileName</key><string>f1</string></dict>
    <key>h1</key><dict><key>fileName</key><string>h1</string></dict>
    <key>s1</key><dict><key>fileName</key><string>s1</string></dict>
    <key>b1</key><dict><key>fileName</key><string>b1</string></dict>
    <key>q1</key><dict><key>fileName</key><string>q1</string></dict>
    <key>p1</key><dict><key>fileName</key><string>p1</string></dict>
    <key>r1</key><dict><key>fileName</key><string>r1</string></dict>
</dict>
</plist>
)";

// The board's 80 x 100 cells with the top left corner of cell (0, 0) at (20, 440).
class TestGrid : public IBoardGrid {
public:
    // Rows count upward on the screen while y is subtracted from the top edge, so row 0 has the
    // largest y. Cell (3, 0) gives x = 20 + 240 + 40 = 300 and y = 440 - 0 - 50 = 390.
    eng::Point cellCentre(const eng::Point& cell) const override {
        return eng::Point(20 + 80 * cell.x + 40, 440 - 100 * cell.y - 50);
    }
    // Inverse of cellCentre for points on the board: (300, 390) gives cx = 3.5 and cy = 0.5, which
    // truncate to cell (3, 0). Points outside give (-1, -1).
    eng::Point cellAt(const eng::Point& point) const override {
        const float cx = (point.x - 20) / 80;
        const float cy = (440 - point.y) / 100;
        // The range is tested before the cast because truncation goes toward zero: a point just
        // left of the board with cx = -0.5 would otherwise become column 0. The upper bounds are
        // exclusive, so columns run 0 to 11 and rows 0 to 2.
        if (cx < 0 || cx >= 12 || cy < 0 || cy >= 3) return eng::Point(-1, -1);
        return eng::Point(static_cast<float>(static_cast<int>(cx)), static_cast<float>(static_cast<int>(cy)));
    }
};

// Holds the board world shared by the tests. Commands as used here: 0 gives an item its look, 1
// sets an attribute (sub-kind 1 the cell, 3 the facing, 6 the HP, 11 the layer), 3 moves, 4
// attacks, 6 delivers a hit, 10 kills, 11 adds a status and returns its ID, and 12 removes a
// status by that ID. For 3 and 4 the second argument selects the kind of move or attack, and kind
// 1 attacks play no motion.
class GameCreatureItemTest : public commonui::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // The rows go in as SQL here, while the plist and the pictures are written into the same
        // data folder afterwards. All of them are in place before Create runs on the centre.
        centre_ = std::make_unique<gameconfig::DataCentre>(kEffectRows, false);
        ASSERT_TRUE(centre_->folder().write("Particle.plist", kParticles));
        // One solid picture per animation, each with its own colour and, but for none, a distinct
        // size, so effects can be told apart in the saved screen pictures.
        const struct {
            const char* name;
            int w, h, r, g, b;
        } pictures[] = {{"f1", 24, 8, 255, 220, 60},  {"h1", 30, 30, 255, 80, 40}, {"s1", 40, 40, 200, 200, 255},
                        {"b1", 20, 20, 255, 60, 200}, {"q1", 50, 30, 255, 140, 0}, {"p1", 16, 16, 60, 220, 60},
                        {"r1", 60, 40, 130, 110, 90}};
        for (const auto& p : pictures)
            testsupport::writeSolidPng(centre_->folder().path() + "/" + p.name + ".png", p.w, p.h, p.r, p.g, p.b);
        centre_->centre()->Create();
        app_ = std::make_unique<testsupport::TestGameApp>();
        board_ = HBaseLayer::create();
        // The root node keeps the board in the scene and board_ is a plain pointer to it. The app
        // gets the same layer, which is how items find where to put their figures; tests that
        // clear the app's map layer get items without figures or particles.
        root()->addChild(board_);
        app_->setMapLayer(board_);
        // Created with new, so the fixture holds this reference and gives it back with release in
        // TearDown.
        manager_ = new ItemManger();
        manager_->create();
        app_->setItemMgr(manager_);
        // The grid is a member of the fixture and is registered by address, so TearDown has to
        // unregister it before the fixture goes.
        IBoardGrid::setCurrent(&grid_);
        // Made last and dropped first, so it records just what happens between set-up and
        // tear-down. Its entries keep the body pointer of each notification for the tests to
        // compare.
        ends_ = std::make_unique<testsupport::NotificationRecorder>(
            std::vector<std::string>{"MESSAGE_MOVE_END", "MESSAGE_SKILL_HIT"}, "CreatureItemEnds");
    }
    void TearDown() override {
        ends_.reset();
        IBoardGrid::setCurrent(nullptr);
        // The manager goes while the board and the app still exist, since its items may still have
        // figures and particles on that layer. The data centre is dropped after the app.
        manager_->release();
        app_->setItemMgr(nullptr);
        app_->setMapLayer(nullptr);
        root()->removeAllChildren();
        app_.reset();
        centre_.reset();
        ScreenFixture::TearDown();
    }
    // A monster figure on the board at the cell, with an attack record (attack frame, last frame).
    CreatureItem* monster(int x, int y, bool canAttack = true) {
        // Plain pointer: the manager keeps the item. A test that lets the item die or destroys it
        // and still wants to read it has to retain it first.
        auto* item = static_cast<CreatureItem*>(manager_->createItem(1, 0));
        item->onCommand(0, 1, eng::String::create("fig"));
        EXPECT_NE(nullptr, item->getCreatureSprite());
        // "fig" has no row among the figure records, so the record is built by hand and given to
        // the sprite and then to the item. Without it the item has no "atk" status, and its
        // attacks land at once with no motion.
        if (canAttack) {
            item->getCreatureSprite()->setAnimateItemInfo(record());
            item->setAnimateItemInfo(item->getCreatureSprite()->getAnimateItemInfo());
        }
        // A cell travels as two 16-bit values, while a move target travels as an eng::Point. Both
        // pass through the same pointer argument, so the compiler does not catch a mix-up; the
        // array type here matters.
        std::uint16_t cell[2] = {static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y)};
        item->onCommand(1, 1, cell);
        return item;
    }
    // Builds a new record on each call, so a test can alter the statuses of one monster without
    // touching another. Only "atk" gets attack parameters: frame 3 is the attack frame and frame 7
    // the last one.
    static AnimateItemInfo* record() {
        AnimateItemInfo* info = AnimateItemInfo::create();
        info->setName(eng::String::create("fig"));
        for (const char* name : {"atk", "stand", "walk"}) {
            AnimateStatusInfo* status = AnimateStatusInfo::create();
            status->setName(eng::String::create(name));
            status->setFile(eng::String::create(std::string("fig_") + name));
            if (std::string(name) == "atk")
                status->setAttackParamArray(HString::componentsSeparatedByRangeStr("3,7", ",", 0));
            info->getStatusDict()->setObject(status, name);
        }
        return info;
    }
    // Serves both sides of an attack. For command 4, `other` is the target and `effect` names the
    // effect record; for command 6, `other` is the attacker and `hp` and `type` describe the
    // number to show. The same checkID on both is what ties the hit to its attack.
    static SkillObject* skill(IMapItem* other, int checkID, int hp = 0, int type = 0, const char* effect = "") {
        SkillObject* s = SkillObject::create();
        s->setstrName(eng::String::create(effect));
        s->setMapItem(other);
        s->setCheckID(checkID);
        s->setHP(hp);
        s->setType(type);
        // Start and end are both the other item's cell, an area of one cell. A test of an area
        // effect overwrites them afterwards. With no other item they keep the values that create
        // gave them.
        if (other) {
            s->setStartPos(other->getTilePos());
            s->setEndPos(other->getTilePos());
        }
        return s;
    }
    // Frames until the count of the notification reaches `want`; the frames it took, or -1.
    int framesUntil(const std::string& name, std::size_t want, int bound = 600) {
        for (int i = 0; i <= bound; ++i) {
            if (ends_->count(name) >= want) return i;
            testsupport::FrameStepper().frames(1);
        }
        return -1;
    }
    // No request yet counts as standing.
    const char* state(CreatureItem* item) const {
        const char* name = item->getFSM()->getCurStateName();
        return name ? name : "stand";
    }
    // Counts by exclusion: a child of the board that is neither a figure nor a particle is taken
    // for a number. Another kind of node added to the board would upset these counts, so tests
    // compare against a value taken just before.
    std::size_t numbersOnBoard() const {
        std::size_t count = 0;
        for (eng::Ref* child : *board_->getChildren())
            if (!dynamic_cast<HCreatureSprite*>(child) && !dynamic_cast<HParticleSprite*>(child)) ++count;
        return count;
    }

    // The effect items the manager keeps now.
    std::vector<MagicItem*> effects() const {
        std::vector<MagicItem*> list;
        for (eng::Ref* object : *manager_->getItems())
            if (auto* magic = dynamic_cast<MagicItem*>(object)) list.push_back(magic);
        return list;
    }
    std::size_t particlesOnBoard() const {
        std::size_t count = 0;
        for (eng::Ref* child : *board_->getChildren())
            if (dynamic_cast<HParticleSprite*>(child)) ++count;
        return count;
    }

    std::unique_ptr<gameconfig::DataCentre> centre_;
    std::unique_ptr<testsupport::TestGameApp> app_;
    HBaseLayer* board_ = nullptr;
    ItemManger* manager_ = nullptr;
    TestGrid grid_;
    std::unique_ptr<testsupport::NotificationRecorder> ends_;
};

// Checks figure placement against the grid's numbers: cell (3, 0) is at (300, 390), and cell (8,
// 2) at x = 20 + 640 + 40 = 700 and y = 440 - 200 - 50 = 190. The z order is 3 for row 0 and 5 for
// row 2, so figures in the higher rows lie on top.
TEST_F(GameCreatureItemTest, FiguresStandAtTheCentreOfTheirCellsWithRowOrder) {
    CreatureItem* a = monster(3, 0);
    CreatureItem* b = monster(8, 2);
    CreatureItem* hero = static_cast<CreatureItem*>(manager_->createItem(2, 0));
    int look[6] = {1, 1, 0, 0, 0, 0};
    hero->onCommand(0, 1, look);
    std::uint16_t heroCell[2] = {0, 1};
    hero->onCommand(1, 1, heroCell);
    ASSERT_NE(nullptr, hero->getCreatureSprite());
    EXPECT_EQ(board_, a->getCreatureSprite()->getParent());
    EXPECT_EQ(eng::Point(300, 390), a->getCreatureSprite()->getPosition());
    EXPECT_EQ(eng::Point(700, 190), b->getCreatureSprite()->getPosition());
    EXPECT_EQ(3, a->getCreatureSprite()->getZOrder());
    EXPECT_EQ(5, b->getCreatureSprite()->getZOrder());
    EXPECT_TRUE(a->getCreatureSprite()->isNumbersShown());
    EXPECT_FALSE(hero->getCreatureSprite()->isNumbersShown()) << "hero columns show no numbers";
    // A facing of 1 turns the figure to the left. The -1 that follows must leave it so, which
    // shows that the value is checked and not just tested for being non-zero.
    int facing = 1;
    b->onCommand(1, 3, &facing);
    EXPECT_FALSE(b->getCreatureSprite()->isOrientRight());
    facing = -1;
    b->onCommand(1, 3, &facing);
    EXPECT_FALSE(b->getCreatureSprite()->isOrientRight()) << "a negative facing is ignored";
    int hp = 12;
    b->onCommand(1, 6, &hp);
    EXPECT_EQ(12, b->getCreatureSprite()->getHP());
    testsupport::FrameStepper().frames(2);
    testsupport::ScreenPicture::save("board-creatures");
}

// Whoever waits for a move relies on one MESSAGE_MOVE_END per move, including moves that cannot
// walk: the same cell, no figure, or a target off the board. Each case starts a new item at (4,
// 1).
TEST_F(GameCreatureItemTest, EveryMoveEndsWithItsMoveEndAndUpdatesTheCell) {
    struct Case {
        const char* what;
        bool withSprite;
        int kind;
        eng::Point to;
    };
    const Case cases[] = {
        {"ground move", true, 0, eng::Point(5, 1)},
        {"kind 1 with nothing between: ground", true, 1, eng::Point(6, 1)},
        {"hidden move", true, 5, eng::Point(7, 1)},
        {"to the current cell", true, 0, eng::Point(4, 1)},
        {"without a sprite", false, 0, eng::Point(6, 2)},
        // Off the board nothing walks; the cell stays.
        {"to a cell of the largest int", true, 0, eng::Point(2147483647.0f, 1)},
        {"to a cell of the smallest int", true, 1, eng::Point(1, -2147483648.0f)},
        {"to column 12", true, 2, eng::Point(12, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ends_->clear();
        CreatureItem* item;
        if (c.withSprite) {
            item = monster(4, 1);
        } else {
            item = static_cast<CreatureItem*>(manager_->createItem(1, 0));
            std::uint16_t cell[2] = {4, 1};
            item->onCommand(1, 1, cell);
        }
        // A copy, because the command takes a pointer to non-const data and the case table is
        // const.
        eng::Point to = c.to;
        item->onCommand(3, c.kind, &to);
        const int frames = framesUntil("MESSAGE_MOVE_END", 1);
        EXPECT_GE(frames, 0);
        EXPECT_LT(frames, 240);
        EXPECT_EQ(1u, ends_->count("MESSAGE_MOVE_END"));
        // The body is compared as the address of the IMapItem part. With several base classes that
        // address can differ from the one of the CreatureItem itself, so the cast to IMapItem
        // comes before the cast to void.
        EXPECT_EQ(static_cast<const void*>(static_cast<IMapItem*>(item)), ends_->entries()[0].body);
        const bool onBoard = c.to.x >= 0 && c.to.x < 12 && c.to.y >= 0 && c.to.y < 4;
        const eng::Point cell = onBoard ? c.to : eng::Point(4, 1);
        EXPECT_EQ(cell, item->getTilePos());
        // The item without a figure still has to end its move and take the new cell; there is just
        // no position to compare.
        if (c.withSprite) {
            EXPECT_EQ(grid_.cellCentre(cell), item->getCreatureSprite()->getPosition());
        }
        testsupport::FrameStepper().frames(2);
        EXPECT_STREQ("stand", state(item));
        item->destroy();
    }
}

// Compares an attack whose motion delays the landing with two that have no motion to wait for. In
// all of them the hit shows one number and the attack posts one MESSAGE_SKILL_HIT naming the
// attacker.
TEST_F(GameCreatureItemTest, AttacksLandTheirQueuedHitsAndPostTheSkillHit) {
    struct Case {
        const char* what;
        bool attackerCanAttack;
        int kind;
    };
    const Case cases[] = {
        {"attack motion: the hit waits for the attack frame", true, 0},
        {"no atk record: lands at once", false, 0},
        {"other kind: no motion, lands at once", true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ends_->clear();
        CreatureItem* attacker = monster(3, 1, c.attackerCanAttack);
        CreatureItem* target = monster(6, 1);
        // Taken once both monsters are there, so later differences come from the numbers of the
        // hits alone.
        const std::size_t before = numbersOnBoard();
        attacker->onCommand(4, c.kind, skill(target, 41));
        // The hit names the attacker and carries the attack's check ID 41. If attack 41 is still
        // on its way, the -50 is queued on it; if it has landed, there is nothing to wait for and
        // the number shows at once.
        target->onCommand(6, 0, skill(attacker, 41, -50));
        const bool waits = c.attackerCanAttack && c.kind == 0;
        if (waits) {
            EXPECT_EQ(0u, ends_->count("MESSAGE_SKILL_HIT"));
            EXPECT_EQ(before, numbersOnBoard()) << "the number waits for the hit";
            EXPECT_STREQ("atk", state(attacker));
        }
        const int frames = framesUntil("MESSAGE_SKILL_HIT", 1);
        EXPECT_GE(frames, 0);
        EXPECT_LT(frames, 120);
        EXPECT_EQ(1u, ends_->count("MESSAGE_SKILL_HIT"));
        EXPECT_EQ(static_cast<const void*>(static_cast<IMapItem*>(attacker)), ends_->entries().back().body);
        EXPECT_EQ(before + 1, numbersOnBoard()) << "the -50 shows exactly once";
        EXPECT_EQ(0u, attacker->getPendingAttackCount());
        // A hit of the same check after landing shows at once.
        target->onCommand(6, 0, skill(attacker, 41, -5));
        EXPECT_EQ(before + 2, numbersOnBoard());
        // Leaves time for the rest of the motion: the hit lands at the attack frame, before the
        // last frame, and the machine returns to "stand" after that.
        testsupport::FrameStepper().frames(120);
        EXPECT_STREQ("stand", state(attacker));
        attacker->destroy();
        target->destroy();
        testsupport::FrameStepper().frames(1);
    }
}

// Covers the queue of the state machine: which requests wait, which are dropped, and how the
// machine finds its way back to "stand".
TEST_F(GameCreatureItemTest, TheMachineServesRequestsOneAfterTheOther) {
    CreatureItem* a = monster(3, 1);
    CreatureItem* b = monster(7, 1);
    CreatureFSMStateMachine* fsm = a->getFSM();

    // Two attacks in one burst both play and both land, in order.
    a->onCommand(4, 0, skill(b, 1));
    a->onCommand(4, 0, skill(b, 2));
    EXPECT_STREQ("atk", state(a));
    // The running attack is the current state and is not in the list, so two requests leave one
    // entry.
    EXPECT_EQ(std::vector<std::string>{"atk"}, fsm->getNextStateList());
    EXPECT_GE(framesUntil("MESSAGE_SKILL_HIT", 2), 0);
    EXPECT_EQ(0u, a->getPendingAttackCount());

    // "behit" does not stack on "behit"; an unknown name is ignored.
    testsupport::FrameStepper().frames(120);
    // The figure has been left alone for 120 frames, so "behit" is entered from "stand". The
    // second request and the unknown name must leave neither a new state nor a queue entry.
    fsm->setState("behit");
    fsm->setState("behit");
    fsm->setState("nonsense");
    EXPECT_STREQ("behit", state(a));
    EXPECT_TRUE(fsm->getNextStateList().empty());

    // Only "stand" entries behind a busy state: back to "stand" with an empty list.
    fsm->pushNextState("stand");
    fsm->pushNextState("stand");
    fsm->gotoNextState();
    EXPECT_STREQ("stand", state(a));
    EXPECT_TRUE(fsm->getNextStateList().empty());

    // An attack facing away turns the figure and turns it back at the end.
    ASSERT_TRUE(a->getCreatureSprite()->isOrientRight());
    // Column 1 is to the left of the attacker in column 3, which faces right. The attack has to
    // turn the figure as it begins, and the end of the motion restores the old facing.
    CreatureItem* left = monster(1, 1);
    a->onCommand(4, 0, skill(left, 3));
    EXPECT_FALSE(a->getCreatureSprite()->isOrientRight());
    // Three in all: the two attacks of the burst above and this one.
    EXPECT_GE(framesUntil("MESSAGE_SKILL_HIT", 3), 0);
    testsupport::FrameStepper().frames(120);
    EXPECT_TRUE(a->getCreatureSprite()->isOrientRight());
}

// A dead creature plays no queued motion, yet other code waits for those ends. Entering "die"
// therefore has to land attack 10 and end the move queued behind it, and the check below finds the
// machine still in "die" when both ends have arrived.
TEST_F(GameCreatureItemTest, DeathReleasesWhatWaitedBehindItAndDropsTheItem) {
    CreatureItem* a = monster(3, 1);
    CreatureItem* b = monster(7, 1);
    eng::Point to(4, 1);
    a->onCommand(4, 0, skill(b, 9));     // attack running
    a->onCommand(10, 0, nullptr);        // death queued behind it
    a->onCommand(4, 0, skill(b, 10));    // an attack queued behind the death
    a->onCommand(3, 0, &to);             // and a move
    b->onCommand(6, 0, skill(a, 10, -7));
    EXPECT_GE(framesUntil("MESSAGE_SKILL_HIT", 2), 0);
    EXPECT_LT(framesUntil("MESSAGE_MOVE_END", 1, 120), 120);
    EXPECT_STREQ("die", state(a));
    // The manager drops the item once the death is over. This reference keeps it readable for the
    // checks and is returned at the end of the test.
    a->retain();
    testsupport::FrameStepper().frames(40);
    EXPECT_TRUE(a->isDead());
    EXPECT_EQ(nullptr, a->getCreatureSprite());
    EXPECT_EQ(nullptr, a->getData());
    EXPECT_FALSE(manager_->getItems()->containsObject(a)) << "the dead item left the manager";
    testsupport::FrameStepper().frames(120);
    // The one item left is the target; the effects of both attacks have gone from the manager as
    // well.
    EXPECT_EQ(1u, manager_->getItems()->count()) << "its effects died after their time";
    a->release();
}

// Each round interrupts the same set of commands later, after 5, 12 and 19 frames, and in another
// way: one dies while the other is destroyed, a figure leaves the board before its item, or both
// die. The closing checks make sure that the manager is empty in the end.
TEST_F(GameCreatureItemTest, ItemsRemovedMidAnimationAreNeverReached) {
    // Under ASan: figures taken off the board, items dropped and the board itself removed while
    // moves, attacks and hits are under way.
    for (int round = 0; round < 3; ++round) {
        CreatureItem* a = monster(2, 0);
        CreatureItem* b = monster(9, 0);
        eng::Point to(5, 0);
        a->onCommand(3, 0, &to);
        a->onCommand(4, 0, skill(b, 20 + round));
        b->onCommand(6, 0, skill(a, 20 + round, -3));
        b->onCommand(4, 0, skill(a, 30 + round));
        testsupport::FrameStepper().frames(5 + round * 7);
        if (round == 0) {
            b->onCommand(10, 0, nullptr);
            a->destroy();
        } else if (round == 1) {
            // The figure leaves the board while its item still lives and has work queued, so the
            // item must cope with a sprite that no longer has a parent.
            a->getCreatureSprite()->removeFromParent();
            b->destroy();
            a->destroy();
        } else {
            a->onCommand(10, 0, nullptr);
            b->onCommand(10, 0, nullptr);
        }
        testsupport::FrameStepper().frames(60);
    }
    testsupport::FrameStepper().frames(600);
    EXPECT_EQ(0u, manager_->getItems()->count());
    CreatureItem* last = monster(4, 0);
    eng::Point to(8, 0);
    last->onCommand(3, 0, &to);
    testsupport::FrameStepper().frames(3);
    // The board goes while the figure walks.
    board_->removeFromParent();
    // The app's pointer is cleared before the next frame, so nothing asks it for a layer that has
    // left the scene.
    app_->setMapLayer(nullptr);
    testsupport::FrameStepper().frames(10);
    // The death command must still complete without a board, or the item would stay in the manager
    // for good.
    last->onCommand(10, 0, nullptr);
    testsupport::FrameStepper().frames(600);
    EXPECT_EQ(0u, manager_->getItems()->count());
}

// Checks that numbers following one another start at different heights, and that each change other
// than 0 adds exactly one node to the board, criticals included.
TEST_F(GameCreatureItemTest, HitNumbersRiseInTurnAndCriticalsBurst) {
    CreatureItem* a = monster(5, 1);
    std::vector<int> offsets;
    for (int i = 0; i < 5; ++i) {
        a->floodHP(-1, 0);
        offsets.push_back(a->getNumberOffset());
    }
    // The offset grows by 8 with each number and starts again at 0 where it would reach 40, so the
    // fifth number is back at the start.
    EXPECT_EQ((std::vector<int>{8, 16, 24, 32, 0}), offsets);
    const std::size_t before = numbersOnBoard();
    a->floodHP(0, 0);
    EXPECT_EQ(before, numbersOnBoard()) << "nothing for 0";
    a->floodHP(-30, 0x0100);
    a->floodHP(-30, 0x0104);
    a->floodHP(20, 512);
    EXPECT_EQ(before + 3, numbersOnBoard());
    testsupport::ScreenPicture::save("board-hit-numbers");
}

// Facing 0 is to the right, so its numbers go to the left, and facing 1 the other way round. Both
// the plain number and the critical badge follow this rule.
TEST_F(GameCreatureItemTest, HitNumbersAndTheCriticalBadgeGoToTheSideBehindTheFacing) {
    const struct {
        int dir;
        int hitType;
        float sign;  // +1: to the right of the figure
    } cases[] = {{0, 0, -1.0f}, {1, 0, 1.0f}, {0, 0x0100, -1.0f}, {1, 0x0100, 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.dir) + " " + std::to_string(c.hitType));
        CreatureItem* a = monster(5, 1);
        a->onCommand(1, 3, const_cast<int*>(&c.dir));
        // The new node is found by comparing the children before and after the call, because
        // floodHP does not hand it back.
        std::vector<eng::Node*> before;
        for (eng::Ref* child : *board_->getChildren()) before.push_back(static_cast<eng::Node*>(child));
        a->floodHP(-30, c.hitType);
        eng::Node* number = nullptr;
        for (eng::Ref* child : *board_->getChildren())
            if (std::find(before.begin(), before.end(), child) == before.end()) number = static_cast<eng::Node*>(child);
        ASSERT_NE(nullptr, number);
        // Keeps the node readable while frames are stepped, even if it leaves the board by itself.
        number->retain();
        // The start is 9 left to 10 right of the figure; the badge sits 10 further and the number jumps 50.
        if (!c.hitType) testsupport::FrameStepper().seconds(0.55f);
        const float dx = number->getPositionX() - a->getCreatureSprite()->getPositionX();
        // The limits come from the random start of -9 to +10. To the right, the badge is at least
        // -9 + 10 = 1; to the left, at most 10 - 10 = 0. The jump of 50 gives 41 or more and -40
        // or less, so the same limits hold for the plain number.
        if (c.sign > 0) {
            EXPECT_GE(dx, 1.0f);
        } else {
            EXPECT_LE(dx, 0.0f);
        }
        number->release();
        a->onCommand(10, 0, nullptr);
    }
}

// Notes, at delivery, whether the end's body still leads to its thing (as the battle command reads it).
class EndReader : public mvc::Mediator {
public:
    EndReader() : mvc::Mediator("CreatureItemEndReader") {}
    std::vector<std::string> listNotificationInterests() override {
        return {"MESSAGE_MOVE_END", "MESSAGE_SKILL_HIT"};
    }
    void handleNotification(mvc::Notification* note) override {
        auto* item = static_cast<IMapItem*>(note->getBody());
        if (item && item->getData()) {
            lines.push_back(note->getName() + " with its thing");
        } else {
            lines.push_back(note->getName() + " naming " + std::to_string(item ? item->getHitUID() : 0));
        }
    }
    std::vector<std::string> lines;
};

// Destroys a caster with a move running and an attack queued behind it. The move end goes out
// during destroy, while the data is still attached; the attack lands some frames later and can
// name its caster only by ID.
TEST_F(GameCreatureItemTest, ACasterThatDiesFirstStillReleasesItsWaitsByItsThingOrItsID) {
    auto* reader = new EndReader();
    mvc::Facade::getInstance()->registerMediator(reader);
    Monster* thing = Monster::create();
    thing->setUID(4242);
    // The test keeps its own reference, so the thing outlives the caster and can be unlinked and
    // released at the end.
    thing->retain();
    CreatureItem* caster = monster(3, 1);
    CreatureItem* target = monster(6, 1);
    // The link is made in both directions: the thing knows its item, and the item carries the
    // thing as its data, from which the ID 4242 in the hit below comes.
    thing->setMapItem(caster);
    caster->setData(thing);
    eng::Point to(4, 1);
    caster->onCommand(3, 0, &to);                // a move under way
    caster->onCommand(4, 0, skill(target, 77));  // and an attack behind it
    target->onCommand(6, 0, skill(caster, 77, -9));
    testsupport::FrameStepper().frames(2);
    // Taken before the destroy, so the -9 held by the queued attack is not yet counted.
    const std::size_t before = numbersOnBoard();
    caster->destroy();  // the item goes before either ends
    EXPECT_EQ((std::vector<std::string>{"MESSAGE_MOVE_END with its thing"}), reader->lines);
    EXPECT_EQ(nullptr, caster->getData());
    // Its attack's effect starts as the caster goes and lands on its own, naming the caster by its id.
    testsupport::FrameStepper().frames(3);
    EXPECT_EQ((std::vector<std::string>{"MESSAGE_MOVE_END with its thing", "MESSAGE_SKILL_HIT naming 4242"}),
              reader->lines);
    EXPECT_EQ(before + 1, numbersOnBoard()) << "the -9 showed as the effect landed";
    testsupport::FrameStepper().frames(150);
    EXPECT_EQ(2u, reader->lines.size()) << "nothing more from the gone item";
    EXPECT_EQ(1u, manager_->getItems()->count()) << "only the target is left";
    // The mediator is taken out of the facade before it is deleted, so no notification can reach a
    // deleted reader.
    mvc::Facade::getInstance()->removeMediator("CreatureItemEndReader");
    delete reader;
    thing->setMapItem(nullptr);
    thing->release();
}


// The effect of the attacker's first attack, once the manager keeps it.
template <typename T>
T* effectOf(const std::vector<MagicItem*>& list) {
    for (MagicItem* magic : list)
        if (auto* typed = dynamic_cast<T*>(magic)) return typed;
    return nullptr;
}

// Follows one hit through its whole path: the effect exists from the moment of the attack, starts
// at the attack frame, and takes the number along until it arrives.
TEST_F(GameCreatureItemTest, AProjectileCarriesItsHitFromTheAttackFrameToItsArrival) {
    CreatureItem* attacker = monster(2, 1);
    CreatureItem* target = monster(8, 1);
    attacker->onCommand(4, 0, skill(target, 51, 0, 0, "arrow"));
    target->onCommand(6, 0, skill(attacker, 51, -50, 0x0100));
    auto* fly = effectOf<MagicFlyItem>(effects());
    ASSERT_NE(nullptr, fly) << "made with the attack";
    eng::ScopedRetain keepFly(fly);
    EXPECT_FALSE(fly->isStarted()) << "it waits for the attack frame";
    const std::size_t before = numbersOnBoard();
    int frames = 0;
    // The loop is bounded, so a projectile that never starts fails the check below instead of
    // hanging the test.
    while (!fly->isStarted() && frames < 120) {
        testsupport::FrameStepper().frames(1);
        ++frames;
    }
    ASSERT_TRUE(fly->isStarted());
    ASSERT_NE(nullptr, fly->getParticle());
    HParticleSprite* particle = fly->getParticle();
    // The particle is retained on its own, because its final position is read after the effect has
    // landed and died.
    eng::ScopedRetain keepParticle(particle);
    // The record's offset is {10,5} with y pointing down, and the board's y points up, so the 5 is
    // subtracted.
    const eng::Point launch = attacker->getAttackPos() + eng::Point(10, -5);
    EXPECT_EQ(launch, fly->getParticle()->getPosition()) << "the fly offset, y upward";
    EXPECT_EQ(board_, fly->getParticle()->getParent());
    EXPECT_EQ(0u, ends_->count("MESSAGE_SKILL_HIT"));
    EXPECT_EQ(before, numbersOnBoard()) << "the number flies with the projectile";
    frames = framesUntil("MESSAGE_SKILL_HIT", 1, 300);
    ASSERT_GE(frames, 2) << "it lands on arrival, not at the attack frame";
    EXPECT_EQ(target->getWorldPos(), particle->getPosition()) << "landed where the target stands";
    EXPECT_EQ(before + 1, numbersOnBoard()) << "the critical -50 burst shows on arrival";
    EXPECT_EQ(static_cast<const void*>(static_cast<IMapItem*>(attacker)), ends_->entries().back().body);
    EXPECT_TRUE(fly->isDead());
    // Attack 51 is finished, so its check ID no longer holds anything back.
    target->onCommand(6, 0, skill(attacker, 51, -5));
    EXPECT_EQ(before + 2, numbersOnBoard()) << "a late hit of a landed projectile shows at once";
    testsupport::FrameStepper().frames(2);
    EXPECT_EQ(nullptr, effectOf<MagicFlyItem>(effects())) << "dropped the tick after its death";
    testsupport::ScreenPicture::save("board-projectile-landed");
}

// The landing must not depend on the arrival alone. Each case takes away the particle in its own
// way, and the effect has to land by its end tick within the given number of frames.
TEST_F(GameCreatureItemTest, AProjectileLandsAtItsEndTickWhenItsParticleNeverArrives) {
    struct Case {
        const char* what;
        bool board;
        int bound;  // frames after the start
    };
    const Case cases[] = {{"particle taken off the board", true, 200}, {"no board layer: no particle", false, 31}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ends_->clear();
        CreatureItem* attacker = monster(2, 1);
        CreatureItem* target = monster(9, 1);
        if (!c.board) app_->setMapLayer(nullptr);
        // Kind 1 has no motion to wait for, so the particle can be checked, or its absence, right
        // after the command.
        attacker->onCommand(4, 1, skill(target, 61, 0, 0, "arrow"));  // no motion: starts at once
        target->onCommand(6, 0, skill(attacker, 61, -8));
        auto* fly = effectOf<MagicFlyItem>(effects());
        ASSERT_NE(nullptr, fly);
        eng::ScopedRetain keep(fly);
        ASSERT_TRUE(fly->isStarted());
        if (c.board) {
            ASSERT_NE(nullptr, fly->getParticle());
            fly->getParticle()->removeFromParent();
        } else {
            EXPECT_EQ(nullptr, fly->getParticle());
        }
        const int frames = framesUntil("MESSAGE_SKILL_HIT", 1, 600);
        EXPECT_GE(frames, 1);
        EXPECT_LE(frames, c.bound);
        EXPECT_TRUE(fly->isDead());
        // Put back in both cases, so that the next round starts with a board.
        app_->setMapLayer(board_);
        attacker->destroy();
        target->destroy();
        testsupport::FrameStepper().frames(2);
    }
}

// An effect of this kind stays at the caster, hits one tick after its start, and places a "behit"
// status on the target. That status has a life of 3000 ms, or 180 ticks, but ends with the effect
// that made it.
TEST_F(GameCreatureItemTest, APlainEffectHoldsAtTheCasterAndItsHitStatusEndsWithIt) {
    CreatureItem* attacker = monster(7, 1);
    CreatureItem* target = monster(3, 1);
    int left = 1;
    attacker->onCommand(1, 3, &left);
    attacker->onCommand(4, 1, skill(target, 71, 0, 0, "slash"));
    target->onCommand(6, 0, skill(attacker, 71, -12));
    auto* plain = effectOf<MagicItemNormal>(effects());
    ASSERT_NE(nullptr, plain);
    eng::ScopedRetain keep(plain);
    ASSERT_TRUE(plain->isStarted());
    // The hold offset (10, 5): x mirrored for a caster facing left, y upward and doubled.
    EXPECT_EQ(attacker->getAttackPos() + eng::Point(-10, -10), plain->getStartPoint());
    EXPECT_EQ(target->getWorldPos(), plain->getEndPoint());
    EXPECT_EQ(1u, particlesOnBoard()) << "the hold animation";
    // At 60 ticks a second, 400 ms are 24 ticks from the start. The hit tick is one after the
    // start, which leaves 23 between the two.
    EXPECT_EQ(plain->getHitTick() + 23, plain->getEndTick()) << "400 ms of hold from the start";
    EXPECT_EQ(1, framesUntil("MESSAGE_SKILL_HIT", 1, 10)) << "the hit lands at the next tick";
    ASSERT_EQ(1u, plain->getStatuMagiItems().size()) << "one hit status for the one queued change";
    eng::Sprite* picture = target->getCreatureSprite()->getSprite();
    ASSERT_NE(nullptr, picture);
    EXPECT_EQ(eng::Color3B(0, 255, 0), picture->getColor()) << "the hit status tints";
    EXPECT_STREQ("behit", state(target));
    // 30 frames are more than the 24 ticks of the effect and far fewer than the 180 of the hit
    // status, so a colour that is back to white shows that the effect ended it.
    testsupport::FrameStepper().frames(30);
    EXPECT_TRUE(plain->isDead());
    EXPECT_TRUE(plain->getStatuMagiItems().empty());
    EXPECT_EQ(eng::Color3B(255, 255, 255), picture->getColor()) << "its own statuses stop when it dies";
    EXPECT_TRUE(target->getMagics().empty());
}

// The hit of an area effect lands when the effect ends, not when it starts. The length comes from
// the explosion record, and an effect without one gets a fixed 120 ticks.
TEST_F(GameCreatureItemTest, AreaEffectsPlayOnEveryCellAndLandAtTheirEnd) {
    struct Case {
        const char* what;
        const char* effect;
        std::size_t particles;
        int landsAfter;
    };
    // 500 ms at 60 ticks a second are 30 ticks. The second effect has only a "fly" row, whose 500
    // ms do not count here.
    const Case cases[] = {{"explosion of 500 ms over 3 x 3 cells", "quake", 9, 30},
                          {"without its explosion: 120 ticks", "quakeless", 0, 120}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ends_->clear();
        CreatureItem* attacker = monster(1, 1);
        CreatureItem* target = monster(4, 1);
        SkillObject* area = skill(target, 81, 0, 0, c.effect);
        // Both corners belong to the area: columns 3 to 5 and rows 0 to 2 make a rectangle 3 wide
        // and 3 high, and so 9 particles. The target at (4, 1) is in the middle.
        area->setStartPos(eng::Point(3, 0));
        area->setEndPos(eng::Point(5, 2));
        attacker->onCommand(4, 1, area);
        target->onCommand(6, 0, skill(attacker, 81, -20));
        auto* multi = effectOf<MagicMulitiUnitItem>(effects());
        ASSERT_NE(nullptr, multi);
        eng::ScopedRetain keep(multi);
        EXPECT_EQ(eng::Rect(3, 0, 3, 3), multi->getCells());
        EXPECT_EQ(c.particles, multi->getParticleCount());
        EXPECT_EQ(c.particles, particlesOnBoard());
        testsupport::FrameStepper().frames(2);
        if (c.particles) testsupport::ScreenPicture::save("board-area");
        // Two frames were stepped above for the picture, so they are taken off the expected time.
        EXPECT_EQ(c.landsAfter - 2, framesUntil("MESSAGE_SKILL_HIT", 1, 300));
        EXPECT_TRUE(multi->isDead());
        EXPECT_STREQ("stand", state(target)) << "an area asks for no hit motion";
        attacker->destroy();
        target->destroy();
        testsupport::FrameStepper().frames(60);
    }
}

// The monster has an attack motion, yet the hit does not wait for it when the named effect has no
// record. No frame is stepped before the count is checked, so the landing happens within the
// command.
TEST_F(GameCreatureItemTest, AnAttackWithoutItsEffectRecordLandsAtOnce) {
    CreatureItem* attacker = monster(3, 1);
    CreatureItem* target = monster(6, 1);
    const std::size_t before = numbersOnBoard();
    attacker->onCommand(4, 0, skill(target, 91, 0, 0, "nosuch"));
    EXPECT_EQ(1u, ends_->count("MESSAGE_SKILL_HIT"));
    EXPECT_TRUE(effects().empty());
    target->onCommand(6, 0, skill(attacker, 91, -4));
    EXPECT_EQ(before + 1, numbersOnBoard()) << "nothing holds the number";
}

TEST_F(GameCreatureItemTest, AnAttackStatusWithoutItsFramesLandsAtOnceAndLeavesTheMachineFree) {
    // Its "atk" status names the attack frame alone: the sprite would loop it and report nothing.
    CreatureItem* attacker = monster(3, 1);
    CreatureItem* target = monster(6, 1);
    auto* atk = static_cast<AnimateStatusInfo*>(attacker->getAnimateItemInfo()->getStatusDict()->objectForKey("atk"));
    // This leaves the attack frame 3 without the last frame 7. The record belongs to this monster
    // alone, so the other one keeps its full motion.
    atk->setAttackParamArray(HString::componentsSeparatedByRangeStr("3", ",", 0));
    attacker->onCommand(4, 0, skill(target, 92, 0, 0));
    EXPECT_EQ(1u, ends_->count("MESSAGE_SKILL_HIT"));
    EXPECT_STREQ("stand", state(attacker)) << "not held in \"atk\" for good";
    eng::Point to(5, 1);
    attacker->onCommand(3, 0, &to);
    EXPECT_GE(framesUntil("MESSAGE_MOVE_END", 1, 120), 0) << "it still moves afterwards";
}

// A look requested with no board layer must not be lost: the item keeps it, and the next cell
// command given once there is a board creates the figure.
TEST_F(GameCreatureItemTest, AFigureAskedForBeforeTheBoardIsShownComesWhenPlacedOnIt) {
    app_->setMapLayer(nullptr);
    auto* monster = static_cast<CreatureItem*>(manager_->createItem(1, 0));
    monster->onCommand(0, 1, eng::String::create("fig"));
    auto* hero = static_cast<CreatureItem*>(manager_->createItem(2, 0));
    int look[6] = {1, 1, 10, 11, 12, 13};
    hero->onCommand(0, 1, look);
    std::uint16_t early[2] = {11, 1};
    // Placing the monster with no board also has to be harmless, and the later cell (10, 1) must
    // win over this early (11, 1).
    monster->onCommand(1, 1, early);
    EXPECT_EQ(nullptr, monster->getCreatureSprite()) << "no board yet";
    EXPECT_EQ(nullptr, hero->getCreatureSprite());
    app_->setMapLayer(board_);
    std::uint16_t cell[2] = {10, 1};
    monster->onCommand(1, 1, cell);
    std::uint16_t heroCell[2] = {0, 1};
    hero->onCommand(1, 1, heroCell);
    ASSERT_NE(nullptr, monster->getCreatureSprite());
    EXPECT_EQ(board_, monster->getCreatureSprite()->getParent());
    EXPECT_EQ(grid_.cellCentre(eng::Point(10, 1)), monster->getCreatureSprite()->getPosition());
    ASSERT_NE(nullptr, hero->getCreatureSprite());
    EXPECT_EQ(board_, hero->getCreatureSprite()->getParent());
}

// Command 11 returns a positive ID for the status it adds, or 0 if the record is missing. A status
// ends by command 12 with that ID or when its life runs out, and either way the figure gets its
// look back.
TEST_F(GameCreatureItemTest, StatusEffectsTintOrPetrifyUntilRemovedOrExpired) {
    CreatureItem* item = monster(5, 1);
    eng::Sprite* picture = item->getCreatureSprite()->getSprite();
    ASSERT_NE(nullptr, picture);
    EXPECT_EQ(0, item->onCommand(11, 0, eng::String::create("nosuch"))) << "no record, no status";

    // The "poison" record tints the figure green, while the "stone" record below puts a tagged
    // child on the picture. They are undone separately, so the test checks each by its own mark.
    const int poison = item->onCommand(11, 0, eng::String::create("poison"));
    ASSERT_GT(poison, 0);
    EXPECT_EQ(eng::Color3B(0, 255, 0), picture->getColor());
    auto* status = effectOf<StatusMagicItem>(effects());
    ASSERT_NE(nullptr, status);
    eng::ScopedRetain keep(status);
    ASSERT_NE(nullptr, status->getParticle());
    EXPECT_EQ(item->getCreatureSprite(), status->getParticle()->getParent()) << "played on the figure";
    item->onCommand(12, 0, const_cast<int*>(&poison));
    EXPECT_EQ(eng::Color3B(255, 255, 255), picture->getColor()) << "removing it by id restores the colour";
    EXPECT_EQ(nullptr, status->getParticle());

    const int stone = item->onCommand(11, 0, eng::String::create("stone"));
    ASSERT_GT(stone, 0);
    EXPECT_NE(stone, poison);
    EXPECT_NE(nullptr, picture->getChildByTag(HCreatureSprite::kStoneTag));
    testsupport::FrameStepper().frames(90);
    EXPECT_NE(nullptr, picture->getChildByTag(HCreatureSprite::kStoneTag))
        << "600000 ms never ends by time";
    item->onCommand(12, 0, const_cast<int*>(&stone));
    EXPECT_EQ(nullptr, picture->getChildByTag(HCreatureSprite::kStoneTag));

    // 1000 ms: 60 ticks, then the tint goes with it.
    item->onCommand(11, 0, eng::String::create("poison"));
    // The life of 60 ticks is tested from both sides with a small margin: the tint is still there
    // after 58 frames and gone after 62.
    testsupport::FrameStepper().frames(58);
    EXPECT_EQ(eng::Color3B(0, 255, 0), picture->getColor());
    testsupport::FrameStepper().frames(4);
    EXPECT_EQ(eng::Color3B(255, 255, 255), picture->getColor());
    EXPECT_TRUE(effects().empty());
}

// Terrain is a status item with no creature: its bind animation is placed on the board itself at
// the item's cell.
TEST_F(GameCreatureItemTest, TerrainShowsItsBindAnimationAtItsCellOnItsLayer) {
    auto* terrain = static_cast<StatusMagicItem*>(manager_->createItem(4, 4));
    eng::ScopedRetain keep(terrain);
    int layer = 7;
    terrain->onCommand(1, 11, &layer);
    std::uint16_t cell[2] = {4, 2};
    terrain->onCommand(1, 1, cell);
    // The layer and the cell are set before the name, because the name starts the animation, which
    // is then expected on layer 7 at cell (4, 2).
    terrain->onCommand(0, 1, eng::String::create("rock"));
    HParticleSprite* particle = terrain->getParticle();
    ASSERT_NE(nullptr, particle);
    eng::ScopedRetain keepParticle(particle);
    EXPECT_EQ(board_, particle->getParent());
    EXPECT_EQ(7, particle->getZOrder());
    // The centre of cell (4, 2) is (380, 190), and the record's offset of 10 points down, so the
    // particle starts at (380, 180).
    EXPECT_EQ(grid_.cellCentre(eng::Point(4, 2)) - eng::Point(0, 10), particle->getPosition());
    testsupport::FrameStepper().frames(120);
    EXPECT_FALSE(terrain->isDead()) << "a life above 599999 ms lasts";
    std::uint16_t moved[2] = {6, 0};
    terrain->onCommand(1, 1, moved);
    // A later move sets the particle to the plain centre of the new cell, here (540, 390), with no
    // offset applied.
    EXPECT_EQ(grid_.cellCentre(eng::Point(6, 0)), particle->getPosition());
    terrain->destroy();
    EXPECT_EQ(nullptr, particle->getParent());
    testsupport::FrameStepper().frames(2);
    EXPECT_TRUE(effects().empty());
}

// However the creatures leave, both attacks of a round must land, and each just once. The effect
// and the way of leaving both follow from round % 4, so each effect is paired with one way of
// leaving, while the frames stepped before it vary: the three "arrow" rounds use 0, 4 and 3.
TEST_F(GameCreatureItemTest, CreaturesDyingWhileTheirEffectsFlyStillReleaseEveryHit) {
    // Under ASan: casters and targets leave by death or removal while their effects fly, hold or spread.
    const char* kinds[] = {"arrow", "slash", "quake", "lob"};
    int check = 100;
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        ends_->clear();
        CreatureItem* a = monster(2, round % 3);
        CreatureItem* b = monster(9, round % 3);
        // Both are read with isDead after they may have left the manager, so the round keeps them
        // alive until it ends.
        eng::ScopedRetain keepA(a);
        eng::ScopedRetain keepB(b);
        const char* effect = kinds[round % 4];
        // Each attack takes a new check ID, and the hit after it uses the same one. Round 0 uses
        // 101 and 102, so no hit can be matched with an attack of an earlier round.
        a->onCommand(4, 0, skill(b, ++check, 0, 0, effect));
        b->onCommand(6, 0, skill(a, check, -3));
        b->onCommand(4, 0, skill(a, ++check, 0, 0, effect));
        a->onCommand(6, 0, skill(b, check, -4));
        testsupport::FrameStepper().frames(round % 5);
        switch (round % 4) {
            case 0:
                a->destroy();
                break;
            case 1:
                a->onCommand(10, 0, nullptr);
                b->destroy();
                break;
            case 2:
                b->onCommand(10, 0, nullptr);
                a->onCommand(10, 0, nullptr);
                break;
            default:
                a->destroy();
                b->destroy();
                break;
        }
        EXPECT_GE(framesUntil("MESSAGE_SKILL_HIT", 2, 400), 0) << effect << ": both attacks land";
        testsupport::FrameStepper().frames(5);
        EXPECT_EQ(2u, ends_->count("MESSAGE_SKILL_HIT")) << "each once";
        // Case 0 removes just one of the two. The one still alive is killed here, so the manager
        // can be empty after the last round.
        if (!a->isDead()) a->onCommand(10, 0, nullptr);
        if (!b->isDead()) b->onCommand(10, 0, nullptr);
        testsupport::FrameStepper().frames(40);
    }
    testsupport::FrameStepper().frames(200);
    EXPECT_EQ(0u, manager_->getItems()->count());
}

// Unlike the monsters of the helper, this one gets its record from the data tables by its name,
// and shares it with its sprite. A name without a row leaves the item with no record.
TEST_F(GameCreatureItemTest, AMonsterTakesItsFiguresRecordAndAttacksWithItsMotion) {
    auto* ogre = static_cast<CreatureItem*>(manager_->createItem(1, 0));
    ogre->onCommand(0, 1, eng::String::create("ogre"));
    ASSERT_NE(nullptr, ogre->getAnimateItemInfo());
    ASSERT_NE(nullptr, ogre->getAnimateItemInfo()->getName());
    EXPECT_EQ("ogre", ogre->getAnimateItemInfo()->getName()->str());
    EXPECT_EQ(ogre->getAnimateItemInfo(), ogre->getCreatureSprite()->getAnimateItemInfo());
    std::uint16_t cell[2] = {3, 1};
    ogre->onCommand(1, 1, cell);
    CreatureItem* target = monster(6, 1);
    ogre->onCommand(4, 0, skill(target, 301, 0, 0, "slash"));
    EXPECT_STREQ("atk", state(ogre)) << "its record has an attack motion";
    // The attack counts as pending while its motion runs, and the count goes back to 0 once the
    // hit has landed.
    EXPECT_EQ(1u, ogre->getPendingAttackCount());
    const int frames = framesUntil("MESSAGE_SKILL_HIT", 1, 240);
    EXPECT_GE(frames, 1);
    EXPECT_EQ(0u, ogre->getPendingAttackCount());

    auto* plain = static_cast<CreatureItem*>(manager_->createItem(1, 0));
    plain->onCommand(0, 1, eng::String::create("nofigure"));
    EXPECT_EQ(nullptr, plain->getAnimateItemInfo()) << "no record: no motion";
}

// Builds up effects in both directions and then destroys the creature. Its statuses die with it,
// its attack effects go on without it, and the arrow aimed at it loses its target but still lands.
TEST_F(GameCreatureItemTest, ADestroyedCreatureLetsGoOfEveryEffectItHoldsAndTheirHitsStillLand) {
    CreatureItem* a = monster(3, 1);
    CreatureItem* b = monster(6, 1);
    for (const char* status : {"poison", "stone", "poison"}) EXPECT_GT(a->onCommand(11, 0, eng::String::create(status)), 0);
    a->onCommand(4, 1, skill(b, 401, 0, 0, "slash"));
    a->onCommand(4, 0, skill(b, 402, 0, 0, "arrow"));  // waits for its attack frame
    b->onCommand(4, 1, skill(a, 403, 0, 0, "arrow"));
    // Three statuses, the "slash" and the waiting "arrow" make 5. A status is also in the list of
    // effects aimed at the creature, so that list has the 3 statuses and the arrow from the other
    // monster.
    ASSERT_EQ(5u, a->getMagics().size());
    ASSERT_EQ(4u, a->getBeMagics().size()) << "its statuses and the arrow aimed at it";
    // A copy, because destroy empties the creature's own lists. Adding the aimed effects without
    // duplicates gives 5 + 1 = 6, and each one is retained once and released once.
    std::vector<MagicItem*> held = a->getMagics();
    for (MagicItem* aimed : a->getBeMagics())
        if (std::find(held.begin(), held.end(), aimed) == held.end()) held.push_back(aimed);
    ASSERT_EQ(6u, held.size());
    for (MagicItem* magic : held) magic->retain();
    a->destroy();
    EXPECT_TRUE(a->getMagics().empty());
    EXPECT_TRUE(a->getBeMagics().empty());
    int statuses = 0;
    for (MagicItem* magic : held) {
        EXPECT_NE(a, magic->getMaster());
        EXPECT_NE(a, magic->getAttacked());
        if (magic->getKind() == 4) {
            ++statuses;
            EXPECT_TRUE(magic->isDead()) << "a status ends with its creature";
        } else {
            EXPECT_TRUE(magic->isStarted()) << "the waiting arrow starts as its caster goes";
        }
    }
    EXPECT_EQ(3, statuses);
    // Attacks 401 and 402 come from the destroyed creature and 403 was aimed at it.
    EXPECT_GE(framesUntil("MESSAGE_SKILL_HIT", 3, 400), 0) << "both of its hits and the one aimed at it land";
    for (MagicItem* magic : held) magic->release();
}

// An effect that holds a hit has to give it up when it is destroyed, even before it has started.
// The notification and the number come out within the destroy call, before any frame is stepped.
TEST_F(GameCreatureItemTest, AnEffectDestroyedBeforeItLandsStillLandsItsHit) {
    CreatureItem* attacker = monster(2, 1);
    CreatureItem* target = monster(7, 1);
    attacker->onCommand(4, 0, skill(target, 501, 0, 0, "arrow"));
    target->onCommand(6, 0, skill(attacker, 501, -6));
    auto* fly = effectOf<MagicFlyItem>(effects());
    ASSERT_NE(nullptr, fly);
    ASSERT_FALSE(fly->isStarted());
    const std::size_t before = numbersOnBoard();
    fly->destroy();
    EXPECT_EQ(1u, ends_->count("MESSAGE_SKILL_HIT"));
    EXPECT_EQ(before + 1, numbersOnBoard());
    // Long enough for the attack frame to pass: the motion is still running and reaches the point
    // where it would have started the effect, which must not land the hit a second time.
    testsupport::FrameStepper().frames(200);
    EXPECT_EQ(1u, ends_->count("MESSAGE_SKILL_HIT")) << "once";
    EXPECT_STREQ("stand", state(attacker)) << "its attack motion ended without an effect to start";
}

}  // namespace
