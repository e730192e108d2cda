#pragma once

#include "Game/Command/Shell/HPendingCommand.h"

// Guild messages and requests.
class GuildCommand : public HPendingCommand {
public:
    GuildCommand() : HPendingCommand("GuildCommand") {}
};
