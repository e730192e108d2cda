#include "Game/Model/Rooms/HPVPZoneProxy.h"

#include "facade/Facade.h"

void HPVPZoneProxy::onRoomOpened() { mvc::Facade::getInstance()->sendNotification("RemoveGame_ZoneMsg"); }
