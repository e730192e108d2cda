#pragma once

#include "Game/Command/Shell/HPendingCommand.h"

// Zone and room requests: "REQ_ENTER_ZONE" (body a pointer to the i32 zone kind) and "REQ_LEAVE_ZONE" ask
// the server; the other zone and room notifications it is bound to are not handled yet and log so.
class HZoneMgrCommand : public HPendingCommand {
public:
    HZoneMgrCommand() : HPendingCommand("HZoneMgrCommand") {}
    void execute(mvc::Notification* notification) override;
};
