/*
 * Declares a command that adds nothing to HPendingCommand except the name it passes up.
 */
#pragma once

#include "Game/Command/Shell/HPendingCommand.h"

// Wheel messages.
class HLunpanCommand : public HPendingCommand {
public:
    HLunpanCommand() : HPendingCommand("HLunpanCommand") {}
};
