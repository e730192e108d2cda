/*
 * Handles the create and join replies of the contest zone. Both read a u16 room id and let
 * describeRoom() find or make an ActivityRoom from the rest; a join also reads the context,
 * registers the room proxy and opens the contest screen when no room mediator exists.
 */
#include "Game/Model/Rooms/HFiveStarZoneProxy.h"

#include "Game/Model/Rooms/Room.h"
#include "Game/View/Rooms/HAbstractRoomMediator.h"
#include "Game/View/Rooms/HRoomScreenFactory.h"
#include "Net/ByteArray.h"
#include "engine/base/ScopedRetain.h"
#include "facade/Facade.h"

namespace {

Room* makeActivityRoom(int roomId) {
    return ActivityRoom::initWithRoomID(roomId);
}

}  // namespace

void HFiveStarZoneProxy::OnCreateRoom(ByteArray* buffer) {
    if (!buffer) return;
    const int roomId = buffer->readUnsignedShort();
    bool created = false;
    describeRoom(roomId, buffer, false, &makeActivityRoom, &created);
}

void HFiveStarZoneProxy::OnJoinRoom(ByteArray* buffer) {
    if (!buffer) return;
    const int roomId = buffer->readUnsignedShort();
    bool created = false;
    Room* room = describeRoom(roomId, buffer, true, &makeActivityRoom, &created);
    if (!room) return;
    // Listeners run during the notifications below, so the extra reference keeps the room alive
    // until the method returns.
    eng::ScopedRetain hold(room);
    notify(created ? "ADD_ROOM_E" : "MODIFY_ROOM_E", room);
    // Always a new room proxy for the room joined.
    registerRoomProxy(room);
    if (!mvc::Facade::getInstance()->hasMediator(HAbstractRoomMediator::NAME))
        HRoomScreenFactory::open(RoomScreenKind::FiveStar, room);
    // Sent last, so that a screen opened just above receives it too.
    notify("ROOM_HEAD_UPDATE_E", room);
}

// The header adds a type byte, as the player rooms' does.
int HFiveStarZoneProxy::roomEntryBytes() const {
    return HAbstractZoneProxy::roomEntryBytes() + 1;
}
