/*
 * Gives the inherited log-only handling the class name it prints.
 */
#pragma once

#include "Game/Command/Shell/HPendingCommand.h"

// Arena messages.
class JingjisaiCommand : public HPendingCommand {
public:
    JingjisaiCommand() : HPendingCommand("JingjisaiCommand") {}
};
