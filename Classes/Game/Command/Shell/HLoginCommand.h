#pragma once

#include "facade/SimpleCommand.h"

// "LOGIN_C": connects the socket proxy to the game server of the client settings; the log-in record
// follows once the connection is up.
class HLoginCommand : public mvc::SimpleCommand {
public:
    static constexpr const char* NAME = "LOGIN_C";

    void execute(mvc::Notification* notification) override;
};
