#pragma once

#include "Game/Command/HPendingCommand.h"

// Wheel messages.
class HLunpanCommand : public HPendingCommand {
public:
    HLunpanCommand() : HPendingCommand("HLunpanCommand") {}
};
