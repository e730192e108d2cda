/*
 * Plays one trip from the hall through the dungeon list, a room and a battle and back again,
 * against a scripted game server. roomBattleScript() holds the server's half as an ordered row of
 * awaited and sent frames, and the small builders give the client's frames to both the script and
 * the test. The test repeats one pattern: tap, add the frames this must send to `expected`,
 * compare everything sent so far, then wait for the screen that the server's answer opens. A
 * changed step has to be changed in the script and in the test, in the same place of the order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Game/CommonUI/Base/HBaseLayer.h"
#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/Model/Objects/Deck.h"
#include "Game/Model/Objects/HCardPartProxy.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/View/Battle/HBattleResultLayer.h"
#include "Game/View/Hall/HGameHallMenuLayer.h"
#include "Game/View/Rooms/HAbstractRoomMediator.h"
#include "Game/View/Rooms/HAbstractZoneMediator.h"
#include "Game/View/Rooms/HPVERoomLayer.h"
#include "Game/View/Rooms/HPVERoomMediator.h"
#include "Game/View/Rooms/HPVEZoneLayer.h"
#include "Game/View/Rooms/HPVEZoneMediator.h"
#include "app/BattleReplayFixture.h"
#include "engine/base/Log.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/MenuItemToggle.h"
#include "facade/Mediator.h"
#include "game/Command/Objects/ArrivalFixture.h"
#include "game/Model/Objects/ThingFixture.h"
#include "support/NodeQuery.h"
#include "support/NotificationRecorder.h"
#include "support/ScriptPlayed.h"
#include "support/TestDatabase.h"

namespace {

using testsupport::FixtureGameServer;
using testsupport::MessageBuilder;
using testsupport::NodeQuery;
using Messages = std::vector<std::string>;
using F = testsupport::BattleReplayFixture;

constexpr uint32_t kFootman = 0x40000002u;
// The join and the later description carry the same number, so both speak of one room.
constexpr uint16_t kRoom = 8;

// One free team dungeon on its own scene.
const char* const kDungeonRows =
    "DELETE FROM Fubens;"
    "INSERT INTO Fubens VALUES ('3', 'Old Mill', '0', 'oldmill_s', 'The mill by the river.', 'pve', '{1}', "
    "'{1}',"
    " '{0}', '{0}', '0', '1', '0', '4', '0', '0', '0', '0');";

// The server's form of message 5/5 names the hero before the action code. roomStart() builds the
// client's form, which has the code directly after the header.
MessageBuilder heroAction(uint16_t code) {
    return MessageBuilder::message(5, 5).u32(F::kHero).u16(code);
}
// Both sides use message 14. The answers to entering the zone, leaving the room and leaving the
// zone come back under the sub number of the request.
MessageBuilder zone(uint16_t sub) {
    return MessageBuilder::message(14, sub);
}
// Appends to the builder it is given and returns that same one, so the caller needs a named
// builder; a temporary does not bind to the reference.
MessageBuilder& roomHeader(MessageBuilder& message) {
    return message.eucText("Room", 32).u8(0).u8(3).u8(1).u8(0).i32(3).u8(0);
}
std::string roomName() {
    std::string name = HLocalizedStringGetter::getStringByKey("Room");
    // The field has a fixed width of 32 bytes. A text of 4 bytes gets 28 zero bytes, and a longer
    // one than 32 would be cut.
    name.resize(32, '\0');
    return name;
}

// What the client sends, in order.
std::string enterZone() {
    return zone(1).u16(2).bytes();
}
// The dungeon list asks for the bag (hero property 104, here 0) to be opened.
std::string openBag() {
    return MessageBuilder::message(5, 7).u16(5).i32(0).bytes();
}
std::string createRoom() {
    // Both 32-byte fields go in raw, because the zeros that fill them belong to the frame. The
    // second one is all zeros.
    return zone(3).raw(roomName()).raw(std::string(32, '\0')).u8(3).i32(3).u8(0).u8(4).bytes();
}
std::string assistOn() {
    return zone(19).u16(2).u16(1).bytes();
}
std::string roomStart() {
    return MessageBuilder::message(5, 5).u16(4380).u8(1).bytes();
}
std::string leaveRoom() {
    return zone(5).bytes();
}
std::string leaveZone() {
    return zone(2).bytes();
}

// The server's side, in order.
void roomBattleScript(FixtureGameServer& server) {
    server.loginHandshake({{"Kai", 7, {0, 0, 0}}});
    // A hero of level 11 (stored 10): the battle menu's team dungeons are open.
    server.sendFrame(arrival::ArrivalTest::context(1, F::kHero, 1)
                         .raw(thingtest::ThingTest::heroRecord({{4, 7}, {29, 10}, {149, 1}}).bytes())
                         .bytes());
    server.expectFrame(F::luckyDraw());
    // The test waits for the outcome of these frames before it taps anything: action 4299 brings
    // deck 1, and action 4355 brings the 10 that it reads at index 2.
    server.sendFrames(
        {heroAction(4298).u16(2).u16(1001).u8(40).u16(0).u16(1002).u8(20).u16(0).bytes(),
         heroAction(4299).u16(1).u8(1).text("Main", 16).u8(2).u16(1001).u8(6).u16(1002).u8(6).bytes(),
         heroAction(4355).i32(2).i32(20).i32(10).bytes()});
    server.expectFrame(enterZone());
    server.sendFrame(zone(1).u16(2).bytes());
    server.expectFrame(openBag());
    server.expectFrame(createRoom());
    MessageBuilder joined = zone(4).u16(kRoom);
    roomHeader(joined).u32(F::kHero).u8(0).i32(0);
    server.sendFrame(joined.bytes());
    // Assistance: a helper takes the second seat and the room is described again.
    server.expectFrame(assistOn());
    // This description has the header but no seats; the helper comes in the frame sent just before
    // it. The start button becomes usable again only after the room's answer.
    MessageBuilder again = zone(7).u16(kRoom);
    roomHeader(again);
    server.sendFrames({zone(10).i32(1).u32(0x80000020u).bytes(), again.bytes()});
    server.expectFrame(roomStart());
    // The battle itself is the shared script of the base fixture. It has to stand here, between
    // the room's start and the frame that leaves the result screen.
    testsupport::BattleReplayFixture::footmanWinsScript(server);
    server.expectFrame(F::battle(21).bytes());
    server.sendFrame(F::battle(9).bytes());
    server.expectFrame(leaveRoom());
    server.sendFrame(zone(5).bytes());
    server.expectFrame(leaveZone());
    server.sendFrame(zone(2).bytes());
}

class AppRoomBattle : public testsupport::BattleReplayFixture {
protected:
    void SetUp() override {
        BattleReplayFixture::SetUp();
        std::string error;
        // The base SetUp() has just copied the package, so the row goes into that copy. It must be
        // there before the launch, which makes the working database from it.
        ASSERT_TRUE(testsupport::TestDatabase::runSql(package_.file("Images/Data/VULDSqlite.db"),
                                                      kDungeonRows, &error))
            << error;
        art("GameHall_zjmzhandoudi.png", 700, 420, 0x403020);
        for (const char* name :
             {"GameHall_zhandoufuben.png", "GameHall_zhandouditu.png", "GameHall_zhandouditu_2.png",
              "GameHall_zhandoujingjichang.png", "GameHall_zhandoujingjisai.png"})
            art(name, 600, 340, 0x605030);
    }
    // The cast is not checked at run time, so only mediators whose view is an HBaseLayer may be
    // named here. An unregistered name gives null.
    HBaseLayer* screenOf(const char* mediatorName) {
        mvc::Mediator* mediator = facade()->retrieveMediator(mediatorName);
        return mediator ? static_cast<HBaseLayer*>(mediator->getViewComponent()) : nullptr;
    }
    // The tag alone is not enough: a node with the same tag that is not a menu item is passed
    // over.
    eng::Node* itemTagged(eng::Node* under, int tag) {
        return NodeQuery::find(
            under, [tag](eng::Node* n) { return n->getTag() == tag && dynamic_cast<eng::MenuItem*>(n); });
    }
    // Looked up afresh on every call, since the room comes and goes during the test. Null means
    // that no such room is registered, which is how the test sees that it has closed.
    HPVERoomLayer* room() {
        mvc::Mediator* mediator = facade()->retrieveMediator(HAbstractRoomMediator::NAME);
        auto* pve = dynamic_cast<HPVERoomMediator*>(mediator);
        return pve ? dynamic_cast<HPVERoomLayer*>(pve->getRoomLayer()) : nullptr;
    }
    HPVEZoneLayer* dungeons() {
        auto* mediator =
            dynamic_cast<HPVEZoneMediator*>(facade()->retrieveMediator(HAbstractZoneMediator::NAME));
        return mediator ? mediator->getZoneLayer() : nullptr;
    }
    // Every frame after the log-in so far, in order, against the expected ones.
    ::testing::AssertionResult framesSoFar(FixtureGameServer& server, const Messages& expected) {
        // Waits for the number of frames first, then compares the whole list since the log-in. A
        // frame that is wrong, out of order or already one too many fails here, and the failure
        // prints what was really sent.
        if (!waitSent(server, kLogInFrames + expected.size()))
            return ::testing::AssertionFailure() << ::testing::PrintToString(hexFrames(server, kLogInFrames));
        if (hexFrames(server, kLogInFrames) != hexOf(expected))
            return ::testing::AssertionFailure() << ::testing::PrintToString(hexFrames(server, kLogInFrames));
        return ::testing::AssertionSuccess();
    }
};

TEST_F(AppRoomBattle, FromTheHallThroughATeamDungeonRoomBattleBackToTheRoomAndOut) {
    eng::LogCapture log;
    FixtureGameServer server;
    // The whole script is laid down before the server starts.
    roomBattleScript(server);
    server.start();
    launchAndLogIn(server, false);
    ASSERT_TRUE(stepper_.waitFor([] {
        auto* cards =
            dynamic_cast<HCardPartProxy*>(mvc::Facade::getInstance()->retrieveProxy(HCardPartProxy::NAME));
        Deck* deck = cards ? cards->defaultDeck() : nullptr;
        return deck && deck->getID() == 1 && Hero::getInstance()->getNoSaveData(2) == 10;
    })) << "the hero's deck and energy arrived";
    // This list only grows, so each later check covers all the earlier steps again.
    Messages expected;
    HBaseLayer* hall = screenOf("HGameHallMediator");
    ASSERT_NE(nullptr, hall);
    saveStep("hall");

    // The battle menu's team-dungeon entry.
    tapNode(itemTagged(hall, 123));
    stepper_.seconds(0.5f);
    saveStep("battle-menu");
    eng::Node* entry = NodeQuery::find(hall, [](eng::Node* n) {
        auto* cell = dynamic_cast<MainMenuGridCell*>(n);
        return cell && cell->getCellID() == 118;
    });
    ASSERT_NE(nullptr, entry);
    // The list opens on the old world; the team dungeons are the entry before it, at the left edge. A
    // tap there brings the entry to the middle; the next tap opens it.
    touch_.tap(eng::Point(60.0f, 320.0f));
    stepper_.seconds(1.0f);
    saveStep("battle-menu-dungeons");
    // If the first tap already opened the entry, a frame has gone out and a second tap would land
    // on another screen. Otherwise the tap goes 300 to the right of the entry's position, kept on
    // the screen: an x of 100 gives 400, and an x of -400 gives 40.
    if (server.frameCount() == kLogInFrames) {
        const eng::Point at = NodeQuery::worldPosition(entry);
        touch_.tap(eng::Point(std::clamp(at.x + 300.0f, 40.0f, 920.0f), 320.0f));
    }
    // One tap leads to two frames, because the list asks for the bag by itself once the zone is
    // entered.
    expected.push_back(enterZone());
    expected.push_back(openBag());
    ASSERT_TRUE(framesSoFar(server, expected));
    ASSERT_TRUE(stepper_.waitFor([&] { return dungeons() && dungeons()->isShowUI(); })) << "the dungeon list";
    stepper_.seconds(0.5f);
    saveStep("dungeon-list");

    // The dungeon's page asks for a room; the server's join opens it.
    HPageView* pages = dungeons()->getPageView();
    ASSERT_NE(nullptr, pages);
    // The middle is worked out in the page view's own coordinates and has to be turned into world
    // ones for the touch.
    touch_.tap(pages->convertToWorldSpace(
        eng::Point(pages->getViewSize().width / 2.0f, pages->getViewSize().height / 2.0f)));
    expected.push_back(createRoom());
    ASSERT_TRUE(framesSoFar(server, expected));
    ASSERT_TRUE(stepper_.waitFor([&] { return room() && room()->isShowUI(); })) << "the room";
    saveStep("room");

    // Assistance on: matching until the room is described again.
    ASSERT_NE(nullptr, room()->getAssistToggle());
    tapNode(room()->getAssistToggle());
    expected.push_back(assistOn());
    ASSERT_TRUE(framesSoFar(server, expected));
    ASSERT_TRUE(stepper_.waitFor([&] { return room()->getStartButton()->isEnabled(); }))
        << "the room's answer ends the matching";
    stepper_.seconds(0.3f);
    EXPECT_EQ(0u, room()->getAssistToggle()->getSelectedIndex());
    saveStep("assisted");

    // Start: the battle plays to its result.
    testsupport::NotificationRecorder battle({"BATTLE_START", "BATTLE_OUT"}, "RoomBattleNotes");
    tapNode(room()->getStartButton());
    // From here five frames follow without another tap: the room's start, battle message 32 and
    // the answers to groups 1 to 3.
    expected.push_back(roomStart());
    expected.push_back(F::battle(32).bytes());
    for (int group = 1; group <= 3; ++group)
        expected.push_back(F::groupAnswer(group));
    ASSERT_TRUE(framesSoFar(server, expected));
    HBaseLayer* result = nullptr;
    ASSERT_TRUE(stepper_.waitFor([&] {
        // Set inside the condition, so after the wait it points to the screen whose menu is tapped
        // below.
        result = screenOf("HBattleResultMediator");
        return result && result->isShowUI();
    })) << "the result screen";
    stepper_.seconds(0.5f);
    saveStep("result");

    // Leaving the result ends the battle; the room is there again.
    tapNode(NodeQuery::findFirst<eng::MenuItem>(result->getChildByTag(kBattleResultMenuTag)));
    expected.push_back(F::battle(21).bytes());
    ASSERT_TRUE(framesSoFar(server, expected));
    ASSERT_TRUE(runUntil([&] { return battle.count("BATTLE_OUT") > 0; }));
    stepper_.seconds(0.5f);
    EXPECT_EQ(1u, battle.count("BATTLE_START"));
    ASSERT_NE(nullptr, room());
    EXPECT_TRUE(room()->isShowUI()) << "back in the room";
    EXPECT_TRUE(room()->getStartButton()->isEnabled());
    saveStep("room-again");

    // Leave the room, then the zone.
    tapNode(room()->getChildByTag(kPVERoomMenuTag)->getChildByTag(kPVERoomCloseTag));
    expected.push_back(leaveRoom());
    ASSERT_TRUE(framesSoFar(server, expected));
    ASSERT_TRUE(stepper_.waitFor([&] { return room() == nullptr; })) << "the room closed";
    ASSERT_NE(nullptr, dungeons());
    EXPECT_TRUE(dungeons()->isShowUI());
    saveStep("dungeon-list-again");
    tapNode(dungeons()->getChildByTag(kPVEZoneMenuTag)->getChildByTag(kPVEZoneCloseButtonTag));
    expected.push_back(leaveZone());
    ASSERT_TRUE(framesSoFar(server, expected));
    ASSERT_TRUE(stepper_.waitFor([&] { return dungeons() == nullptr; })) << "the zone closed";
    stepper_.seconds(0.3f);
    EXPECT_TRUE(hall->isShowUI()) << "back in the hall";
    EXPECT_EQ(0, Hero::getInstance()->getJionBattleType());
    saveStep("hall-again");

    // Nothing else was sent.
    ASSERT_TRUE(sendMarker(server));
    EXPECT_EQ(kLogInFrames + expected.size() + 1, server.frameCount());
    // The frame lists cover the client's side; this covers the script's.
    testsupport::expectScriptPlayed(server);
}

}  // namespace
