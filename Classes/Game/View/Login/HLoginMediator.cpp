/*
 * Connects the login screen to the application's notifications: it shows and clears the screen,
 * reports failed log-ins and starts a log-in. Account data passes through HConfig in both
 * directions, from the settings into the boxes when the screen is shown and back when the button
 * is pressed. The socket proxy's state decides whether a connection failure belongs to a log-in
 * from this screen.
 */
#include "Game/View/Login/HLoginMediator.h"

#include <string>

#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/Config/Settings/HConfig.h"
#include "Net/HSocketProxy.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "facade/Facade.h"
#include "facade/Notification.h"

HLoginMediator::HLoginMediator(HLoginLayer* layer) : HBaseMediator(NAME, layer) {}

// Must name each notification that handleNotification treats, since the facade delivers only the
// listed ones.
std::vector<std::string> HLoginMediator::listNotificationInterests() {
    return {"ShowHLoginLayer_E", "RemoveHLoginLayer_E", "CONNECT_CLOSED", "CONNECT_FAILED"};
}

namespace {

HSocketProxy* socketProxy() {
    mvc::Facade* facade = mvc::Facade::getInstance();
    return facade ? dynamic_cast<HSocketProxy*>(facade->retrieveProxy(HSocketProxy::NAME)) : nullptr;
}

}  // namespace

void HLoginMediator::onLogInFailed(const char* textKey) {
    HLoginLayer* screen = layer();
    // Only a log-in from this screen: once logged in the socket proxy reconnects by itself.
    HSocketProxy* proxy = socketProxy();
    // Without a proxy the failure still counts as one of a log-in and is reported.
    if (!screen || !screen->isShowUI() || (proxy && proxy->isLoggedIn())) return;
    eng::log("log-in failed: %s", textKey);
    sendNotification("HDialogWaitClose_E");
    sendNotification("FLOAT_MESSAGE", eng::String::create(HLocalizedStringGetter::getStringByKey(textKey)));
}

void HLoginMediator::handleNotification(mvc::Notification* notification) {
    const std::string& name = notification->getName();
    if (name == "CONNECT_CLOSED") {
        // Only a close before the log-in reply: after a refusal (a system text) the server's text says why.
        HSocketProxy* proxy = socketProxy();
        if (proxy && proxy->isLoggingIn()) onLogInFailed(kClosedTextKey);
        return;
    }
    if (name == "CONNECT_FAILED") {
        // A body that is absent or not a String falls back to the proxy's own text key.
        auto* key = dynamic_cast<eng::String*>(static_cast<eng::Ref*>(notification->getBody()));
        onLogInFailed(key ? key->getCString() : HSocketProxy::kRefusedTextKey);
        return;
    }
    HLoginLayer* screen = layer();
    if (!screen) return;
    eng::log("%s", name.c_str());
    if (name == "ShowHLoginLayer_E") {
        // showUI returns at once on a shown screen, so it has to be emptied first to be rebuilt.
        screen->removeUI();
        screen->showUI();
        HConfig* config = HConfig::getInstance();
        // Must follow showUI, which creates the boxes; the settings' account replaces the texts it
        // put there.
        screen->setUserName(config->GetUserName());
        screen->setPassword(config->GetPassWord());
        auto* text = dynamic_cast<eng::String*>(static_cast<eng::Ref*>(notification->getBody()));
        if (!text) return;
        // showUI has normally added a list already, in which case this call leaves it in place.
        // The handler ignores its sender, so null will do.
        if (text->intValue() == 21) screen->onServerListMenu(nullptr);
        else if (std::string(text->getCString()) == "JP_OP") screen->onShowLoginOP();
    } else if (name == "RemoveHLoginLayer_E") {
        screen->removeUI();
    }
}

void HLoginMediator::onLogin() {
    HLoginLayer* screen = layer();
    if (!screen) return;
    // The settings are filled before the notification goes out, so that whoever handles it finds
    // the current account there.
    HConfig::getInstance()->SetUserName(screen->getUserName().c_str(), screen->getPassword().c_str());
    sendNotification("LOGIN_C");
}
