#pragma once

#include "Game/Command/HPendingCommand.h"

// Zone and room messages and requests.
class HZoneMgrCommand : public HPendingCommand {
public:
    HZoneMgrCommand() : HPendingCommand("HZoneMgrCommand") {}
};
