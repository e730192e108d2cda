/*
 * Checks how zone proxies keep their list of room records when replies arrive: creating, updating,
 * listing and removing rooms, and leaving the zone. Replies are built as bytes and handed straight
 * to the handler methods, and the result is read through GetRoomList and GetRoomByID. The kinds of
 * zone share this behaviour but differ in the class of room they make and in the notes they send,
 * so the first test runs one table over four of them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Game/Model/Rooms/HFiveStarZoneProxy.h"
#include "Game/Model/Rooms/HPVEZoneProxy.h"
#include "Game/Model/Rooms/HPVPZoneProxy.h"
#include "Game/Model/Rooms/HWorldBossZoneProxy.h"
#include "Game/Model/Rooms/Room.h"
#include "Game/Model/Rooms/Zone.h"
#include "Net/ByteArray.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "facade/Facade.h"
#include "game/Model/Rooms/ZoneProxyFixture.h"
#include "support/MessageBuilder.h"

using roomtest::Lines;
using testsupport::MessageBuilder;

namespace {

class GameZoneProxyRooms : public roomtest::RoomScreenTest {};

// One kind of zone with the reply it understands and the outcome expected. Two lists of notes are
// kept because a room seen for the first time may be announced differently from one already known.
struct KindCase {
    const char* label;
    std::function<HAbstractZoneProxy*()> make;
    // The header after the u16 room id.
    std::string header;
    Lines notesNew;
    Lines notesKnown;
    // The player case also rules out ActivityRoom, because an activity room would pass the cast to
    // PVPRoom too.
    std::function<bool(Room*)> isKindRoom;
};

std::vector<KindCase> kindCases() {
    return {
        {"pvp",
         [] { return new HPVPZoneProxy(); },
         roomtest::pvpHeader("Duel", 1, 1, 0),
         {"ADD_ROOM_E room 12", "ROOM_HEAD_UPDATE_E room 12"},
         {"MODIFY_ROOM_E room 12", "ROOM_HEAD_UPDATE_E room 12"},
         [](Room* r) { return dynamic_cast<PVPRoom*>(r) && !dynamic_cast<ActivityRoom*>(r); }},
        {"pve",
         [] { return new HPVEZoneProxy(); },
         roomtest::pveHeader("Duel", 3, 2, 501, 1),
         {"ROOM_HEAD_UPDATE_E room 12"},
         {"ROOM_HEAD_UPDATE_E room 12"},
         [](Room* r) { return dynamic_cast<PVERoom*>(r) != nullptr; }},
        {"world boss",
         [] { return new HWorldBossZoneProxy(); },
         roomtest::baseHeader("Duel", 3, 1, 0),
         {},
         {},
         [](Room* r) { return dynamic_cast<BossRoom*>(r) != nullptr; }},
        {"five-star",
         [] { return new HFiveStarZoneProxy(); },
         roomtest::pvpHeader("Duel", 1, 1, 0),
         {},
         {},
         [](Room* r) { return dynamic_cast<ActivityRoom*>(r) != nullptr; }},
    };
}

// Sends a create reply and then an information reply for the same id 12. The second must change
// the existing record, so pointers that other code holds to the room stay good.
TEST_F(GameZoneProxyRooms, CreateRepliesMakeTheKindsRoomOnceAndUpdateItAfterwards) {
    for (const KindCase& c : kindCases()) {
        SCOPED_TRACE(c.label);
        HAbstractZoneProxy* zone = c.make();
        mvc::Facade::getInstance()->registerProxy(zone);
        roomtest::NoteLog* notes = watch(roomtest::zoneNotes());
        zone->OnCreateRoom(roomtest::buffer(MessageBuilder().u16(12).raw(c.header).bytes()).get());
        // The world-boss and five-star zones send none of the watched notes for these replies, so
        // their empty lists are a real expectation and not a gap in the table.
        EXPECT_EQ(c.notesNew, notes->take());
        ASSERT_EQ(1u, zone->GetRoomList()->count());
        Room* room = zone->GetRoomByID(12);
        ASSERT_NE(nullptr, room);
        EXPECT_TRUE(c.isKindRoom(room));
        EXPECT_EQ("Duel", room->getName()->str());

        // Described again (the information reply): the same record, updated in place.
        std::string renamed = c.header;
        // The header begins with the name field and both names are four bytes long, so the swap
        // leaves the length and the later fields as they were.
        renamed.replace(0, 4, "Fray");
        zone->OnUpdateRoomInfo(roomtest::buffer(MessageBuilder().u16(12).raw(renamed).bytes()).get());
        EXPECT_EQ(c.notesKnown, notes->take());
        EXPECT_EQ(1u, zone->GetRoomList()->count());
        EXPECT_EQ(room, zone->GetRoomByID(12));
        EXPECT_EQ("Fray", room->getName()->str());
        delete mvc::Facade::getInstance()->removeMediator(notes->getMediatorName());
        delete mvc::Facade::getInstance()->removeProxy(HAbstractZoneProxy::NAME);
    }
}

// A room list never reads past the bytes received: its count is cut to the whole entries there.
TEST_F(GameZoneProxyRooms, RoomListCountIsBoundedByTheBytesReceived) {
    // The declared count and the entries really sent are set apart, so that a case can announce
    // more than it delivers. The extra bytes are the start of one more entry that is cut off.
    struct ListCase {
        const char* label;
        std::function<HAbstractZoneProxy*()> make;
        std::function<std::string(int)> entry;
        int declared;
        int sentEntries;
        std::size_t extraBytes;
        std::size_t expectedRooms;
    };
    auto pvp = [](int id) { return MessageBuilder().u16(id).raw(roomtest::pvpHeader("R", 1, 1, 0)).bytes(); };
    auto boss = [](int id) {
        return MessageBuilder().u16(id).raw(roomtest::baseHeader("B", 3, 1, 0)).bytes();
    };
    auto pve = [](int id) {
        return MessageBuilder().u16(id).raw(roomtest::pveHeader("D", 3, 1, 501, 0)).bytes();
    };
    // With 5 declared and 2 sent, 2 rooms are expected; with 65535 declared and 1 sent, 1 room. In
    // the cut case the 20 extra bytes hold the u16 id and 18 bytes of the name, so that entry must
    // be dropped whole.
    const std::vector<ListCase> cases = {
        {"as announced", [] { return new HPVPZoneProxy(); }, pvp, 3, 3, 0, 3},
        {"two world-boss rooms", [] { return new HWorldBossZoneProxy(); }, boss, 2, 2, 0, 2},
        {"count above the entries", [] { return new HPVPZoneProxy(); }, pvp, 5, 2, 0, 2},
        {"most a u16 can say, one entry", [] { return new HPVEZoneProxy(); }, pve, 65535, 1, 0, 1},
        {"a cut last entry is not read", [] { return new HPVPZoneProxy(); }, pvp, 2, 1, 20, 1},
        {"empty list", [] { return new HPVPZoneProxy(); }, pvp, 0, 0, 0, 0},
        {"count only", [] { return new HWorldBossZoneProxy(); }, boss, 4, 0, 0, 0},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.label);
        HAbstractZoneProxy* zone = c.make();
        mvc::Facade::getInstance()->registerProxy(zone);
        MessageBuilder body;
        body.u16(static_cast<uint16_t>(c.declared));
        // Entries get the ids 40, 41 and so on, which the lookup below counts through again. The
        // cut entry carries 99, so it cannot be mistaken for one of them.
        for (int i = 0; i < c.sentEntries; ++i)
            body.raw(c.entry(40 + i));
        std::string bytes = body.bytes();
        if (c.extraBytes) bytes += c.entry(99).substr(0, c.extraBytes);
        zone->OnUpdateRoomList(roomtest::buffer(bytes).get());
        // Fatal on purpose: the lookups below make sense only once the count is right.
        ASSERT_EQ(c.expectedRooms, zone->GetRoomList()->count());
        for (std::size_t i = 0; i < c.expectedRooms; ++i)
            EXPECT_NE(nullptr, zone->GetRoomByID(40 + static_cast<int>(i)));
        delete mvc::Facade::getInstance()->removeProxy(HAbstractZoneProxy::NAME);
    }
}

TEST_F(GameZoneProxyRooms, RemoveRoomTellsBeforeTheRecordLeavesAndIgnoresUnknownIds) {
    auto* zone = new HPVPZoneProxy();
    mvc::Facade::getInstance()->registerProxy(zone);
    // The body is the count 2 followed by rooms 5 and 6, each an id and its header.
    zone->OnUpdateRoomList(roomtest::buffer(MessageBuilder()
                                                .u16(2)
                                                .u16(5)
                                                .raw(roomtest::pvpHeader("A", 1, 1, 0))
                                                .u16(6)
                                                .raw(roomtest::pvpHeader("B", 1, 1, 0))
                                                .bytes())
                               .get());
    // Watching starts after the list has been read, so the log holds just what the removals send.
    roomtest::NoteLog* notes = watch({"REMOVE_ROOM_E"});
    zone->RemoveRoom(9);
    EXPECT_EQ(Lines{}, notes->take());
    EXPECT_EQ(2u, zone->GetRoomList()->count());
    zone->RemoveRoom(5);
    // The note still carries room 5, so a listener can read the record while it is being told;
    // afterwards the lookup of 5 gives null and room 6 is untouched.
    EXPECT_EQ(Lines{"REMOVE_ROOM_E room 5"}, notes->take());
    ASSERT_EQ(1u, zone->GetRoomList()->count());
    EXPECT_EQ(nullptr, zone->GetRoomByID(5));
    EXPECT_NE(nullptr, zone->GetRoomByID(6));
}

TEST_F(GameZoneProxyRooms, LeaveZoneClearsIdAndNameButKeepsTheRooms) {
    auto* zone = new HWorldBossZoneProxy();
    mvc::Facade::getInstance()->registerProxy(zone);
    zone->getZone()->setID(6);
    zone->getZone()->setName(eng::String::create("Boss"));
    zone->OnCreateRoom(
        roomtest::buffer(MessageBuilder().u16(3).raw(roomtest::baseHeader("B", 3, 1, 0)).bytes()).get());
    // LEAVE_ROOM_E is watched as well, to show that leaving the zone with no room joined does not
    // also report leaving a room. The room made above is in the list but was not joined.
    roomtest::NoteLog* notes = watch({"LEAVE_ZONE_E", "LEAVE_ROOM_E"});
    zone->LeaveZone();
    EXPECT_EQ(Lines{"LEAVE_ZONE_E"}, notes->take());
    // The id returns to 0 and the name to null, while the room list stays and still holds its one
    // record.
    EXPECT_EQ(0, zone->getZone()->getID());
    EXPECT_EQ(nullptr, zone->getZone()->getName());
    EXPECT_EQ(1u, zone->GetRoomList()->count());
}

}  // namespace
