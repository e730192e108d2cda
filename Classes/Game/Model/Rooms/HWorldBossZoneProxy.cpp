/*
 * Supplies the world-boss versions of the steps that HPVEZoneProxy's reply handlers call, and
 * sends the zone's own create request, which takes any CreateRoomVO.
 */
#include "Game/Model/Rooms/HWorldBossZoneProxy.h"

#include "Game/Model/Rooms/CreateRoomVO.h"
#include "Game/Model/Rooms/Room.h"
#include "Net/HSocketProxy.h"
#include "engine/base/String.h"

namespace {

Room* makeBossRoom(int roomId) {
    return BossRoom::initWithRoomID(roomId);
}

std::string textOf(eng::String* text) {
    return text ? text->str() : std::string();
}

}  // namespace

HAbstractZoneProxy::RoomMaker HWorldBossZoneProxy::roomMaker() const {
    return &makeBossRoom;
}

void HWorldBossZoneProxy::ReqCreateRoom(CreateRoomVO* vo) {
    if (!vo) return;
    if (HSocketProxy* proxy = socket())
        proxy->sendCreateWorldBossRoom(textOf(vo->getRoomName()), textOf(vo->getRoomPassword()),
                                       vo->getCapacityFlag());
}

// The header has nothing more than the base's.
int HWorldBossZoneProxy::roomEntryBytes() const {
    // Goes past HPVEZoneProxy to the abstract base on purpose: BossRoom reads no scene id or
    // level, so the dungeon's 5 extra bytes must not be counted.
    return HAbstractZoneProxy::roomEntryBytes();
}
