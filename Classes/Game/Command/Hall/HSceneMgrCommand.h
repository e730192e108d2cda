#pragma once

#include "Game/Command/HPendingCommand.h"

// Scene messages and requests.
class HSceneMgrCommand : public HPendingCommand {
public:
    HSceneMgrCommand() : HPendingCommand("HSceneMgrCommand") {}
};
