#pragma once

#include "Game/Command/HPendingCommand.h"

// Arena messages.
class JingjisaiCommand : public HPendingCommand {
public:
    JingjisaiCommand() : HPendingCommand("JingjisaiCommand") {}
};
