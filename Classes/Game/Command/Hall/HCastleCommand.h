#pragma once

#include "facade/SimpleCommand.h"

class ByteArray;

// Castle requests and the castle message (5,15): "CASTLE_TAX_COMMAND" (pointer to a byte: forced),
// "CASTLE_UPGRADE_COMMAND" (pointer to an int: building type), "CASTLE_OPEN" (no body) and "CITY_MSG"
// (the buffer behind the sub id).
//
// Opening the castle puts up the wait animation; the next castle message of any kind, endWait (the
// castle's mediator calls it when the connection is lost) or kWaitSeconds without an answer (with a
// toast) takes it down again; a request that could not be sent (no socket) takes it down at once, with
// the same toast.
class HCastleCommand : public mvc::SimpleCommand {
public:
    static constexpr int kWaitTimeoutTag = 1502;
    static constexpr float kWaitSeconds = 15.0f;

    void execute(mvc::Notification* notification) override;
    void recvmsg(ByteArray* buffer);
    static void endWait();
    static bool isWaiting();
};
