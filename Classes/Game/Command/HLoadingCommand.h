#pragma once

#include "facade/SimpleCommand.h"

// "CHECK_VERISON_START_C" and "CHECK_VERISON_END_C": the version check and
// update that run before start-up.
class HLoadingCommand : public mvc::SimpleCommand {
public:
    // The one command object, made on first use and kept to process end.
    static HLoadingCommand* getInstance();

    void execute(mvc::Notification* notification) override;
};
