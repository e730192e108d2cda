#pragma once

#include <memory>
#include <string>
#include <vector>

#include "facade/SimpleCommand.h"

namespace mvc {
class ICommand;
}

// "STARTUP_C": wires the rest of the program into the facade. The first run binds every command name,
// adds every long-lived screen (hidden, but the chat bar) to the root node with its mediator, registers
// every proxy and asks for the login screen with "ShowHLoginLayer_E". A later run on a facade already
// wired only asks for the login screen again. A wiring that stops half way (a screen that cannot be
// created) is logged and runs again a second later ("STARTUP_C" once more), adding only what is missing.
class HStartupCommand : public mvc::SimpleCommand {
public:
    // The one command object, made on first use and kept to process end.
    static HStartupCommand* getInstance();

    void execute(mvc::Notification* notification) override;

    // Command names bound by the wiring, in binding order.
    static const std::vector<const char*>& commandNames();
    // True once a wiring of the current facade has finished.
    static bool isWired();
    // Tests only: creating the screen of that class fails (as when memory runs out); "" for none.
    static void setRefusedScreenForTests(const std::string& className);

private:
    // False when a screen could not be created (logged); the wiring stops there.
    bool wire();
    void bindCommands();
    bool addScreens();
    void registerProxies();

    // One command object per bound name, made on first use and kept to process end.
    std::vector<std::unique_ptr<mvc::ICommand>> commands_;
};
