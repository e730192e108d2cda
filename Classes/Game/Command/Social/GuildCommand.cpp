#include "Game/Command/Social/GuildCommand.h"

#include "engine/base/Log.h"
#include "facade/Notification.h"

void GuildCommand::execute(mvc::Notification* notification) {
    eng::log("GuildCommand: %s", notification->getName().c_str());
}
