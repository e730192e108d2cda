#pragma once

#include "Game/Model/Rooms/HAbstractZoneProxy.h"

class PVPRoom;

// The player-against-player zone (kind 1): 1v1 rooms and the 2v2 quick-match, friend and team rooms.
class HPVPZoneProxy : public HAbstractZoneProxy {
public:
    HPVPZoneProxy() = default;

    void OnJoinRoom(ByteArray* buffer) override;
    void OnCreateRoom(ByteArray* buffer) override;
    // (14,3) with name, password, capacity flag, type and type-ex.
    void ReqCreateRoom(CreateRoomVO* vo) override;

    // The friend-invite room has both players: on the next frame (out of the caller's callback) the
    // registered PVP zone proxy replaces it by the team room of the room the room proxy holds. Asked
    // again before it runs, it runs once; nothing when the friend room is gone by then.
    static void requestTeamRoom();
    // Takes down whatever room screen is open unless it is the team room already, opens the team room
    // and seats the room's first two users in it.
    void switchToTeamRoom(Room* room);

protected:
    int roomEntryBytes() const override;

private:
    void openTwoVersusTwo(PVPRoom* room);
};
