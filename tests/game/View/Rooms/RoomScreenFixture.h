#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Game/View/Rooms/HAbstractRoomMediator.h"
#include "Game/View/Rooms/HRoomLayer.h"
#include "Game/View/Rooms/HRoomScreenFactory.h"
#include "facade/Mediator.h"
#include "game/CommonUI/ScreenFixture.h"
#include "support/FixtureGameServer.h"
#include "support/TestGameApp.h"

class HSocketProxy;
class Room;

namespace roomtest {

using Lines = std::vector<std::string>;

// A room screen for the tests: a labelled panel naming its kind and a "Leave" button (onExitRoom).
// Every refresh the base calls is written into `calls` ("onAddUser 2 77").
class FixtureRoomLayer : public HRoomLayer {
public:
    static FixtureRoomLayer* create(const std::string& title);
    void showUI() override;
    void onAddUser(int seat, unsigned int userId) override;
    void onRemoveUser(int seat) override;
    void onContextUpdate(Room* room) override;
    void UpdateDeckCard() override;
    void ResetGameUI(Room* room) override;
    void onUpdateEnergy(int current, int daily) override;
    void onUpdateFuBenNubAndFuBenMengPiaoNub() override;
    void onUpdataStartBatter() override;
    void updateFriendStatus(HFriendVo* friendVo) override;

    static constexpr int kLeaveTag = 7;
    // The centre of the Leave button in design points.
    static eng::Point leavePoint();
    std::string title;
    Lines calls;

private:
    void onLeaveMenu(eng::Ref* sender);
};

// The room mediator of a fixture screen; writes ResetGame and gameStart into the screen's calls.
class FixtureRoomMediator : public HAbstractRoomMediator {
public:
    explicit FixtureRoomMediator(FixtureRoomLayer* layer) : HAbstractRoomMediator(layer) {}
    void ResetGame(Room* room) override;
    void gameStart(bool started, Room* room) override;
};

// Records notifications as "<name>" plus what the body is: " room <id>" for a room, " <n>" for the int
// that REQ_ROOM_START, ADDROOM_USER_E and REMOVEROOM_USER_E carry.
class NoteLog : public mvc::Mediator {
public:
    explicit NoteLog(Lines names) : mvc::Mediator("RoomNoteLog"), names_(std::move(names)) {}
    std::vector<std::string> listNotificationInterests() override { return names_; }
    void handleNotification(mvc::Notification* note) override;
    Lines take();

private:
    Lines names_;
    Lines lines_;
};

// Registers a fixture room screen for every kind of the room-screen factory (the quick match: the
// quick-match screen with its mediator); each updater call is written into `updates` ("TeamDungeon room
// 7 2"). HRoomScreenFactory::clear() forgets them.
void registerFixtureScreens(Lines* updates);
// "TeamDungeon", "QuickMatch"...
const char* kindName(RoomScreenKind kind);
// Every fixture room screen among the node's children.
std::vector<FixtureRoomLayer*> roomScreensOn(eng::Node* node);

// The screen fixture with a fixture room screen registered for every kind of the room-screen factory;
// each updater call is written into `updates` ("TeamDungeon 2"). Optionally a socket proxy connected
// to the loopback fixture server.
class RoomScreenTest : public commonui::ScreenFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Every room screen on the root node.
    std::vector<FixtureRoomLayer*> roomScreens() const;
    // The registered room mediator, or null.
    static HAbstractRoomMediator* roomMediator();
    // Watches the names from now on.
    NoteLog* watch(const Lines& names);

    // Connects a socket proxy to the fixture server; frames sent since the last call come from sent().
    void connect();
    Lines sent(std::size_t atLeast);
    ::testing::AssertionResult nothingSent();

    Lines updates;
    std::unique_ptr<testsupport::TestGameApp> app_;
    testsupport::FixtureGameServer server_;
    HSocketProxy* socket_ = nullptr;
    std::size_t seen_ = 0;
};

}  // namespace roomtest
