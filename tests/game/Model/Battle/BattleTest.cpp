/*
 * Checks the battle record by itself, without a server or notifications: limits of the board,
 * starting values, participant slots, hand, grave pile and what a clear keeps. Most tests write
 * through the setters, including values out of range, and read back what was kept. The last tests
 * turn to small proxies that hold such objects, and to the search for a creature by its cell. Each
 * test makes its own objects, so no state passes from one to the next.
 */
#include <gtest/gtest.h>

#include "Game/Model/Battle/Battle.h"
#include "Game/Model/Battle/HMapProxy.h"
#include "Game/Model/Battle/SkillViewProxy.h"
#include "Game/Model/Objects/ArrayVO.h"
#include "engine/base/Array.h"
#include "support/EngineFixture.h"

namespace {

class GameBattleTest : public testsupport::EngineFixture {};

TEST_F(GameBattleTest, TerrainCellsOutsideTheBoardAreIgnored) {
    Battle* battle = Battle::create();
    ASSERT_NE(battle, nullptr);
    struct Case {
        int x, y;
        bool kept;
    };
    // The board has columns 0 to 11 and rows 0 to 3. The cases lie on both sides of those limits.
    const Case cases[] = {{0, 0, true},   {11, 3, true},  {12, 0, false}, {0, 4, false},
                          {-1, 0, false}, {0, -1, false}, {5, 2, true}};
    for (const Case& c : cases) {
        // The id is worked out from the cell, so a value stored in the wrong place shows up: cell
        // 11,3 gets 1113 and cell 5,2 gets 1052.
        battle->setTopographyUID(c.x, c.y, 1000u + static_cast<unsigned>(c.x * 10 + c.y));
        EXPECT_EQ(battle->getTopographyUID(c.x, c.y),
                  c.kept ? 1000u + static_cast<unsigned>(c.x * 10 + c.y) : Battle::kOffBoard)
            << c.x << "," << c.y;
    }
    // A cell on the board that was never written gives another value than a cell off the board.
    EXPECT_EQ(battle->getTopographyUID(1, 1), Battle::kNoTerrain);
}

TEST_F(GameBattleTest, BoardRowsStayOnTheFourRowBoard) {
    EXPECT_EQ(Battle::getLeftHeroX(), 0);
    EXPECT_EQ(Battle::getRightHeroX(), 11);
    EXPECT_EQ(Battle::getBattleWith(), 12);
    Battle* battle = Battle::create();
    EXPECT_EQ(battle->gettopY(), 0);
    EXPECT_EQ(battle->getbattleHeight(), 0);  // no rows before the join
    struct Case {
        int top, rows;
        int wantTop, wantRows;
    };
    // The join's rows, as the server may send them: top + rows never passes 4.
    const Case cases[] = {{0, 3, 0, 3}, {0, 4, 0, 4}, {1, 3, 1, 3}, {0, 9, 0, 4}, {0, 0, 0, 1},
                          {0, -5, 0, 1}, {2, 4, 2, 2}, {7, 3, 3, 1}, {-2, 2, 0, 2}};
    for (const Case& c : cases) {
        // One record serves every case, so the top goes back to 0 before the height is set. The
        // height is set again after the top, because the room below it has changed.
        battle->settopY(0);
        battle->setbattleHeight(c.rows);
        battle->settopY(c.top);
        battle->setbattleHeight(c.rows);
        EXPECT_EQ(battle->gettopY(), c.wantTop) << c.top << "+" << c.rows;
        EXPECT_EQ(battle->getbattleHeight(), c.wantRows) << c.top << "+" << c.rows;
        EXPECT_LE(battle->getBottomY(), 3);
    }
}

TEST_F(GameBattleTest, AFreshRecordHasItsStartingValues) {
    Battle* battle = Battle::create();
    EXPECT_EQ(battle->getheroUID(), -1);
    EXPECT_EQ(battle->getSelectCardNo(), -1);
    EXPECT_TRUE(battle->getAutoEnd());
    EXPECT_FALSE(battle->getAI());
    EXPECT_FALSE(battle->getMyTurn());
    EXPECT_FALSE(battle->getOpenTile());
    EXPECT_FALSE(battle->getChanZhi());
    EXPECT_FALSE(battle->getSelectCardOnce());
    EXPECT_EQ(battle->getChacheCount(), 0);
    // The four lists exist from the start, so code can read or fill them without a null check on a
    // fresh record.
    for (eng::Array* list : {battle->gethandCards(), battle->getgraveCards(), battle->getcreatures(),
                             battle->getSelectPoints()}) {
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->count(), 0u);
    }
    EXPECT_EQ(battle->getTopographyUID(3, 1), Battle::kNoTerrain);
    EXPECT_EQ(battle->GetTeamCreatureCount(0), 0);
}

TEST_F(GameBattleTest, ParticipantSlotsRefuseSidesAndSlotsOffTheTable) {
    Battle* battle = Battle::create();
    battle->setPlayer(0, 0, 10);
    battle->setPlayer(0, 3, 13);
    battle->setPlayer(1, 1, 21);
    // Off the 2 x 4 table: ignored.
    battle->setPlayer(2, 0, 99);
    battle->setPlayer(1, 4, 99);
    battle->setPlayer(-1, 0, 99);
    battle->setPlayer(0, -1, 99);
    EXPECT_EQ(battle->GetCreatureUID(0, 0), 10u);
    EXPECT_EQ(battle->GetCreatureUID(0, 3), 13u);
    EXPECT_EQ(battle->GetCreatureUID(1, 1), 21u);
    EXPECT_EQ(battle->GetCreatureUID(1, 0), Battle::kEmptySlot);
    EXPECT_EQ(battle->GetCreatureUID(2, 0), Battle::kEmptySlot);
    EXPECT_EQ(battle->GetCreatureUID(0, 4), Battle::kEmptySlot);
    // Counts the filled slots, not the highest one: side 0 has slots 0 and 3 filled and gives 2.
    // Side 5 is off the table and gives 0.
    EXPECT_EQ(battle->GetTeamCreatureCount(0), 2);
    EXPECT_EQ(battle->GetTeamCreatureCount(1), 1);
    EXPECT_EQ(battle->GetTeamCreatureCount(5), 0);
}

TEST_F(GameBattleTest, HandEntriesAreFoundByCardNumber) {
    Battle* battle = Battle::create();
    // The arguments are number, card id, cooldown, but the entry stores card id, cooldown, number
    // at indexes 0, 1 and 2.
    ArrayVO* first = battle->addCard(-1, 1001, 0);  // -1 is stored as 0
    EXPECT_EQ(first->getInt(0), 1001);
    EXPECT_EQ(first->getInt(1), 0);
    EXPECT_EQ(first->getInt(2), 0);
    battle->addCard(7, 1002, 2);
    battle->addCard(8, 1003, 0);
    EXPECT_EQ(battle->getCardSize(), 3);
    // With true, only cards with cooldown 0 count: numbers 0 and 8, but not 7, whose cooldown is
    // 2.
    EXPECT_EQ(battle->getCardSize(true), 2);
    EXPECT_EQ(battle->getCardID(7), 1002);
    EXPECT_EQ(battle->getCardID(9), -1);

    EXPECT_EQ(battle->updateCard(9, 0), nullptr);  // not in the hand: nothing changes
    EXPECT_EQ(battle->getCardSize(true), 2);
    battle->removeCard(0);
    // The result is a position in the hand, not a card number. With number 0 gone the hand is 7,
    // 8, and 8 at index 1 is the ready one. Once 7 is ready too, the index is 0.
    EXPECT_EQ(battle->findFirstReadyCardIndex(), 1);
    ArrayVO* ready = battle->updateCard(7, 0);
    ASSERT_NE(ready, nullptr);
    EXPECT_EQ(ready->getInt(1), 0);
    EXPECT_EQ(battle->findFirstReadyCardIndex(), 0);
    // Removing a number that is not in the hand leaves both cards in place.
    battle->removeCard(42);
    EXPECT_EQ(battle->getCardSize(), 2);
    battle->updateCard(7, 3);
    battle->updateCard(8, 1);
    EXPECT_EQ(battle->findFirstReadyCardIndex(), -1);
}

TEST_F(GameBattleTest, AGraveEntryWithAFlagTakesOutTheFirstOfItsCard) {
    Battle* battle = Battle::create();
    EXPECT_EQ(battle->getGraveId(), 0);
    // An entry is the card id followed by the flag. Flag 0 adds the card to the pile, and another
    // flag takes one out.
    auto entry = [](int id, int flag) {
        ArrayVO* vo = ArrayVO::create();
        vo->Add(id);
        vo->Add(flag);
        return vo;
    };
    battle->addGrave(entry(5, 0));
    battle->addGrave(entry(6, 0));
    battle->addGrave(entry(5, 0));
    battle->addGrave(entry(9, 1));  // no such card: unchanged, not kept
    EXPECT_EQ(battle->getgraveCards()->count(), 3u);
    // The pile is 5, 6, 5 and loses its first 5, which leaves 6, 5. The flagged entry itself is
    // not kept.
    battle->addGrave(entry(5, 1));
    ASSERT_EQ(battle->getgraveCards()->count(), 2u);
    EXPECT_EQ(static_cast<ArrayVO*>(battle->getgraveCards()->objectAtIndex(0))->getInt(0), 6);
    EXPECT_EQ(battle->getGraveId(), 5);
    battle->addGrave(nullptr);
    EXPECT_EQ(battle->getgraveCards()->count(), 2u);
}

TEST_F(GameBattleTest, ClearForgetsTheBattleButKeepsTerrainAndThePlayersToggles) {
    Battle* battle = Battle::create();
    battle->settopY(1);
    battle->setbattleHeight(3);
    battle->setstaticMapID(4);
    battle->setwaitTime(30000);
    battle->setround(5);
    battle->setheroTeam(1);
    battle->setheroUID(77);
    battle->setleftSecond(90);
    battle->setHeroLine(2);
    battle->setPlayer(1, 2, 77);
    battle->addCard(3, 1001, 0);
    // Any object will do as a creature here, since the test looks at nothing but the count.
    battle->getcreatures()->addObject(ArrayVO::create());
    battle->setTopographyUID(4, 2, 500);
    battle->setChacheCount(3);
    battle->setMyTurn(true);
    battle->setChanZhi(true);
    battle->setOpenTile(true);
    // Both toggles are set against their starting values, off for auto play and on for the
    // automatic end, so a reset by clear would be seen.
    battle->setAI(true);
    battle->setAutoEnd(false);

    battle->clear();
    // A cleared record has four rows, while a newly created one has none.
    EXPECT_EQ(battle->getbattleHeight(), 4);
    EXPECT_EQ(battle->gettopY(), 0);
    EXPECT_EQ(battle->getstaticMapID(), 0);
    EXPECT_EQ(battle->getwaitTime(), 0);
    EXPECT_EQ(battle->getround(), 0);
    EXPECT_EQ(battle->getheroTeam(), 0);
    EXPECT_EQ(battle->getheroUID(), -1);  // unknown again, not a real id 0
    EXPECT_EQ(battle->GetCreatureUID(1, 2), Battle::kEmptySlot);
    EXPECT_EQ(battle->getCardSize(), 0);
    EXPECT_EQ(battle->getcreatures()->count(), 0u);
    ASSERT_NE(battle->getSelectPoints(), nullptr);
    EXPECT_EQ(battle->getChacheCount(), 0);
    // A stale turn of the last battle must not let auto play act.
    EXPECT_FALSE(battle->getMyTurn());
    EXPECT_FALSE(battle->getChanZhi());
    EXPECT_FALSE(battle->getOpenTile());
    // Kept: terrain, the time left, the hero's row and the player's own toggles.
    EXPECT_EQ(battle->getTopographyUID(4, 2), 500u);
    EXPECT_EQ(battle->getleftSecond(), 90);
    EXPECT_EQ(battle->getHeroLine(), 2);
    EXPECT_TRUE(battle->getAI());
    EXPECT_FALSE(battle->getAutoEnd());
}

TEST_F(GameBattleTest, MapAndSkillViewProxiesHoldTheirObjects) {
    HMapProxy map;
    EXPECT_EQ(map.getProxyName(), "HMapProxy");
    EXPECT_NE(map.getMap(), nullptr);

    SkillViewProxy view;
    EXPECT_EQ(view.getProxyName(), "SkillViewProxy");
    // The two lists start differently: the array points hold a list from the start, the lattice
    // points are null until set.
    ASSERT_NE(view.getArrayPoints(), nullptr);
    EXPECT_EQ(view.getLatticePoints(), nullptr);
    eng::Array* points = eng::Array::create();
    view.setLatticePoints(points);
    EXPECT_EQ(view.getLatticePoints(), points);
    // Null is accepted and stays null; no new list is made in its place.
    view.setArrayPoints(nullptr);
    EXPECT_EQ(view.getArrayPoints(), nullptr);
}

}  // namespace

#include <cstdint>

#include "Game/Model/Battle/HBattleProxy.h"
#include "Game/Model/Objects/Monster.h"
#include "Game/View/Battle/IMapItem.h"
#include "Game/View/Battle/ItemManger.h"

namespace {

TEST_F(GameBattleTest, TheBattleProxyFindsTheCreatureOnACell) {
    HBattleProxy proxy;
    EXPECT_EQ(proxy.getProxyName(), "HBattleProxy");
    EXPECT_EQ(proxy.findCreatureByLocationX(1, 1), nullptr);  // no battle

    ItemManger items;
    items.create();
    Battle* battle = Battle::create();
    proxy.setBattle(battle);
    Monster* standing = Monster::create();
    IMapItem* item = items.createItem(1, 0);
    // The cell goes to the item as two 16-bit numbers, x first, then y.
    std::uint16_t cell[2] = {4, 2};
    item->onCommand(1, 1, cell);
    standing->setMapItem(item);
    battle->getcreatures()->addObject(standing);
    // This one has no map item, so the search has to pass over it without asking for a position.
    battle->getcreatures()->addObject(Monster::create());  // not on the board

    EXPECT_EQ(proxy.findCreatureByLocationX(4, 2), standing);
    // The same numbers swapped must not match, which shows that x and y are not mixed up.
    EXPECT_EQ(proxy.findCreatureByLocationX(2, 4), nullptr);
    proxy.setBattle(nullptr);
    EXPECT_EQ(proxy.findCreatureByLocationX(4, 2), nullptr);
}

}  // namespace
