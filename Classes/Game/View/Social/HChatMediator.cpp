#include "Game/View/Social/HChatMediator.h"

#include "facade/Facade.h"
#include "facade/Notification.h"

std::vector<std::string> HChatMediator::listNotificationInterests() {
    return {"ShowHChatLayer_E", "RemoveHChatLayer_E"};
}

void HChatMediator::handleNotification(mvc::Notification* notification) {
    auto* layer = static_cast<HChatLayer*>(getViewComponent());
    if (!layer) return;
    if (notification->getName() == "ShowHChatLayer_E") {
        layer->setVisible(true);
        layer->showUI();
    } else {
        layer->removeUI();
        layer->setVisible(false);
    }
}

bool HChatMediator::isChatOpen() {
    mvc::Mediator* mediator = mvc::Facade::getInstance()->retrieveMediator(NAME);
    auto* layer = mediator ? static_cast<HChatLayer*>(mediator->getViewComponent()) : nullptr;
    return layer && layer->isShowUI() && layer->isVisible();
}
