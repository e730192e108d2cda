#pragma once

#include "facade/SimpleCommand.h"

class ByteArray;

// Reads the server's scene messages (main id 15) and sends the scene requests: "REV_CMD_ROOT_SCENEMGR",
// "REQ_OPEN_SCENE" (engine integer: scene id), "SCENE_TRIGGER_CLICK" (engine integer: click value),
// "REQ_LEAVE_SCENE".
//
// An open-scene request puts up the wait animation; the next scene message of any kind, endWait (the
// chapter map calls it when the connection is lost) or kWaitSeconds without an answer (with a toast) takes
// it down again; a request that could not be sent (no socket) takes it down at once, with the same toast.
class HSceneMgrCommand : public mvc::SimpleCommand {
public:
    // Action tag of the wait time-out on the root node.
    static constexpr int kWaitTimeoutTag = 1501;
    static constexpr float kWaitSeconds = 15.0f;
    // Integers of a sweep result.
    static constexpr int kSweepResultCount = 24;

    void execute(mvc::Notification* notification) override;

    void onRecv(ByteArray* buffer);
    void reqOpenScene(int sceneId);
    void reqTriggerClick(int clickValue);
    void reqLeaveScene();
    // Takes the wait animation down when an open-scene request put it up.
    static void endWait();

private:
    void onOpenScene(ByteArray* buffer);
    void onClose();
    void onTriggerChange(ByteArray* buffer);
    void onFreeTongguan(ByteArray* buffer);
};
