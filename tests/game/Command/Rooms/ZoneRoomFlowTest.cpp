/*
 * Drives the zone command with zone messages (main id 14) and checks the proxies, room screens and
 * notifications that come out. The GameZoneRooms tests hand replies to the client with recv() and
 * read the state back through zoneProxy(), roomProxy(), seats() and joinType(); the last fixture
 * has a scripted server send the same messages over its connection. Reply 1 must open a zone
 * before reply 4 can join a room, and the end of a zone must first take away the room with its
 * mediator and screen. Log-out, a lost connection and a character switch end the zone too, so they
 * are checked for leftovers.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Game/Config/Settings/HConfig.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/Model/Objects/ThingTable.h"
#include "Game/Model/Rooms/CreateRoomVO.h"
#include "Game/Model/Rooms/HAbstractZoneProxy.h"
#include "Game/Model/Rooms/HRoomProxy.h"
#include "Game/Model/Rooms/Room.h"
#include "Game/Model/Rooms/Zone.h"
#include "Game/View/Rooms/HAbstractRoomMediator.h"
#include "Game/View/Rooms/HAbstractZoneMediator.h"
#include "Game/View/Rooms/HRoomScreenFactory.h"
#include "Net/HSocketProxy.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "facade/Facade.h"
#include "game/Command/Rooms/ZoneFixture.h"
#include "game/Model/Objects/ThingFixture.h"
#include "game/Model/Rooms/ZoneProxyFixture.h"
#include "game/View/Rooms/RoomScreenFixture.h"
#include "support/NodeQuery.h"
#include "support/SentRequests.h"

namespace {

using roomtest::FixtureRoomLayer;
using roomtest::FixtureRoomMediator;
using roomtest::pvpContext;
using roomtest::pvpHeader;
using zonetest::MessageBuilder;
using zonetest::Names;

mvc::Facade* facade() { return mvc::Facade::getInstance(); }

// The zone command with fixture room screens for the 1v1 and contest rooms.
class GameZoneRooms : public zonetest::ZoneFixture {
protected:
    void SetUp() override {
        ZoneFixture::SetUp();
        // Registering in SetUp also puts back the FiveStar screen, which one of the tests below
        // takes out of the static factory.
        for (RoomScreenKind kind : {RoomScreenKind::OneVersusOne, RoomScreenKind::FiveStar}) {
            // The kind is captured by value because the factory calls the lambda long after the
            // loop variable is gone.
            HRoomScreenFactory::registerScreen(kind, [kind](Room*) {
                FixtureRoomLayer* layer =
                    FixtureRoomLayer::create(kind == RoomScreenKind::OneVersusOne ? "1v1 room" : "Contest room");
                return HRoomScreenFactory::Made{layer, new FixtureRoomMediator(layer)};
            });
        }
    }
    // Counts the room layers under the scene root, so a screen left behind after leaving, or a
    // second one made by a join, shows up as a wrong number.
    std::size_t roomScreens() const {
        return testsupport::NodeQuery::findAllOf<FixtureRoomLayer>(root()).size();
    }
    static bool hasRoomMediator() { return facade()->hasMediator(HAbstractRoomMediator::NAME); }
    // The ids of the zone's rooms, in order.
    std::string roomIds() const {
        // A space follows each id: rooms 1 and 3 give "1 3 ", and a zone without rooms gives an
        // empty string. A zone proxy must be registered when this is called.
        std::string line;
        for (eng::Ref* entry : *zoneProxy()->getZone()->getRoomList())
            line += std::to_string(static_cast<Room*>(entry)->getRoomID()) + " ";
        return line;
    }
    // Enters the player-against-player zone and joins its 1v1 room 1.
    void inA1v1Room() {
        // The caller must be outside a zone. Room 1 need not be listed first, as the join reply
        // brings its own header. The notes are cleared last, so a test then sees what leaving
        // sends and nothing of the entry. A failed ASSERT here returns from this helper, not from
        // the calling test.
        recv(zone(1).u16(1));
        recv(zone(4).u16(1).raw(pvpHeader("Duel", 1, 1, 0)).raw(pvpContext(501, 0)));
        ASSERT_NE(nullptr, roomProxy());
        ASSERT_TRUE(hasRoomMediator());
        ASSERT_EQ(1u, roomScreens());
        clearNotes();
    }
};

TEST_F(GameZoneRooms, RoomsAreListedCreatedJoinedAndLeft) {
    recv(zone(1).u16(1));
    // The create request of the zone's kind, byte for byte.
    CreateRoomVO* request = CreateRoomVO::create();
    request->setCapacityFlag(1);
    request->setRoomName(eng::String::create("Duel"));
    request->setRoomPassword(eng::String::create("pw"));
    send("REQ_CREATE_ROOM", request);
    // Name and password fill 32 bytes each however short they are, then come the capacity flag and
    // two zero bytes: 67 bytes after the message ids.
    EXPECT_EQ(sent(1), (Names{MessageBuilder::message(14, 3).text("Duel", 32).text("pw", 32).u8(1).u8(0).u8(0).bytes()}));
    clearNotes();

    // Reply 6 lists rooms 1 and 2, 3 adds room 3, 7 changes room 1, and 8 removes room 2. Removing
    // the unknown room 9 must neither change the list nor notify. That makes nine notifications:
    // two for each of the three added rooms, two for the change and one for the removal.
    recv(zone(6).u16(2).u16(1).raw(pvpHeader("One", 1, 1, 0)).u16(2).raw(pvpHeader("Two", 3, 1, 0)));
    recv(zone(3).u16(3).raw(pvpHeader("Three", 1, 1, 0)));
    recv(zone(7).u16(1).raw(pvpHeader("One again", 1, 1, 0)));
    recv(zone(8).u16(2));
    recv(zone(8).u16(9));
    EXPECT_EQ("1 3 ", roomIds());
    EXPECT_EQ("One again", std::string(zoneProxy()->GetRoomByID(1)->getName()->getCString()));
    EXPECT_EQ(zoneNotes(), (Names{"ADD_ROOM_E", "ROOM_HEAD_UPDATE_E", "ADD_ROOM_E", "ROOM_HEAD_UPDATE_E", "ADD_ROOM_E",
                                  "ROOM_HEAD_UPDATE_E", "MODIFY_ROOM_E", "ROOM_HEAD_UPDATE_E", "REMOVE_ROOM_E"}));

    // Joining: the room proxy, the room screen, and the wait closed.
    clearNotes();
    // Cleared so that the single HDialogWaitClose_E counted below can come from the join alone.
    heard().clear();
    recv(zone(4).u16(1).raw(pvpHeader("One", 1, 1, 0)).raw(pvpContext(501, 0)));
    ASSERT_NE(nullptr, roomProxy());
    EXPECT_EQ(1, roomProxy()->getRoom()->getRoomID());
    EXPECT_EQ(501u, roomProxy()->getRoom()->getMasterUID());
    EXPECT_TRUE(hasRoomMediator());
    EXPECT_EQ(1u, roomScreens());
    EXPECT_EQ(heard().count("HDialogWaitClose_E"), 1u);
    // Reply 9 gives a count and then the UIDs in seat order. Two UIDs fill the first two of eight
    // seats, and the other six read "-".
    recv(zone(9).u16(2).i32(501).i32(502));
    EXPECT_EQ("501 502 - - - - - -", seats());

    // The room-left reply takes the room away; the zone stays.
    clearNotes();
    recv(zone(5));
    EXPECT_EQ(nullptr, roomProxy());
    EXPECT_FALSE(hasRoomMediator());
    EXPECT_EQ(0u, roomScreens());
    EXPECT_NE(nullptr, zoneProxy());
    EXPECT_EQ(zoneNotes(), Names{"LEAVE_ROOM_E"});
}

TEST_F(GameZoneRooms, RoomRepliesOutsideAZoneDoNothing) {
    // No reply 1 came before these, so there is no zone to hold the rooms. The list, the new room,
    // the join and the removal must all be dropped without a notification.
    recv(zone(6).u16(1).u16(1).raw(pvpHeader("One", 1, 1, 0)));
    recv(zone(3).u16(3).raw(pvpHeader("Three", 1, 1, 0)));
    recv(zone(4).u16(1).raw(pvpHeader("One", 1, 1, 0)).raw(pvpContext(501, 0)));
    recv(zone(8).u16(1));
    // The request direction follows the same rule: without a zone, nothing may go out to the
    // server.
    CreateRoomVO* request = CreateRoomVO::create();
    request->setCapacityFlag(1);
    send("REQ_CREATE_ROOM", request);
    EXPECT_EQ(nullptr, roomProxy());
    EXPECT_EQ(0u, roomScreens());
    EXPECT_EQ(zoneNotes(), Names{});
    EXPECT_TRUE(nothingSent());
}

TEST_F(GameZoneRooms, LeavingTheZoneLeavesItsRoomFirst) {
    struct Case {
        const char* what;
        std::function<void()> leave;
    };
    const std::vector<Case> cases = {
        {"zone-left reply", [this] { recv(zone(2)); }},
        {"CC_LEAVE_ZONE", [this] { send("CC_LEAVE_ZONE"); }},
        {"a lost connection", [this] { proxy_->requestReconnect(); }},
    };
    // Each pass enters the zone anew, which works because the checks of the pass before it have
    // shown zone, room and screen to be gone.
    for (const Case& row : cases) {
        inA1v1Room();
        row.leave();
        EXPECT_EQ(nullptr, roomProxy()) << row.what;
        EXPECT_FALSE(hasRoomMediator()) << row.what;
        EXPECT_EQ(0u, roomScreens()) << row.what;
        EXPECT_EQ(nullptr, zoneProxy()) << row.what;
        EXPECT_EQ(0, joinType()) << row.what;
        // The order matters: listeners hear that the room is left while the zone's own end is
        // still to come.
        EXPECT_EQ(zoneNotes(), (Names{"LEAVE_ROOM_E", "LEAVE_ZONE_E"})) << row.what;
    }
}

TEST_F(GameZoneRooms, ARoomProxyWithoutARoomScreenLeavesWithTheZone) {
    // A contest room whose screen nobody provides: the room proxy alone.
    HRoomScreenFactory::removeScreen(RoomScreenKind::FiveStar);
    recv(zone(1).u16(4));
    recv(zone(4).u16(8).raw(pvpHeader("Five", 1, 1, 0)).raw(roomtest::activityContext(501)));
    ASSERT_NE(nullptr, roomProxy());
    // Makes sure the test has its premise: a room proxy with no mediator beside it. Leaving the
    // zone must then remove the proxy without relying on a mediator to do so.
    ASSERT_FALSE(hasRoomMediator());
    recv(zone(2));
    EXPECT_EQ(nullptr, roomProxy());
    EXPECT_EQ(nullptr, zoneProxy());
    EXPECT_FALSE(facade()->hasMediator(HAbstractZoneMediator::NAME));
}

TEST_F(GameZoneRooms, LogOutAndACharacterSwitchStartTheNextZoneClean) {
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"log-out", [this] { proxy_->onLogOut(); }},
        {"character switch",
         [this] {
             recv(MessageBuilder::message(5, 1).u32(43).u16(1).u16(0).raw(thingtest::ThingTest::heroRecord({{4, 8}}).bytes()));
         }},
    };
    // The first character's hero.
    recv(MessageBuilder::message(5, 1).u32(42).u16(1).u16(0).raw(thingtest::ThingTest::heroRecord({{4, 7}}).bytes()));
    // The hero with UID 42 is in place before the loop, so the message with UID 43 in the second
    // row is a change of character. Both rows run the same checks, and the second starts from the
    // state the first leaves.
    for (const auto& [what, end] : cases) {
        giveDefaultDeck();
        inA1v1Room();
        // Seats the hero, so there is seat data too that could outlive the end of the zone.
        recv(zone(9).u16(1).i32(501));
        end();
        EXPECT_EQ(nullptr, roomProxy()) << what;
        EXPECT_FALSE(hasRoomMediator()) << what;
        EXPECT_EQ(0u, roomScreens()) << what;
        EXPECT_EQ(nullptr, zoneProxy()) << what;
        EXPECT_EQ(0, joinType()) << what;

        // The next zone entry: a fresh zone without the old rooms or room.
        giveDefaultDeck();
        // The deck was given again just before, because this request needs one and the test does
        // not count on the earlier deck outliving the log-out or switch.
        sendPointer("REQ_ENTER_ZONE", 1);
        recv(zone(1).u16(1));
        ASSERT_NE(nullptr, zoneProxy()) << what;
        EXPECT_EQ("", roomIds()) << what;
        EXPECT_EQ(nullptr, roomProxy()) << what;
        EXPECT_EQ(2, joinType()) << what;
        // Leaves the zone so that the next row starts outside one, as inA1v1Room() expects.
        recv(zone(2));
    }
}

TEST_F(GameZoneRooms, ASecondAccountLogsInOutsideAnyZone) {
    inA1v1Room();
    proxy_->onLogOut();
    // The second account at a server of its own.
    testsupport::FixtureGameServer second;
    // The whole script, handshake first and hero with UID 77 after it, is laid down before start()
    // lets the server run.
    second.loginHandshake({{"Mia", 9, {0, 0, 0}}});
    second.sendFrame(MessageBuilder::message(5, 1).u32(77).u16(1).u16(0).raw(thingtest::ThingTest::heroRecord({{4, 9}}).bytes()).bytes());
    second.start();
    // connect() takes no address, so the configuration must name the second server before it is
    // called.
    HConfig::getInstance()->SetServerIP("127.0.0.1", second.port());
    proxy_->connect();
    ASSERT_TRUE(testsupport::sent::pumpUntil([this] { app_->pump(); }, [] { return Hero::getInstance()->getUID() == 77u; }))
        << ::testing::PrintToString(second.failures());
    EXPECT_EQ(nullptr, zoneProxy());
    EXPECT_EQ(nullptr, roomProxy());
    EXPECT_FALSE(hasRoomMediator());
    EXPECT_EQ(0u, roomScreens());
    EXPECT_EQ(0, joinType());

    // Its first zone entry and room join start clean.
    giveDefaultDeck();
    sendPointer("REQ_ENTER_ZONE", 1);
    // The enter request is the fifth frame this server gets, hence index 4; the four before it
    // belong to the log-in.
    ASSERT_TRUE(second.waitForFrames(5));
    EXPECT_EQ(MessageBuilder::message(14, 1).u16(1).bytes(), second.frames()[4]);
    recv(zone(1).u16(1));
    EXPECT_EQ("", roomIds());
    recv(zone(4).u16(3).raw(pvpHeader("Mine", 1, 1, 0)).raw(pvpContext(77, 0)));
    // Room 3 was never listed, so the join reply itself puts the room into the zone's list. Its
    // seats stay empty until a reply 9 arrives, even though the room already has a master.
    EXPECT_EQ("3 ", roomIds());
    EXPECT_EQ(1u, roomScreens());
    EXPECT_EQ("- - - - - - - -", seats());
}

// The server's own frames: once the client is ready (the marker), it puts the hero into the 1v1 zone,
// lists two rooms, seats the hero in one and takes it out of the zone again.
class GameZoneFromServer : public GameZoneRooms {
protected:
    // The base script runs first because these steps follow the log-in. Waiting for the marker
    // keeps the zone frames back until the test is ready for them.
    void script(testsupport::FixtureGameServer& server) override {
        ZoneFixture::script(server);
        server.expectFrame(testsupport::sent::marker());
        server.sendFrames({zone(1).u16(1).bytes(),
                           zone(6).u16(2).u16(1).raw(pvpHeader("One", 1, 1, 0)).u16(2).raw(pvpHeader("Two", 1, 0, 0)).bytes(),
                           zone(4).u16(2).raw(pvpHeader("Two", 1, 1, 0)).raw(pvpContext(601, 0)).bytes(),
                           zone(9).u16(1).i32(601).bytes()});
        // Room and zone are closed only after the client's leave request (14, 5) has arrived, so
        // the test has time to check the seated state.
        server.expectFrame(MessageBuilder::message(14, 5).bytes());
        server.sendFrames({zone(5).bytes(), zone(2).bytes()});
    }
};

TEST_F(GameZoneFromServer, TheServersZoneMessagesReachTheCommand) {
    testsupport::sent::sendMarker(proxy_);
    // The seat frame is the last of the four, so once the seats show 601, the zone, list and join
    // frames have been handled as well.
    ASSERT_TRUE(testsupport::sent::pumpUntil([this] { app_->pump(); }, [this] { return seats() == "601 - - - - - - -"; }))
        << ::testing::PrintToString(server_.failures());
    EXPECT_EQ(2, joinType());
    EXPECT_EQ("1 2 ", roomIds());
    EXPECT_EQ(1u, roomScreens());
    send("REQ_LEAVE_ROOM");
    // The zone-left frame follows the room-left frame, so waiting for the zone proxy to go covers
    // both.
    ASSERT_TRUE(testsupport::sent::pumpUntil([this] { app_->pump(); }, [this] { return zoneProxy() == nullptr; }))
        << ::testing::PrintToString(server_.failures());
    EXPECT_EQ(nullptr, roomProxy());
    EXPECT_EQ(0u, roomScreens());
    EXPECT_EQ(0, joinType());
    EXPECT_EQ(sent(2), (Names{testsupport::sent::marker(), MessageBuilder::message(14, 5).bytes()}));
    EXPECT_EQ(server_.failures(), Names{});
}

}  // namespace
