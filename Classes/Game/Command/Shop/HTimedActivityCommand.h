#pragma once

#include "Game/Command/Shell/HPendingCommand.h"

// Timed-activity messages and prize claims.
class HTimedActivityCommand : public HPendingCommand {
public:
    HTimedActivityCommand() : HPendingCommand("HTimedActivityCommand") {}
};
