/*
 * Reuses the dungeon zone's create and join handling, changing it only through overridden hooks.
 */
#pragma once

#include "Game/Model/Rooms/HPVEZoneProxy.h"

// The world-boss zone (kind 6).
class HWorldBossZoneProxy : public HPVEZoneProxy {
public:
    HWorldBossZoneProxy() = default;

    // (14,3) with name, password and capacity flag.
    void ReqCreateRoom(CreateRoomVO* vo) override;

protected:
    int roomEntryBytes() const override;
    RoomMaker roomMaker() const override;
    RoomScreenKind screenKind() const override { return RoomScreenKind::WorldBoss; }
    // The inherited version applies a dungeon start mode, which a boss room has no data for.
    void onScreenOpened(Room* room, mvc::Mediator* mediator) override { (void)room, (void)mediator; }
    bool notifiesCreate() const override { return false; }
};
