/*
 * Binds the start-up notifications to shared command instances, with one loading command serving
 * both ends of the version check, after the base facade has initialised itself.
 */
#include "ApplicationFacade.h"

#include "Game/Command/Shell/HLoadingCommand.h"
#include "Game/Command/Shell/HStartupCommand.h"

ApplicationFacade::ApplicationFacade() { initializeFacade(); }

void ApplicationFacade::initializeFacade() {
    mvc::Facade::initializeFacade();
    registerCommand("STARTUP_C", HStartupCommand::getInstance());
    registerCommand("CHECK_VERISON_START_C", HLoadingCommand::getInstance());
    registerCommand("CHECK_VERISON_END_C", HLoadingCommand::getInstance());
}
