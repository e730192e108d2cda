#pragma once

#include "Game/Command/Shell/HPendingCommand.h"

// Friend messages and requests.
class HFriendCommand : public HPendingCommand {
public:
    HFriendCommand() : HPendingCommand("HFriendCommand") {}
};
