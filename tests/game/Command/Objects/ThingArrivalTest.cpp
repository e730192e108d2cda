/*
 * Follows things from their arrival to their removal: log-in, a change of character, records for
 * others on the board, and the end of a battle. Records enter as context messages and go into the
 * thing table, which finds a thing by UID and a user by actor id, and most tests check that both
 * indexes agree. Sub-code 1 is used for the hero and his goods, 2 for things on the board.
 * Whatever a switch or removal lets go must be retained by a test, or read before the autorelease
 * pool drains, if it is still needed afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Game/Config/Settings/HConfig.h"
#include "Game/Model/Objects/Actor.h"
#include "Game/Model/Objects/CEquipment.h"
#include "Game/Model/Shop/HActivityProxy.h"
#include "Game/Model/Objects/HCardPartProxy.h"
#include "Game/Model/Rooms/HFiveStarConTestProxy.h"
#include "Game/Model/Rooms/HWorldBossProxy.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/Model/Objects/IThingPart.h"
#include "Game/Model/Rooms/JingjisaiProxy.h"
#include "Game/Model/Objects/Monster.h"
#include "Game/Model/Objects/Player.h"
#include "Game/Model/Objects/ThingActionVO.h"
#include "Game/Model/Objects/ThingTable.h"
#include "Game/Model/Objects/ThingTableProxy.h"
#include "Game/Model/Objects/Topography.h"
#include "Game/Model/Rooms/WorldBossVO.h"
#include "Net/ByteArray.h"
#include "Net/HMessageQueueProxy.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "facade/Facade.h"
#include "game/Command/Objects/ArrivalFixture.h"
#include "support/FixtureGameServer.h"
#include "support/SentRequests.h"

namespace arrival {
namespace {

using testsupport::FixtureGameServer;

ThingTable* table() { return ThingTable::getInstance(); }

// Property 4 of the record is the actor id, so heroContext(42, 7) is found both as getThing(42)
// and as getUserByActorID(7).
MessageBuilder heroContext(uint32_t uid, int actorId) {
    return ArrivalTest::context(1, uid, 1).raw(thingtest::ThingTest::heroRecord({{4, actorId}}).bytes());
}

// ---- Log-in ------------------------------------------------------------------

using GameThingArrival = ArrivalTest;

TEST_F(GameThingArrival, LogInEndsWithTheHeroInTheTableAndTheHallAsked) {
    // Opened before any traffic, so the tutorial line logged during log-in is caught.
    eng::LogCapture log;
    FixtureGameServer server;
    server.loginHandshake({{"Kai", 7, {0, 0, 0}}});
    server.sendFrame(heroContext(0x80000010u, 7).bytes());
    // Class 3 makes a piece of equipment. It is sent after the hero and so doubles as the end mark
    // for the wait below.
    server.sendFrame(context(1, 0x80000011u, 3).u32(4001).raw(std::string(64, '\0')).bytes());
    server.start();
    HConfig::getInstance()->SetServerIP("127.0.0.1", server.port());
    proxy_->connect();
    ASSERT_TRUE(testsupport::sent::pumpUntil([this] { app_->pump(); },
                                       [] { return table()->getThing(0x80000011u) != nullptr; }))
        << ::testing::PrintToString(server.failures());

    // The record fills the one Hero singleton, and the table refers to that same object.
    Hero* hero = Hero::getInstance();
    EXPECT_EQ(hero, table()->getThing(0x80000010u));
    EXPECT_EQ(0x80000010u, hero->getUID());
    EXPECT_EQ(hero, table()->getUserByActorID(7));
    for (int part : {PART_ID_PACKET, PART_ID_EQUIP, PART_ID_CARD, PART_ID_CARD_MANUAL, PART_ID_CLAN})
        EXPECT_NE(nullptr, hero->getPart(part)) << part;
    EXPECT_NE(nullptr, dynamic_cast<CEquipment*>(table()->getThing(0x80000011u)));
    // The hall opens; no switch on a first record (a UID above 2^31 is not "unset").
    EXPECT_EQ((Lines{"ShowHGameHallLayer_E|"}), take());
    // The tutorial was started.
    const Lines lines = log.lines();
    // Counts lines that begin with this text and asks for exactly one, so a second start of the
    // tutorial would fail too.
    EXPECT_EQ(1, std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
                  return line.rfind("TeachManager::initTeach", 0) == 0;
              }));
}

TEST_F(GameThingArrival, TheSameCharacterAgainResetsNothing) {
    // Kept to compare the pointer later: a reset would register a new proxy under the same name.
    auto* cards = mvc::Facade::getInstance()->retrieveProxy(HCardPartProxy::NAME);
    recv(heroContext(42, 7));
    recv(context(2, 500, 1).raw(playerRecord(77, "Ann", 1, 1)));
    recv(heroContext(42, 7));
    // The hall is asked for again, but without a RemoveHGameHallLayer_E before it, which is what
    // tells a repeat from a switch.
    EXPECT_EQ((Lines{"ShowHGameHallLayer_E|", "ZONEUSER|TYPE_ADD:500", "ShowHGameHallLayer_E|"}), take());
    EXPECT_EQ(cards, mvc::Facade::getInstance()->retrieveProxy(HCardPartProxy::NAME));
    EXPECT_NE(nullptr, table()->getThing(500));
}

TEST_F(GameThingArrival, ASecondCharacterResetsWhatBelongedToTheFirst) {
    mvc::Facade* facade = mvc::Facade::getInstance();
    facade->registerProxy(new HFiveStarConTestProxy());
    facade->registerProxy(new HMessageQueueProxy());
    recv(heroContext(42, 7));
    recv(context(2, 500, 1).raw(playerRecord(77, "Ann", 1, 1)));
    recv(context(2, 600, 2).raw(monsterRecord(2001, 3, 2)));
    recv(context(1, 900, 3).u32(4001).raw(std::string(64, '\0')));
    // From here on, state is planted that must not outlive the first character: a container, an
    // open world boss, a changed arena and an activity.
    containers_->CreateContainer(55, 10, true, true, 1);
    auto* worldBoss = static_cast<HWorldBossProxy*>(facade->retrieveProxy(HWorldBossProxy::NAME));
    worldBoss->getworldBossVo()->setisOpen(1);
    auto* arena = static_cast<JingjisaiProxy*>(facade->retrieveProxy(JingjisaiProxy::NAME));
    arena->setChanged(true);
    recv(action(42, 4391).i32(1).i32(9).i32(1).i32(1).i32(5));
    ASSERT_NE(nullptr, static_cast<HActivityProxy*>(facade->retrieveProxy(HActivityProxy::NAME))->getActivity(9));
    // Clears the notes of the set-up so that the switch is compared alone.
    take();
    auto* oldItem = static_cast<thingtest::RecordingMapItem*>(
        static_cast<Creature*>(table()->getThing(600))->getMapItem());
    // The switch removes the monster. The extra reference keeps its visual readable for the check
    // on its last command.
    oldItem->retain();

    // Another character of the account: UID 43, actor 8.
    recv(heroContext(43, 8));
    // The old hall is closed before the new one opens, and removing the player and the monster
    // sends no notes of their own.
    EXPECT_EQ((Lines{"RemoveHGameHallLayer_E|", "ShowHGameHallLayer_E|"}), take());
    Hero* hero = Hero::getInstance();
    EXPECT_EQ(hero, table()->getThing(43));
    EXPECT_EQ(nullptr, table()->getThing(42));
    EXPECT_EQ(hero, table()->getUserByActorID(8));
    EXPECT_EQ(nullptr, table()->getUserByActorID(7));
    // Player 77 must leave the actor index as well, not only the UID index checked next.
    EXPECT_EQ(nullptr, table()->getUserByActorID(77));
    EXPECT_EQ(nullptr, table()->getThing(500));
    EXPECT_EQ(nullptr, table()->getThing(600));
    EXPECT_EQ(nullptr, table()->getThing(900));
    // The visual was told to go, not just dropped by the table.
    EXPECT_EQ("10,0", oldItem->commands.back());
    oldItem->release();
    EXPECT_EQ(nullptr, containers_->GetContainer(55));

    // Fresh per-character proxies, the old ones still alive until the frame's pool drains.
    auto* freshBoss = static_cast<HWorldBossProxy*>(facade->retrieveProxy(HWorldBossProxy::NAME));
    ASSERT_NE(nullptr, freshBoss);
    // Both objects are alive at this point, so different pointers really mean a new proxy.
    EXPECT_NE(worldBoss, freshBoss);
    EXPECT_EQ(0, freshBoss->getworldBossVo()->getisOpen());
    // The old proxy keeps its open flag: the reset replaces the object and does not clear it in
    // place. This read has to come before the drain below.
    EXPECT_EQ(1, worldBoss->getworldBossVo()->getisOpen());
    auto* freshArena = static_cast<JingjisaiProxy*>(facade->retrieveProxy(JingjisaiProxy::NAME));
    EXPECT_FALSE(freshArena->getChanged());
    EXPECT_EQ(-1, freshArena->getSignUpState());
    EXPECT_EQ(nullptr, static_cast<HActivityProxy*>(facade->retrieveProxy(HActivityProxy::NAME))->getActivity(9));
    // Replaced or not, each of these names must still be registered, so that later look-ups find a
    // proxy.
    for (const char* name : {"HFiveStarConTestProxy", "HMessageQueueProxy", "HCardPartProxy", "HBattleProxy",
                             "HTimedActivityProxy", "HLoginUserProxy", "HMapProxy", "SkillViewProxy"})
        EXPECT_TRUE(facade->hasProxy(name)) << name;
    // Lets go of the replaced proxies now; the record that follows is then handled with the new
    // ones alone.
    eng::AutoreleasePool::getInstance()->drain();

    // The new character's things arrive as usual.
    recv(context(2, 501, 1).raw(playerRecord(78, "Bo", 1, 1)));
    EXPECT_EQ((Lines{"ZONEUSER|TYPE_ADD:501"}), take());
}

TEST_F(GameThingArrival, TheSwitchWaitsForNoReplayOfTheQueueItReplaces) {
    // A hero record that arrives while the battle queue plays a group: the
    // queue is replaced, and the old one lives on until the frame ends.
    mvc::Facade* facade = mvc::Facade::getInstance();
    auto* queue = new HMessageQueueProxy();
    facade->registerProxy(queue);
    recv(heroContext(42, 7));
    take();
    // Opens a group, so the hero record pushed next is held by the queue and handled from inside
    // it.
    queue->messageBegin(1);
    // The first two bytes are left out here, and the 5 is passed to pushMessage() separately.
    ByteArray held(const_cast<char*>(heroContext(43, 8).bytes().data()) + 2,
                   static_cast<int>(heroContext(43, 8).size()) - 2, true);
    ASSERT_TRUE(queue->pushMessage(5, &held));
    // By the time this returns the held record has been handled, which means the queue was
    // replaced while its own code was running.
    queue->messageEnd();
    EXPECT_EQ(Hero::getInstance(), table()->getThing(43));
    EXPECT_NE(queue, facade->retrieveProxy(HMessageQueueProxy::NAME));
    // The old queue may go only now, after its call has returned.
    eng::AutoreleasePool::getInstance()->drain();
}

// ---- Others on the board -----------------------------------------------------

TEST_F(GameThingArrival, PlayersMonstersAndTerrainAppearMoveFightAndDie) {
    recv(heroContext(42, 7));
    // The hero's own UID on the board updates him in place, hence TYPE_MODIFY:42 and no second
    // thing.
    recv(context(2, 42, 1).raw(playerRecord(7, "Kai", 0, 0)));
    recv(context(2, 500, 1).raw(playerRecord(77, "Ann", 1, 1)));
    recv(context(2, 500, 1).raw(playerRecord(77, "Ann", 2, 1)));
    // Class 6 is a computer player: another kind of actor, but announced and indexed like a
    // player.
    recv(context(2, 510, 6).raw(playerRecord(88, "Bot", 1, 1)));
    recv(context(2, 600, 2).raw(monsterRecord(2001, 3, 2)));
    // The last argument is a robot id. It is 0 for monster 600, and the difference decides what
    // happens at death below.
    recv(context(2, 601, 2).raw(monsterRecord(2001, 4, 2, 5)));
    recv(context(2, 700, 4).raw(terrainRecord(1, 5, 3)));
    recv(context(2, 700, 4).raw(terrainRecord(1, 6, 4)));
    recv(context(2, 800, 9).raw(std::string(16, '\0')));
    // Terrain 700 appears without a note, and so does the record of class 9, which creates no
    // thing.
    EXPECT_EQ((Lines{"ShowHGameHallLayer_E|", "ZONEUSER|TYPE_MODIFY:42", "ZONEUSER|TYPE_ADD:500",
                     "ZONEUSER|TYPE_MODIFY:500", "ZONEUSER|TYPE_ADD:510", "BATTLE_MONSTER|TYPE_ADD:600",
                     "BATTLE_MONSTER|TYPE_ADD:601"}),
              take());
    EXPECT_EQ(Hero::getInstance(), table()->getThing(42));
    EXPECT_NE(nullptr, dynamic_cast<Player*>(table()->getThing(500)));
    EXPECT_EQ(table()->getThing(500), table()->getUserByActorID(77));
    EXPECT_EQ(table()->getThing(510), table()->getActorByName("Bot"));
    EXPECT_EQ(nullptr, table()->getThing(800));
    // The monster stands at its cell; the terrain did not move for its second record.
    Lines monster = boardOf(600);
    // Searched for and not compared whole, because arrival gives the visual other commands too.
    EXPECT_NE(monster.end(), std::find(monster.begin(), monster.end(), "1,1:(3,2)")) << ::testing::PrintToString(monster);
    Lines terrain = boardOf(700);
    EXPECT_EQ(terrain.end(), std::find(terrain.begin(), terrain.end(), "1,1:(6,4)")) << ::testing::PrintToString(terrain);

    // Moves, attacks and hits reach the board visuals.
    recv(action(600, 4099).i32(2).i32(2));
    recv(action(600, 4110).u16(3001).u32(601).i16(2).i16(2).u32(0).i32(77));
    recv(action(600, 4114).u32(601).i32(0).u16(3).i32(12).i32(77));
    recv(action(600, 4116).u32(601).i32(0).i32(5).i32(78));
    // In message order: move, attack, damage and cure, the last two both arriving as 6,0.
    EXPECT_EQ((Lines{"3,0", "4,0", "6,0", "6,0"}), boardOf(600));

    // A plain monster dies once and leaves; a robot dies once and stays, still usable.
    recv(action(600, 4141));
    // Another code than for monster 600, but the same TYPE_REMOVE note.
    recv(action(601, 4319));
    EXPECT_EQ((Lines{"BATTLE_MONSTER|TYPE_REMOVE:600", "BATTLE_MONSTER|TYPE_REMOVE:601"}), take());
    EXPECT_EQ(nullptr, table()->getThing(600));
    auto* robot = dynamic_cast<Monster*>(table()->getThing(601));
    ASSERT_NE(nullptr, robot);
    // Names monster 600, which has already left the table; the message must be handled even so.
    recv(action(601, 4157).i16(1).i32(1).u32(600).i32(3).i32(0));
    recv(action(601, 4099).i32(1).i32(1));
    recv(action(601, 4141));
    // The robot is still in the table, so this later death message is announced again.
    EXPECT_EQ((Lines{"BATTLE_MONSTER|TYPE_REMOVE:601"}), take());

    // Removal announces and clears both indexes.
    recv(action(500, 4098));
    recv(action(700, 4098));
    // No thing has this UID, so nothing may be announced. The terrain removed just before goes
    // silently as well.
    recv(action(12345, 4098));
    EXPECT_EQ((Lines{"ZONEUSER|TYPE_REMOVE:500"}), take());
    EXPECT_EQ(nullptr, table()->getThing(500));
    EXPECT_EQ(nullptr, table()->getUserByActorID(77));
    EXPECT_EQ(nullptr, table()->getThing(700));
}

TEST_F(GameThingArrival, ARecordOfAnotherClassReplacesTheThing) {
    recv(context(2, 500, 1).raw(playerRecord(77, "Ann", 1, 1)));
    recv(context(2, 500, 2).raw(monsterRecord(2001, 3, 2)));
    // The old thing is announced as removed before the new one is added, so a listener does not
    // hold two things under one UID.
    EXPECT_EQ((Lines{"ZONEUSER|TYPE_ADD:500", "ZONEUSER|TYPE_REMOVE:500", "BATTLE_MONSTER|TYPE_ADD:500"}), take());
    EXPECT_NE(nullptr, dynamic_cast<Monster*>(table()->getThing(500)));
    EXPECT_EQ(nullptr, table()->getUserByActorID(77));
    // A computer player under a player's UID is a different kind of actor.
    recv(context(2, 510, 1).raw(playerRecord(88, "Bo", 1, 1)));
    recv(context(2, 510, 6).raw(playerRecord(88, "Bo", 1, 1)));
    EXPECT_EQ((Lines{"ZONEUSER|TYPE_ADD:510", "ZONEUSER|TYPE_REMOVE:510", "ZONEUSER|TYPE_ADD:510"}), take());
    // The hero is never replaced.
    recv(heroContext(42, 7));
    take();
    recv(context(2, 42, 2).raw(monsterRecord(2001, 3, 2)));
    // The monster record for UID 42 is dropped whole: no removal, no addition, and the hero stays
    // in the table.
    EXPECT_EQ(Lines{}, take());
    EXPECT_EQ(Hero::getInstance(), table()->getThing(42));
}

TEST_F(GameThingArrival, BattleEndTakesActorsAndMonstersOffBothIndexes) {
    recv(heroContext(42, 7));
    recv(context(2, 500, 1).raw(playerRecord(77, "Ann", 1, 1)));
    recv(context(2, 600, 2).raw(monsterRecord(2001, 3, 2)));
    recv(context(2, 700, 4).raw(terrainRecord(1, 5, 3)));
    auto* item = static_cast<thingtest::RecordingMapItem*>(static_cast<Creature*>(table()->getThing(600))->getMapItem());
    // Keeps the visual alive past the monster, whose removal would otherwise give up the
    // reference.
    item->retain();
    // Called directly, as no message is needed to end the battle here.
    static_cast<ThingTableProxy*>(mvc::Facade::getInstance()->retrieveProxy(ThingTableProxy::NAME))
        ->destroyAllBattleThings();
    EXPECT_EQ(nullptr, table()->getThing(500));
    EXPECT_EQ(nullptr, table()->getUserByActorID(77));
    EXPECT_EQ(nullptr, table()->getThing(600));
    ASSERT_FALSE(item->commands.empty());
    EXPECT_EQ("10,0", item->commands.back());
    item->release();
    // Terrain and hero survive; only other actors and monsters count as battle things.
    EXPECT_NE(nullptr, table()->getThing(700));
    EXPECT_EQ(Hero::getInstance(), table()->getUserByActorID(7));
}

TEST_F(GameThingArrival, TheActorIndexFollowsARecordThatChangesTheActorId) {
    // A refresh under another actor id; a short first record (actor id 0), then a whole one.
    recv(context(2, 500, 1).raw(playerRecord(77, "Ann", 1, 1)));
    recv(context(2, 500, 1).raw(playerRecord(78, "Ann", 1, 1)));
    // Four bytes are too few to hold an actor id, so the thing is first filed without a usable one
    // and must be filed under 90 by the next record.
    recv(context(2, 510, 1).raw(std::string(4, '\0')));
    recv(context(2, 510, 1).raw(playerRecord(90, "Bo", 1, 1)));
    take();
    EXPECT_EQ(table()->getThing(500), table()->getUserByActorID(78));
    EXPECT_EQ(nullptr, table()->getUserByActorID(77));
    EXPECT_EQ(table()->getThing(510), table()->getUserByActorID(90));
    // Actor id 0 must not lead to a thing, or every short record would be found under it.
    EXPECT_EQ(nullptr, table()->getUserByActorID(0));

    recv(action(500, 4098));
    recv(action(510, 4098));
    EXPECT_EQ((Lines{"ZONEUSER|TYPE_REMOVE:500", "ZONEUSER|TYPE_REMOVE:510"}), take());
    // Covers the outdated ids as well as the current ones, so no entry is left pointing to a
    // removed thing.
    for (int actorId : {0, 77, 78, 90}) EXPECT_EQ(nullptr, table()->getUserByActorID(actorId)) << actorId;
    EXPECT_EQ(nullptr, table()->getActorByName("Ann"));
    EXPECT_EQ(nullptr, table()->getActorByName("Bo"));
}

TEST_F(GameThingArrival, ThePropertyWriteOfAWholeRecordRefilesTheHero) {
    recv(heroContext(42, 7));
    take();
    // Form 3 of the property message carries a full record; its property 4 changes the actor id
    // from 7 to 9.
    recv(action(42, 4149).i32(3).raw(thingtest::ThingTest::heroRecord({{4, 9}}).bytes()));
    // The index has to move with the property: 9 finds the hero, and 7 must find nobody.
    EXPECT_EQ(Hero::getInstance(), table()->getUserByActorID(9));
    EXPECT_EQ(nullptr, table()->getUserByActorID(7));
}

}  // namespace
}  // namespace arrival
