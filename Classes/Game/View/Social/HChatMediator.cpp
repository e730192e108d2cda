#include "Game/View/Social/HChatMediator.h"

#include "engine/base/Log.h"
#include "facade/Facade.h"
#include "facade/Notification.h"

std::vector<std::string> HChatMediator::listNotificationInterests() {
    return {"ShowHChatLayer_E", "RemoveHChatLayer_E"};
}

void HChatMediator::handleNotification(mvc::Notification* notification) {
    open_ = notification->getName() == "ShowHChatLayer_E";
    // The chat screen's channels and lines are not built yet.
    if (open_) eng::log("HChatMediator: the chat screen has nothing to show yet");
}

bool HChatMediator::isChatOpen() {
    auto* mediator = dynamic_cast<HChatMediator*>(mvc::Facade::getInstance()->retrieveMediator(NAME));
    return mediator && mediator->open_;
}
