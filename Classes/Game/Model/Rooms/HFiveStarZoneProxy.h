#pragma once

#include "Game/Model/Rooms/HAbstractZoneProxy.h"

// The five-star contest zone (kind 4): the server makes the rooms, so there is no create request.
class HFiveStarZoneProxy : public HAbstractZoneProxy {
public:
    HFiveStarZoneProxy() = default;

    void OnJoinRoom(ByteArray* buffer) override;
    void OnCreateRoom(ByteArray* buffer) override;
    void ReqCreateRoom(CreateRoomVO* vo) override { (void)vo; }

protected:
    int roomEntryBytes() const override;
};
