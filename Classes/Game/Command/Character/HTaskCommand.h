#pragma once

#include "Game/Command/HPendingCommand.h"

// Task updates, prizes and task screen events.
class HTaskCommand : public HPendingCommand {
public:
    HTaskCommand() : HPendingCommand("HTaskCommand") {}
};
