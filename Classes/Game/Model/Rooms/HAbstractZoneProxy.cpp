/*
 * Holds the current zone with its room and user lists, forwards requests to the socket proxy and
 * walks the room lists that arrive. The handlers that would read a single room entry are empty
 * here, which leaves the entry layout to subclasses; describeRoom and registerRoomProxy give them
 * the shared steps. Requests are dropped silently when no socket proxy is registered.
 */
#include "Game/Model/Rooms/HAbstractZoneProxy.h"

#include <algorithm>

#include "Game/Model/Rooms/HRoomProxy.h"
#include "Game/Model/Rooms/Room.h"
#include "Game/Model/Rooms/Zone.h"
#include "Game/View/Rooms/HAbstractRoomMediator.h"
#include "Game/View/Rooms/HRoomScreenFactory.h"
#include "Net/ByteArray.h"
#include "Net/HSocketProxy.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/ScopedRetain.h"
#include "facade/Facade.h"

namespace {

// u16 room id, then char[32] name and four bytes: password flag, capacity, players, state.
constexpr int kRoomEntryBaseBytes = 2 + 32 + 4;

}  // namespace

HAbstractZoneProxy::HAbstractZoneProxy() : mvc::Proxy(NAME) {
    setZone(Zone::create());
}

HAbstractZoneProxy::~HAbstractZoneProxy() {
    eng::safeRelease(zone_);
}

void HAbstractZoneProxy::setZone(Zone* zone) {
    eng::safeAssign(zone_, zone);
    // The proxy's data pointer has to follow the zone, or it would still point at the one just
    // released.
    setData(zone_);
}

eng::Array* HAbstractZoneProxy::GetRoomList() const {
    return zone_ ? zone_->getRoomList() : nullptr;
}

eng::Array* HAbstractZoneProxy::GetUserList() const {
    return zone_ ? zone_->getUserList() : nullptr;
}

Room* HAbstractZoneProxy::GetRoomByID(int roomId) const {
    eng::Array* rooms = GetRoomList();
    if (!rooms) return nullptr;
    for (eng::Ref* object : *rooms) {
        auto* room = dynamic_cast<Room*>(object);
        if (room && room->getRoomID() == roomId) return room;
    }
    return nullptr;
}

void HAbstractZoneProxy::RemoveRoom(int roomId) {
    Room* room = GetRoomByID(roomId);
    if (!room) return;
    // A listener may take the room off the list, which could free it before removeObject runs.
    eng::ScopedRetain hold(room);
    notify("REMOVE_ROOM_E", room);
    if (eng::Array* rooms = GetRoomList()) rooms->removeObject(room);
}

void HAbstractZoneProxy::LeaveRoom() {
    mvc::Facade* facade = mvc::Facade::getInstance();
    const bool hadScreen = HRoomScreenFactory::takeScreenDown(HAbstractRoomMediator::NAME);
    // The room proxy goes even when no room screen was open, so no room outlives the leave.
    mvc::Proxy* roomProxy = facade->removeProxy(HRoomProxy::NAME);
    delete roomProxy;
    mvc::Mediator* mediator = facade->removeMediator(HAbstractRoomMediator::NAME);
    delete mediator;
    // Sent only if a screen, proxy or mediator was there, so leaving twice announces once. The
    // deleted pointers are merely compared with null.
    if (hadScreen || roomProxy || mediator) facade->sendNotification("LEAVE_ROOM_E");
}

void HAbstractZoneProxy::LeaveZone() {
    // The zone object stays in place with id 0 and no name, so getters keep working between zones.
    if (zone_) {
        zone_->setID(0);
        zone_->setName(nullptr);
    }
    mvc::Facade::getInstance()->sendNotification("LEAVE_ZONE_E");
}

void HAbstractZoneProxy::ReqJoinRoom(int roomId, const std::string& password) {
    if (HSocketProxy* proxy = socket()) proxy->sendJoinRoom(roomId, password);
}

void HAbstractZoneProxy::QuickJoinRoom(CreateRoomVO* vo) {
    (void)vo;
}

void HAbstractZoneProxy::ReqRoomList() {
    if (HSocketProxy* proxy = socket()) proxy->sendReqRoomList();
}

void HAbstractZoneProxy::ReqActorList() {
    if (HSocketProxy* proxy = socket()) proxy->sendReqActorList();
}

void HAbstractZoneProxy::FindRoom(int roomId, const std::string& password) {
    ReqJoinRoom(roomId, password);
}

void HAbstractZoneProxy::OnUpdateRoomList(ByteArray* buffer) {
    if (!buffer) return;
    const int declared = buffer->readUnsignedShort();
    const int entryBytes = std::max(1, roomEntryBytes());
    // Caps the announced count by the bytes present: 10 rooms declared with 200 bytes left and 38
    // per entry gives 200 / 38 = 5. The lower bound of 1 on the entry size keeps the division
    // valid.
    const int count = std::min(declared, buffer->leftLength() / entryBytes);
    if (count < declared)
        eng::log("HAbstractZoneProxy::OnUpdateRoomList: %d rooms announced, %d fit in the bytes received",
                 declared, count);
    // Each call has to consume exactly one entry, because the next one starts reading where it
    // stopped.
    for (int i = 0; i < count; ++i)
        OnCreateRoom(buffer);
}

void HAbstractZoneProxy::OnUpdateRoomInfo(ByteArray* buffer) {
    OnCreateRoom(buffer);
}

void HAbstractZoneProxy::OnJoinRoom(ByteArray* buffer) {
    (void)buffer;
}

void HAbstractZoneProxy::OnCreateRoom(ByteArray* buffer) {
    (void)buffer;
}

void HAbstractZoneProxy::ReqCreateRoom(CreateRoomVO* vo) {
    (void)vo;
}

int HAbstractZoneProxy::roomEntryBytes() const {
    return kRoomEntryBaseBytes;
}

HSocketProxy* HAbstractZoneProxy::socket() {
    return dynamic_cast<HSocketProxy*>(mvc::Facade::getInstance()->retrieveProxy(HSocketProxy::NAME));
}

HRoomProxy* HAbstractZoneProxy::registerRoomProxy(Room* room) {
    mvc::Facade* facade = mvc::Facade::getInstance();
    // The old proxy leaves before the new one registers under the same name. With none registered,
    // deleting null does nothing.
    delete facade->removeProxy(HRoomProxy::NAME);
    auto* proxy = new HRoomProxy(room);
    facade->registerProxy(proxy);
    return proxy;
}

void HAbstractZoneProxy::notify(const char* name, Room* room) {
    mvc::Facade::getInstance()->sendNotification(name, room);
}

// Finds the room by id or makes it, then reads its record into it; a known room is updated in
// place, so pointers to it stay good. If make fails the result is null while *created is already
// true and the buffer is unread, so callers must test the result first.
Room* HAbstractZoneProxy::describeRoom(int roomId, ByteArray* buffer, bool withContext, RoomMaker make,
                                       bool* created) {
    Room* room = GetRoomByID(roomId);
    *created = room == nullptr;
    if (!room) {
        room = make(roomId);
        if (!room) return nullptr;
    }
    room->onUpdateRoomHeader(buffer);
    if (withContext) room->onUpdateRoomContext(buffer);
    // A new room joins the list only after its record has been read, so the list does not show it
    // half filled.
    if (*created) {
        if (eng::Array* rooms = GetRoomList()) rooms->addObject(room);
    }
    return room;
}
