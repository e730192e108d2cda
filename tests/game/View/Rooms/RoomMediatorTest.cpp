/*
 * Checks the room mediator from both sides: notifications and proxy changes go in and must come
 * out as calls on the screen, while screen buttons and direct mediator calls must come out as
 * notifications or server messages. The fixture registers the room proxy and then opens a 1v1
 * screen, so each test starts with a room, a screen and a mediator joined together. Expected
 * results are lists of text lines recorded by the fixture layer or a note log, which makes order
 * and absence part of every comparison. The friend list test instead looks at what the mediator
 * caches.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Game/Model/Objects/HCardPartProxy.h"
#include "Game/Model/Rooms/HRoomProxy.h"
#include "Game/Model/Rooms/Room.h"
#include "Game/Model/Social/HFriendVo.h"
#include "Game/Model/Social/HFriendsProxy.h"
#include "Game/View/Rooms/HAbstractRoomMediator.h"
#include "Net/ByteArray.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/base/ScopedRetain.h"
#include "engine/base/String.h"
#include "facade/Facade.h"
#include "game/View/Rooms/RoomScreenFixture.h"
#include "support/MessageBuilder.h"
#include "support/ScreenPicture.h"
#include "support/SentRequests.h"

using roomtest::FixtureRoomLayer;
using roomtest::Lines;
using testsupport::MessageBuilder;

namespace {

// A 1v1 room (id 5) as the hero's current room, its screen opened through the factory.
class GameRoomMediatorBase : public roomtest::RoomScreenTest {
protected:
    void SetUp() override {
        roomtest::RoomScreenTest::SetUp();
        room_ = PVPRoom::initWithRoomID(5);
        roomProxy_ = new HRoomProxy(room_);
        facade()->registerProxy(roomProxy_);
        HRoomScreenFactory::open(RoomScreenKind::OneVersusOne, room_);
        // An ASSERT, as the next line indexes the list; the factory must have put exactly one
        // screen under the root.
        ASSERT_EQ(1u, roomScreens().size());
        screen_ = roomScreens()[0];
    }
    static mvc::Facade* facade() { return mvc::Facade::getInstance(); }

    Room* room_ = nullptr;
    HRoomProxy* roomProxy_ = nullptr;
    FixtureRoomLayer* screen_ = nullptr;
};

// The group defaults to 1, the one whose friends the list test expects to see; pass another group
// to make a friend who should be left out.
HFriendVo* friendOf(int id, bool online, bool canAssist, int group = 1) {
    HFriendVo* vo = HFriendVo::create();
    vo->setID(id);
    vo->setGroup(group);
    vo->setOnlineState(online ? 1 : 0);
    vo->setAssist(canAssist ? 1 : 0);
    return vo;
}

// Turns a list into text that can be compared. A null list gives the single line "null" and an
// empty one gives no lines, so the two can't be confused; an object of another type shows as "?".
Lines idsOf(eng::Array* list) {
    Lines out;
    if (!list) return {"null"};
    for (eng::Ref* object : *list) {
        auto* vo = dynamic_cast<HFriendVo*>(object);
        out.push_back(vo ? std::to_string(vo->getID()) : "?");
    }
    return out;
}

// Each case puts the screen in the shown or hidden state, sends one thing and compares all calls
// recorded from it. An empty list therefore means that nothing at all may reach the screen. Of the
// three friend cases with the screen shown, just the one with type "5" and a friend as body is
// passed on.
TEST_F(GameRoomMediatorBase, NotificationsReachTheScreenAsTheyShould) {
    HFriendVo* friendVo = friendOf(42, true, false);
    eng::Dictionary* energy = eng::Dictionary::create();
    energy->setObject(eng::Integer::create(7), "CurrentEnergy");
    energy->setObject(eng::Integer::create(30), "DayEnergy");
    struct Case {
        const char* label;
        bool shown;
        std::function<void()> send;
        Lines calls;
    };
    const std::vector<Case> cases = {
        {"a user takes seat 2", true, [this] { roomProxy_->addUser(77, 2); }, {"onAddUser 2 77"}},
        {"the user leaves seat 2", true, [this] { roomProxy_->removeUser(77, 2); }, {"onRemoveUser 2"}},
        {"head update",
         true,
         [this] { facade()->sendNotification("ROOM_HEAD_UPDATE_E", room_); },
         {"onContextUpdate room 5"}},
        {"context update", true, [this] { roomProxy_->onUpdateRoomContext(nullptr); }, {"ResetGame room 5"}},
        {"context update, hidden", false, [this] { roomProxy_->onUpdateRoomContext(nullptr); }, {}},
        {"back in the hall",
         true,
         [] { facade()->sendNotification("ShowHGameHallLayer_E"); },
         {"ResetGame room 5"}},
        {"deck changed", true, [] { facade()->sendNotification("DECK_REAL_UPDATE"); }, {"UpdateDeckCard"}},
        {"deck changed, hidden", false, [] { facade()->sendNotification("DECK_REAL_UPDATE"); }, {}},
        {"battle starts", true, [] { facade()->sendNotification("BATTLE_START"); }, {"onUpdataStartBatter"}},
        {"battle ends",
         true,
         [] { facade()->sendNotification("BATTLE_OUT"); },
         {"gameStart false room 5", "onUpdateFuBenNub"}},
        {"energy",
         true,
         [energy] { facade()->sendNotification("Notify_ShowEnergySmallView", energy); },
         {"onUpdateEnergy 7 30"}},
        {"energy without a body", true, [] { facade()->sendNotification("Notify_ShowEnergySmallView"); }, {}},
        {"a friend's status",
         true,
         [friendVo] { facade()->sendNotification("FRIEND_SC_EVENT", friendVo, "5"); },
         {"updateFriendStatus 42"}},
        {"a friend's status, hidden",
         false,
         [friendVo] { facade()->sendNotification("FRIEND_SC_EVENT", friendVo, "5"); },
         {}},
        {"another friend result",
         true,
         [friendVo] { facade()->sendNotification("FRIEND_SC_EVENT", friendVo, "7"); },
         {}},
        {"a friend message from the server",
         true,
         [] {
             // The note carries a pointer to a local buffer, so this relies on the notification
             // being handled before the lambda returns.
             std::string bytes = MessageBuilder().u16(5).u16(200).bytes();
             ByteArray buffer(&bytes[0], static_cast<int>(bytes.size()), true);
             facade()->sendNotification("FRIEND_SC_EVENT", &buffer);
         },
         {}},
        {"waiting time", true, [] { facade()->sendNotification("ROOM_WAITING_TIME"); }, {}},
        {"a thing property", true, [] { facade()->sendNotification("THING_PROP_CHANGE"); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The cases share one screen, so each sets the visibility itself and doesn't depend on the
        // case before it.
        if (c.shown)
            screen_->showUI();
        else
            screen_->removeUI();
        // Cleared after the switch between shown and hidden, so that calls caused by the switch
        // don't count.
        screen_->calls.clear();
        c.send();
        EXPECT_EQ(c.calls, screen_->calls);
    }
}

TEST_F(GameRoomMediatorBase, BattleStartAndEndMarkTheRoomsGame) {
    // The pointer is taken once and used across the whole battle, which must not replace the
    // mediator.
    HAbstractRoomMediator* mediator = roomMediator();
    EXPECT_FALSE(mediator->getIsGameStart());
    facade()->sendNotification("BATTLE_START");
    EXPECT_TRUE(mediator->getIsGameStart());
    facade()->sendNotification("BATTLE_OUT");
    EXPECT_FALSE(mediator->getIsGameStart());
    // The room and its screen stay through the battle.
    EXPECT_EQ(screen_, roomScreens().at(0));
    EXPECT_EQ(room_, mediator->GetRoomInfo());
}

TEST_F(GameRoomMediatorBase, ScreenButtonsBecomeRoomRequests) {
    // DECK_GET_DECKITEMS is watched although it isn't expected: its absence from the lines below
    // shows that the deck chooser stayed shut.
    roomtest::NoteLog* notes =
        watch({"REQ_LEAVE_ROOM", "REQ_ROOM_START", "ShowHEnergyLayer_E", "DECK_GET_DECKITEMS"});
    run(0.1f);
    testsupport::ScreenPicture::save("room");
    // The tap gives REQ_LEAVE_ROOM, ready and start both give REQ_ROOM_START with body 1, and
    // cancel gives it with 0. The log keeps the order, so these calls and the expected lines must
    // be changed together.
    touch.tap(FixtureRoomLayer::leavePoint());
    screen_->onReady();
    screen_->onCancel();
    screen_->onStart();
    roomMediator()->onBuyEnergy();
    // No card proxy: no deck chooser.
    roomMediator()->showDeckManager();
    EXPECT_EQ((Lines{"REQ_LEAVE_ROOM", "REQ_ROOM_START 1", "REQ_ROOM_START 0", "REQ_ROOM_START 1",
                     "ShowHEnergyLayer_E"}),
              notes->take());
    EXPECT_EQ(nullptr, roomMediator()->GetDeckInfo());

    // Once its mediator is gone, the screen asks nothing of it.
    eng::ScopedRetain hold(screen_);
    // removeMediator hands the mediator back and the caller deletes it. After that the screen must
    // hold no delegate, or the tap and onStart below would call into freed memory.
    delete facade()->removeMediator(HAbstractRoomMediator::NAME);
    EXPECT_EQ(nullptr, screen_->getDelegate());
    touch.tap(FixtureRoomLayer::leavePoint());
    screen_->onStart();
    EXPECT_EQ(Lines{}, notes->take());
}

TEST_F(GameRoomMediatorBase, DeckChooserGetsTheHerosDecks) {
    // The same call sends nothing without this proxy, as the button test shows, so its
    // registration is what lets the request out.
    auto* cards = new HCardPartProxy();
    facade()->registerProxy(cards);
    roomtest::NoteLog* notes = watch({"DECK_GET_DECKITEMS"});
    roomMediator()->showDeckManager();
    EXPECT_EQ(Lines{"DECK_GET_DECKITEMS"}, notes->take());
}

TEST_F(GameRoomMediatorBase, AssistChoiceGoesToTheServer) {
    // The message can be read back only with a socket up, so the connection comes before the call.
    connect();
    roomMediator()->SelectAssit(3, -2);
    // After two zero fields the arguments follow in call order as signed 32-bit values, so -2 has
    // to arrive as -2.
    EXPECT_EQ(Lines{MessageBuilder::message(8, 49).u16(0).i32(0).i32(3).i32(-2).bytes()}, sent(1));
}

TEST_F(GameRoomMediatorBase, OnlineAndLevelFriendListsAreSeparateCaches) {
    HAbstractRoomMediator* mediator = roomMediator();
    // Without the friends proxy both are null.
    EXPECT_EQ(Lines{"null"}, idsOf(mediator->getonLineFriendList(true)));
    EXPECT_EQ(Lines{"null"}, idsOf(mediator->getLevelFriendList(true)));

    auto* friends = new HFriendsProxy();
    facade()->registerProxy(friends);
    // Friends 1 to 4 are in group 1 and cover the combinations of online and able to assist; 9 has
    // both but sits in group 2, so neither list may show it.
    friends->addFriend(friendOf(1, false, true));
    friends->addFriend(friendOf(2, true, false));
    friends->addFriend(friendOf(3, false, false));
    friends->addFriend(friendOf(4, true, true));
    friends->addFriend(friendOf(9, true, true, 2));

    // Online friends come first and offline ones after, each part in the order added: 2 and 4,
    // then 1 and 3. The level list takes those able to assist whether online or not, so 1 stays
    // in.
    EXPECT_EQ((Lines{"2", "4", "1", "3"}), idsOf(mediator->getonLineFriendList(true)));
    EXPECT_EQ((Lines{"1", "4"}), idsOf(mediator->getLevelFriendList(true)));
    // Each list keeps its own cache.
    EXPECT_EQ((Lines{"2", "4", "1", "3"}), idsOf(mediator->getonLineFriendList(false)));
    EXPECT_EQ((Lines{"1", "4"}), idsOf(mediator->getLevelFriendList(false)));

    // A cached list is not built again until asked to refresh.
    friends->addFriend(friendOf(5, true, true));
    // Passing false returns the old list without friend 5. Passing true rebuilds it, and 5 lands
    // after 4, at the end of the online part.
    EXPECT_EQ((Lines{"2", "4", "1", "3"}), idsOf(mediator->getonLineFriendList(false)));
    EXPECT_EQ((Lines{"2", "4", "5", "1", "3"}), idsOf(mediator->getonLineFriendList(true)));
    EXPECT_EQ((Lines{"1", "4", "5"}), idsOf(mediator->getLevelFriendList(true)));
    // Refreshing the level list in between has left the online cache as it was.
    EXPECT_EQ((Lines{"2", "4", "5", "1", "3"}), idsOf(mediator->getonLineFriendList(false)));

    // Nobody able to assist: null is stored and returned.
    for (int id : {1, 4, 5})
        friends->removeFriendOfID(id);
    EXPECT_EQ(Lines{"null"}, idsOf(mediator->getLevelFriendList(true)));
    EXPECT_EQ(Lines{"null"}, idsOf(mediator->getLevelFriendCache()));
    EXPECT_EQ((Lines{"2", "3"}), idsOf(mediator->getonLineFriendList(true)));
}

TEST_F(GameRoomMediatorBase, SeatsComeFromTheRoomsUserList) {
    screen_->calls.clear();
    // The id is above the largest signed 32-bit value, so a signed conversion on the way would
    // show up as a negative number instead of 2147483649. Seat 7 is accepted, while 8 and -1 fall
    // just outside on either side.
    roomProxy_->addUser(0x80000001u, 7);
    // Out-of-range seats reach the screen as nothing.
    roomMediator()->onAddUser(8);
    roomMediator()->onAddUser(-1);
    EXPECT_EQ(Lines{"onAddUser 7 2147483649"}, screen_->calls);
    EXPECT_EQ(room_->getUserList(), roomMediator()->getUserList());
}

}  // namespace
