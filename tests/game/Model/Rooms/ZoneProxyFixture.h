#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Net/ByteArray.h"
#include "game/View/Rooms/RoomScreenFixture.h"

// Room records as the server sends them, built independently of the client's readers.
namespace roomtest {

// char[32] name, then password flag, capacity flag, players and state.
std::string baseHeader(const std::string& name, int capacity, int actors, int state, int password = 0);
// + byte type.
std::string pvpHeader(const std::string& name, int capacity, int actors, int type);
// + i32 dungeon id, byte difficulty index.
std::string pveHeader(const std::string& name, int capacity, int actors, int dungeon, int level);
// u32 master, byte type2.
std::string pvpContext(uint32_t master, int type2);
// u32 master, byte level, i32 finish trigger.
std::string pveContext(uint32_t master, int level, int32_t trigger);
// u32 master, i32 hit points, i32 status, four mercenary slots.
std::string bossContext(uint32_t master, int32_t hp);
// u32 master and the six contest values.
std::string activityContext(uint32_t master);

// A packet buffer holding a copy of the bytes.
std::unique_ptr<ByteArray> buffer(const std::string& bytes);

// The notifications the zone proxies send.
Lines zoneNotes();

}  // namespace roomtest
