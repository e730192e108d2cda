/*
 * Turns room requests into either a create-room notification or a call on the zone proxy. The two
 * fixed sizes fill a value object here, while the other calls pass on what the caller supplies.
 * Quick join and joining by id do nothing when no zone proxy is found.
 */
#include "Game/View/Rooms/HPVPZoneMediator.h"

#include "Game/Model/Rooms/CreateRoomVO.h"
#include "Game/Model/Rooms/HAbstractZoneProxy.h"
#include "engine/base/String.h"
#include "facade/Facade.h"

namespace {

// The server's name for both room sizes.
constexpr const char* kRoomName = "1V1房间";

// Type and room name are the same for both sizes, so only the two arguments tell a 1v1 request
// from a 2v2 one.
void requestRoom(int capacityFlag, int typeEx) {
    CreateRoomVO* vo = CreateRoomVO::create();
    vo->setCapacityFlag(capacityFlag);
    vo->setType(0);
    vo->setTypeEx(typeEx);
    vo->setRoomName(eng::String::create(kRoomName));
    vo->setRoomPassword(eng::String::create(""));
    mvc::Facade::getInstance()->sendNotification("REQ_CREATE_ROOM", vo);
}

// Null when nothing is registered under the name or the proxy is of another type.
HAbstractZoneProxy* zoneProxy() {
    return dynamic_cast<HAbstractZoneProxy*>(mvc::Facade::getInstance()->retrieveProxy(HAbstractZoneProxy::NAME));
}

}  // namespace

void HPVPZoneMediator::CreateRoom1V1() {
    requestRoom(1, 0);
}

void HPVPZoneMediator::CreateRoom2V2() {
    requestRoom(3, 2);
}

void HPVPZoneMediator::QuickStartWithVO(CreateRoomVO* vo) {
    if (HAbstractZoneProxy* zone = zoneProxy()) zone->QuickJoinRoom(vo);
}

void HPVPZoneMediator::CreateRoomWithVO(CreateRoomVO* vo) {
    if (vo) mvc::Facade::getInstance()->sendNotification("REQ_CREATE_ROOM", vo);
}

void HPVPZoneMediator::FindRoom(int roomId, const std::string& password) {
    if (HAbstractZoneProxy* zone = zoneProxy()) zone->FindRoom(roomId, password);
}
