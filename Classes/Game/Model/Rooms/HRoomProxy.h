#pragma once

#include "facade/Proxy.h"

class ByteArray;
class Room;

// The hero's current room; registered while the hero is in one.
class HRoomProxy : public mvc::Proxy {
public:
    static constexpr const char* NAME = "HRoomProxy";
    static constexpr int kSeats = 8;

    // Retains the room (also the proxy's data).
    explicit HRoomProxy(Room* room = nullptr);
    ~HRoomProxy() override;

    virtual Room* getRoom() const { return room_; }
    virtual void setRoom(Room* room);

    // Seats the user and sends "ADDROOM_USER_E" with a pointer to the seat number. A seat outside
    // 0..7, or no room, changes nothing and sends nothing.
    void addUser(unsigned int userUID, int seat);
    // Sends "REMOVEROOM_USER_E" with a pointer to the seat number, then empties the seat (the UID is
    // not compared). A seat outside 0..7, or no room, changes nothing and sends nothing.
    void removeUser(unsigned int userUID, int seat);
    // A seat change: accepted, no effect.
    void changeLocation(ByteArray* buffer);
    // The room reads its context, then "ROOM_CONTEXT_UPDATE_E" (no body).
    void onUpdateRoomContext(ByteArray* buffer);
    // Leave-room request (14,5).
    void leaveRoom();
    // Room start request: 1 ready or start, 0 cancel.
    void roomStart(int value);

private:
    Room* room_ = nullptr;
};
