#include "Game/View/Rooms/HAbstractZoneMediator.h"

#include "facade/Facade.h"

std::vector<std::string> HAbstractZoneMediator::listNotificationInterests() { return {}; }
void HAbstractZoneMediator::handleNotification(mvc::Notification* notification) { (void)notification; }
void HAbstractZoneMediator::Exit() { mvc::Facade::getInstance()->sendNotification("REQ_LEAVE_ZONE"); }
