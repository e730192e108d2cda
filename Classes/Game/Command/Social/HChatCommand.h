#pragma once

#include "Game/Command/Shell/HPendingCommand.h"

// Chat messages and chat lines to send.
class HChatCommand : public HPendingCommand {
public:
    HChatCommand() : HPendingCommand("HChatCommand") {}
};
