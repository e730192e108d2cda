#pragma once

#include <string>

#include "Game/View/Rooms/HAbstractZoneMediator.h"

// The player-versus-player zone's mediator (no view): asks for rooms. The five-star contest zone uses
// one too.
class HPVPZoneMediator : public HAbstractZoneMediator {
public:
    explicit HPVPZoneMediator(void* view = nullptr) : HAbstractZoneMediator(view) {}
    // "REQ_CREATE_ROOM" with a 1v1 room: capacity 1, type 0, type-ex 0.
    void CreateRoom1V1();
    // "REQ_CREATE_ROOM" with a 2v2 room: capacity 3, type 0, type-ex 2.
    void CreateRoom2V2();

    // The zone proxy's quick join.
    void QuickStartWithVO(CreateRoomVO* vo) override;
    // "REQ_CREATE_ROOM" with the value object.
    void CreateRoomWithVO(CreateRoomVO* vo) override;
    // The player zone has no room search.
    void SearchWithVO(CreateRoomVO* vo) override { (void)vo; }
    // The zone proxy's join request for that room.
    void FindRoom(int roomId, const std::string& password) override;
};
