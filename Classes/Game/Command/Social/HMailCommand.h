#pragma once

#include "Game/Command/Shell/HPendingCommand.h"

// Mail messages and requests.
class HMailCommand : public HPendingCommand {
public:
    HMailCommand() : HPendingCommand("HMailCommand") {}
};
