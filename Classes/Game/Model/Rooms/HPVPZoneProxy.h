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

protected:
    int roomEntryBytes() const override;

private:
    void openTwoVersusTwo(PVPRoom* room);
};
