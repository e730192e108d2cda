/*
 * Logs the class name with the notification's name, or "(none)" for a null notification.
 */
#include "Game/Command/Shell/HPendingCommand.h"

#include "engine/base/Log.h"
#include "facade/Notification.h"

void HPendingCommand::execute(mvc::Notification* notification) {
    eng::log("%s: nothing to do yet for %s", className_.c_str(),
             notification ? notification->getName().c_str() : "(none)");
}
