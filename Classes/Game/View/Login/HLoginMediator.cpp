#include "Game/View/Login/HLoginMediator.h"

#include <string>

#include "Game/Config/Settings/HConfig.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "facade/Notification.h"

HLoginMediator::HLoginMediator(HLoginLayer* layer) : HBaseMediator(NAME, layer) {}

std::vector<std::string> HLoginMediator::listNotificationInterests() {
    return {"ShowHLoginLayer_E", "RemoveHLoginLayer_E"};
}

void HLoginMediator::handleNotification(mvc::Notification* notification) {
    const std::string& name = notification->getName();
    HLoginLayer* screen = layer();
    if (!screen) return;
    eng::log("%s", name.c_str());
    if (name == "ShowHLoginLayer_E") {
        screen->removeUI();
        screen->showUI();
        HConfig* config = HConfig::getInstance();
        screen->setUserName(config->GetUserName());
        screen->setPassword(config->GetPassWord());
        auto* text = dynamic_cast<eng::String*>(static_cast<eng::Ref*>(notification->getBody()));
        if (!text) return;
        if (text->intValue() == 21) screen->onServerListMenu(nullptr);
        else if (std::string(text->getCString()) == "JP_OP") screen->onShowLoginOP();
    } else if (name == "RemoveHLoginLayer_E") {
        screen->removeUI();
    }
}

void HLoginMediator::onLogin() {
    HLoginLayer* screen = layer();
    if (!screen) return;
    HConfig::getInstance()->SetUserName(screen->getUserName().c_str(), screen->getPassword().c_str());
    sendNotification("LOGIN_C");
}
