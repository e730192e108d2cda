#pragma once

#include "Game/Command/Shell/HPendingCommand.h"

// Zone and room messages and requests.
class HZoneMgrCommand : public HPendingCommand {
public:
    HZoneMgrCommand() : HPendingCommand("HZoneMgrCommand") {}
};
