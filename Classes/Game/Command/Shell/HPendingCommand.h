#pragma once

#include <string>

#include "facade/SimpleCommand.h"

// A command bound at start-up whose handling is not written yet: each notification it receives leaves one
// log line naming the command and the notification, and nothing else happens.
class HPendingCommand : public mvc::SimpleCommand {
public:
    explicit HPendingCommand(const char* className) : className_(className) {}

    void execute(mvc::Notification* notification) override;
    const std::string& getClassName() const { return className_; }

private:
    std::string className_;
};
