/*
 * Feeds hand-built binary headers and contexts to each kind of room and compares the result as one
 * line of text, so a misread field shows up beside its neighbours. Further tests cover the state
 * of new records, reference counts in setters, and the choice of a next dungeon stage from a small
 * database. The last group drives a room proxy while a registered mediator records its
 * notifications together with the seats at that moment, which makes the order of writing and
 * announcing visible.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Game/Model/Rooms/CreateRoomVO.h"
#include "Game/Model/Rooms/HRoomProxy.h"
#include "Game/Model/Rooms/Room.h"
#include "Game/Model/Rooms/Zone.h"
#include "Net/ByteArray.h"
#include "engine/base/Array.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "facade/Facade.h"
#include "facade/Mediator.h"
#include "facade/Notification.h"
#include "game/Config/DataCentreFixture.h"
#include "game/View/Hall/CampaignFixture.h"
#include "support/EngineFixture.h"
#include "support/MessageBuilder.h"

namespace {

using testsupport::MessageBuilder;
using Lines = std::vector<std::string>;

std::string text(const eng::String* value) { return value ? value->getCString() : "<null>"; }

// The seats of a room: each UID, "-" for an empty seat.
std::string seats(const Room* room) {
    std::string line;
    // An entry that is null or not an Integer prints as "?", so a damaged list differs from an
    // empty seat. Values print as signed: UID 0xFFFFFFF0 appears as -16.
    for (eng::Ref* entry : *room->getUserList()) {
        auto* uid = dynamic_cast<eng::Integer*>(entry);
        if (!line.empty()) line += " ";
        line += !uid ? "?" : uid->getValue() == Room::kEmptySeat ? "-" : std::to_string(uid->getValue());
    }
    return line;
}

// Every field a header or context sets, of the base and of the room's kind.
std::string describe(Room* room) {
    std::string line = "name=" + text(room->getName()) + " pw=" + std::to_string(room->getHaspassword()) +
                       " cap=" + std::to_string(room->getCapacityFlag()) + " n=" + std::to_string(room->getActorNum()) +
                       " state=" + std::to_string(room->getState()) + " master=" + std::to_string(room->getMasterUID());
    // The first cast that succeeds decides which fields are added, so a kind that derives from
    // another has to be asked before it. A plain Room matches none and keeps only the common
    // fields.
    if (auto* contest = dynamic_cast<ActivityRoom*>(room)) {
        line += " type=" + std::to_string(contest->getType()) + " type2=" + std::to_string(contest->getType2()) +
                " next=" + std::to_string(contest->getNextRaceTime()) + " won=" + std::to_string(contest->getWinNub()) +
                " lost=" + std::to_string(contest->getLostNub()) + " round=" + std::to_string(contest->getRound()) +
                " act=" + std::to_string(contest->getActivityid()) + " group=" + std::to_string(contest->getGroupid());
    } else if (auto* pvp = dynamic_cast<PVPRoom*>(room)) {
        line += " type=" + std::to_string(pvp->getType()) + " type2=" + std::to_string(pvp->getType2());
    } else if (auto* pve = dynamic_cast<PVERoom*>(room)) {
        line += " scene=" + std::to_string(pve->getSceneID()) + " level=" + std::to_string(pve->getLevel()) +
                " finish=" + std::to_string(pve->getFinishTriggerID());
    } else if (auto* boss = dynamic_cast<BossRoom*>(room)) {
        line += " hp=" + std::to_string(boss->getiHP()) + " status=" + std::to_string(boss->getRoomBossStatus()) +
                " hired=";
        for (const stMercenariesInfo& slot : boss->getMercenaries())
            line += std::to_string(slot.first) + ":" + std::to_string(slot.second) + ",";
    }
    return line;
}

void readHeader(Room* room, const MessageBuilder& bytes) {
    std::string copy = bytes.bytes();
    // An empty record is passed as a null pointer with size 0. The copy is declared before the
    // buffer and so outlives it.
    ByteArray buffer(copy.empty() ? nullptr : &copy[0], static_cast<int>(copy.size()), true);
    room->onUpdateRoomHeader(&buffer);
}

void readContext(Room* room, const MessageBuilder& bytes) {
    std::string copy = bytes.bytes();
    ByteArray buffer(copy.empty() ? nullptr : &copy[0], static_cast<int>(copy.size()), true);
    room->onUpdateRoomContext(&buffer);
}

// Builds the 36 bytes that the kinds have in common: a 32-byte name field and four single bytes.
// Callers append what their kind adds: one type byte for PVP and contest rooms, a dungeon number
// and level for PVE rooms, nothing for boss rooms.
MessageBuilder header(const std::string& name, uint8_t password, uint8_t capacity, uint8_t players, uint8_t state) {
    MessageBuilder bytes;
    bytes.eucText(name, 32).u8(password).u8(capacity).u8(players).u8(state);
    return bytes;
}

class GameRoomRecords : public testsupport::EngineFixture {};

TEST_F(GameRoomRecords, NewRecordsStartEmpty) {
    for (Room* room : std::vector<Room*>{Room::create(), PVPRoom::create(), ActivityRoom::create(), PVERoom::create(),
                                         BossRoom::create()}) {
        EXPECT_EQ(0, room->getRoomID());
        EXPECT_EQ(0, room->getZoneID());
        EXPECT_EQ("- - - - - - - -", seats(room));
        // All bits set means that there is no master yet; the rows further down show it as
        // 4294967295.
        EXPECT_EQ(0xFFFFFFFFu, room->getMasterUID());
        EXPECT_FALSE(room->getHaspassword());
        EXPECT_EQ(nullptr, room->getName());
    }
    EXPECT_EQ(42, PVPRoom::initWithRoomID(42)->getRoomID());
    EXPECT_EQ(43, ActivityRoom::initWithRoomID(43)->getRoomID());
    EXPECT_EQ(44, PVERoom::initWithRoomID(44)->getRoomID());
    EXPECT_EQ(45, BossRoom::initWithRoomID(45)->getRoomID());

    Zone* zone = Zone::create();
    EXPECT_EQ(0, zone->getID());
    EXPECT_EQ(nullptr, zone->getName());
    ASSERT_NE(nullptr, zone->getRoomList());
    ASSERT_NE(nullptr, zone->getUserList());
    EXPECT_EQ(0u, zone->getRoomList()->count() + zone->getUserList()->count());
    // Two separate lists are required, otherwise an added room would also turn up among the users.
    EXPECT_NE(zone->getRoomList(), zone->getUserList());
    ZoneUser* user = ZoneUser::create();
    EXPECT_EQ(0xFFFFFFFFu, user->getUserUID());
    EXPECT_EQ(0, user->getSex());
    EXPECT_EQ(nullptr, user->getName());

    CreatePVERoomVO* request = CreatePVERoomVO::create();
    EXPECT_EQ(nullptr, request->getRoomName());
    EXPECT_EQ(nullptr, request->getRoomPassword());
    EXPECT_EQ(0, request->getTypeEx() + request->getEctypeID() + request->getDifficuty());
}

// Counts references on one string shared by several owners. Each setter must add one for the new
// value and drop one for the old, including when the new value is null.
TEST_F(GameRoomRecords, SettersRetainTheNewObjectAndReleaseTheOld) {
    eng::String* first = eng::String::create("first");
    eng::String* second = eng::String::create("second");
    const unsigned int base = first->retainCount();
    Room* room = Room::create();
    room->setName(first);
    EXPECT_EQ(base + 1, first->retainCount());
    room->setName(second);
    EXPECT_EQ(base, first->retainCount());
    Zone* zone = Zone::create();
    zone->setName(first);
    CreateRoomVO* request = CreateRoomVO::create();
    request->setRoomName(first);
    request->setRoomPassword(first);
    // The room has already let go of this string, so the three references belong to the zone's
    // name, the request's name and its password.
    EXPECT_EQ(base + 3, first->retainCount());
    request->setRoomName(nullptr);
    zone->setName(second);
    // Null releases the request's name and the replacement releases the zone's, leaving only the
    // password's reference.
    EXPECT_EQ(base + 1, first->retainCount());
}

// One room record to read and the complete line that describe() must then give. An empty header or
// context means that this part is not read at all.
struct RecordCase {
    const char* what;
    std::function<Room*()> make;
    MessageBuilder header;
    MessageBuilder context;
    std::string expected;
};

TEST_F(GameRoomRecords, EachKindReadsItsHeaderAndContext) {
    MessageBuilder pvpContext;
    // The master has its top bit set, so it must read as 2147483649; a signed field would print a
    // negative number.
    pvpContext.u32(0x80000001u).u8(2);
    MessageBuilder contestContext;
    // After the master come next race time, wins, losses, round, activity and group. The values
    // all differ, so two swapped fields cannot go unnoticed.
    contestContext.u32(77).u32(3600).u32(4).u32(1).u32(3).u32(9001).u32(12);
    MessageBuilder dungeonContext;
    // The context's level 2 must replace the level 1 that this row's header sets.
    dungeonContext.u32(78).u8(2).i32(601001);
    MessageBuilder bossContext;
    bossContext.u32(79).i32(123456).i32(2);
    // Four pairs, 10:-1 to 40:-4; the negative halves show that the second number is read as
    // signed.
    for (int i = 1; i <= 4; ++i) bossContext.i32(i * 10).i32(-i);
    // The password byte is a flag, so 2 still gives pw=1. A 32-byte name keeps 31 characters. A
    // value that is cut in the middle counts as missing: where the scene needs four bytes and only
    // u16(7) is left, it reads 0, not 7. In the same way a name field of 20 bytes gives an empty
    // name instead of "Cut".
    const std::vector<RecordCase> cases = {
        {"pvp, password byte 2", [] { return PVPRoom::create(); }, header("Duel", 2, 1, 1, 0).u8(0), pvpContext,
         "name=Duel pw=1 cap=1 n=1 state=0 master=2147483649 type=0 type2=2"},
        {"pvp 2v2 matching", [] { return PVPRoom::create(); }, header("Pair", 0, 3, 2, 2).u8(1), MessageBuilder(),
         "name=Pair pw=0 cap=3 n=2 state=2 master=4294967295 type=1 type2=0"},
        {"contest", [] { return ActivityRoom::create(); }, header("Five", 1, 1, 1, 1).u8(0), contestContext,
         "name=Five pw=1 cap=1 n=1 state=1 master=77 type=0 type2=0 next=3600 won=4 lost=1 round=3 act=9001 "
         "group=12"},
        {"dungeon", [] { return PVERoom::create(); }, header("Cave", 0, 15, 3, 0).i32(7).u8(1), dungeonContext,
         "name=Cave pw=0 cap=15 n=3 state=0 master=78 scene=7 level=2 finish=601001"},
        {"boss", [] { return BossRoom::create(); }, header("Boss", 0, 7, 2, 0), bossContext,
         "name=Boss pw=0 cap=7 n=2 state=0 master=79 hp=123456 status=2 hired=10:-1,20:-2,30:-3,40:-4,"},
        {"server text in EUC-JP", [] { return PVPRoom::create(); }, header("部屋", 0, 1, 0, 0).u8(0),
         MessageBuilder(), "name=部屋 pw=0 cap=1 n=0 state=0 master=4294967295 type=0 type2=0"},
        {"a name a client wrote in UTF-8", [] { return PVPRoom::create(); },
         MessageBuilder().text("部屋", 32).u8(0).u8(1).u8(0).u8(0).u8(0), MessageBuilder(),
         "name=部屋 pw=0 cap=1 n=0 state=0 master=4294967295 type=0 type2=0"},
        {"a name filling its field", [] { return PVPRoom::create(); },
         MessageBuilder().text(std::string(32, 'x'), 32).u8(1).u8(1).u8(0).u8(0).u8(2), MessageBuilder(),
         "name=" + std::string(31, 'x') + " pw=1 cap=1 n=0 state=0 master=4294967295 type=2 type2=0"},
        // Cut short: the missing fields read as zeros, nothing is read from beyond the message.
        {"header cut in the name", [] { return PVERoom::create(); }, MessageBuilder().text("Cut", 20),
         MessageBuilder().u32(5), "name= pw=0 cap=0 n=0 state=0 master=5 scene=0 level=0 finish=0"},
        {"header cut in its own fields", [] { return PVERoom::create(); }, header("Half", 1, 3, 1, 0).u16(7),
         MessageBuilder(), "name=Half pw=1 cap=3 n=1 state=0 master=4294967295 scene=0 level=0 finish=0"},
        {"contest context cut", [] { return ActivityRoom::create(); }, MessageBuilder(),
         MessageBuilder().u32(6).u32(100).u16(1),
         "name=<null> pw=0 cap=0 n=0 state=0 master=6 type=0 type2=0 next=100 won=0 lost=0 round=0 act=0 group=0"},
        {"boss context cut", [] { return BossRoom::create(); }, MessageBuilder(), MessageBuilder().u32(8).i32(50).i32(1).i32(3),
         "name=<null> pw=0 cap=0 n=0 state=0 master=8 hp=50 status=1 hired=3:0,0:0,0:0,0:0,"},
    };
    for (const RecordCase& row : cases) {
        Room* room = row.make();
        // Skipping differs from reading a short record: a room whose header is skipped keeps its
        // null name and prints <null>, while a header cut in the name leaves an empty string.
        if (!row.header.bytes().empty()) readHeader(room, row.header);
        if (!row.context.bytes().empty()) readContext(room, row.context);
        EXPECT_EQ(row.expected, describe(room)) << row.what;
        // Neither record carries seats, so reading them must leave all eight empty.
        EXPECT_EQ("- - - - - - - -", seats(room)) << row.what;
    }
    // The base room reads nothing of either record.
    Room* base = Room::create();
    readHeader(base, header("Base", 1, 1, 1, 1));
    EXPECT_EQ(nullptr, base->getName());
}

// Reads two contexts into the same room. The first brings 100 to 103 and the second 200 to 203;
// only the second four may remain, which fails if the list is appended to instead of replaced.
TEST_F(GameRoomRecords, EveryBossContextReplacesTheFourMercenaries) {
    BossRoom* room = BossRoom::create();
    for (int round = 1; round <= 2; ++round) {
        MessageBuilder context;
        context.u32(1).i32(10).i32(0);
        for (int i = 0; i < 4; ++i) context.i32(round * 100 + i).i32(round);
        readContext(room, context);
    }
    // Cuts off the common fields and compares from the boss's own part onward.
    EXPECT_EQ("hp=10 status=0 hired=200:2,201:2,202:2,203:2,", describe(room).substr(describe(room).find("hp=")));
}

// Supplies a small database for the next-stage decision. Dungeon 7 lists scenes 601, 602 and 603
// as its three difficulties, and dungeon 8 has an empty list. Scene 602 is left without rows on
// purpose, to cover a difficulty whose scene cannot be found. In the trigger rows, 2 marks a
// battle, 3 something else, and the last argument tells whether it repeats.
class GameRoomNextStage : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        using campaign::pointRow;
        using campaign::sceneRows;
        using campaign::triggerRow;
        const std::string sql =
            "INSERT INTO Fubens VALUES ('7', 'Three', '1', 'p', 'd', 'pp', '{601,602,603}', '{1}', '{1}', '{0}', '3', "
            "'1', '0', '4', '0', '0', '0', '0');"
            "INSERT INTO Fubens VALUES ('8', 'None', '1', 'p', 'd', 'pp', '', '{1}', '{1}', '{0}', '3', '1', '0', '4', "
            "'0', '0', '0', '0');" +
            sceneRows(601) + pointRow(601, 601) + triggerRow(601001, 2, "Once", 0) + triggerRow(601002, 2, "Again", 1) +
            triggerRow(601003, 3, "Passage", 0) + sceneRows(603) + pointRow(603, 603) + triggerRow(603001, 2, "Last", 0);
        centre_ = std::make_unique<gameconfig::DataCentre>(sql);
    }
    void TearDown() override {
        // The data is released while the engine is still up, in the reverse order of SetUp.
        centre_.reset();
        EngineFixture::TearDown();
    }
    std::unique_ptr<gameconfig::DataCentre> centre_;
};

// The level is an index into the dungeon's scene list, and the answer is 1 only if the finish
// trigger is found in that scene, is a battle and does not repeat. Level 5 in dungeon 7 is limited
// to 2, which selects scene 603, where trigger 603001 qualifies.
TEST_F(GameRoomNextStage, TheFinishTriggerOfTheChosenDifficultyDecides) {
    struct Case {
        int dungeon;
        int level;
        int finish;
        int expected;
        int levelAfter;
    };
    const std::vector<Case> cases = {
        {7, 0, 601001, 1, 0},   // a battle that does not repeat
        {7, 0, 601002, 0, 0},   // one that repeats
        {7, 0, 601003, 0, 0},   // not a battle
        {7, 0, 601999, 0, 0},   // no such trigger
        {7, 5, 603001, 1, 2},   // past the last difficulty: the last one
        {7, -3, 601001, 1, 0},  // before the first: the first
        {7, 1, 602001, 0, 1},   // the difficulty's scene has no record
        {99, 5, 601001, 0, 5},  // no dungeon record: the level is kept
        {8, 4, 601001, 0, 4},   // no difficulty list
    };
    for (const Case& row : cases) {
        PVERoom* room = PVERoom::create();
        room->setSceneID(row.dungeon);
        room->setLevel(row.level);
        room->setFinishTriggerID(row.finish);
        // This call also writes the limited level back to the room, so the level has to be checked
        // after it.
        EXPECT_EQ(row.expected, room->getNextGuanKa()) << row.dungeon << "/" << row.level << "/" << row.finish;
        EXPECT_EQ(row.levelAfter, room->getLevel()) << row.dungeon << "/" << row.level << "/" << row.finish;
    }
}

// Keeps the seat numbers the room proxy's notifications point to.
class SeatKeeper : public mvc::Mediator {
public:
    SeatKeeper() : mvc::Mediator("RoomSeatKeeper") {}
    std::vector<std::string> listNotificationInterests() override {
        return {"ADDROOM_USER_E", "REMOVEROOM_USER_E", "ROOM_CONTEXT_UPDATE_E"};
    }
    void handleNotification(mvc::Notification* note) override {
        std::string line = note->getName();
        // The body is only a pointer to the seat number, so the number is copied into the line
        // while the notification is being handled.
        if (const int* seat = static_cast<const int*>(note->getBody())) line += " " + std::to_string(*seat);
        // The seats are read during the call, not afterwards; this is what shows whether a change
        // was made before or after its announcement.
        if (seatsOf) line += " [" + seats(seatsOf) + "]";
        lines.push_back(line);
    }
    Room* seatsOf = nullptr;
    Lines lines;
};

class GameRoomProxy : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        keeper_ = new SeatKeeper();
        mvc::Facade::getInstance()->registerMediator(keeper_);
    }
    void TearDown() override {
        mvc::Facade::destroyInstance();
        EngineFixture::TearDown();
    }
    // Not deleted by the fixture. Tests may read it until TearDown destroys the facade it is
    // registered with.
    SeatKeeper* keeper_ = nullptr;
};

TEST_F(GameRoomProxy, SeatsChangeOnlyWithinTheEightSeats) {
    PVPRoom* room = PVPRoom::create();
    const unsigned int before = room->retainCount();
    auto proxy = std::make_unique<HRoomProxy>(room);
    // The proxy holds one reference to its room, which setRoom gives back at the end of this test.
    EXPECT_EQ(before + 1, room->retainCount());
    EXPECT_EQ(room, proxy->getRoom());
    EXPECT_EQ(static_cast<void*>(room), proxy->getData());
    keeper_->seatsOf = room;

    // Adding works the other way round from removing: the seat is written first, so the line for
    // 501 already shows it seated.
    proxy->addUser(501, 0);
    proxy->addUser(0xFFFFFFF0u, 7);
    // The seat is announced before it is emptied; an empty seat is announced too.
    proxy->removeUser(999, 0);
    proxy->removeUser(501, 3);
    // Outside the eight seats: nothing is written and nothing is sent.
    proxy->addUser(502, 8);
    proxy->addUser(502, 9);
    proxy->addUser(502, -1);
    proxy->removeUser(502, 12);
    proxy->removeUser(502, -8);
    // The seat number alone picks the seat to empty: removing 999 from seat 0 clears 501. Its own
    // line still shows 501, and the gap appears only in the next one. The five calls with seats 8,
    // 9, -1, 12 and -8 leave no line.
    EXPECT_EQ((Lines{"ADDROOM_USER_E 0 [501 - - - - - - -]", "ADDROOM_USER_E 7 [501 - - - - - - -16]",
                     "REMOVEROOM_USER_E 0 [501 - - - - - - -16]", "REMOVEROOM_USER_E 3 [- - - - - - - -16]"}),
              keeper_->lines);
    EXPECT_EQ("- - - - - - - -16", seats(room));

    keeper_->lines.clear();
    // Without a watched room the lines hold just the name and a possible seat number.
    keeper_->seatsOf = nullptr;
    MessageBuilder context;
    context.u32(501).u8(1);
    std::string bytes = context.bytes();
    ByteArray buffer(&bytes[0], static_cast<int>(bytes.size()), true);
    proxy->onUpdateRoomContext(&buffer);
    EXPECT_EQ(501u, room->getMasterUID());
    EXPECT_EQ(1, room->getType2());
    proxy->changeLocation(&buffer);
    // The context update and the location change together give a single line, and it has no seat
    // number because the notification's body is null.
    EXPECT_EQ((Lines{"ROOM_CONTEXT_UPDATE_E"}), keeper_->lines);

    PVERoom* other = PVERoom::create();
    proxy->setRoom(other);
    EXPECT_EQ(before, room->retainCount());
    EXPECT_EQ(static_cast<void*>(other), proxy->getData());
}

// Seat 0 is valid, so it is the missing room and not the range check that keeps both calls silent.
TEST_F(GameRoomProxy, AProxyWithoutARoomSendsNothing) {
    HRoomProxy proxy;
    proxy.addUser(1, 0);
    proxy.removeUser(1, 0);
    EXPECT_EQ(Lines{}, keeper_->lines);
}

}  // namespace
