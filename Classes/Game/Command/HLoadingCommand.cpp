/*
 * Hands out one command object, made on first use, whose execute only logs the notification's
 * name, or "(none)" for a null notification.
 */
#include "Game/Command/HLoadingCommand.h"

#include "engine/base/Log.h"
#include "facade/Notification.h"

HLoadingCommand* HLoadingCommand::getInstance() {
    static HLoadingCommand* instance = new HLoadingCommand();
    return instance;
}

void HLoadingCommand::execute(mvc::Notification* notification) {
    eng::log("HLoadingCommand: the loading flow is not built yet, nothing to do for %s",
             notification ? notification->getName().c_str() : "(none)");
}
