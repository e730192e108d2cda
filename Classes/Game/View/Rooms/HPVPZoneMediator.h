#pragma once

#include <string>

#include "Game/CommonUI/Base/HBaseMediator.h"
#include "engine/base/Ref.h"

// Body of "REQ_CREATE_ROOM": the room to create (mode 1 a 1v1 room, 2 a 2v2 room).
class HCreateRoomVO : public eng::Ref {
public:
    static HCreateRoomVO* create(int mode) {
        auto* vo = new HCreateRoomVO();
        vo->mode = mode;
        return eng::autoreleased(vo);
    }
    int mode = 0;
    std::string name;
    std::string password;

private:
    HCreateRoomVO() = default;
};

// The current zone's mediator is registered under this name.
class HAbstractZoneMediator : public HBaseMediator {
public:
    static constexpr const char* NAME = "HAbstractZoneMediator";
    explicit HAbstractZoneMediator(void* view = nullptr) : HBaseMediator(NAME, view) {}
};

// The player-versus-player zone's mediator: asks for rooms.
class HPVPZoneMediator : public HAbstractZoneMediator {
public:
    explicit HPVPZoneMediator(void* view = nullptr) : HAbstractZoneMediator(view) {}
    void CreateRoom1V1();
    void CreateRoom2V2();
};
