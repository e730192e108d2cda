/*
 * Runs the create and join replies and the create request for dungeon rooms. The reply handlers
 * fix the order of steps, while roomMaker(), screenKind(), onScreenOpened() and notifiesCreate()
 * let a derived zone change the room class, the screen and the extras without repeating that
 * order.
 */
#include "Game/Model/Rooms/HPVEZoneProxy.h"

#include "Game/Model/Rooms/CreateRoomVO.h"
#include "Game/Model/Rooms/HRoomProxy.h"
#include "Game/Model/Rooms/Room.h"
#include "Game/View/Rooms/HAbstractRoomMediator.h"
#include "Net/ByteArray.h"
#include "Net/HSocketProxy.h"
#include "engine/base/Log.h"
#include "engine/base/ScopedRetain.h"
#include "engine/base/String.h"
#include "facade/Facade.h"

namespace {

std::string textOf(eng::String* text) {
    return text ? text->str() : std::string();
}

Room* makePVERoom(int roomId) {
    return PVERoom::initWithRoomID(roomId);
}

}  // namespace

HAbstractZoneProxy::RoomMaker HPVEZoneProxy::roomMaker() const {
    return &makePVERoom;
}

void HPVEZoneProxy::OnCreateRoom(ByteArray* buffer) {
    if (!buffer) return;
    const int roomId = buffer->readUnsignedShort();
    bool created = false;
    Room* room = describeRoom(roomId, buffer, false, roomMaker(), &created);
    if (room && notifiesCreate()) notify("ROOM_HEAD_UPDATE_E", room);
}

void HPVEZoneProxy::OnJoinRoom(ByteArray* buffer) {
    if (!buffer) return;
    const int roomId = buffer->readUnsignedShort();
    bool created = false;
    Room* room = describeRoom(roomId, buffer, true, roomMaker(), &created);
    if (!room) return;
    // The notifications and the screen opening run other code that may drop the room, so it is
    // held to the end of the method.
    eng::ScopedRetain hold(room);
    if (created) {
        notify("ADD_ROOM_E", room);
        registerRoomProxy(room);
    }
    mvc::Facade* facade = mvc::Facade::getInstance();
    if (!facade->hasMediator(HAbstractRoomMediator::NAME)) {
        // A room that was already listed skipped the registration above. The screen is opened only
        // once some room proxy is registered.
        if (!facade->hasProxy(HRoomProxy::NAME)) registerRoomProxy(room);
        if (mvc::Mediator* mediator = HRoomScreenFactory::open(screenKind(), room))
            onScreenOpened(room, mediator);
    }
    notify("ROOM_HEAD_UPDATE_E", room);
}

void HPVEZoneProxy::onScreenOpened(Room* room, mvc::Mediator* mediator) {
    auto* pve = dynamic_cast<PVERoom*>(room);
    if (!pve) return;
    // getNextGuanKa() returns 1 when the finish trigger has type 2 and does not repeat, which
    // gives mode 2; a result of 0 gives mode 0. The call also clamps the room's level.
    HRoomScreenFactory::update(screenKind(), mediator, room, pve->getNextGuanKa() >= 1 ? 2 : 0);
}

void HPVEZoneProxy::ReqCreateRoom(CreateRoomVO* vo) {
    // The cast gives null for a null request as well as for one of another class; only the second
    // is logged.
    auto* pve = dynamic_cast<CreatePVERoomVO*>(vo);
    if (!pve) {
        if (vo) eng::log("HPVEZoneProxy::ReqCreateRoom: not a dungeon room request; nothing sent");
        return;
    }
    if (HSocketProxy* proxy = socket())
        proxy->sendCreatePVERoom(textOf(pve->getRoomName()), textOf(pve->getRoomPassword()),
                                 pve->getCapacityFlag(), pve->getEctypeID(), pve->getDifficuty(),
                                 pve->getTypeEx());
}

// The header adds the dungeon id and the difficulty byte.
int HPVEZoneProxy::roomEntryBytes() const {
    // These 4 + 1 bytes must match what PVERoom::onUpdateRoomHeader reads after the base header,
    // or the list would be cut at the wrong place.
    return HAbstractZoneProxy::roomEntryBytes() + 4 + 1;
}
