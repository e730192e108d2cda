/*
 * Feeds hand-built join replies to a registered zone proxy and checks what follows: the
 * notifications sent, the room proxy held, the room screens on the root node and the mediator they
 * talk to. A test first calls enter or enterWith, which puts the zone into the global facade and
 * starts the notification log, then join, which turns a header and context into packet bytes. The
 * outcome is read back through notes_, screens(), currentRoom() and the fixture's updates list.
 * Tests that loop over zones must leave the room and delete both the log mediator and the zone
 * proxy before the next case, because the facade finds them by name.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Game/Config/Settings/HConfig.h"
#include "Game/Model/Rooms/HFiveStarZoneProxy.h"
#include "Game/Model/Rooms/HPVEZoneProxy.h"
#include "Game/Model/Rooms/HPVPZoneProxy.h"
#include "Game/Model/Rooms/HRoomProxy.h"
#include "Game/Model/Rooms/HWorldBossZoneProxy.h"
#include "Game/Model/Rooms/Room.h"
#include "Game/View/Rooms/H2V2PVPQuickLayer.h"
#include "Game/View/Rooms/HPVPRoomLayer.h"
#include "engine/base/Log.h"
#include "engine/base/ScopedRetain.h"
#include "facade/Facade.h"
#include "game/Config/DataCentreFixture.h"
#include "game/Model/Rooms/ZoneProxyFixture.h"
#include "game/View/Hall/CampaignFixture.h"
#include "support/MessageBuilder.h"
#include "support/ScreenPicture.h"

using roomtest::FixtureRoomLayer;
using roomtest::Lines;
using testsupport::MessageBuilder;

namespace {

// The zone under test is looked up again by its shared name rather than kept in a field, so one
// zone can be registered at a time and it must be registered before join is called.
class GameZoneProxyJoin : public roomtest::RoomScreenTest {
protected:
    // Gives back the concrete proxy type, so a test can keep the pointer without a cast. The
    // facade holds the object from here on; a looping test takes it back with removeProxy and
    // deletes it.
    template <class Proxy>
    Proxy* enter() {
        auto* zone = new Proxy();
        enterWith(zone);
        return zone;
    }
    // The log is started after the zone is registered, so it covers what the zone sends while
    // handling replies.
    void enterWith(HAbstractZoneProxy* zone) {
        mvc::Facade::getInstance()->registerProxy(zone);
        notes_ = watch(roomtest::zoneNotes());
    }
    // Null when no zone is registered, so a call through it before enter or after removeProxy
    // would crash the test.
    static HAbstractZoneProxy* zone() {
        return dynamic_cast<HAbstractZoneProxy*>(
            mvc::Facade::getInstance()->retrieveProxy(HAbstractZoneProxy::NAME));
    }
    // Prefixes the room id as a u16, the order in which the zone reads a join reply. The id is
    // narrowed, so 65543 would arrive as 7. The packet buffer is a temporary that dies when this
    // call ends, which is enough because the reply is handled inside OnJoinRoom.
    void join(int roomId, const std::string& headerAndContext) {
        zone()->OnJoinRoom(
            roomtest::buffer(
                MessageBuilder().u16(static_cast<uint16_t>(roomId)).raw(headerAndContext).bytes())
                .get());
    }
    // A 2v2 room of the player zone: capacity 3, type 0.
    void joinTwoVersusTwo(int roomId, int actors, int type2) {
        // The number of players and type2 pick the screen: one player with type2 2 gives the
        // friend room, two players with type2 2 the team room, and two with type2 1 the team room
        // plus the quick screen.
        join(roomId, roomtest::pvpHeader("Pair", 3, actors, 0) + roomtest::pvpContext(501, type2));
    }
    // Null both when no room proxy is registered and when the registered one holds no room, so a
    // null result alone does not tell which of the two happened.
    static Room* currentRoom() {
        auto* proxy = dynamic_cast<HRoomProxy*>(mvc::Facade::getInstance()->retrieveProxy(HRoomProxy::NAME));
        return proxy ? proxy->getRoom() : nullptr;
    }
    // The titles of the room screens on the root node.
    Lines screens() const {
        // One title per screen found, repeats included. Comparing the whole list therefore also
        // catches a screen that was opened twice.
        Lines out;
        for (FixtureRoomLayer* layer : roomScreens())
            out.push_back(layer->title);
        return out;
    }
    // Every room screen on the root node is shown and talks to the registered room mediator.
    ::testing::AssertionResult screensHaveTheirMediator() const {
        // With no room screen on the root the loop has nothing to check and the result is success,
        // which the cases that open no screen rely on. Two screens at once cannot both pass, since
        // the mediator has to name each of them as its own layer.
        for (FixtureRoomLayer* layer : roomScreens()) {
            if (!layer->isShowUI()) return ::testing::AssertionFailure() << layer->title << " is not shown";
            // The second half matters when no mediator is registered: a screen without a delegate
            // would then compare equal, null against null, and pass by mistake.
            if (layer->getDelegate() != roomMediator() || !roomMediator())
                return ::testing::AssertionFailure()
                       << layer->title << " has a delegate that is not the room mediator";
            if (roomMediator()->getRoomLayer() != layer)
                return ::testing::AssertionFailure() << layer->title << " is not the room mediator's screen";
        }
        return ::testing::AssertionSuccess();
    }
    // Looks at the direct children of the node and returns the first match. The quick screen is
    // found this way because it is checked apart from the room screens that screens() lists.
    static H2V2PVPQuickLayer* quickScreen(eng::Node* root) {
        for (eng::Ref* child : *root->getChildren())
            if (auto* layer = dynamic_cast<H2V2PVPQuickLayer*>(child)) return layer;
        return nullptr;
    }

    // Set by enterWith. It points at the mediator that the looping tests delete at the end of a
    // case, so it must not be read again until the next enterWith.
    roomtest::NoteLog* notes_ = nullptr;
};

// Joins room 7 twice in each zone. The first join adds the record and opens the screen; the second
// sends just the head update, without the MODIFY_ROOM_E that the player zone sends for a room it
// already has.
TEST_F(GameZoneProxyJoin, DungeonAndBossJoinsOpenTheirRoomScreenOnce) {
    struct Case {
        const char* label;
        // A factory rather than a ready object, because the proxy is deleted at the end of its
        // case and should not exist before its turn.
        std::function<HAbstractZoneProxy*()> make;
        std::string room;
        const char* screen;
        Lines updates;
    };
    const std::vector<Case> cases = {
        // No dungeon record: the start mode is 0.
        {"team dungeon",
         [] { return new HPVEZoneProxy(); },
         roomtest::pveHeader("Cave", 3, 1, 9001, 1) + roomtest::pveContext(501, 1, 4),
         "TeamDungeon",
         {"TeamDungeon room 7 0"}},
        {"world boss",
         [] { return new HWorldBossZoneProxy(); },
         roomtest::baseHeader("Boss", 3, 1, 0) + roomtest::bossContext(501, 9000),
         "WorldBoss",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        enterWith(c.make());
        join(7, c.room);
        // The order is part of the check: the room is announced as added before its head is
        // updated, so a listener to the second note can already find the record.
        EXPECT_EQ((Lines{"ADD_ROOM_E room 7", "ROOM_HEAD_UPDATE_E room 7"}), notes_->take());
        ASSERT_NE(nullptr, currentRoom());
        EXPECT_EQ(zone()->GetRoomByID(7), currentRoom());
        EXPECT_EQ(Lines{c.screen}, screens());
        EXPECT_TRUE(screensHaveTheirMediator());
        EXPECT_EQ(c.updates, updates);
        testsupport::ScreenPicture::save(c.screen);

        // Joined again while the screen is open: the record is updated, no second screen.
        HRoomProxy* proxy =
            dynamic_cast<HRoomProxy*>(mvc::Facade::getInstance()->retrieveProxy(HRoomProxy::NAME));
        // The room proxy pointer was taken just before this join, so the comparison below shows
        // that the same object stays registered instead of a new one for the same room.
        join(7, c.room);
        EXPECT_EQ(Lines{"ROOM_HEAD_UPDATE_E room 7"}, notes_->take());
        EXPECT_EQ(Lines{c.screen}, screens());
        EXPECT_EQ(proxy, mvc::Facade::getInstance()->retrieveProxy(HRoomProxy::NAME));
        EXPECT_EQ(1u, zone()->GetRoomList()->count());

        zone()->LeaveRoom();
        EXPECT_EQ(Lines{"LEAVE_ROOM_E"}, notes_->take());
        // The updates list belongs to the fixture and is not emptied by notes_->take(), so it is
        // cleared by hand or the next case would see this case's lines. The log is read before its
        // mediator is deleted, since notes_ is that mediator.
        updates.clear();
        delete mvc::Facade::getInstance()->removeMediator(notes_->getMediatorName());
        delete mvc::Facade::getInstance()->removeProxy(HAbstractZoneProxy::NAME);
    }
}

// The dungeon room screen learns whether its start enters the next stage: mode 2 when the finish trigger
// of the chosen difficulty is a battle that does not repeat, else 0.
TEST_F(GameZoneProxyJoin, DungeonRoomScreenGetsItsStartMode) {
    using campaign::pointRow;
    using campaign::sceneRows;
    using campaign::triggerRow;
    // Dungeon 7 is the id the room header names below. The two trigger rows differ in id, name and
    // last argument: with 0 there the battle happens once and the mode is 2, with 1 it repeats and
    // the mode is 0.
    gameconfig::DataCentre centre(
        "INSERT INTO Fubens VALUES ('7', 'Three', '1', 'p', 'd', 'pp', '{601}', '{1}', '{1}', '{0}', '3', "
        "'1', '0', '4', '0', '0', '0', '0');" +
        sceneRows(601) + pointRow(601, 601) + triggerRow(601001, 2, "Once", 0) +
        triggerRow(601002, 2, "Again", 1));
    struct Case {
        int trigger;
        const char* update;
    };
    // The 7 in the expected text is the room id, not the dungeon id, which happens to be 7 as
    // well. The last number is the start mode, so the same dungeon and difficulty give 2 for
    // trigger 601001 and 0 for 601002.
    for (const Case& c : {Case{601001, "TeamDungeon room 7 2"}, Case{601002, "TeamDungeon room 7 0"}}) {
        SCOPED_TRACE(c.trigger);
        // This local hides the fixture's zone() inside the loop, so the zone is reached through
        // the pointer here.
        auto* zone = enter<HPVEZoneProxy>();
        join(7, roomtest::pveHeader("Cave", 3, 1, 7, 0) + roomtest::pveContext(501, 0, c.trigger));
        EXPECT_EQ(Lines{c.update}, updates);
        EXPECT_EQ(Lines{"TeamDungeon"}, screens());
        zone->LeaveRoom();
        updates.clear();
        delete mvc::Facade::getInstance()->removeMediator(notes_->getMediatorName());
        delete mvc::Facade::getInstance()->removeProxy(HAbstractZoneProxy::NAME);
    }
}

// Joins room 4 twice and swaps the room held by the room proxy in between, to show that a join
// does not depend on what the old room proxy points at.
TEST_F(GameZoneProxyJoin, FiveStarJoinsTakeANewRoomProxyEachTime) {
    enter<HFiveStarZoneProxy>();
    const std::string room = roomtest::pvpHeader("Star", 3, 2, 0) + roomtest::activityContext(501);
    join(4, room);
    EXPECT_EQ((Lines{"ADD_ROOM_E room 4", "ROOM_HEAD_UPDATE_E room 4"}), notes_->take());
    EXPECT_EQ(Lines{"FiveStar"}, screens());
    auto* activity = dynamic_cast<ActivityRoom*>(currentRoom());
    ASSERT_NE(nullptr, activity);
    EXPECT_EQ(3, activity->getLostNub());
    // The room proxy held is pointed elsewhere: the next join puts a room proxy for the room in its place.
    dynamic_cast<HRoomProxy*>(mvc::Facade::getInstance()->retrieveProxy(HRoomProxy::NAME))
        ->setRoom(ActivityRoom::initWithRoomID(99));
    // Room 4 is still in the zone's list, so this join reports a modified room rather than an
    // added one. The current room must be the record from the first join, not room 99, and the
    // open screen must not be doubled.
    join(4, room);
    EXPECT_EQ((Lines{"MODIFY_ROOM_E room 4", "ROOM_HEAD_UPDATE_E room 4"}), notes_->take());
    EXPECT_EQ(activity, currentRoom());
    EXPECT_EQ(Lines{"FiveStar"}, screens());
}

// The first case, capacity 1 with type 0, is the one that opens a screen. The others change the
// type, the capacity or the sub-type and must still join the room, but without a screen and
// without RemoveGame_ZoneMsg.
TEST_F(GameZoneProxyJoin, PlayerRoomJoinsOpenOnlyTheScreenTheRoomCallsFor) {
    struct Case {
        const char* label;
        std::string room;
        Lines notes;
        Lines screens;
    };
    const std::vector<Case> cases = {
        {"1v1",
         roomtest::pvpHeader("Duel", 1, 1, 0) + roomtest::pvpContext(501, 0),
         {"ADD_ROOM_E room 3", "RemoveGame_ZoneMsg", "ROOM_HEAD_UPDATE_E room 3"},
         {"OneVersusOne"}},
        {"a room of type 1",
         roomtest::pvpHeader("Duel", 1, 1, 1) + roomtest::pvpContext(501, 0),
         {"ADD_ROOM_E room 3", "ROOM_HEAD_UPDATE_E room 3"},
         {}},
        {"capacity 2",
         roomtest::pvpHeader("Duel", 2, 1, 0) + roomtest::pvpContext(501, 0),
         {"ADD_ROOM_E room 3", "ROOM_HEAD_UPDATE_E room 3"},
         {}},
        {"2v2 of sub-type 5",
         roomtest::pvpHeader("Duel", 3, 2, 0) + roomtest::pvpContext(501, 5),
         {"ADD_ROOM_E room 3", "ROOM_HEAD_UPDATE_E room 3"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        enter<HPVPZoneProxy>();
        join(3, c.room);
        EXPECT_EQ(c.notes, notes_->take());
        EXPECT_EQ(c.screens, screens());
        // Says something about the 1v1 case alone; for the cases without a screen it passes with
        // nothing to look at.
        EXPECT_TRUE(screensHaveTheirMediator());
        // The room proxy is always registered for the room joined.
        EXPECT_EQ(zone()->GetRoomByID(3), currentRoom());

        // A second join while a room screen is registered opens nothing more.
        join(3, c.room);
        EXPECT_EQ(c.screens, screens());
        // Leaving must undo the join in both situations, with and without a screen. The notes of
        // the second join and of this leave are not read; they go when the log is deleted below.
        zone()->LeaveRoom();
        EXPECT_EQ(Lines{}, screens());
        EXPECT_EQ(nullptr, currentRoom());
        delete mvc::Facade::getInstance()->removeMediator(notes_->getMediatorName());
        delete mvc::Facade::getInstance()->removeProxy(HAbstractZoneProxy::NAME);
    }
}

// Follows room 8 through three replies: one player waiting shows the friend room, a second player
// turns it into the team room, and the same full room described again changes nothing but the
// context.
TEST_F(GameZoneProxyJoin, FullFriendRoomSwitchesToOneTeamRoomAndStaysThere) {
    enter<HPVPZoneProxy>();
    joinTwoVersusTwo(8, 1, 2);
    EXPECT_EQ(Lines{"FriendRoom"}, screens());
    EXPECT_TRUE(screensHaveTheirMediator());
    testsupport::ScreenPicture::save("friend-room");

    // The friend arrived: the friend-invite room leaves with its mediator, the team room opens.
    joinTwoVersusTwo(8, 2, 2);
    EXPECT_EQ(Lines{"TeamRoom"}, screens());
    EXPECT_TRUE(screensHaveTheirMediator());
    // The mediator and the screen are remembered so that the third join can be shown to keep the
    // same objects. The calls made while the screen opened are cleared, which leaves the single
    // onContextUpdate expected later.
    HAbstractRoomMediator* team = roomMediator();
    FixtureRoomLayer* teamScreen = roomScreens().at(0);
    teamScreen->calls.clear();

    // The full room described again: the team room is only updated.
    notes_->take();
    joinTwoVersusTwo(8, 2, 2);
    EXPECT_EQ((Lines{"MODIFY_ROOM_E room 8", "ROOM_HEAD_UPDATE_E room 8"}), notes_->take());
    EXPECT_EQ(Lines{"TeamRoom"}, screens());
    EXPECT_EQ(team, roomMediator());
    EXPECT_EQ(teamScreen, roomScreens().at(0));
    EXPECT_EQ(Lines{"onContextUpdate room 8"}, teamScreen->calls);
    EXPECT_TRUE(screensHaveTheirMediator());
    testsupport::ScreenPicture::save("team-room");
}

TEST_F(GameZoneProxyJoin, FullTwoVersusTwoRoomTakesAnyOtherRoomScreenDown) {
    enter<HPVPZoneProxy>();
    join(3, roomtest::pvpHeader("Duel", 1, 1, 0) + roomtest::pvpContext(501, 0));
    ASSERT_EQ(Lines{"OneVersusOne"}, screens());
    FixtureRoomLayer* duel = roomScreens().at(0);
    // The join below takes this screen off the root, which may free it. The extra hold keeps it
    // alive so its state can still be read afterwards.
    eng::ScopedRetain hold(duel);
    // There is no LeaveRoom in between: the join of room 8 itself has to hide the screen of room 3
    // and cut its delegate, otherwise two room screens would compete for one mediator.
    joinTwoVersusTwo(8, 2, 2);
    EXPECT_EQ(Lines{"TeamRoom"}, screens());
    EXPECT_TRUE(screensHaveTheirMediator());
    EXPECT_FALSE(duel->isShowUI());
    EXPECT_EQ(nullptr, duel->getDelegate());
}

// The first join opens both screens and sends no update to either. The second finds them open,
// keeps the same quick screen object and brings the update line for room 11 instead.
TEST_F(GameZoneProxyJoin, QuickMatchOpensTheTeamRoomAndTheQuickScreenOnce) {
    enter<HPVPZoneProxy>();
    joinTwoVersusTwo(11, 2, 1);
    EXPECT_EQ((Lines{"ADD_ROOM_E room 11", "RemoveGame_ZoneMsg", "ROOM_HEAD_UPDATE_E room 11"}),
              notes_->take());
    EXPECT_EQ(Lines{"TeamRoom"}, screens());
    EXPECT_TRUE(mvc::Facade::getInstance()->hasMediator(H2V2PVPQuickMediator::NAME));
    H2V2PVPQuickLayer* quick = quickScreen(root());
    ASSERT_NE(nullptr, quick);
    EXPECT_TRUE(quick->isShowUI());
    EXPECT_EQ(Lines{}, updates);

    joinTwoVersusTwo(11, 2, 1);
    EXPECT_EQ((Lines{"MODIFY_ROOM_E room 11", "ROOM_HEAD_UPDATE_E room 11"}), notes_->take());
    EXPECT_EQ(Lines{"TeamRoom"}, screens());
    EXPECT_EQ(quick, quickScreen(root()));
    EXPECT_EQ(Lines{"QuickMatch room 11 0"}, updates);
}

TEST_F(GameZoneProxyJoin, KindWithoutAScreenStillJoinsTheRoom) {
    // With the factory emptied no screen can be made, even though a 1v1 room asks for one. The log
    // capture has to begin before the join to hold the message that the join writes.
    HRoomScreenFactory::clear();
    eng::LogCapture log;
    enter<HPVPZoneProxy>();
    join(3, roomtest::pvpHeader("Duel", 1, 1, 0) + roomtest::pvpContext(501, 0));
    // RemoveGame_ZoneMsg still goes out: it follows from the kind of room, not from a screen
    // really having been made.
    EXPECT_EQ((Lines{"ADD_ROOM_E room 3", "RemoveGame_ZoneMsg", "ROOM_HEAD_UPDATE_E room 3"}),
              notes_->take());
    EXPECT_NE(nullptr, currentRoom());
    EXPECT_FALSE(mvc::Facade::getInstance()->hasMediator(HAbstractRoomMediator::NAME));
    EXPECT_TRUE(log.contains("no room screen"));
    // Leaving still drops the room proxy.
    zone()->LeaveRoom();
    EXPECT_EQ(Lines{"LEAVE_ROOM_E"}, notes_->take());
    EXPECT_EQ(nullptr, currentRoom());
}

// Covers leaving from three starting points. The two flags describe what exists before LeaveRoom;
// a screen implies a room proxy, so that combination needs a single join. With nothing joined,
// leaving must stay silent.
TEST_F(GameZoneProxyJoin, LeaveRoomDropsWhatIsThere) {
    struct Case {
        const char* label;
        bool screen;
        bool roomProxy;
        Lines notes;
    };
    const std::vector<Case> cases = {
        {"screen and room proxy", true, true, {"LEAVE_ROOM_E"}},
        {"room proxy without a room mediator", false, true, {"LEAVE_ROOM_E"}},
        {"nothing", false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        enter<HPVPZoneProxy>();
        if (c.screen) {
            join(3, roomtest::pvpHeader("Duel", 1, 1, 0) + roomtest::pvpContext(501, 0));
        } else if (c.roomProxy) {
            // A room the server placed the hero in without a room screen (type 1 opens none).
            join(3, roomtest::pvpHeader("Duel", 1, 1, 1) + roomtest::pvpContext(501, 0));
        }
        // Confirms the starting point before anything is retained, so a failure here returns
        // without leaving an extra hold on a screen.
        ASSERT_EQ(c.roomProxy, currentRoom() != nullptr);
        std::vector<FixtureRoomLayer*> before = roomScreens();
        // LeaveRoom removes the screens from the root and could free them. Each one is held until
        // its final state has been checked, and the release at the end of the loop below balances
        // this.
        for (FixtureRoomLayer* layer : before)
            layer->retain();
        // Set to 0 first, so that the 1 read after leaving must have been written by taking the
        // screen down. That value is checked just for the case that had a screen.
        HConfig::getInstance()->setInHall(0);
        notes_->take();
        zone()->LeaveRoom();
        EXPECT_EQ(c.notes, notes_->take());
        EXPECT_EQ(nullptr, currentRoom());
        EXPECT_FALSE(mvc::Facade::getInstance()->hasMediator(HAbstractRoomMediator::NAME));
        EXPECT_EQ(Lines{}, screens());
        for (FixtureRoomLayer* layer : before) {
            EXPECT_FALSE(layer->isShowUI());
            EXPECT_EQ(nullptr, layer->getParent());
            EXPECT_EQ(1, HConfig::getInstance()->getInHall());
            layer->release();
        }
        delete mvc::Facade::getInstance()->removeMediator(notes_->getMediatorName());
        delete mvc::Facade::getInstance()->removeProxy(HAbstractZoneProxy::NAME);
    }
}

}  // namespace
