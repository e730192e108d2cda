#include "ApplicationFacade.h"

#include "Game/Command/HLoadingCommand.h"
#include "Game/Command/HStartupCommand.h"

ApplicationFacade::ApplicationFacade() { initializeFacade(); }

void ApplicationFacade::initializeFacade() {
    mvc::Facade::initializeFacade();
    registerCommand("STARTUP_C", HStartupCommand::getInstance());
    registerCommand("CHECK_VERISON_START_C", HLoadingCommand::getInstance());
    registerCommand("CHECK_VERISON_END_C", HLoadingCommand::getInstance());
}
