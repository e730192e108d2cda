/*
 * Drives HZoneMgrCommand from both sides, with client notifications going in through send and
 * sendPointer and server messages through recv. Each test then checks what came out: the frames
 * sent, the proxies and mediator registered in the facade, the join type on Hero, and the
 * notifications heard. Those notifications land in separate recorders, so a test clears the right
 * one before the step it measures. ZoneFixture logs in and registers the commands before a test
 * body runs, and the BodyKeeper mediator adds the contents of bodies that a list of names can't
 * show.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/Model/Character/HallBattleTarget.h"
#include "Game/Model/Objects/ArrayVO.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/Model/Objects/ThingTableProxy.h"
#include "Game/Model/Rooms/EditCardsHelper.h"
#include "Game/Model/Rooms/HAbstractZoneProxy.h"
#include "Game/Model/Rooms/HFiveStarConTestProxy.h"
#include "Game/Model/Rooms/HFiveStarZoneProxy.h"
#include "Game/Model/Rooms/HPVEZoneProxy.h"
#include "Game/Model/Rooms/HPVPZoneProxy.h"
#include "Game/Model/Rooms/HRoomProxy.h"
#include "Game/Model/Rooms/HWorldBossZoneProxy.h"
#include "Game/Model/Rooms/Room.h"
#include "Game/Model/Rooms/Zone.h"
#include "Game/Model/Objects/Deck.h"
#include "Game/View/Rooms/HAbstractZoneMediator.h"
#include "Game/View/Rooms/HPVPZoneMediator.h"
#include "Net/HSocketProxy.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "facade/Facade.h"
#include "facade/Mediator.h"
#include "facade/Notification.h"
#include "game/Command/Objects/ArrivalFixture.h"
#include "game/Command/Rooms/ZoneFixture.h"
#include "game/Model/Objects/ThingFixture.h"
#include "support/SentRequests.h"

namespace {

using zonetest::MessageBuilder;
using zonetest::Names;

mvc::Facade* facade() { return mvc::Facade::getInstance(); }

bool hasZoneMediator() { return facade()->hasMediator(HAbstractZoneMediator::NAME); }

// Keeps what the bodies of the waiting-time and head-update notifications say.
class BodyKeeper : public mvc::Mediator {
public:
    BodyKeeper() : mvc::Mediator("ZoneBodyKeeper") {}
    std::vector<std::string> listNotificationInterests() override {
        return {"ROOM_WAITING_TIME", "ROOM_HEAD_UPDATE_E", "ADDROOM_USER_E", "REMOVEROOM_USER_E"};
    }
    // The body is an untyped pointer, so the notification's name decides how it is read. Every
    // name without its own branch is taken to carry a pointer to an int, so a name added to the
    // interests with another kind of body needs a branch here. A null body leaves the bare name as
    // the line.
    void handleNotification(mvc::Notification* note) override {
        std::string line = note->getName();
        if (note->getName() == "ROOM_WAITING_TIME") {
            // The dynamic cast tells an ArrayVO from other engine objects, but the static cast
            // before it only holds if the body really is an eng::Ref.
            auto* values = dynamic_cast<ArrayVO*>(static_cast<eng::Ref*>(note->getBody()));
            for (int i = 0; values && i < values->count(); ++i) line += " " + std::to_string(values->getInt(i));
        } else if (note->getName() == "ROOM_HEAD_UPDATE_E") {
            if (auto* room = dynamic_cast<ActivityRoom*>(static_cast<eng::Ref*>(note->getBody())))
                line += " " + std::to_string(room->getWinNub()) + ":" + std::to_string(room->getLostNub());
        } else if (const int* seat = static_cast<const int*>(note->getBody())) {
            line += " " + std::to_string(*seat);
        }
        lines.push_back(line);
    }
    Names lines;
};

class GameZoneCommand : public zonetest::ZoneFixture {
protected:
    // The keeper is registered after the base set-up, so its lines start empty of anything sent
    // during log-in. Tests that raise notifications while preparing must still clear them.
    void SetUp() override {
        ZoneFixture::SetUp();
        keeper_ = new BodyKeeper();
        facade()->registerMediator(keeper_);
    }
    BodyKeeper* keeper_ = nullptr;
};

// ---- Requests ------------------------------------------------------------------

TEST_F(GameZoneCommand, RequestsGoOutByteForByte) {
    sendPointer("REQ_ENTER_ZONE", 2);
    send("REQ_LEAVE_ZONE");
    // The leave-room request goes out without a room too.
    send("REQ_LEAVE_ROOM");
    sendPointer("REQ_ROOM_START", 1);
    sendPointer("REQ_ROOM_START", 0);
    // Each call of sent takes the frames that came after those already taken, so the expected list
    // has to follow the sending order exactly.
    EXPECT_EQ(sent(5), (Names{MessageBuilder::message(14, 1).u16(2).bytes(), MessageBuilder::message(14, 2).bytes(),
                              MessageBuilder::message(14, 5).bytes(),
                              MessageBuilder::message(5, 5).u16(4380).u8(1).bytes(),
                              MessageBuilder::message(5, 5).u16(4380).u8(0).bytes()}));
    // The room proxy's own requests.
    HRoomProxy* room = enterRoom(PVPRoom::create());
    room->leaveRoom();
    room->roomStart(1);
    EXPECT_EQ(sent(2), (Names{MessageBuilder::message(14, 5).bytes(), MessageBuilder::message(5, 5).u16(4380).u8(1).bytes()}));
    // The world-boss zone asks for the first ranking page as it opens.
    recv(zone(1).u16(6));
    EXPECT_EQ(sent(1), (Names{MessageBuilder::message(14, 19).u16(6).u16(1).i32(0).i32(0).bytes()}));
    // Bodies that are not what the names carry send nothing.
    send("REQ_ENTER_ZONE");
    send("REQ_ROOM_START");
    EXPECT_TRUE(nothingSent());
}

// The fixture stores a deck with ID 3 and sets property 11 to 3. With 99 there, no deck matches,
// and the request is dropped before the wait opens: no frame, no dialog and no waiting state.
TEST_F(GameZoneCommand, WithoutADefaultDeckAZoneIsNotAskedFor) {
    Hero::getInstance()->setPropNum(11, 99);
    sendPointer("REQ_ENTER_ZONE", 1);
    EXPECT_TRUE(nothingSent());
    EXPECT_EQ(heardNames(), Names{});
    EXPECT_FALSE(HZoneMgrCommand::isWaitingForZone());
}

// ---- Zones ---------------------------------------------------------------------

TEST_F(GameZoneCommand, EachZoneKindEntersAndLeaves) {
    std::vector<std::string> opened;
    // Each opener holds the list by reference and its kind by value, because the loop variable is
    // gone when the opener runs. The list is local to this test, so the openers must not outlive
    // it; the fixture's TearDown resets kinds 2 and 6.
    for (int kind : {2, 6})
        HZoneMgrCommand::setZoneScreenOpener(kind, [&opened, kind](int dungeon, int mode) {
            opened.push_back(std::to_string(kind) + ":" + std::to_string(dungeon) + "," + std::to_string(mode));
        });
    struct Case {
        int kind;
        // The value expected on Hero, which is not the zone kind: kind 1 gives 2, kinds 2 and 6
        // give 1, and kind 4 gives 4.
        int joinType;
        Names heard;  // the wait and the zone notifications, in order
        bool mediator;
        Names opened;
    };
    const std::vector<Case> cases = {
        {1, 2, {"HDialogWaitOpen_E", "HDialogWaitClose_E", "EntryGame_ZoneMsg"}, false, {}},
        {2, 1, {"HDialogWaitOpen_E", "HDialogWaitClose_E", "UpdateEnergy_E"}, false, {"2:0,0"}},
        {4, 4, {"HDialogWaitOpen_E", "HDialogWaitClose_E"}, true, {}},
        {6, 1, {"HDialogWaitOpen_E", "HDialogWaitClose_E", "UpdateEnergy_E"}, false, {"6:0,0"}},
    };
    const Names waitAndZone = {"HDialogWaitOpen_E", "HDialogWaitClose_E", "EntryGame_ZoneMsg", "UpdateEnergy_E",
                               "LEAVE_ZONE_E"};
    // The fixture's own recorder does not listen for the wait dialog. This one takes the wait and
    // zone names in a single list, which is what proves that the wait closes before the zone is
    // announced.
    testsupport::NotificationRecorder order(waitAndZone, "ZoneOrderRecorder");
    for (const Case& row : cases) {
        opened.clear();
        order.clear();
        sendPointer("REQ_ENTER_ZONE", row.kind);
        EXPECT_TRUE(HZoneMgrCommand::isWaitingForZone()) << row.kind;
        recv(zone(1).u16(static_cast<uint16_t>(row.kind)));
        EXPECT_FALSE(HZoneMgrCommand::isWaitingForZone()) << row.kind;
        HAbstractZoneProxy* proxy = zoneProxy();
        ASSERT_NE(nullptr, proxy) << row.kind;
        // Kind 2 must be an HPVEZoneProxy and must not be the world-boss proxy, so mixing up kinds
        // 2 and 6 fails here even if the first cast would accept both.
        const bool rightKind = row.kind == 1   ? dynamic_cast<HPVPZoneProxy*>(proxy) != nullptr
                               : row.kind == 2 ? dynamic_cast<HPVEZoneProxy*>(proxy) != nullptr &&
                                                     dynamic_cast<HWorldBossZoneProxy*>(proxy) == nullptr
                               : row.kind == 4 ? dynamic_cast<HFiveStarZoneProxy*>(proxy) != nullptr
                                               : dynamic_cast<HWorldBossZoneProxy*>(proxy) != nullptr;
        EXPECT_TRUE(rightKind) << row.kind;
        EXPECT_EQ(row.joinType, joinType()) << row.kind;
        EXPECT_EQ(row.mediator, hasZoneMediator()) << row.kind;
        if (row.mediator) {
            EXPECT_NE(nullptr, dynamic_cast<HPVPZoneMediator*>(facade()->retrieveMediator(HAbstractZoneMediator::NAME)));
        }
        EXPECT_EQ(row.heard, order.names()) << row.kind;
        EXPECT_EQ(row.opened, opened) << row.kind;
        EXPECT_EQ(toasts(), Names{}) << row.kind;

        // Cleared between entering and leaving, so the leave half can demand exactly one
        // notification. Leaving must also return the join type to 0, or the next row would start
        // with a stale value.
        order.clear();
        recv(zone(2));
        EXPECT_EQ(nullptr, zoneProxy()) << row.kind;
        EXPECT_FALSE(hasZoneMediator()) << row.kind;
        EXPECT_EQ(0, joinType()) << row.kind;
        EXPECT_EQ(Names{"LEAVE_ZONE_E"}, order.names()) << row.kind;
    }
    // Four enter requests plus the ranking request that the kind 6 zone sends as it opens make
    // five. Leaving on the server's message therefore sends nothing back.
    EXPECT_EQ(5u, sent(5).size());
}

TEST_F(GameZoneCommand, ADungeonZoneEntersThePendingDungeonOnce) {
    std::vector<std::string> opened;
    HZoneMgrCommand::setZoneScreenOpener(2, [&opened](int dungeon, int mode) {
        opened.push_back(std::to_string(dungeon) + "," + std::to_string(mode));
    });
    // The pending entry lives in statics, so it outlasts any zone until something consumes it. The
    // first opening receives 12 and 4 and sets both to 0, which is why the second opening gets
    // \"0,0\".
    HallBattleTarget::m_iEntryFuBenID = 12;
    HallBattleTarget::m_iEntryMode = 4;
    recv(zone(1).u16(2));
    EXPECT_EQ(0, HallBattleTarget::m_iEntryFuBenID);
    EXPECT_EQ(0, HallBattleTarget::m_iEntryMode);
    recv(zone(2));
    recv(zone(1).u16(2));
    EXPECT_EQ((Names{"12,4", "0,0"}), opened);
    // Without a dungeon list screen the zone still opens, and the entry is used up.
    HZoneMgrCommand::setZoneScreenOpener(2, nullptr);
    recv(zone(2));
    HallBattleTarget::m_iEntryFuBenID = 5;
    recv(zone(1).u16(2));
    EXPECT_NE(nullptr, dynamic_cast<HPVEZoneProxy*>(zoneProxy()));
    EXPECT_EQ(0, HallBattleTarget::m_iEntryFuBenID);
}

// Here no leave message comes between the two joins. Joining kind 1 must by itself remove the kind
// 4 zone's mediator and the room registered while it was open, then set the join type to 2.
TEST_F(GameZoneCommand, ASecondZoneReplacesTheFirstAndItsObjects) {
    recv(zone(1).u16(4));
    HAbstractZoneProxy* first = zoneProxy();
    enterRoom(ActivityRoom::create());
    clearNotes();
    recv(zone(1).u16(1));
    EXPECT_NE(first, zoneProxy());
    EXPECT_NE(nullptr, dynamic_cast<HPVPZoneProxy*>(zoneProxy()));
    EXPECT_FALSE(hasZoneMediator());
    EXPECT_EQ(nullptr, roomProxy());
    EXPECT_EQ(2, joinType());
}

TEST_F(GameZoneCommand, LeavingWithoutAZoneDoesNothing) {
    for (const char* name : {"CC_LEAVE_ROOM", "CC_LEAVE_ZONE"}) send(name);
    recv(zone(2));
    recv(zone(5));
    // A value set by hand with no zone behind it. A leave message resets the join type only when
    // there is a zone to leave, so the 3 has to survive.
    Hero::getInstance()->setJionBattleType(3);
    recv(zone(2));
    EXPECT_EQ(3, joinType());
    EXPECT_EQ(zoneNotes(), Names{});
    EXPECT_EQ(heardNames(), Names{});
    EXPECT_TRUE(nothingSent());
}

// ---- The enter-zone wait -------------------------------------------------------

TEST_F(GameZoneCommand, TheEnterZoneWaitAlwaysEnds) {
    struct Case {
        const char* what;
        std::function<void()> answer;
    };
    // The second row answers with kind 3 although kind 1 was requested, so the wait does not
    // depend on the kinds matching. The lost connection stays last because the other rows need a
    // working one to send their request.
    const std::vector<Case> cases = {
        {"zone joined", [this] { recv(zone(1).u16(1)); }},
        {"a kind never asked for", [this] { recv(zone(1).u16(3)); }},
        {"zone left (a refusal)", [this] { recv(zone(2)); }},
        {"another zone reply", [this] { recv(zone(13)); }},
        {"CC_LEAVE_ZONE", [this] { send("CC_LEAVE_ZONE"); }},
        {"a lost connection", [this] { proxy_->requestReconnect(); }},
    };
    for (const Case& row : cases) {
        heard().clear();
        sendPointer("REQ_ENTER_ZONE", 1);
        ASSERT_EQ(heard().count("HDialogWaitOpen_E"), 1u) << row.what;
        row.answer();
        EXPECT_EQ(heard().count("HDialogWaitClose_E"), 1u) << row.what;
        EXPECT_FALSE(HZoneMgrCommand::isWaitingForZone()) << row.what;
        // Its time-out is gone with it.
        run(HZoneMgrCommand::kEnterWaitSeconds + 1);
        EXPECT_EQ(heard().count("HDialogWaitClose_E"), 1u) << row.what;
        EXPECT_EQ(toasts(), Names{}) << row.what;
        // The first row leaves a joined zone registered. Dropping it lets every row begin without
        // a zone.
        HZoneMgrCommand::dropZoneAndRoom();
    }
}

TEST_F(GameZoneCommand, AnUnansweredZoneEntryEndsAfterFifteenSecondsWithAToast) {
    sendPointer("REQ_ENTER_ZONE", 2);
    EXPECT_EQ(sent(1), Names{MessageBuilder::message(14, 1).u16(2).bytes()});
    // The two runs check either side of the limit: first one second short of it, then two more
    // seconds to end one second past it. The wait must still be open at the first check and closed
    // at the second.
    run(HZoneMgrCommand::kEnterWaitSeconds - 1);
    EXPECT_EQ(heard().count("HDialogWaitClose_E"), 0u);
    EXPECT_TRUE(HZoneMgrCommand::isWaitingForZone());
    run(2);
    EXPECT_EQ(heard().count("HDialogWaitClose_E"), 1u);
    EXPECT_EQ(toasts(), Names{HLocalizedStringGetter::getStringByKey("NetTimeOut")});
    EXPECT_FALSE(HZoneMgrCommand::isWaitingForZone());
    // A late answer still enters the zone; the screen is usable for the next request.
    recv(zone(1).u16(1));
    EXPECT_NE(nullptr, zoneProxy());
    heard().clear();
    sendPointer("REQ_ENTER_ZONE", 1);
    EXPECT_EQ(heard().count("HDialogWaitOpen_E"), 1u);
    // The first request was already taken above, so this sees only the new one and shows that the
    // time-out did not block further requests.
    EXPECT_EQ(sent(1), Names{MessageBuilder::message(14, 1).u16(1).bytes()});
}

TEST_F(GameZoneCommand, AZoneEntryThatCannotGoOutEndsItsWaitAtOnce) {
    // Without a connection, then without the socket proxy.
    const std::vector<std::function<void()>> cuts = {
        [this] { proxy_->doClosed(); },
        [this] {
            // The facade hands the removed proxy back to the caller, who deletes it. The fixture's
            // pointer is set to null because it would otherwise refer to a deleted object.
            delete facade()->removeProxy(HSocketProxy::NAME);
            proxy_ = nullptr;
        },
    };
    for (std::size_t i = 0; i < cuts.size(); ++i) {
        cuts[i]();
        // Cleared after the cut, so that notifications raised by the cut itself are not counted as
        // part of the zone request.
        heard().clear();
        sendPointer("REQ_ENTER_ZONE", 1);
        EXPECT_EQ(heard().count("HDialogWaitOpen_E"), 1u) << i;
        EXPECT_EQ(heard().count("HDialogWaitClose_E"), 1u) << i;
        EXPECT_EQ(toasts(), Names{HLocalizedStringGetter::getStringByKey("NetTimeOut")}) << i;
        EXPECT_FALSE(HZoneMgrCommand::isWaitingForZone()) << i;
        // The wait ended at once, so no timer may be left to close it a second time.
        run(HZoneMgrCommand::kEnterWaitSeconds + 1);
        EXPECT_EQ(heard().count("HDialogWaitClose_E"), 1u) << i;
    }
}

// ---- Seats ---------------------------------------------------------------------

TEST_F(GameZoneCommand, SeatsComeOnlyFromTheSeatsAndBytesTheServerSent) {
    struct Case {
        const char* what;
        MessageBuilder message;
        // The eight seats as ZoneFixture::seats prints them. All of them hold UID 5 before the
        // message, so a 5 means untouched and a dash means emptied.
        std::string seats;
        Names heard;
    };
    // The UIDs run from 100 to 111, but a room has eight seats, so 100 to 107 are taken and the
    // last four must be ignored.
    MessageBuilder twelve = zone(9).u16(12);
    for (int i = 0; i < 12; ++i) twelve.i32(100 + i);
    // Counts and seat numbers come from the server and are checked against the room and the bytes
    // present. A count of 5 followed by two whole UIDs and two spare bytes fills two seats,
    // because half a UID is not read as one. Seats -1, 9 and 12 lie outside 0 to 7 and change
    // nothing, and neither does a message whose UID is cut short.
    const std::vector<Case> cases = {
        {"two UIDs", zone(9).u16(2).i32(11).i32(12), "11 12 5 5 5 5 5 5", {"ADDROOM_USER_E 0", "ADDROOM_USER_E 1"}},
        {"twelve UIDs: the eight seats", twelve, "100 101 102 103 104 105 106 107",
         {"ADDROOM_USER_E 0", "ADDROOM_USER_E 1", "ADDROOM_USER_E 2", "ADDROOM_USER_E 3", "ADDROOM_USER_E 4",
          "ADDROOM_USER_E 5", "ADDROOM_USER_E 6", "ADDROOM_USER_E 7"}},
        {"a count above the UIDs sent", zone(9).u16(5).i32(21).i32(22).u16(23), "21 22 5 5 5 5 5 5",
         {"ADDROOM_USER_E 0", "ADDROOM_USER_E 1"}},
        {"a list without its count", zone(9).u8(1), "5 5 5 5 5 5 5 5", {}},
        {"seat 3 taken", zone(10).i32(3).i32(77), "5 5 5 77 5 5 5 5", {"ADDROOM_USER_E 3"}},
        {"seat 6 left", zone(11).i32(6).i32(5), "5 5 5 5 5 5 - 5", {"REMOVEROOM_USER_E 6"}},
        {"seat 9 taken", zone(10).i32(9).i32(77), "5 5 5 5 5 5 5 5", {}},
        {"seat -1 taken", zone(10).i32(-1).i32(77), "5 5 5 5 5 5 5 5", {}},
        {"seat 12 left", zone(11).i32(12).i32(5), "5 5 5 5 5 5 5 5", {}},
        {"a seat message cut short", zone(10).i32(2).u16(77), "5 5 5 5 5 5 5 5", {}},
    };
    for (const Case& row : cases) {
        PVPRoom* room = PVPRoom::create();
        HRoomProxy* proxy = enterRoom(room);
        for (int seat = 0; seat < 8; ++seat) proxy->addUser(5, seat);
        // Cleared after the seats are filled, so that only lines caused by the row's message are
        // compared.
        keeper_->lines.clear();
        recv(row.message);
        EXPECT_EQ(row.seats, seats()) << row.what;
        EXPECT_EQ(row.heard, keeper_->lines) << row.what;
    }
}

TEST_F(GameZoneCommand, RoomRepliesWithoutARoomChangeNothing) {
    eng::LogCapture log;
    // These are the sub ids that other tests send to an open room: 9 for the seat list, 10 and 11
    // for a seat taken or left, 14 for the room context, 12 for a room operation and 19 for a zone
    // operation. Without a room each must return before touching one.
    recv(zone(9).u16(1).i32(5));
    recv(zone(10).i32(1).i32(5));
    recv(zone(11).i32(1).i32(5));
    recv(zone(14).u32(5).u8(1));
    recv(zone(12).u16(9));
    recv(zone(19).u16(4).u16(13).u8(2).u8(1));
    EXPECT_EQ(zoneNotes(), Names{});
    EXPECT_EQ(keeper_->lines, Names{});
    EXPECT_TRUE(nothingSent());
}

TEST_F(GameZoneCommand, RoomOperationsContextsAndWaitingTimes) {
    recv(zone(1).u16(4));
    HRoomProxy* proxy = enterRoom(ActivityRoom::create());
    clearNotes();
    // A seat change is accepted and changes nothing; other operations are ignored.
    recv(zone(12).u16(9).i32(1).i32(2));
    recv(zone(12).u16(3));
    EXPECT_EQ(zoneNotes(), Names{});
    // The first value becomes the master UID, 900, and the sixth becomes the activity id, 8001.
    recv(zone(14).u32(900).u32(60).u32(2).u32(1).u32(4).u32(8001).u32(3));
    auto* room = static_cast<ActivityRoom*>(proxy->getRoom());
    EXPECT_EQ(900u, room->getMasterUID());
    EXPECT_EQ(8001, room->getActivityid());
    EXPECT_EQ(zoneNotes(), Names{"ROOM_CONTEXT_UPDATE_E"});
    // Wins and losses of the contest; other zones' operations are not the command's.
    recv(zone(19).u16(4).u16(13).u8(3).u8(2));
    recv(zone(19).u16(6).u16(13).u8(9).u8(9));
    recv(zone(19).u16(4).u16(99).u8(9).u8(9));
    recv(zone(16).i32(30).i32(-1));
    // The second waiting time is left out here and reads as 0, which gives the line
    // \"ROOM_WAITING_TIME 7 0\".
    recv(zone(16).i32(7));
    EXPECT_EQ(keeper_->lines, (Names{"ROOM_HEAD_UPDATE_E 3:2", "ROOM_WAITING_TIME 30 -1", "ROOM_WAITING_TIME 7 0"}));
    EXPECT_EQ(3, room->getWinNub());
    EXPECT_EQ(2, room->getLostNub());
    // Sub ids without a meaning for the client.
    clearNotes();
    keeper_->lines.clear();
    for (uint16_t sub : {13, 15, 17, 18, 40}) recv(zone(sub).u32(1));
    EXPECT_EQ(zoneNotes(), Names{});
    EXPECT_EQ(keeper_->lines, Names{});
}

TEST_F(GameZoneCommand, TheContestDeckListReachesTheContestProxy) {
    auto* contest = new HFiveStarConTestProxy();
    facade()->registerProxy(contest);
    // After the kind and operation come the deck ID, a name field of 16, an entry count, and then
    // a card id and a number of copies for each entry. Two copies of 1001 and one of 1002 make the
    // total of 3. No zone or room is needed, only the registered contest proxy.
    recv(zone(19).u16(4).u16(7).u8(5).eucText("Five", 16).u8(2).u16(1001).u8(2).u16(1002).u8(1));
    Deck* deck = contest->geteditCard()->getDeck();
    ASSERT_NE(nullptr, deck);
    EXPECT_EQ(5, deck->getID());
    EXPECT_EQ(3, deck->getCardTotal());
    EXPECT_EQ(zoneNotes(), Names{"DECK_REAL_UPDATE"});
    // A count above the entries sent reads the entries there are.
    clearNotes();
    // Nine entries are announced, but only 1003 with three copies is whole; the final 7 has no
    // copy number and is dropped. The total is 3 and not 6, so the new list replaces the earlier
    // one.
    recv(zone(19).u16(4).u16(7).u8(6).eucText("Cut", 16).u8(9).u16(1003).u8(3).u16(7));
    EXPECT_EQ(6, deck->getID());
    EXPECT_EQ(3, deck->getCardTotal());
    EXPECT_EQ(zoneNotes(), Names{"DECK_REAL_UPDATE"});
}

// ---- Zone users ----------------------------------------------------------------

std::string playerRecord(int actorId, const std::string& name, int level, int vip) {
    std::string record = arrival::ArrivalTest::playerRecord(actorId, name, 1, 1);
    record[29] = static_cast<char>(level);
    record[77] = static_cast<char>(vip);
    return record;
}

// The UID stands in front of the record and is separate from the actor id inside it. The zone's
// users are listed and removed by this UID.
MessageBuilder player(uint32_t uid, const std::string& record) {
    return MessageBuilder::message(5, 2).u32(uid).u16(1).u16(0).raw(record);
}

// Prints each user as UID:name/level/vip with a space after it, the last one included, so expected
// strings end in a space. A missing name prints as nothing. The cast is unchecked and relies on
// the list holding only ZoneUser objects.
std::string users(HAbstractZoneProxy* proxy) {
    std::string line;
    for (eng::Ref* entry : *proxy->getZone()->getUserList()) {
        auto* user = static_cast<ZoneUser*>(entry);
        line += std::to_string(user->getUserUID()) + ":" + (user->getName() ? user->getName()->getCString() : "") +
                "/" + std::to_string(user->getLevel()) + "/" + std::to_string(user->getVip()) + " ";
    }
    return line;
}

TEST_F(GameZoneCommand, TheZoneKeepsThePlayersTheServerShows) {
    // Outside a zone nothing is kept.
    recv(player(400, playerRecord(40, "Out", 1, 0)));
    recv(zone(1).u16(1));
    HAbstractZoneProxy* proxy = zoneProxy();
    ASSERT_NE(nullptr, proxy);
    ASSERT_NE(nullptr, proxy->getZone());
    EXPECT_EQ("", users(proxy));
    // Eight players arrive, and 508, the last, finds the list full and is left out.
    for (uint32_t uid = 501; uid <= 508; ++uid)
        recv(player(uid, playerRecord(static_cast<int>(uid), "P" + std::to_string(uid), 3, 1)));
    // Seven at most.
    EXPECT_EQ("501:P501/3/1 502:P502/3/1 503:P503/3/1 504:P504/3/1 505:P505/3/1 506:P506/3/1 507:P507/3/1 ",
              users(proxy));
    // A change of a player kept, of one not kept (added beyond seven), and a removal.
    recv(player(502, playerRecord(502, "Bo", 9, 4)));
    recv(player(508, playerRecord(508, "Late", 2, 0)));
    auto* things = dynamic_cast<ThingTableProxy*>(facade()->retrieveProxy(ThingTableProxy::NAME));
    things->removeThing(503);
    things->removeThing(999);
    EXPECT_EQ("501:P501/3/1 502:Bo/9/4 504:P504/3/1 505:P505/3/1 506:P506/3/1 507:P507/3/1 508:Late/2/0 ",
              users(proxy));
}

// ---- Leaving, log-out and the next account -------------------------------------

TEST_F(GameZoneCommand, LogOutDropsEveryZoneAndRoomObject) {
    recv(zone(1).u16(4));
    enterRoom(ActivityRoom::create());
    // Asks for another zone while one is open, so that log-out has a zone, a room and a pending
    // wait to end together. The wait must end silently, since a log-out is not a time-out.
    sendPointer("REQ_ENTER_ZONE", 1);
    sent(1);
    proxy_->onLogOut();
    EXPECT_EQ(nullptr, zoneProxy());
    EXPECT_EQ(nullptr, roomProxy());
    EXPECT_FALSE(hasZoneMediator());
    EXPECT_EQ(0, joinType());
    EXPECT_FALSE(HZoneMgrCommand::isWaitingForZone());
    EXPECT_EQ(toasts(), Names{});
    // The next account's first zone starts clean.
    recv(zone(1).u16(1));
    ASSERT_NE(nullptr, zoneProxy());
    ASSERT_NE(nullptr, zoneProxy()->getZone());
    EXPECT_EQ(0u, zoneProxy()->getZone()->getUserList()->count());
    EXPECT_EQ(nullptr, roomProxy());
    EXPECT_EQ(2, joinType());
}

}  // namespace
