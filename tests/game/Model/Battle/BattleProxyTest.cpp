/*
 * Drives the battle proxy as the game would, by selecting cards, tapping cells, switching modes
 * and letting time pass, and checks the results. Three outputs are compared: the notifications
 * noted by the recorder, the select points left in the battle, and the request bytes that reach
 * the server side. A small command closes the loop by turning play and turn-end notifications into
 * socket calls. The tests share one fixture, whose board helper resets rows, side, creatures and
 * offers between cases. Auto play runs as a tagged action on the root node, so its tests advance
 * the clock in steps.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game/CommonUI/Base/HBaseLayer.h"
#include "Game/Model/Battle/Battle.h"
#include "Game/Model/Battle/HBattleProxy.h"
#include "Game/Model/Battle/SelectTile.h"
#include "Game/Model/Objects/ArrayVO.h"
#include "Game/Model/Objects/ThingTable.h"
#include "Game/Model/Objects/ThingTableProxy.h"
#include "Net/HSocketProxy.h"
#include "engine/base/Array.h"
#include "engine/scene/Node.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "facade/Mediator.h"
#include "facade/Facade.h"
#include "facade/Notification.h"
#include "facade/SimpleCommand.h"
#include "game/Config/DataCentreFixture.h"
#include "game/Model/Battle/BattleBoardFixture.h"
#include "net/ConnectedProxy.h"
#include "support/MessageBuilder.h"

namespace {

using battletest::BoardCreature;
using battletest::BoardNotes;
using battletest::offers;
using Lines = std::vector<std::string>;
using testsupport::hex;
using testsupport::MessageBuilder;

// Monsters: 2001 plain, 2002 a wall (type 2), 2003 unique. Skills: 3100 no target, 3101 columns 2 to 4,
// 3102 enemy creatures, 3103 own creatures, 3104 an unknown kind, 3105 every column. Cards 1 to 9 use them.
const char* const kBoardRows =
    "DELETE FROM Card; DELETE FROM monster; DELETE FROM Skill; DELETE FROM StringRes;"
    "INSERT INTO monster (monster_name, monster_ID, monster_type, monster_unique, monster_attack) VALUES"
    " ('Footman','2001','1','0','3'), ('Wall','2002','2','0','0'), ('Champion','2003','1','1','5');"
    "INSERT INTO Skill (skill_ID, skill_selectType, skill_targetType, skill_startX, skill_endX) VALUES"
    " ('3100','0','0','0','0'), ('3101','1','0','2','4'), ('3102','2','3','0','0'), ('3103','2','12','0','0'),"
    " ('3104','9','0','0','0'), ('3105','1','0','0','0');"
    "INSERT INTO Card (card_name, card_ID, card_type, card_monsterID, card_skillID) VALUES"
    " ('Footman','1','1','2001','0'), ('Wall','2','1','2002','0'), ('Rally','3','2','0','3100'),"
    " ('Volley','4','2','0','3101'), ('Bolt','5','2','0','3102'), ('Champion','6','1','2003','0'),"
    " ('Odd','7','2','0','3104'), ('Mend','8','2','0','3103'), ('Storm','9','2','0','3105');"
    "INSERT INTO StringRes VALUES ('30016', 'Only one of these', '');";

// Builds the expected bytes of a play: the card is its number in the hand, not its card id, and
// takes two bytes, while x and y take one byte each.
MessageBuilder playRequest(int card, int x, int y) {
    return MessageBuilder::message(5, 5).u16(4296).u16(static_cast<uint16_t>(card)).u8(static_cast<uint8_t>(x)).u8(
        static_cast<uint8_t>(y));
}

// Stands in for the battle command: plays and turn ends become requests.
class PlayForwarder : public mvc::SimpleCommand {
public:
    void execute(mvc::Notification* note) override {
        auto* socket = static_cast<HSocketProxy*>(mvc::Facade::getInstance()->retrieveProxy(HSocketProxy::NAME));
        if (!socket) return;
        if (note->getName() == "BATTLE_TURN_END") {
            socket->SendTurnEnd();
        } else if (auto* play = static_cast<ArrayVO*>(note->getBody())) {
            socket->SendPlayCard(play->getInt(0), play->getInt(1), play->getInt(2));
        }
    }
};

class GameBattleProxyTest : public testsupport::ConnectedProxyFixture {
protected:
    void SetUp() override {
        ConnectedProxyFixture::SetUp();
        centre_ = std::make_unique<gameconfig::DataCentre>(kBoardRows);
        ThingTable::getInstance()->clear();
        mvc::Facade* facade = mvc::Facade::getInstance();
        things_ = new ThingTableProxy();
        facade->registerProxy(things_);
        battleProxy_ = new HBattleProxy();
        // A fixed seed makes the random choices of auto play repeatable. The tests still check
        // column ranges rather than exact cells.
        battleProxy_->setRandomSeed(7);
        facade->registerProxy(battleProxy_);
        notes_ = new BoardNotes();
        facade->registerMediator(notes_);
        // The same fixture member serves both names. The facade gets its address, so the command
        // has to live as long as it is registered.
        facade->registerCommand("BATTLE_PLAY_CARD", &forwarder_);
        facade->registerCommand("BATTLE_TURN_END", &forwarder_);
        HBaseLayer::setRootNode(runScene());
        // Comes after the battle proxy is registered, because board works on the battle that this
        // proxy returns.
        board(0, 3, 0);
    }
    void TearDown() override {
        // Running actions are stopped while the root node can still be reached. After the next
        // line getRootNode no longer leads to it, and an auto play sequence could not be stopped
        // this way.
        HBaseLayer::getRootNode()->stopAllActions();
        HBaseLayer::setRootNode(nullptr);
        ThingTable::getInstance()->clear();
        centre_.reset();
        ConnectedProxyFixture::TearDown();
    }

    Battle* battle() const { return battleProxy_->getBattle(); }
    // An empty board of `rows` rows from `top`, the player on `side`.
    void board(int top, int rows, int side) {
        battle()->getcreatures()->removeAllObjects();
        // Top and height limit each other, as top + rows may not pass 4. With the top still at 3
        // from an earlier case, a height of 4 would be cut to 1, so the top goes to 0 first. The
        // height is set again once the final top is known.
        battle()->settopY(0);
        battle()->setbattleHeight(rows);
        battle()->settopY(top);
        battle()->setbattleHeight(rows);
        battle()->setheroTeam(side);
        // Starting from null gives the offer tests more force: an expected "" then shows that the
        // call left an empty list, since offers would give "<null>" otherwise.
        battleProxy_->setSelectPoints(nullptr);
    }
    BoardCreature* put(unsigned uid, unsigned thingClass, int side, int x, int y, int card = 0) {
        BoardCreature* creature = BoardCreature::make(uid, thingClass, side, x, y, card);
        // The creature joins the battle's list but not the ThingTable. A test that needs it found
        // there by unique id adds it itself.
        battle()->getcreatures()->addObject(creature);
        return creature;
    }

    std::unique_ptr<gameconfig::DataCentre> centre_;
    ThingTableProxy* things_ = nullptr;
    HBattleProxy* battleProxy_ = nullptr;
    BoardNotes* notes_ = nullptr;
    PlayForwarder forwarder_;
};

TEST_F(GameBattleProxyTest, OffersForCreaturesAndSpellsOnBoardsOfOneToFourRows) {
    // This local struct hides the game's Creature class inside the test and holds the arguments
    // for put.
    struct Creature {
        unsigned uid, thingClass;
        int side, x, y, card;
    };
    // A hero on each side, a summoned monster on each side and an enemy plain monster (a fighter, no card).
    const std::vector<Creature> crowd = {{1, 1, 0, 0, 1, 0}, {2, 1, 1, 11, 1, 0}, {3, 2, 1, 7, 0, 5},
                                         {4, 2, 0, 3, 2, 5}, {5, 2, 1, 9, 2, 0}};
    struct Case {
        const char* what;
        int card, side, top, rows;
        std::vector<Creature> creatures;
        std::string offers;
        Lines notes;
    };
    // Columns are given from the player's own edge and mirrored as 11 - x for side 1. A plain
    // monster gets columns 1 to 3, so 8 to 10 on side 1, a wall 1 to 5, so 6 to 10, and the
    // spell's 2 to 4 become 7 to 9. Taken cells drop out for a monster, as 2,1 does in the first
    // case, but stay for a column spell: 7,0 and 9,2 are offered although creatures stand there.
    // Creature spells offer occupied cells within the rows in use.
    const Case cases[] = {
        {"monster, side 0, 3 rows, one cell taken", 1, 0, 0, 3, {{9, 2, 0, 2, 1, 1}},
         "1,0 2,0 3,0 1,1 3,1 1,2 2,2 3,2", {}},
        {"monster, side 1, 4 rows", 1, 1, 0, 4, {}, "8,0 9,0 10,0 8,1 9,1 10,1 8,2 9,2 10,2 8,3 9,3 10,3", {}},
        {"wall, side 1, 1 row", 2, 1, 1, 1, {}, "6,1 7,1 8,1 9,1 10,1", {}},
        {"wall, side 0, 2 rows from row 2", 2, 0, 2, 2, {}, "1,2 2,2 3,2 4,2 5,2 1,3 2,3 3,3 4,3 5,3", {}},
        {"columns 2-4, side 1, 3 rows", 4, 1, 0, 3, crowd, "7,0 8,0 9,0 7,1 8,1 9,1 7,2 8,2 9,2", {}},
        {"columns 2-4, side 0, 1 row", 4, 0, 3, 1, {}, "2,3 3,3 4,3", {}},
        {"every column, 1 row", 9, 0, 1, 1, {},
         "0,1 1,1 2,1 3,1 4,1 5,1 6,1 7,1 8,1 9,1 10,1 11,1", {}},
        {"enemy creatures, side 0, 3 rows", 5, 0, 0, 3, crowd, "7,0 11,1 9,2", {}},
        {"enemy creatures, side 1, 3 rows", 5, 1, 0, 3, crowd, "0,1 3,2", {}},
        {"own creatures, side 0, 3 rows", 8, 0, 0, 3, crowd, "0,1 3,2", {}},
        {"enemy creatures, 1 row", 5, 0, 1, 1, crowd, "11,1", {}},
        {"enemy creatures, 4 rows", 5, 0, 0, 4, crowd, "7,0 11,1 9,2", {}},
        {"no target: played at once", 3, 0, 0, 2, crowd, "", {"BATTLE_PLAY_CARD|:7,5,1"}},
        {"unknown kind: nothing offered", 7, 0, 0, 3, crowd, "", {}},
        {"card without a record", 99, 0, 0, 3, crowd, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        board(c.top, c.rows, c.side);
        for (const Creature& k : c.creatures) put(k.uid, k.thingClass, k.side, k.x, k.y, k.card);
        // Drops whatever was noted while the board was set up, so the comparison below sees the
        // notes of this one call.
        notes_->take();
        // The 7 is the number in the hand, which is what a play carries. The spell without a
        // target is therefore noted as 7,5,1, with 5,1 as its cell, while no other case may send a
        // play.
        battleProxy_->openCanClickPoint(c.card, 7);
        EXPECT_EQ(offers(battle()), c.offers);
        EXPECT_EQ(notes_->take(), c.notes);
    }
    // The no-target play reached the server as one request.
    std::vector<std::string> got = sent(1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(hex(got[0]), hex(playRequest(7, 5, 1).bytes()));
}

TEST_F(GameBattleProxyTest, SelectingACardShowsEveryCellOfTheRowsInUseThenTheOffers) {
    for (int rows = 1; rows <= 4; ++rows) {
        SCOPED_TRACE(rows);
        // The rows in use end at row 3: one row starts at 3, four rows start at 0. The plain tiles
        // number 12 for one row and 48 for four.
        board(4 - rows, rows, 0);
        notes_->take();
        battleProxy_->onSelectedCard(1, 0, 7);
        Lines expected = {"HAND_CARD_CLICK_E|:7", "GRID_CLEAR_E|", "GRID_SET_E|:plain x " + std::to_string(12 * rows)};
        // The order of the tiles is part of the check: row by row, with x rising inside a row, and
        // after the plain tiles. Three offers per row are the summon columns of the monster.
        for (int y = 4 - rows; y < 4; ++y) {
            for (int x = 1; x <= 3; ++x) expected.push_back("GRID_SET_E|:" + std::to_string(x) + "," + std::to_string(y) + ",2");
        }
        EXPECT_EQ(notes_->take(), expected);
        EXPECT_TRUE(battle()->getOpenTile());
        EXPECT_EQ(battleProxy_->getCardNo(), 7);
        // Deselection closes the offer: the select points are emptied, never null.
        battleProxy_->onSelectedCard(0, 0, -100);
        EXPECT_FALSE(battle()->getOpenTile());
        ASSERT_NE(battle()->getSelectPoints(), nullptr);
        EXPECT_EQ(offers(battle()), "");
        EXPECT_EQ(notes_->take(), (Lines{"HAND_CARD_CLICK_E|:-100", "GRID_CLEAR_E|"}));
    }
}

TEST_F(GameBattleProxyTest, ACardThatIsNotReadyClosesTheTilesAndIsStillAnnounced) {
    // A ready card is selected first, so there are open tiles and a filled offer for the card on
    // cooldown to close. On an untouched board the checks below would prove nothing.
    battleProxy_->onSelectedCard(1, 0, 7);
    notes_->take();
    // The arguments are card id, cooldown and number in the hand. A cooldown of 1 makes card 8 not
    // ready.
    battleProxy_->onSelectedCard(1, 1, 8);
    EXPECT_FALSE(battle()->getOpenTile());
    EXPECT_EQ(offers(battle()), "");
    EXPECT_EQ(notes_->take(), (Lines{"HAND_CARD_CLICK_E|:8", "GRID_CLEAR_E|"}));
}

TEST_F(GameBattleProxyTest, AUniqueMonsterOnThePlayersSideCannotBeSelectedAgain) {
    battleProxy_->onSelectedCard(1, 0, 7);
    // Kept as text, because the refused selection must leave the offer of card 7 in place. The
    // champion is put on 2,0 afterwards, yet that cell stays in the text, since a refusal does not
    // work the offer out again.
    const std::string before = offers(battle());
    BoardCreature* champion = put(20, 2, 0, 2, 0, 6);
    champion->setPropNum(201, 2003);
    notes_->take();
    battleProxy_->onSelectedCard(6, 0, 8);
    // The message is the sole note: a refused card is not announced with HAND_CARD_CLICK_E and the
    // grid is not cleared.
    EXPECT_EQ(notes_->take(), (Lines{"FLOAT_MESSAGE|:Only one of these"}));
    EXPECT_TRUE(battle()->getOpenTile());
    EXPECT_EQ(offers(battle()), before);

    // Found by name as well; on the other side it does not count.
    champion->setPropNum(201, 1);
    champion->setName("Champion");
    battleProxy_->onSelectedCard(6, 0, 8);
    EXPECT_EQ(notes_->take(), (Lines{"FLOAT_MESSAGE|:Only one of these"}));
    // Property 10 is the side. The name still matches, but the creature now belongs to the
    // opponent, so the selection goes through.
    champion->setPropNum(10, 1);
    battleProxy_->onSelectedCard(6, 0, 8);
    Lines lines = notes_->take();
    // Stops the test here on an empty record, because front on an empty vector is undefined.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "HAND_CARD_CLICK_E|:8");
}

TEST_F(GameBattleProxyTest, TapsShowInformationWithoutACardAndPlayOnAnOfferWithOne) {
    BoardCreature* enemy = put(30, 2, 1, 7, 1, 5);
    BoardCreature* rock = BoardCreature::make(900, THING_CLASS_TERRAIN, 0, 4, 1);
    ThingTable::getInstance()->addThing(rock);
    // Two cells carry the same terrain id. Cell 7,1 also holds the enemy, so a tap there has a
    // creature and a terrain thing to report, in that order.
    battle()->setTopographyUID(4, 1, 900);
    battle()->setTopographyUID(7, 1, 900);

    // No card selected (the deselect value -100 too): information, then the offer closes.
    for (int none : {-100, -250}) {
        SCOPED_TRACE(none);
        battleProxy_->setCardNo(none);
        battle()->setOpenTile(true);
        notes_->take();
        // Taps arrive as fractions of cells and are cut down, not rounded: 7.6, 1.2 is cell 7,1.
        EXPECT_FALSE(battleProxy_->onMapClicked(eng::Point(7.6f, 1.2f)));
        EXPECT_EQ(notes_->take(), (Lines{"BATTLE_SHOW_CREATURE_INFO_E|7:30", "BATTLE_SHOW_CREATURE_INFO_E|7:900",
                                         "GRID_CLEAR_E|"}));
        EXPECT_FALSE(battle()->getOpenTile());
        EXPECT_FALSE(battleProxy_->onMapClicked(eng::Point(5, 0)));  // an empty cell: no information
        // The grid is cleared again although the tiles are already closed, so the note does not
        // depend on the open flag.
        EXPECT_EQ(notes_->take(), (Lines{"GRID_CLEAR_E|"}));
    }
    (void)enemy;

    // A card selected: a tap on an offer plays it, a tap elsewhere closes the offer.
    battleProxy_->onSelectedCard(1, 0, 7);
    notes_->take();
    // Cutting gives cell 2,1, which is on offer. Rounding would give 3,2 and a different play.
    EXPECT_TRUE(battleProxy_->onMapClicked(eng::Point(2.5f, 1.9f)));
    EXPECT_EQ(notes_->take(), (Lines{"BATTLE_PLAY_CARD|:7,2,1"}));
    // The enemy stands on this cell, but with a card selected the tap gives no information about
    // it and merely closes the offer. The play before it did not clear the grid.
    EXPECT_FALSE(battleProxy_->onMapClicked(eng::Point(7, 1)));
    EXPECT_EQ(notes_->take(), (Lines{"GRID_CLEAR_E|"}));
    EXPECT_FALSE(battle()->getOpenTile());
    ASSERT_NE(battle()->getSelectPoints(), nullptr);
    EXPECT_EQ(offers(battle()), "");

    std::vector<std::string> got = sent(1);
    // One request for two taps shows that the tap outside the offer sent nothing.
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(hex(got[0]), hex(playRequest(7, 2, 1).bytes()));
}

TEST_F(GameBattleProxyTest, RootOutOffersThePlayersOwnSummonsAndAsksTheServerToRemoveOne) {
    // Ownership is decided by property 216 matching this id, not by the side: all four creatures
    // are on side 0, and the one with owner 77 is left out.
    battle()->setheroUID(50);
    put(50, 1, 0, 0, 1)->setPropNum(216, 50);     // the hero's column: never offered
    put(51, 2, 0, 2, 0, 1)->setPropNum(216, 50);
    // Column 10 lies far outside the summon columns, which shows that those do not limit this
    // mode.
    put(52, 2, 0, 10, 2, 1)->setPropNum(216, 50);
    put(53, 2, 0, 3, 1, 1)->setPropNum(216, 77);  // another player's summon
    notes_->take();

    battleProxy_->onChanZhi(true);
    EXPECT_TRUE(battleProxy_->getRootOut());
    EXPECT_TRUE(battle()->getChanZhi());
    EXPECT_TRUE(battle()->getOpenTile());
    EXPECT_EQ(offers(battle()), "2,0 10,2");
    EXPECT_EQ(notes_->take(),
              (Lines{"GRID_CLEAR_E|", "GRID_SET_E|:plain x 36", "GRID_SET_E|:2,0,2", "GRID_SET_E|:10,2,2"}));

    // The tapped cell goes back to a plain tile at once, without waiting for an answer. The return
    // value is true in this mode even for a cell that was not offered, as the next tap shows.
    EXPECT_TRUE(battleProxy_->onMapClicked(eng::Point(10, 2)));
    EXPECT_EQ(notes_->take(), (Lines{"GRID_SET_E|:plain x 1"}));
    EXPECT_TRUE(battleProxy_->onMapClicked(eng::Point(3, 1)));  // not offered: nothing asked
    EXPECT_EQ(notes_->take(), Lines{});
    std::vector<std::string> got = sent(1);
    ASSERT_EQ(got.size(), 1u);
    // Here x and y are sent as two bytes each, unlike in a play request, where they take one.
    EXPECT_EQ(hex(got[0]), hex(MessageBuilder::message(16, 20).u16(10).u16(2).bytes()));

    battleProxy_->onChanZhi(false);
    EXPECT_FALSE(battle()->getOpenTile());
    EXPECT_FALSE(battle()->getChanZhi());
    ASSERT_NE(battle()->getSelectPoints(), nullptr);
    EXPECT_EQ(offers(battle()), "");
    EXPECT_EQ(notes_->take(), (Lines{"GRID_CLEAR_E|"}));
}

TEST_F(GameBattleProxyTest, TheAutomaticTurnEndCountsCellsWithoutPlayingOrShowingThem) {
    struct Hand {
        int card, cooldown, number;
    };
    struct Case {
        const char* what;
        bool myTurn, autoEnd;
        int selected;
        std::vector<Hand> hand;
        int rows;
        bool ends;
    };
    // A hand entry is card id, cooldown, number, and the selected value is a number. The turn ends
    // when no card is ready, or when the selected ready card has nowhere to go. A ready card that
    // is not selected is enough to keep the turn open.
    const Case cases[] = {
        {"no ready card", true, true, 9, {{1, 2, 9}, {4, 1, 10}}, 3, true},
        {"a ready no-target spell, selected", true, true, 9, {{3, 0, 9}}, 3, false},
        {"a ready monster, selected, with cells", true, true, 9, {{1, 0, 9}}, 3, false},
        {"a ready card that is not the selected one", true, true, 9, {{1, 0, 11}}, 3, false},
        {"the selected card has no cell left", true, true, 9, {{1, 0, 9}}, 1, true},
        {"not the player's turn", false, true, 9, {}, 3, false},
        {"automatic end off", true, false, 9, {}, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The rows end at row 3 again: three rows start at 1, one row starts at 3.
        board(3 - (c.rows - 1), c.rows, 0);
        if (c.rows == 1) {
            // Fills columns 1 to 3 of the single row, which are all the cells a plain monster
            // could take, so the ready card has no place left.
            for (int x = 1; x <= 3; ++x) put(static_cast<unsigned>(60 + x), 2, 0, x, 3, 1);
        }
        // An offer on show before the check, which the check must leave as it is.
        battleProxy_->setSelectPoints(eng::Array::create());
        // Cell 4,3 lies outside the summon columns, so an offer worked out by the check and left
        // behind would show up as a different text.
        battle()->getSelectPoints()->addObject(SelectTile::create(4, 3, 2));
        eng::Array* shown = battle()->getSelectPoints();
        battle()->gethandCards()->removeAllObjects();
        // addCard takes the number first, then the card id and the cooldown, so the fields are
        // passed in another order than they are listed.
        for (const Hand& h : c.hand) battle()->addCard(h.number, h.card, h.cooldown);
        battle()->setMyTurn(c.myTurn);
        battle()->setAutoEnd(c.autoEnd);
        battleProxy_->setCardNo(c.selected);
        notes_->take();
        battleProxy_->onAutoEnd();
        // For the ready spell without a target an empty record matters most: opening its offer in
        // the normal way would play it.
        EXPECT_EQ(notes_->take(), c.ends ? Lines{"BATTLE_TURN_END|"} : Lines{});
        // Compares the pointer, not just the contents: the same array object must be in place
        // after the check.
        EXPECT_EQ(battle()->getSelectPoints(), shown);
        EXPECT_EQ(offers(battle()), "4,3");
        if (c.ends) {
            std::vector<std::string> got = sent(1);
            ASSERT_EQ(got.size(), 1u);
            EXPECT_EQ(hex(got[0]), hex(MessageBuilder::message(16, 5).bytes()));
        }
    }
    // The two ending cases have read their requests, so anything left would come from a case that
    // should send nothing.
    EXPECT_TRUE(nothingSent());

    // The toggle flips the flag and checks at once.
    battle()->setAutoEnd(false);
    battle()->gethandCards()->removeAllObjects();
    battle()->setMyTurn(true);
    // The hand is empty and it is the player's turn, so switching the flag on ends the turn
    // without any further event.
    battleProxy_->turnAutoEnd();
    EXPECT_TRUE(battle()->getAutoEnd());
    EXPECT_EQ(notes_->take(), (Lines{"BATTLE_TURN_END|"}));
}

// Auto play: one card every 0.3 s from the hand as it was when auto play started.
class GameBattleAutoPlayTest : public GameBattleProxyTest {
protected:
    void hand(const std::vector<std::vector<int>>& entries) {
        battle()->gethandCards()->removeAllObjects();
        // An entry is card id, cooldown, number: {1, 2, 3} becomes addCard(3, 1, 2), number 3 with
        // a cooldown of 2.
        for (const auto& e : entries) battle()->addCard(e[2], e[0], e[1]);
    }
    // Runs `steps` steps and returns the requests, waiting for `expected` of them.
    std::vector<std::string> run(int steps, std::size_t expected) {
        for (int i = 0; i < steps; ++i) step(0.3f);
        // With nothing expected it returns at once and reads no request, so callers check
        // nothingSent themselves.
        return expected ? sent(expected) : std::vector<std::string>();
    }
    // The sequence is an action on the root node, so finding its tag there tells whether it is
    // still going.
    bool running() const { return HBaseLayer::getRootNode()->getActionByTag(HBattleProxy::kAutoPlayTag) != nullptr; }
    // In a play request the hand number takes bytes 6 and 7, low byte first, then x is byte 8 and
    // y byte 9. The casts keep bytes of 128 and above from turning negative.
    static int x(const std::string& frame) { return static_cast<unsigned char>(frame[8]); }
    static int y(const std::string& frame) { return static_cast<unsigned char>(frame[9]); }
    static int number(const std::string& frame) {
        return static_cast<unsigned char>(frame[6]) | static_cast<unsigned char>(frame[7]) << 8;
    }
};

TEST_F(GameBattleAutoPlayTest, PlaysOneReadyCardPerStepThenEndsTheTurn) {
    // Card id, cooldown, number: a monster, a column spell, a monster not ready, a no-target spell.
    hand({{1, 0, 1}, {4, 0, 2}, {1, 2, 3}, {3, 0, 4}});
    battle()->setMyTurn(true);
    battleProxy_->turnAI();
    EXPECT_TRUE(battle()->getAI());
    EXPECT_TRUE(running());
    battle()->addCard(5, 1, 0);  // drawn after the start: not played in this sequence

    std::vector<std::string> got = run(1, 1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(number(got[0]), 1);
    // The cell is a random pick from the offer, so the check is on the range: columns 1 to 3 and
    // rows 0 to 2 for the monster, columns 2 to 4 for the spell.
    EXPECT_GE(x(got[0]), 1);
    EXPECT_LE(x(got[0]), 3);
    EXPECT_LE(y(got[0]), 2);
    got = run(1, 1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(number(got[0]), 2);
    EXPECT_GE(x(got[0]), 2);
    EXPECT_LE(x(got[0]), 4);
    got = run(1, 1);  // number 3 is skipped; the no-target spell is played once
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(hex(got[0]), hex(playRequest(4, 5, 1).bytes()));
    // The fourth step finds no card left in its list and ends the turn, although number 5 is ready
    // in the hand. The action is gone afterwards.
    got = run(1, 1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(hex(got[0]), hex(MessageBuilder::message(16, 5).bytes()));
    EXPECT_FALSE(running());
    // Three more steps show that the turn end is not repeated.
    run(3, 0);
    EXPECT_TRUE(nothingSent());
}

TEST_F(GameBattleAutoPlayTest, SummonsOfASequenceStayInTheSummonColumns) {
    board(3, 1, 0);
    hand({{1, 0, 1}, {1, 0, 2}, {1, 0, 3}});
    battle()->setMyTurn(true);
    // Sets the flag and starts the sequence apart, where turnAI would flip the flag and start in
    // one call.
    battle()->setAI(true);
    battleProxy_->onAI();
    std::vector<std::string> got = run(3, 3);
    ASSERT_EQ(got.size(), 3u);
    // The server has not answered yet, so the board still looks empty: each step chooses afresh,
    // and all three plays stay within the three summon columns of row 3.
    for (const std::string& frame : got) {
        EXPECT_GE(x(frame), 1);
        EXPECT_LE(x(frame), 3);
        EXPECT_EQ(y(frame), 3);
    }
}

TEST_F(GameBattleAutoPlayTest, ATurnSwitchInTheMiddleStopsTheSequenceUntilTheNextTurn) {
    hand({{1, 0, 1}, {1, 0, 2}, {4, 0, 3}});
    battle()->setMyTurn(true);
    battle()->setAI(true);
    battleProxy_->onAI();
    std::vector<std::string> got = run(1, 1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(number(got[0]), 1);

    // The opponent's turn begins before the next step: nothing is played and no turn end is sent.
    battle()->setMyTurn(false);
    // The next step notices that the turn is over and ends the action. Cards 2 and 3 stay
    // unplayed, and the later steps find nothing to run.
    run(1, 0);
    EXPECT_FALSE(running());
    run(5, 0);
    EXPECT_TRUE(nothingSent());
    battleProxy_->onAI();  // not the player's turn: does not start
    EXPECT_FALSE(running());

    // The player's turn again: a new sequence over the hand as it is now.
    battle()->removeCard(1);
    battle()->setMyTurn(true);
    battleProxy_->onAI();
    EXPECT_TRUE(running());
    // Three steps give cards 2 and 3 and then the turn end.
    got = run(3, 3);
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(number(got[0]), 2);
    EXPECT_EQ(number(got[1]), 3);
    EXPECT_EQ(hex(got[2]), hex(MessageBuilder::message(16, 5).bytes()));
}

TEST_F(GameBattleAutoPlayTest, SwitchingAutoPlayOffStopsTheSequence) {
    hand({{1, 0, 1}, {1, 0, 2}});
    battle()->setMyTurn(true);
    battleProxy_->turnAI();
    ASSERT_EQ(run(1, 1).size(), 1u);
    // The second call flips the flag back to off. Number 2 is still unplayed then, so a sequence
    // that went on would send it within the next four steps.
    battleProxy_->turnAI();
    EXPECT_FALSE(battle()->getAI());
    run(4, 0);
    EXPECT_FALSE(running());
    EXPECT_TRUE(nothingSent());
}

TEST_F(GameBattleProxyTest, ParticipantsTakeTheirSidesColumnAndRows) {
    struct Case {
        int top, rows, perSide, slot;
        int side;
        int column, row;
    };
    // Side 0 stands in column 0 and side 1 in column 11. Two per side take the first and last of
    // three rows, 0 and 2. One per side takes the middle, row 2 of rows 1 to 3. With four per side
    // on rows 1 to 3, slot 3 gets row 3, the last one in use.
    const Case cases[] = {{0, 3, 2, 0, 0, 0, 0}, {0, 3, 2, 1, 1, 11, 2}, {1, 3, 1, 1, 0, 0, 2},
                          {0, 4, 4, 3, 1, 11, 3},  {1, 3, 4, 3, 0, 0, 3}};
    unsigned uid = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(uid);
        board(c.top, c.rows, 0);
        // The fighter is made the player's own hero, which is why the hero line must equal its row
        // below.
        battle()->setheroUID(static_cast<int>(uid));
        // Side 5 and the negative position are there to be replaced: addPlayer has to set the side
        // and put the fighter on the map, which gives it its map item.
        BoardCreature* fighter = BoardCreature::make(uid, 1, 5, -1, -1);
        ThingTable::getInstance()->addThing(fighter);
        battleProxy_->addPlayer(c.side, c.slot, uid, c.perSide);
        EXPECT_EQ(fighter->getPropNum(10), c.side);
        ASSERT_NE(fighter->getMapItem(), nullptr);
        EXPECT_EQ(fighter->getMapItem()->getTilePos().x, static_cast<float>(c.column));
        EXPECT_EQ(fighter->getMapItem()->getTilePos().y, static_cast<float>(c.row));
        EXPECT_EQ(battle()->GetCreatureUID(c.side, c.slot), uid);
        EXPECT_EQ(battle()->getHeroLine(), c.row);
        battleProxy_->addMonster(fighter);  // already listed: once only
        EXPECT_EQ(battle()->getcreatures()->count(), 1u);
        ++uid;
    }
    // Thing 100 is still in the table, so it is the side that gets this call refused. The next
    // call has a valid side and an id that is not in the table.
    battleProxy_->addPlayer(2, 0, 100, 1);  // no side 2: ignored
    battleProxy_->addPlayer(0, 0, 4242, 1);  // no such thing
    EXPECT_EQ(battle()->getcreatures()->count(), 1u);

    battleProxy_->destroyBattle();
    EXPECT_EQ(battle()->getcreatures()->count(), 0u);
    // uid has moved one past the last fighter, so uid - 1 is 104, the one still listed when the
    // battle was destroyed.
    EXPECT_EQ(ThingTable::getInstance()->getThing(uid - 1), nullptr);
    EXPECT_EQ(battle()->getheroUID(), -1);
}

TEST_F(GameBattleProxyTest, TheTutorialDisablesTheBarsTogglesWhenTheBarIsShown) {
    battleProxy_->setDisableAI(true);  // no bar: only the flag
    EXPECT_TRUE(battleProxy_->getdisableAI());

    eng::Node* bar = eng::Node::create();
    // Holds the bar for the whole test. The release at the end pairs with it.
    bar->retain();
    eng::MenuItem* toggles[2] = {};
    for (int i = 0; i < 2; ++i) {
        const int tag = i == 0 ? HBattleProxy::kAITag : HBattleProxy::kOtherTag;
        toggles[i] = eng::MenuItem::create();
        toggles[i]->setTag(tag);
        eng::Menu* menu = eng::Menu::createWithItem(toggles[i]);
        // The tag is set on both levels, the menu in the bar and the item in the menu.
        menu->setTag(tag);
        bar->addChild(menu);
    }
    auto* mediator = new mvc::Mediator("HBattleControlMediator", bar);
    mvc::Facade::getInstance()->registerMediator(mediator);
    battleProxy_->setDisableAI(true);
    battleProxy_->setDisableOther(true);
    EXPECT_FALSE(toggles[0]->isEnabled());
    EXPECT_FALSE(toggles[1]->isEnabled());
    // Enabling one toggle must not touch the other: the first one stays disabled.
    battleProxy_->setDisableOther(false);
    EXPECT_FALSE(toggles[0]->isEnabled());
    EXPECT_TRUE(toggles[1]->isEnabled());
    EXPECT_FALSE(battleProxy_->getdisableOther());
    // The mediator is taken out of the facade and deleted before the bar is released, so it never
    // refers to a bar that is gone.
    delete mvc::Facade::getInstance()->removeMediator("HBattleControlMediator");
    bar->release();
}

}  // namespace
