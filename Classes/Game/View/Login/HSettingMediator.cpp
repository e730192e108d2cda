/*
 * Turns notifications into calls on the settings panel, and the panel's requests into a
 * notification for energy or a call on the socket proxy for logging out.
 */
#include "Game/View/Login/HSettingMediator.h"

#include "Net/HSocketProxy.h"
#include "facade/Facade.h"
#include "facade/Notification.h"

HSettingMediator::HSettingMediator(HSettingLayer* layer) : HBaseMediator(NAME, layer) {}

std::vector<std::string> HSettingMediator::listNotificationInterests() {
    return {"ShowSettingLayer_E", "UpdateSettingEnergy_E"};
}

void HSettingMediator::handleNotification(mvc::Notification* notification) {
    HSettingLayer* screen = layer();
    if (!screen) return;
    const int* energy = static_cast<const int*>(notification->getBody());
    // The panel opens first because the strip that shows the energy exists only then; a missing
    // body counts as 0.
    if (notification->getName() == "ShowSettingLayer_E") {
        screen->showUI();
        screen->onUpdateEnergy(energy ? *energy : 0);
    } else if (notification->getName() == "UpdateSettingEnergy_E") {
        // An update never opens the panel, and one without a value is ignored.
        if (screen->isShowUI() && energy) screen->onUpdateEnergy(*energy);
    }
}

void HSettingMediator::onBuyEnergy() { sendNotification("ShowHEnergyLayer_E"); }

void HSettingMediator::onLogOut() {
    mvc::Facade* facade = mvc::Facade::getInstance();
    if (auto* proxy = facade ? dynamic_cast<HSocketProxy*>(facade->retrieveProxy(HSocketProxy::NAME)) : nullptr)
        proxy->onLogOut();
}
