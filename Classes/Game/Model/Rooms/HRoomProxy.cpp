/*
 * Holds the current room and edits its seat list on behalf of the server messages, telling
 * listeners by notification; leave and start requests go straight to the socket proxy, or nowhere
 * when none is registered. A seat is an index into the room's user list, so edits replace an entry
 * in place and keep the list's length.
 */
#include "Game/Model/Rooms/HRoomProxy.h"

#include "Game/Model/Rooms/Room.h"
#include "Net/HSocketProxy.h"
#include "engine/base/Array.h"
#include "engine/base/Integer.h"
#include "engine/base/Log.h"
#include "facade/Facade.h"

namespace {

HSocketProxy* socketProxy() {
    return dynamic_cast<HSocketProxy*>(mvc::Facade::getInstance()->retrieveProxy(HSocketProxy::NAME));
}

bool validSeat(int seat, const char* what) {
    if (seat >= 0 && seat < HRoomProxy::kSeats) return true;
    eng::log("HRoomProxy::%s: seat %d is outside 0..%d; ignored", what, seat, HRoomProxy::kSeats - 1);
    return false;
}

}  // namespace

HRoomProxy::HRoomProxy(Room* room) : mvc::Proxy(NAME) { setRoom(room); }

HRoomProxy::~HRoomProxy() { eng::safeRelease(room_); }

void HRoomProxy::setRoom(Room* room) {
    // The member holds the reference; the proxy's data is set to the same room so that both views
    // agree.
    eng::safeAssign(room_, room);
    setData(room_);
}

void HRoomProxy::addUser(unsigned int userUID, int seat) {
    if (!validSeat(seat, "addUser") || !room_ || !room_->getUserList()) return;
    eng::Array* seats = room_->getUserList();
    if (static_cast<std::size_t>(seat) >= seats->count()) return;
    // Removing and inserting at the same index leaves the other seats where they were. For seat 7
    // of 8 the list shrinks to 7 entries and the insert at index 7 appends.
    seats->removeObjectAtIndex(static_cast<std::size_t>(seat));
    seats->insertObject(eng::Integer::create(static_cast<int>(userUID)), static_cast<std::size_t>(seat));
    int number = seat;
    // The body points to a local variable, so a listener must copy the number and not keep the
    // pointer.
    sendNotification("ADDROOM_USER_E", &number);
}

void HRoomProxy::removeUser(unsigned int userUID, int seat) {
    (void)userUID;
    if (!validSeat(seat, "removeUser") || !room_ || !room_->getUserList()) return;
    eng::Array* seats = room_->getUserList();
    if (static_cast<std::size_t>(seat) >= seats->count()) return;
    int number = seat;
    // Sent before the seat is emptied, so listeners can still read the leaving user's UID from the
    // list.
    sendNotification("REMOVEROOM_USER_E", &number);
    // A listener may have changed the room meanwhile.
    seats = room_ ? room_->getUserList() : nullptr;
    if (!seats || static_cast<std::size_t>(seat) >= seats->count()) return;
    seats->removeObjectAtIndex(static_cast<std::size_t>(seat));
    seats->insertObject(eng::Integer::create(Room::kEmptySeat), static_cast<std::size_t>(seat));
}

void HRoomProxy::changeLocation(ByteArray* buffer) { (void)buffer; }

void HRoomProxy::onUpdateRoomContext(ByteArray* buffer) {
    if (room_) room_->onUpdateRoomContext(buffer);
    // Sent even when no room is set.
    sendNotification("ROOM_CONTEXT_UPDATE_E");
}

void HRoomProxy::leaveRoom() {
    if (HSocketProxy* socket = socketProxy()) socket->sendLeaveRoom();
}

void HRoomProxy::roomStart(int value) {
    if (HSocketProxy* socket = socketProxy()) socket->sendRoomStart(value);
}
