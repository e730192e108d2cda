#include "Game/View/Rooms/HPVPZoneMediator.h"

#include "facade/Facade.h"

void HPVPZoneMediator::CreateRoom1V1() {
    mvc::Facade::getInstance()->sendNotification("REQ_CREATE_ROOM", HCreateRoomVO::create(1));
}

void HPVPZoneMediator::CreateRoom2V2() {
    mvc::Facade::getInstance()->sendNotification("REQ_CREATE_ROOM", HCreateRoomVO::create(2));
}
