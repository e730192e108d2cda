#pragma once

#include "Game/Model/Rooms/HAbstractZoneProxy.h"
#include "Game/View/Rooms/HRoomScreenFactory.h"

// The team-dungeon zone (kind 2); also the base of the world-boss zone.
class HPVEZoneProxy : public HAbstractZoneProxy {
public:
    HPVEZoneProxy() = default;

    void OnJoinRoom(ByteArray* buffer) override;
    void OnCreateRoom(ByteArray* buffer) override;
    // (14,3) with name, password, capacity flag, dungeon id, difficulty and type-ex; the value object
    // must be a CreatePVERoomVO.
    void ReqCreateRoom(CreateRoomVO* vo) override;

protected:
    int roomEntryBytes() const override;
    // The room class of the kind.
    virtual RoomMaker roomMaker() const;
    virtual RoomScreenKind screenKind() const { return RoomScreenKind::TeamDungeon; }
    // After the room screen opened: the dungeon screen's start mode.
    virtual void onScreenOpened(Room* room, mvc::Mediator* mediator);
    // Whether OnCreateRoom ends with "ROOM_HEAD_UPDATE_E".
    virtual bool notifiesCreate() const { return true; }
};
