#include "Game/Command/Rooms/HZoneMgrCommand.h"

#include "Net/HSocketProxy.h"
#include "engine/base/Log.h"
#include "facade/Facade.h"
#include "facade/Notification.h"

void HZoneMgrCommand::execute(mvc::Notification* notification) {
    if (!notification) return;
    const std::string& name = notification->getName();
    if (name != "REQ_ENTER_ZONE" && name != "REQ_LEAVE_ZONE") {
        HPendingCommand::execute(notification);
        return;
    }
    auto* socket = dynamic_cast<HSocketProxy*>(mvc::Facade::getInstance()->retrieveProxy(HSocketProxy::NAME));
    if (!socket) {
        eng::log("HZoneMgrCommand: no socket proxy for %s", name.c_str());
        return;
    }
    if (name == "REQ_LEAVE_ZONE") {
        socket->sendLeaveZone();
    } else if (const int* zone = static_cast<const int*>(notification->getBody())) {
        socket->sendEnterZone(*zone);
    } else {
        eng::log("HZoneMgrCommand: REQ_ENTER_ZONE without a zone");
    }
}
