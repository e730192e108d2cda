#pragma once

#include "Game/View/Rooms/HAbstractZoneMediator.h"

// The player-versus-player zone's mediator (no view): asks for rooms.
class HPVPZoneMediator : public HAbstractZoneMediator {
public:
    explicit HPVPZoneMediator(void* view = nullptr) : HAbstractZoneMediator(view) {}
    // "REQ_CREATE_ROOM" with a 1v1 room: capacity 1, type 0, type-ex 0.
    void CreateRoom1V1();
    // "REQ_CREATE_ROOM" with a 2v2 room: capacity 3, type 0, type-ex 2.
    void CreateRoom2V2();
};
