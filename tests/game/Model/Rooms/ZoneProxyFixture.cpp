/*
 * Builds room headers and contexts as raw byte strings for the zone proxy tests and wraps such
 * strings in a ByteArray. Each kind's header is the common 36 bytes followed by its own fields, so
 * the order of the appends is the wire layout.
 */
#include "game/Model/Rooms/ZoneProxyFixture.h"

#include <vector>

#include "support/MessageBuilder.h"

namespace roomtest {

using testsupport::MessageBuilder;

std::string baseHeader(const std::string& name, int capacity, int actors, int state, int password) {
    return MessageBuilder()
        .eucText(name, 32)
        .u8(static_cast<uint8_t>(password))
        .u8(static_cast<uint8_t>(capacity))
        .u8(static_cast<uint8_t>(actors))
        .u8(static_cast<uint8_t>(state))
        .bytes();
}

std::string pvpHeader(const std::string& name, int capacity, int actors, int type) {
    // State is fixed at 0 and the password is left to its default; tests that need other values
    // call baseHeader themselves.
    return baseHeader(name, capacity, actors, 0) + MessageBuilder().u8(static_cast<uint8_t>(type)).bytes();
}

std::string pveHeader(const std::string& name, int capacity, int actors, int dungeon, int level) {
    return baseHeader(name, capacity, actors, 0) +
           MessageBuilder().i32(dungeon).u8(static_cast<uint8_t>(level)).bytes();
}

std::string pvpContext(uint32_t master, int type2) {
    return MessageBuilder().u32(master).u8(static_cast<uint8_t>(type2)).bytes();
}

std::string pveContext(uint32_t master, int level, int32_t trigger) {
    return MessageBuilder().u32(master).u8(static_cast<uint8_t>(level)).i32(trigger).bytes();
}

std::string bossContext(uint32_t master, int32_t hp) {
    MessageBuilder b;
    // Status is 1, followed by the four mercenary pairs 0:10, 1:11, 2:12 and 3:13.
    b.u32(master).i32(hp).i32(1);
    for (int i = 0; i < 4; ++i)
        b.i32(i).i32(10 + i);
    return b.bytes();
}

std::string activityContext(uint32_t master) {
    MessageBuilder b;
    b.u32(master);
    // The six fields after the master get 1 to 6, so each can be recognised by its value.
    for (int i = 0; i < 6; ++i)
        b.u32(static_cast<uint32_t>(i + 1));
    return b.bytes();
}

// The caller owns the returned buffer.
std::unique_ptr<ByteArray> buffer(const std::string& bytes) {
    std::vector<char> copy(bytes.begin(), bytes.end());
    return std::unique_ptr<ByteArray>(new ByteArray(copy.data(), static_cast<int>(copy.size()), true));
}

Lines zoneNotes() {
    return {"ADD_ROOM_E",   "MODIFY_ROOM_E", "REMOVE_ROOM_E",      "ROOM_HEAD_UPDATE_E",
            "LEAVE_ROOM_E", "LEAVE_ZONE_E",  "RemoveGame_ZoneMsg", "ADDROOM_USER_E"};
}

}  // namespace roomtest
