#pragma once

#include "Game/Command/Shell/HPendingCommand.h"

// Smithy and fusion messages.
class HWorkSkillCommand : public HPendingCommand {
public:
    HWorkSkillCommand() : HPendingCommand("HWorkSkillCommand") {}
};
