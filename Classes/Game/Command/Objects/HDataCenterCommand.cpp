/*
 * Hands the body to the data centre first and sends "DataChange" afterwards, so receivers run once
 * it has been processed; a null body or another notification name does nothing.
 */
#include "Game/Command/Objects/HDataCenterCommand.h"

#include "Game/Config/Core/CDataCenter.h"
#include "facade/Facade.h"

const char* const HDataCenterCommand::NAME = "REV_DATA_CNETER_CHANGE";

void HDataCenterCommand::execute(mvc::Notification* notification) {
    if (notification->getName() != NAME) return;
    onRecevie(static_cast<ByteArray*>(notification->getBody()));
}

void HDataCenterCommand::onRecevie(ByteArray* body) {
    if (!body) return;
    CDataCenter::GetInstance()->onRecevie(body);
    mvc::Facade::getInstance()->sendNotification("DataChange");
}
