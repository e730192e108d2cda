/*
 * Looks up the socket proxy in the facade and tells it to connect; without a facade or a proxy of
 * that class it only logs.
 */
#include "Game/Command/Shell/HLoginCommand.h"

#include "Net/HSocketProxy.h"
#include "engine/base/Log.h"
#include "facade/Facade.h"

void HLoginCommand::execute(mvc::Notification* notification) {
    (void)notification;
    eng::log("login command");
    mvc::Facade* facade = mvc::Facade::getInstance();
    auto* proxy = facade ? dynamic_cast<HSocketProxy*>(facade->retrieveProxy(HSocketProxy::NAME)) : nullptr;
    if (!proxy) {
        eng::log("login command: no socket proxy");
        return;
    }
    proxy->connect();
}
