#pragma once

namespace mvc {

class Notification;

// What the facade runs for a notification name bound with registerCommand.
class ICommand {
public:
    virtual ~ICommand() = default;
    virtual void execute(Notification* notification) = 0;
};

}  // namespace mvc
