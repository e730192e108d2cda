#pragma once

#include "Game/Command/Shell/HPendingCommand.h"

// Task updates, prizes and task screen events.
class HTaskCommand : public HPendingCommand {
public:
    HTaskCommand() : HPendingCommand("HTaskCommand") {}
};
