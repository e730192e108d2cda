#pragma once

#include "facade/SimpleCommand.h"

// "STARTUP_C": wires the rest of the program into the facade.
class HStartupCommand : public mvc::SimpleCommand {
public:
    // The one command object, made on first use and kept to process end.
    static HStartupCommand* getInstance();

    void execute(mvc::Notification* notification) override;
};
