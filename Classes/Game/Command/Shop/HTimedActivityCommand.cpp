/*
 * Passes timed-activity notifications on in both directions: incoming buffers go to
 * HTimedActivityProxy, prize claims go out through HSocketProxy. execute picks the handler by
 * notification name and ignores other names. Both handlers look their proxy up at each call and do
 * nothing when it is not registered.
 */
#include "Game/Command/Shop/HTimedActivityCommand.h"

#include "Game/Model/Shop/ActivityMsgToServer.h"
#include "Game/Model/Shop/HTimedActivityProxy.h"
#include "Net/ByteArray.h"
#include "Net/HSocketProxy.h"
#include "engine/base/Log.h"
#include "facade/Facade.h"
#include "facade/Notification.h"

void HTimedActivityCommand::execute(mvc::Notification* notification) {
    if (!notification) return;
    const std::string& name = notification->getName();
    if (name == "ACTIVITY_MSG") {
        onActivityMsg(static_cast<ByteArray*>(notification->getBody()));
    } else if (name == "ACTIVITY_GAIN_PRIZE") {
        // dynamic_cast cannot start from a void pointer, hence the step through eng::Ref*. A body
        // of another class becomes null, which onGainPrize logs like a missing one.
        auto* body = static_cast<eng::Ref*>(notification->getBody());
        onGainPrize(body ? dynamic_cast<ActivityMsgToServer*>(body) : nullptr);
    }
}

void HTimedActivityCommand::onActivityMsg(ByteArray* body) {
    auto* proxy = dynamic_cast<HTimedActivityProxy*>(
        mvc::Facade::getInstance()->retrieveProxy(HTimedActivityProxy::NAME));
    if (proxy) proxy->onReceive(body);
}

void HTimedActivityCommand::onGainPrize(ActivityMsgToServer* claim) {
    if (!claim) {
        eng::log("HTimedActivityCommand: ACTIVITY_GAIN_PRIZE without a claim");
        return;
    }
    auto* socket = dynamic_cast<HSocketProxy*>(mvc::Facade::getInstance()->retrieveProxy(HSocketProxy::NAME));
    if (!socket) return;
    socket->sendTimedActivityMSG(claim->getTempletID(), claim->getActID(), claim->getCmd(), claim->getBuf());
}
