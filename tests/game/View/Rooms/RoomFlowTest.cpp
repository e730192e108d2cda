/*
 * Drives room joins and leaves end to end: a server reply built as bytes is fed in through recv,
 * and the checks read what follows from it, namely the fixture screens under the root node, the
 * registered room mediator and proxies, the notifications sent and the requests that went out. The
 * fixture enters the player zone before each test, as the rooms here are joined inside it. Screens
 * come from the factory's fixture makers, so a room is recognised by its layer's title.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Game/Model/Rooms/HAbstractZoneProxy.h"
#include "Game/Model/Rooms/HRoomProxy.h"
#include "Game/View/Rooms/HAbstractRoomMediator.h"
#include "Game/View/Rooms/HPVPRoomLayer.h"
#include "Game/View/Rooms/HRoomScreenFactory.h"
#include "engine/base/ScopedRetain.h"
#include "facade/Facade.h"
#include "game/Command/Rooms/ZoneFixture.h"
#include "game/View/Rooms/RoomScreenFixture.h"
#include "support/ScreenPicture.h"

using roomtest::FixtureRoomLayer;
using zonetest::MessageBuilder;
using zonetest::Names;

namespace {

mvc::Facade* facade() {
    return mvc::Facade::getInstance();
}

// Logged in at the fixture game server, with the zone command bound and a fixture screen for every room
// kind: rooms joined and left through the server's replies.
class GameRoomFlow : public zonetest::ZoneFixture {
protected:
    void SetUp() override {
        ZoneFixture::SetUp();
        // A failed ASSERT in the base SetUp returns from that function alone, so it has to be
        // checked here before going on.
        if (HasFatalFailure()) return;
        HRoomScreenFactory::clear();
        // The registered callbacks keep this pointer to updates_, so TearDown clears the factory
        // while the member still exists.
        roomtest::registerFixtureScreens(&updates_);
        // In the player zone.
        sendPointer("REQ_ENTER_ZONE", 1);
        recv(zone(1).u16(1));
        ASSERT_NE(nullptr, zoneProxy());
        sent(1);
    }
    void TearDown() override {
        HRoomScreenFactory::clear();
        ZoneFixture::TearDown();
    }
    // Room joined (14,4): a 2v2 room of the player zone with its players and sub-type.
    void joinTwoVersusTwo(uint16_t roomId, uint8_t players, uint8_t type2) {
        MessageBuilder message = zone(4).u16(roomId);
        header(message, "Pair", 3, players).u8(0).u32(501).u8(type2);
        recv(message);
    }
    Names screens() const {
        Names out;
        for (FixtureRoomLayer* layer : roomtest::roomScreensOn(root()))
            out.push_back(layer->title);
        return out;
    }
    static HAbstractRoomMediator* roomMediator() {
        return dynamic_cast<HAbstractRoomMediator*>(facade()->retrieveMediator(HAbstractRoomMediator::NAME));
    }
    ::testing::AssertionResult oneLiveTeamRoom() const {
        // The count comes first because the later checks index layers[0]; a failure prints the
        // titles that were found.
        std::vector<FixtureRoomLayer*> layers = roomtest::roomScreensOn(root());
        if (layers.size() != 1 || layers[0]->title != "TeamRoom")
            return ::testing::AssertionFailure() << ::testing::PrintToString(screens());
        if (!roomMediator() || layers[0]->getDelegate() != roomMediator() || !layers[0]->isShowUI())
            return ::testing::AssertionFailure() << "the team room does not talk to the room mediator";
        return ::testing::AssertionSuccess();
    }
    roomtest::Lines updates_;
};

TEST_F(GameRoomFlow, TwoVersusTwoSwitchTwiceLeavesOneTeamRoom) {
    // Room 8 with one player opens FriendRoom; the same room and sub-type with two players
    // replaces it by TeamRoom.
    joinTwoVersusTwo(8, 1, 2);
    EXPECT_EQ(Names{"FriendRoom"}, screens());
    joinTwoVersusTwo(8, 2, 2);
    EXPECT_TRUE(oneLiveTeamRoom());
    // The mediator is remembered so that the repeated join can be shown to keep it.
    HAbstractRoomMediator* team = roomMediator();
    joinTwoVersusTwo(8, 2, 2);
    EXPECT_TRUE(oneLiveTeamRoom());
    EXPECT_EQ(team, roomMediator());
    testsupport::ScreenPicture::save("team-room");

    // The team room's Leave asks the server; only its reply closes the room.
    touch.tap(FixtureRoomLayer::leavePoint());
    EXPECT_EQ(Names{zone(5).bytes()}, sent(1));
    EXPECT_TRUE(oneLiveTeamRoom());
    recv(zone(5));
    EXPECT_EQ(Names{}, screens());
    EXPECT_EQ(nullptr, roomProxy());
    EXPECT_EQ(nullptr, roomMediator());
    EXPECT_NE(nullptr, zoneProxy());
}

TEST_F(GameRoomFlow, ZoneLeftBeforeRoomLeftTakesTheRoomAlong) {
    MessageBuilder duel = zone(4).u16(3);
    header(duel, "Duel", 1).u8(0).u32(501).u8(0);
    recv(duel);
    ASSERT_EQ(Names{"OneVersusOne"}, screens());
    FixtureRoomLayer* screen = roomtest::roomScreensOn(root()).at(0);
    // Keeps the layer alive after it leaves the scene, so that its UI state and delegate can still
    // be read.
    eng::ScopedRetain hold(screen);
    clearNotes();
    recv(zone(2));
    EXPECT_EQ(Names{}, screens());
    EXPECT_FALSE(screen->isShowUI());
    EXPECT_EQ(nullptr, screen->getDelegate());
    EXPECT_EQ(nullptr, roomProxy());
    EXPECT_EQ(nullptr, roomMediator());
    EXPECT_EQ(nullptr, zoneProxy());
    const Names heard = zoneNotes();
    // std::find gives end() for a missing name, so both iterators are checked against it before
    // their order means anything: the room must be announced as left before its zone.
    const auto room = std::find(heard.begin(), heard.end(), "LEAVE_ROOM_E");
    const auto zoneLeft = std::find(heard.begin(), heard.end(), "LEAVE_ZONE_E");
    EXPECT_TRUE(room != heard.end() && zoneLeft != heard.end() && room < zoneLeft)
        << ::testing::PrintToString(heard);
    // The room-left reply that follows finds nothing left to close.
    clearNotes();
    recv(zone(5));
    EXPECT_EQ(Names{}, zoneNotes());
    EXPECT_TRUE(nothingSent());
}

}  // namespace
