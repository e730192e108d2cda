#pragma once

#include "facade/SimpleCommand.h"

class ActivityMsgToServer;
class ByteArray;

// Timed activities: "ACTIVITY_MSG" (the buffer behind the sub id of a (5, 19) message) goes to the
// timed-activity proxy; "ACTIVITY_GAIN_PRIZE" (an ActivityMsgToServer) goes out as the (5, 19) request.
class HTimedActivityCommand : public mvc::SimpleCommand {
public:
    void execute(mvc::Notification* notification) override;
    void onActivityMsg(ByteArray* body);
    void onGainPrize(ActivityMsgToServer* claim);
};
