#pragma once

#include "Game/Command/Shell/HPendingCommand.h"

// Castle messages and requests.
class HCastleCommand : public HPendingCommand {
public:
    HCastleCommand() : HPendingCommand("HCastleCommand") {}
};
