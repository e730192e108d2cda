#pragma once

#include <functional>

#include "facade/SimpleCommand.h"

class ByteArray;

// The zone and room protocol: turns the screens' requests into requests to the server, decodes the
// server's zone and room messages (main id 14), keeps the zone's user list from "ZONEUSER" and performs
// the clean-ups after a lost connection. Creates and destroys the zone objects of each kind; rooms are
// created and destroyed by the zone proxy and the room proxy.
//
// Bound to "REV_CMD_ROOT_ZONEMGR", "REQ_ENTER_ZONE", "REQ_LEAVE_ZONE", "REQ_CREATE_ROOM", "ZONEUSER",
// "REQ_LEAVE_ROOM", "REQ_ROOM_START", "CC_LEAVE_ZONE" and "CC_LEAVE_ROOM"; each name may have its own
// instance, so the state of an open enter-zone wait is shared by all of them.
class HZoneMgrCommand : public mvc::SimpleCommand {
public:
    // An enter-zone request that gets no answer ends its wait after this long, with a toast.
    static constexpr float kEnterWaitSeconds = 15.0f;
    static constexpr int kEnterWaitTag = 1502;

    // Opens the zone screen of a kind that has one (2 the dungeon list, 6 the world-boss lobby): creates
    // the screen and its mediator, registers the mediator under "HAbstractZoneMediator" and shows the
    // screen. The dungeon list also gets the pending dungeon entry (an id above 0, else 0) and its mode.
    using ZoneScreenOpener = std::function<void(int entryDungeon, int entryMode)>;
    // Set by the screens of that kind; an empty opener removes it.
    static void setZoneScreenOpener(int kind, ZoneScreenOpener opener);

    void execute(mvc::Notification* notification) override;

    // True while an enter-zone request waits for its answer.
    static bool isWaitingForZone();
    // Ends an open enter-zone wait: the wait animation closes. Nothing when none is open.
    static void endEnterWait();
    // Log-out and character switch: the room is left as on "CC_LEAVE_ROOM" and the zone as on
    // "CC_LEAVE_ZONE", then whatever zone or room object is still registered is removed and destroyed;
    // the join battle type becomes 0 and an open enter-zone wait ends without a toast.
    static void dropZoneAndRoom();

    void reqEnterZone(int kind);
    void reqLeaveZone();
    void reqLeaveRoom();
    void reqRoomStart(int value);
    void onRecv(ByteArray* buffer);
    // Zone-left reply and "CC_LEAVE_ZONE": a registered room is left first, then the zone.
    static void onLeaveZone();
    // Room-left reply and "CC_LEAVE_ROOM".
    static void LeaveRoom();

private:
    void onJoinZone(ByteArray* buffer);
    void onSeats(ByteArray* buffer);
    void onSeatTaken(ByteArray* buffer, bool taken);
    void onZoneOperate(ByteArray* buffer);
    void OnUserChange(mvc::Notification* notification);
};
