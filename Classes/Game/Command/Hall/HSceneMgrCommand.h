#pragma once

#include "Game/Command/Shell/HPendingCommand.h"

// Scene messages and requests.
class HSceneMgrCommand : public HPendingCommand {
public:
    HSceneMgrCommand() : HPendingCommand("HSceneMgrCommand") {}
};
