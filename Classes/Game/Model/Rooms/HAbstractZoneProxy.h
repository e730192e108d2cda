#pragma once

#include <string>

#include "facade/Proxy.h"

class ByteArray;
class CreateRoomVO;
class HRoomProxy;
class HSocketProxy;
class Room;
class Zone;
namespace eng {
class Array;
}  // namespace eng

// The zone the hero is in: its room list, the create and join requests of its kind, and the room
// screen a join opens. One at a time, always registered under NAME.
class HAbstractZoneProxy : public mvc::Proxy {
public:
    // Makes a new autoreleased room of a kind with the id.
    using RoomMaker = Room* (*)(int roomId);
    static constexpr const char* NAME = "HAbstractZoneProxy";

    HAbstractZoneProxy();
    ~HAbstractZoneProxy() override;

    // Sends "REMOVE_ROOM_E" with the first room of that id and takes it out of the list.
    virtual void RemoveRoom(int roomId);
    // Closes the room screen and its mediator and drops the room proxy; "LEAVE_ROOM_E" when a room
    // was left.
    virtual void LeaveRoom();
    virtual void ReqJoinRoom(int roomId, const std::string& password);
    virtual void QuickJoinRoom(CreateRoomVO* vo);
    virtual void ReqRoomList();
    virtual void ReqActorList();
    virtual void FindRoom(int roomId, const std::string& password);
    // u16 count, then that many room entries; never reads past the bytes received.
    virtual void OnUpdateRoomList(ByteArray* buffer);
    virtual void OnUpdateRoomInfo(ByteArray* buffer);
    virtual void OnJoinRoom(ByteArray* buffer);
    virtual void OnCreateRoom(ByteArray* buffer);
    virtual void ReqCreateRoom(CreateRoomVO* vo);
    virtual Room* GetRoomByID(int roomId) const;
    virtual Zone* getZone() const { return zone_; }
    // Retains the new zone and releases the old one.
    virtual void setZone(Zone* zone);

    // Clears the zone's id and name and sends "LEAVE_ZONE_E"; the room list stays.
    void LeaveZone();
    eng::Array* GetRoomList() const;
    eng::Array* GetUserList() const;

protected:
    // Bytes of one room-list entry (u16 id and the header) of this kind; the list stops short of them.
    virtual int roomEntryBytes() const;
    // The registered socket proxy, or null.
    static HSocketProxy* socket();
    // Registers a new room proxy for the room, replacing a registered one.
    static HRoomProxy* registerRoomProxy(Room* room);
    // Sends the notification with the room as body.
    static void notify(const char* name, Room* room);
    // The room of that id reads its header (and its context); a room not in the list is made with
    // `make` first and appended. `created` tells which.
    Room* describeRoom(int roomId, ByteArray* buffer, bool withContext, RoomMaker make, bool* created);

private:
    Zone* zone_ = nullptr;
};
