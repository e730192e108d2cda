#include "Game/View/Hall/HEnergyMediator.h"

#include "facade/Notification.h"

std::vector<std::string> HEnergyMediator::listNotificationInterests() {
    return {"ShowHEnergyLayer_E"};
}

void HEnergyMediator::handleNotification(mvc::Notification* notification) {
    auto* layer = static_cast<HEnergyLayer*>(getViewComponent());
    if (!notification || !layer) return;
    layer->setVisible(true);
    layer->showUI();
}
