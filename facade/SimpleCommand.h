#pragma once

#include "facade/ICommand.h"
#include "facade/Notifier.h"

namespace mvc {

// A command that does its work in execute; the base does nothing.
class SimpleCommand : public ICommand, public Notifier {
public:
    SimpleCommand() = default;
    ~SimpleCommand() override = default;

    void execute(Notification* notification) override;
};

}  // namespace mvc
