#include "Game/View/Hall/HEnergyMediator.h"

#include "engine/base/Log.h"
#include "facade/Notification.h"

void HEnergyMediator::onExit() { eng::log("HEnergyMediator: onExit has nothing to do yet"); }

void HEnergyMediator::onBuy() { eng::log("HEnergyMediator: onBuy has nothing to do yet"); }

std::vector<std::string> HEnergyMediator::listNotificationInterests() {
    return {"ShowHEnergyLayer_E"};
}

void HEnergyMediator::handleNotification(mvc::Notification* notification) {
    auto* layer = static_cast<HEnergyLayer*>(getViewComponent());
    if (!notification || !layer) return;
    layer->setVisible(true);
    layer->showUI();
}
