/*
 * Hands out one command object, made on first use, whose execute ignores its notification and only
 * logs.
 */
#include "Game/Command/HStartupCommand.h"

#include "engine/base/Log.h"

HStartupCommand* HStartupCommand::getInstance() {
    static HStartupCommand* instance = new HStartupCommand();
    return instance;
}

void HStartupCommand::execute(mvc::Notification* notification) {
    (void)notification;
    eng::log("HStartupCommand: the start-up wiring is not built yet, nothing to do");
}
