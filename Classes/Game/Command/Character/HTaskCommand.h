#pragma once

#include "facade/SimpleCommand.h"

class ByteArray;

// Task updates and prizes. "TASK_UPDATE_E" (body the ByteArray* after the action code) decodes one
// group update, hands it to the task proxy and sends "CC_TASK_UPDATE"; "C_TASK_PRIZE" (body an
// eng::String* decimal group id) takes the group's prize; "LOGOUT_CLEARDATA" drops the tasks of the account
// that logged out; "TASKVIEW_EVENT" does nothing.
class HTaskCommand : public mvc::SimpleCommand {
public:
    void execute(mvc::Notification* notification) override;

private:
    void onUpdateTask(ByteArray* body);
};
