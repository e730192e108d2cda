#pragma once

#include "Game/Command/HPendingCommand.h"

// Guild messages and requests.
class GuildCommand : public HPendingCommand {
public:
    GuildCommand() : HPendingCommand("GuildCommand") {}
};
