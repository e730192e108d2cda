/*
 * Creatures and terrain are put on a recording board, and the tests compare the exact commands
 * their visuals receive, written as text such as "1,6:30" for a life of 30. Records built here
 * supply the changing numbers, while the rows from extraSql() supply figures, auras, icons and the
 * values a fighter is compared with. Because the recorder keeps adding to one list per item, tests
 * clear it before the step they want to see. The second half drives updateStatusMsg() and checks
 * the two status lists of a creature together with the icon and effect commands they cause.
 */
#include <cmath>
#include <memory>

#include "Game/Model/Objects/Monster.h"
#include "Game/Model/Objects/Player.h"
#include "Game/Model/Objects/StatusObject.h"
#include "Game/Model/Objects/ThingTable.h"
#include "Game/Model/Objects/Topography.h"
#include "Net/ByteArray.h"
#include "engine/base/Array.h"
#include "game/Model/Objects/ThingFixture.h"

namespace {

using testsupport::MessageBuilder;
using thingtest::RecordingMapItem;
using thingtest::ThingTest;
using Commands = std::vector<std::string>;

// Colours compare a fighter with its monster row. Attack shows green above, white at and red below
// the row's value; life shows green above and white otherwise, even when it is lower.
constexpr int kGreen = 0x00FF00;
constexpr int kRed = 0xFF0000;
constexpr int kWhite = 0xFFFFFF;

// The Ogre's 50 and 10 are the life and attack that the colour cases compare with. Statuses 11 and
// 13 go to list 0 and status 12 to list 1; 13 has neither icon nor effect, so it changes a list
// without sending a command.
const char* const kRows =
    "INSERT INTO monster VALUES ('Ogre','3001','ogre_figure','1','1','50','10','0','0','0','0','0','0','0','0','0',"
    "'7','ogre_aura','walk','0');"
    "INSERT INTO monster VALUES ('Imp','3002','imp_figure','1','1','20','4','0','0','0','0','0','0','0','0','0',"
    "'4','','walk','0');"
    "INSERT INTO robot VALUES ('7', '3001', '1', '30', 'Robot Seven', '1', '2', '1', '0', '0', '0', '0', '0', '0', "
    "'0');"
    "INSERT INTO Topography VALUES ('Wall','5','wall_anim','3','{}','1','');"
    "INSERT INTO Topography VALUES ('Grass','6','grass_anim','3','{}','0','');"
    "INSERT INTO Status VALUES ('11','Shield','','2','0','shield.png','0','0','0','0','0','shield_view','0');"
    "INSERT INTO Status VALUES ('12','Poison','','2','1','poison.png','0','0','0','0','0','poison_view','0');"
    "INSERT INTO Status VALUES ('13','Quiet','','2','0','','0','0','0','0','0','','0');";

// The cases fill this by position, so the order of the fields matters. The defaults put life 60
// and attack 12 above the Ogre's row, but with fighter at 0 no colours are shown.
struct MonsterRecord {
    int id = 3001;
    int life = 60;
    int attack = 12;
    int side = 0;
    int fighter = 0;
    int x = 5;
    int y = 1;
    int robot = 0;
};

MessageBuilder monsterRecord(const MonsterRecord& r) {
    MessageBuilder m;
    // Life is written to two neighbouring fields, so these tests cannot tell which of the two a
    // reader uses.
    m.i32(r.id).text("", 32).i32(r.life).i32(r.life).i32(0).i32(r.attack).i32(r.side).i32(r.fighter).i32(0);
    m.u16(static_cast<uint16_t>(r.x)).u16(static_cast<uint16_t>(r.y)).i32(0).i32(0).i32(0).i32(r.robot).i32(0);
    return m;
}

class CreatureTest : public ThingTest {
protected:
    std::string extraSql() const override { return kRows; }

    // The record's bytes are freed on return, so the monster must have taken over its values by
    // the end of setPublicContext(). The caller gets no reference of its own and has to retain the
    // monster to keep it past a pool drain.
    Monster* monster(const MonsterRecord& r) {
        Monster* m = Monster::create();
        auto context = body(monsterRecord(r));
        m->setPublicContext(context.get());
        return m;
    }
    // The cast holds because the fixture's board hands out RecordingMapItem objects. The result is
    // null while the creature has no visual.
    static RecordingMapItem* itemOf(Creature* creature) {
        return static_cast<RecordingMapItem*>(creature->getMapItem());
    }
    static sPoints cell(int x, int y) {
        sPoints p;
        p.x = static_cast<unsigned short>(x);
        p.y = static_cast<unsigned short>(y);
        return p;
    }
};

using GameCreatureBoardTest = CreatureTest;

TEST_F(GameCreatureBoardTest, PlayerEntersTheBoardWithItsLookCellSideAndLife) {
    // The record is zero except for four bytes, which come back in the commands below as look,
    // side and life.
    std::string bytes(Actor::kPlayerRecordSize, '\0');
    bytes[25] = 1;   // sex
    bytes[33] = 3;   // occupation
    bytes[133] = 30; // life
    bytes[141] = 1;  // side
    auto context = body(MessageBuilder().raw(bytes));
    Player* player = Player::create();
    player->setPublicContext(context.get());
    // These four must be set before the creature enters the board, since the look is sent once on
    // entry: 11 to 14 are the last four numbers of the "0,1" command.
    for (int i = 0; i < 4; ++i) player->setShowRes(i, 11 + i);
    player->CreateToMap(cell(2, 1));
    ASSERT_EQ(items().size(), 1u);
    EXPECT_EQ(items()[0]->getType(), 2);
    EXPECT_EQ(items()[0]->getData(), player);
    EXPECT_EQ(itemOf(player)->commands, (Commands{"0,1:{1,3,11,12,13,14}", "1,1:(2,1)", "1,3:1", "1,6:30"}));

    // Entering a second time reuses the visual, so the board still holds one item.
    player->CreateToMap(cell(3, 1));
    EXPECT_EQ(items().size(), 1u);
    player->setPropNum(2, 25);
    EXPECT_EQ(itemOf(player)->commands.back(), "1,6:25");

    // The pointer is taken beforehand because destroy() clears the player's link to its item.
    RecordingMapItem* item = itemOf(player);
    player->destroy();
    EXPECT_EQ(item->commands.back(), "10,0");
    EXPECT_EQ(player->getMapItem(), nullptr);
}

TEST_F(GameCreatureBoardTest, MonsterEntersTheBoardAsItsRowAndFlagsSay) {
    struct Case {
        const char* what;
        MonsterRecord record;
        Commands commands;
    };
    // With attack 8 against 10 and life 50 against 50, the second case gives red and white. A
    // plain monster sends no attack and no colours. Without a row there is nothing to compare
    // with, so even a fighter gets no colours, figure or aura, yet it still enters the board.
    const Case cases[] = {
        {"fighter above its row", {3001, 60, 12, 0, 1},
         {"0,1:ogre_figure", "1,1:(5,1)", "1,3:0", "1,2:3", "1,4:12", "1,5:" + std::to_string(kGreen), "1,6:60",
          "1,7:" + std::to_string(kGreen), "13,0:ogre_aura"}},
        {"fighter below and at its row", {3001, 50, 8, 1, 1},
         {"0,1:ogre_figure", "1,1:(5,1)", "1,3:1", "1,2:3", "1,4:8", "1,5:" + std::to_string(kRed), "1,6:50",
          "1,7:" + std::to_string(kWhite), "13,0:ogre_aura"}},
        {"plain monster", {3001, 60, 12, 0, 0}, {"0,1:ogre_figure", "1,1:(5,1)", "1,3:0", "1,2:3", "1,6:60", "13,0:ogre_aura"}},
        {"no aura", {3002, 20, 4, 0, 0}, {"0,1:imp_figure", "1,1:(5,1)", "1,3:0", "1,2:2", "1,6:20"}},
        {"no row", {9999, 20, 4, 0, 1}, {"1,1:(5,1)", "1,3:0", "1,4:4", "1,6:20"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Monster* m = monster(c.record);
        m->CreateToMap(m->getLoc());
        ASSERT_NE(m->getMapItem(), nullptr);
        EXPECT_EQ(m->getMapItem()->getType(), 1);
        EXPECT_EQ(m->getMapItem()->getData(), m);
        EXPECT_EQ(itemOf(m)->commands, c.commands);
    }
}

TEST_F(GameCreatureBoardTest, MonsterPropertyWritesAndRecordsRefreshItsVisual) {
    struct Case {
        int id;
        int value;
        Commands commands;
    };
    // The writes run in order on one monster whose row says life 50 and attack 10, so the values
    // sit at, just above and just below those limits. A life of -1 and property 14 send nothing to
    // the visual.
    const Case cases[] = {
        {202, 10, {"1,4:10", "1,5:" + std::to_string(kWhite)}},
        {202, 11, {"1,4:11", "1,5:" + std::to_string(kGreen)}},
        {202, 9, {"1,4:9", "1,5:" + std::to_string(kRed)}},
        {2, 51, {"1,6:51", "1,7:" + std::to_string(kGreen)}},
        {2, 50, {"1,6:50", "1,7:" + std::to_string(kWhite)}},
        {2, -1, {}},
        {10, 1, {"1,3:1"}},
        {14, 3, {}},
    };
    Monster* m = monster({3001, 60, 12, 0, 1});
    m->CreateToMap(m->getLoc());
    RecordingMapItem* item = itemOf(m);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + "=" + std::to_string(c.value));
        // Leaves the list holding just what this one write sends.
        item->commands.clear();
        m->setPropNum(c.id, c.value);
        EXPECT_EQ(item->commands, c.commands);
        if (c.id == 202) {
            EXPECT_EQ(m->getPropNum(202), c.value);  // the attack reads back
        }
    }

    // A refreshed record updates the numbers but does not move the visual.
    item->commands.clear();
    // The record says cell (8,2) while the visual stands at (5,1); no "1,1" command may follow.
    auto fighter = body(monsterRecord({3001, 40, 10, 0, 1, 8, 2}));
    m->setPublicContext(fighter.get());
    // A whole record sends the numbers first and both colours last, unlike a single write, which
    // pairs a number with its colour. Life 40 is below 50 and still shows white.
    EXPECT_EQ(item->commands, (Commands{"1,2:3", "1,4:10", "1,6:40", "1,5:" + std::to_string(kWhite),
                                        "1,7:" + std::to_string(kWhite)}));
    item->commands.clear();
    // With the fighter flag now 0, the same monster reports just its life.
    auto plain = body(monsterRecord({3001, 45, 10, 0, 0}));
    m->setPublicContext(plain.get());
    EXPECT_EQ(item->commands, (Commands{"1,6:45"}));

    // A robot's life change shows no colour.
    Monster* robot = monster({3001, 30, 5, 1, 0, 0, 1, 7});
    robot->CreateToMap(robot->getLoc());
    itemOf(robot)->commands.clear();
    robot->setPropNum(2, 29);
    EXPECT_EQ(itemOf(robot)->commands, (Commands{"1,6:29"}));

    RecordingMapItem* ogreItem = item;
    m->destroy();
    EXPECT_EQ(ogreItem->commands.back(), "10,0");
    EXPECT_EQ(m->getMapItem(), nullptr);
    m->setPropNum(2, 10);  // no visual: nothing to tell
    EXPECT_EQ(m->getPropNum(2), 10);
}

TEST_F(GameCreatureBoardTest, RobotAndTerrainEnterTheBoard) {
    Monster* robot = monster({3001, 30, 5, 1, 0, 6, 0, 7});
    robot->CreateToMap(robot->getLoc());
    ASSERT_NE(robot->getMapItem(), nullptr);
    // A robot enters as item type 2, like a player, where other monsters use type 1. Its look
    // comes from robot row 7, not from the figure of monster 3001.
    EXPECT_EQ(robot->getMapItem()->getType(), 2);
    EXPECT_EQ(robot->getMapItem()->getData(), robot);
    EXPECT_EQ(itemOf(robot)->commands, (Commands{"0,1:{1,2,0,0,0,0}", "1,1:(6,0)", "1,3:1"}));
    // Robot 99 has no row, so no item is made even though monster row 3001 exists. A monster that
    // lacks its own row does get an item.
    Monster* unknownRobot = monster({3001, 30, 5, 1, 0, 6, 0, 99});
    unknownRobot->CreateToMap(unknownRobot->getLoc());
    EXPECT_EQ(unknownRobot->getMapItem(), nullptr);

    struct Case {
        int terrain;
        Commands commands;
    };
    // Terrain sends its "1,11" value before its cell and the figure last. Number 99 has no row, so
    // it gets an item with a cell and nothing else.
    for (const Case& c : {Case{5, {"1,11:7", "1,1:(3,2)", "0,1:wall_anim"}}, Case{6, {"1,11:2", "1,1:(3,2)", "0,1:grass_anim"}},
                          Case{99, {"1,1:(3,2)"}}}) {
        SCOPED_TRACE(c.terrain);
        Topography* terrain = Topography::create();
        auto context = body(MessageBuilder().i32(c.terrain).text("", 32).i32(0).u16(3).u16(2).u32(0).u32(0));
        terrain->setPublicContext(context.get());
        terrain->CreateToMap(terrain->getLoc());
        RecordingMapItem* item = itemOf(terrain);
        ASSERT_NE(item, nullptr);
        // Terrain items carry no data pointer, so code that reads getData() from a board item has
        // to expect null.
        EXPECT_EQ(item->getData(), nullptr);
        EXPECT_EQ(item->commands, c.commands);
        terrain->removeFromMap();
        EXPECT_TRUE(item->destroyed_);
        EXPECT_EQ(terrain->getMapItem(), nullptr);
    }
}

TEST_F(GameCreatureBoardTest, AnItemLetGoOfNoLongerNamesItsCreature) {
    // Taken off the board (its death or its removal): the item lives on for its last animations.
    Monster* dead = monster({});
    // Both objects are retained so that destroy() frees neither, and the item can be read
    // afterwards.
    dead->retain();
    dead->CreateToMap(cell(5, 1));
    RecordingMapItem* item = itemOf(dead);
    ASSERT_NE(nullptr, item);
    item->retain();
    EXPECT_EQ(static_cast<IThing*>(dead), item->getData());
    dead->destroy();
    EXPECT_EQ(nullptr, item->getData()) << "the item does not point at a creature that may be freed";
    dead->release();
    item->release();

    // Freed while it still holds its item.
    Monster* freed = monster({});
    freed->retain();
    freed->CreateToMap(cell(4, 1));
    RecordingMapItem* kept = itemOf(freed);
    kept->retain();
    // This gives back the test's own reference; the drain then drops the pool's, which is the
    // last. The creature is thus destroyed with its item still attached, and the destructor path
    // has to clear the item's pointer.
    freed->release();
    eng::AutoreleasePool::getInstance()->drain();
    EXPECT_EQ(nullptr, kept->getData());
    kept->release();
}

TEST_F(GameCreatureBoardTest, LocationFollowsTheVisualClampedToTheCellRange) {
    struct Case {
        float x;
        float y;
        int cellX;
        int cellY;
    };
    // Fractions are cut, so 4.9 gives 4. Cells are unsigned shorts, so -3.5 becomes 0 and 70000
    // becomes 65535; NAN gives 0. The clamp has to come before the conversion, because converting
    // a float that does not fit the integer type is undefined in C++.
    const Case cases[] = {{4.9f, 2.2f, 4, 2}, {-3.5f, 70000.0f, 0, 65535}, {NAN, 65535.0f, 0, 65535}, {1e30f, -1e30f, 65535, 0}};
    Monster* m = monster({});
    // Before there is a visual, the location comes from the record.
    EXPECT_EQ(m->getLoc().x, 5);
    m->CreateToMap(m->getLoc());
    for (const Case& c : cases) {
        itemOf(m)->tile_ = eng::Point(c.x, c.y);
        const sPoints loc = m->getLoc();
        EXPECT_EQ(loc.x, c.cellX) << c.x;
        EXPECT_EQ(loc.y, c.cellY) << c.y;
    }
}

// Status lists ------------------------------------------------------------------------------------

class GameStatusListTest : public CreatureTest {
protected:
    // The player enters the board first so that there is an item to record on, and the entry
    // commands are then cleared out of the way.
    void SetUp() override {
        CreatureTest::SetUp();
        player_ = Player::create();
        player_->CreateToMap(cell(1, 1));
        item_ = itemOf(player_);
        item_->commands.clear();
    }
    // The status array holds two inner arrays. They are fetched on each call because
    // setStatusArray(nullptr) discards the old ones.
    eng::Array* list(int index) const {
        return static_cast<eng::Array*>(player_->getStatusArray()->objectAtIndex(static_cast<std::size_t>(index)));
    }
    StatusObject* entry(int listIndex, int position) const {
        return static_cast<StatusObject*>(list(listIndex)->objectAtIndex(static_cast<std::size_t>(position)));
    }
    Player* player_ = nullptr;
    RecordingMapItem* item_ = nullptr;
};

TEST_F(GameStatusListTest, AddedStatusesShowTheirIconAndEffectInTheirList) {
    // The arguments are operation, status, value, source uid and index; operation 0 adds, 1
    // removes and 2 updates. Effect handles count up from 1 across both lists, and 0 marks an
    // entry without an effect.
    player_->updateStatusMsg(0, 11, 4, 100, 0);
    player_->updateStatusMsg(0, 12, 9, 100, 0);
    player_->updateStatusMsg(0, 13, 1, 100, 0);
    player_->updateStatusMsg(0, 99, 1, 100, 0);  // no row
    EXPECT_EQ(item_->commands, (Commands{"7,0:shield.png", "11,0:shield_view", "7,1:poison.png", "11,0:poison_view"}));
    ASSERT_EQ(list(0)->count(), 2u);
    ASSERT_EQ(list(1)->count(), 1u);
    EXPECT_EQ(entry(0, 0)->m_iValue, 4);
    EXPECT_EQ(entry(0, 0)->m_iEffectHandle, 1);
    EXPECT_EQ(entry(1, 0)->m_iEffectHandle, 2);
    EXPECT_EQ(entry(0, 1)->m_iStatusID, 13);
    EXPECT_EQ(entry(0, 1)->m_iEffectHandle, 0);
    EXPECT_EQ(player_->getStatus(), player_->getStatusArray());
}

TEST_F(GameStatusListTest, TheOldestOfMoreThanSixGoesWithItsEffectAndIcon) {
    // Six different sources give six separate entries with effect handles 1 to 6.
    for (unsigned int source = 1; source <= 6; ++source) player_->updateStatusMsg(0, 11, 0, source, 0);
    ASSERT_EQ(list(0)->count(), 6u);
    item_->commands.clear();
    player_->updateStatusMsg(0, 11, 0, 7, 0);
    // The seventh entry pushes out the one from source 1: its effect, handle 1, is stopped and its
    // icon taken off before the new icon and effect are added.
    EXPECT_EQ(item_->commands, (Commands{"12,0:1", "8,0:shield.png", "7,0:shield.png", "11,0:shield_view"}));
    ASSERT_EQ(list(0)->count(), 6u);
    EXPECT_EQ(entry(0, 0)->m_uSourceUID, 2u);
    EXPECT_EQ(entry(0, 5)->m_uSourceUID, 7u);
    EXPECT_EQ(entry(0, 5)->m_iEffectHandle, 7);

    // The dropped entry's own row decides what is taken off: a status without icon or effect, nothing.
    player_->setStatusArray(nullptr);
    // Status 13 goes in first, so it is the oldest when the seventh entry arrives and the one to
    // be dropped.
    player_->updateStatusMsg(0, 13, 0, 1, 0);
    for (unsigned int source = 2; source <= 6; ++source) player_->updateStatusMsg(0, 11, 0, source, 0);
    item_->commands.clear();
    player_->updateStatusMsg(0, 11, 0, 7, 0);
    EXPECT_EQ(item_->commands, (Commands{"7,0:shield.png", "11,0:shield_view"}));
    EXPECT_EQ(entry(0, 0)->m_iStatusID, 11);
}

TEST_F(GameStatusListTest, RemoveAndUpdateTouchOnlyTheMatchingEntryAtAnIndexInTheList) {
    player_->updateStatusMsg(0, 11, 4, 100, 0);
    player_->updateStatusMsg(0, 13, 1, 100, 0);
    item_->commands.clear();
    struct Case {
        int op;
        int status;
        unsigned int source;
        int index;
    };
    // Outside the list, another source, another status, an unknown operation: nothing.
    const Case ignored[] = {{1, 11, 100, -1}, {1, 11, 100, 2}, {1, 11, 100, 1000}, {1, 11, 101, 0}, {1, 13, 100, 0},
                            {2, 11, 100, -1}, {2, 11, 100, 5},  {2, 11, 101, 0},   {3, 11, 100, 0}};
    for (const Case& c : ignored) {
        player_->updateStatusMsg(c.op, c.status, 77, c.source, c.index);
        EXPECT_EQ(list(0)->count(), 2u);
        EXPECT_EQ(entry(0, 0)->m_iValue, 4) << c.op << " at " << c.index;
    }
    EXPECT_TRUE(item_->commands.empty());

    // An update changes the stored value without telling the visual; the commands checked below
    // come from the removal alone.
    player_->updateStatusMsg(2, 11, 8, 100, 0);
    EXPECT_EQ(entry(0, 0)->m_iValue, 8);
    player_->updateStatusMsg(1, 11, 0, 100, 0);
    EXPECT_EQ(item_->commands, (Commands{"12,0:1", "8,0:shield.png"}));
    ASSERT_EQ(list(0)->count(), 1u);
    EXPECT_EQ(entry(0, 0)->m_iStatusID, 13);
}

TEST_F(GameStatusListTest, StatusesFromAFighterOrTerrainMergePerSource) {
    // The two monsters differ just in the fighter flag. Uids are set before the things enter the
    // table, where the source of a status is looked up.
    Monster* fighter = monster({3001, 60, 12, 0, 1});
    fighter->setUID(500);
    Monster* plain = monster({3001, 60, 12, 0, 0});
    plain->setUID(501);
    Topography* terrain = Topography::create();
    terrain->setUID(502);
    ThingTable::getInstance()->addThing(fighter);
    ThingTable::getInstance()->addThing(plain);
    ThingTable::getInstance()->addThing(terrain);

    struct Case {
        unsigned int source;
        std::size_t entries;
    };
    // 500 is a fighter and 502 terrain, so their second message merges into the first entry. 501
    // is a plain monster and 503 is not in the table, so both of their messages make entries.
    for (const Case& c : {Case{500, 1}, Case{502, 1}, Case{501, 2}, Case{503, 2}}) {
        SCOPED_TRACE(c.source);
        player_->setStatusArray(nullptr);
        item_->commands.clear();
        player_->updateStatusMsg(0, 12, 1, c.source, 0);
        player_->updateStatusMsg(0, 12, 5, c.source, 0);
        ASSERT_EQ(list(1)->count(), c.entries);
        // A merge overwrites the value, 1 with 5; otherwise the first entry keeps its 1.
        EXPECT_EQ(entry(1, 0)->m_iValue, c.entries == 1 ? 5 : 1);
        // A new entry sends an icon and an effect, while a merge sends nothing: one entry gives 2
        // commands and two give 4.
        EXPECT_EQ(item_->commands.size(), 2 * c.entries);
    }
}

TEST_F(GameStatusListTest, AfterDeathTheListsAreEmptyAndLaterMessagesAreSafe) {
    player_->updateStatusMsg(0, 11, 4, 100, 0);
    player_->updateStatusMsg(0, 12, 4, 100, 0);
    player_->updateStatusMsg(0, 13, 4, 100, 0);
    item_->commands.clear();
    player_->die();
    // Death stops the effects with handles 1 and 2 but sends no icon removals. Status 13 has
    // handle 0, so there is nothing to stop for it.
    EXPECT_EQ(item_->commands, (Commands{"12,0:1", "12,0:2"}));
    ASSERT_NE(player_->getStatusArray(), nullptr);
    EXPECT_EQ(list(0)->count(), 0u);
    EXPECT_EQ(list(1)->count(), 0u);

    // Remove and update find no entry at index 0 and do nothing, while an add still works on the
    // emptied lists.
    player_->updateStatusMsg(1, 11, 0, 100, 0);
    player_->updateStatusMsg(2, 11, 0, 100, 0);
    player_->updateStatusMsg(0, 11, 3, 100, 0);
    EXPECT_EQ(list(0)->count(), 1u);

    // A dead monster leaves the board with its effects stopped.
    Monster* m = monster({});
    m->CreateToMap(m->getLoc());
    m->updateStatusMsg(0, 12, 1, 100, 0);
    RecordingMapItem* monsterItem = itemOf(m);
    monsterItem->commands.clear();
    m->destroy();
    // The effect is stopped before "10,0", the last command the item gets, because afterwards the
    // monster has no item to send it through.
    EXPECT_EQ(monsterItem->commands, (Commands{"12,0:1", "10,0"}));
    // With no visual the status is still stored. The count of 1 shows that destroy() had emptied
    // the list, since messages from source 100, which is not in the table, do not merge.
    m->updateStatusMsg(0, 12, 1, 100, 0);
    EXPECT_EQ(static_cast<eng::Array*>(m->getStatusArray()->objectAtIndex(1))->count(), 1u);
}

}  // namespace
