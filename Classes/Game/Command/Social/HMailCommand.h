#pragma once

#include "Game/Command/HPendingCommand.h"

// Mail messages and requests.
class HMailCommand : public HPendingCommand {
public:
    HMailCommand() : HPendingCommand("HMailCommand") {}
};
