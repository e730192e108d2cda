/*
 * Carries scene requests out to the socket proxy and brings the server's scene messages in to the
 * views and the scene proxy. execute picks the path by notification name; for a server message
 * onRecv reads a 16-bit sub id and gives the same buffer to a handler, which checks its own length
 * before it reads. The wait of an open request is a file-wide flag plus a tagged time-out action
 * on the root node, and an answer, endWait or the time-out itself ends it.
 */
#include "Game/Command/Hall/HSceneMgrCommand.h"

#include "Game/Command/Hall/HRequestTimeout.h"
#include "Game/CommonUI/Base/HBaseLayer.h"
#include "Game/Model/Hall/HSceneProxy.h"
#include "Game/Model/Objects/ArrayVO.h"
#include "Game/Model/Objects/ThingActionVO.h"
#include "Net/ByteArray.h"
#include "Net/HSocketProxy.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Integer.h"
#include "engine/base/Log.h"
#include "facade/Facade.h"
#include "facade/Notification.h"

namespace {

// Whether an open-scene request waits for its answer under the wait animation.
bool g_waiting = false;

HSocketProxy* socketProxy() {
    return dynamic_cast<HSocketProxy*>(mvc::Facade::getInstance()->retrieveProxy(HSocketProxy::NAME));
}

// The body must be an engine object, since the cast from void* is unchecked; only the step from
// Ref to Integer is tested. A null body or another class gives 0 with *ok false, so callers must
// look at ok, as 0 can also be a real value.
int intBody(mvc::Notification* notification, bool* ok) {
    auto* value = dynamic_cast<eng::Integer*>(static_cast<eng::Ref*>(notification->getBody()));
    *ok = value != nullptr;
    return value ? value->getValue() : 0;
}

// Consumes nothing, so the read position is the same after either result.
bool enough(ByteArray* buffer, int bytes, const char* what) {
    if (buffer->leftLength() >= bytes) return true;
    eng::log("HSceneMgrCommand: %s cut short (%d of %d bytes); ignored", what, buffer->leftLength(), bytes);
    return false;
}

// Closes the wait animation of an open-scene request that gets no answer and tells the player.
void giveUpWaiting() {
    // A wait that has already ended stays silent: no second close and no toast.
    if (!g_waiting) return;
    g_waiting = false;
    closeWaitWithTimeOutToast();
}

}  // namespace

void HSceneMgrCommand::execute(mvc::Notification* notification) {
    if (!notification) return;
    const std::string& name = notification->getName();
    bool ok = false;
    if (name == "REV_CMD_ROOT_SCENEMGR") {
        onRecv(static_cast<ByteArray*>(notification->getBody()));
    } else if (name == "REQ_OPEN_SCENE") {
        const int id = intBody(notification, &ok);
        if (ok) reqOpenScene(id); else eng::log("HSceneMgrCommand: REQ_OPEN_SCENE without a scene id");
    } else if (name == "SCENE_TRIGGER_CLICK") {
        const int value = intBody(notification, &ok);
        if (ok) reqTriggerClick(value); else eng::log("HSceneMgrCommand: SCENE_TRIGGER_CLICK without a value");
    } else if (name == "REQ_LEAVE_SCENE") {
        reqLeaveScene();
    }
}

void HSceneMgrCommand::reqOpenScene(int sceneId) {
    HSocketProxy* proxy = socketProxy();
    // A missing proxy counts as a failed send, and both go through giveUpWaiting below once the
    // wait is up.
    const bool sent = proxy && proxy->SendOpenScene(sceneId);
    sendNotification("HDialogWaitOpen_E", nullptr, "");
    g_waiting = true;
    eng::Node* root = HBaseLayer::getRootNode();
    // Drops the timer of an earlier open request, so that this one gets its full kWaitSeconds.
    if (root) root->stopActionByTag(kWaitTimeoutTag);
    if (!sent) {
        // No answer can come: the wait ends now as it would at its time-out.
        giveUpWaiting();
        return;
    }
    if (!root) return;
    eng::Action* timeout = eng::Sequence::create(eng::DelayTime::create(kWaitSeconds),
                                                 eng::CallFunc::create([] { giveUpWaiting(); }), nullptr);
    // endWait and a later request find the action by this tag; untagged, it would run on and could
    // cut a later wait short.
    timeout->setTag(kWaitTimeoutTag);
    root->runAction(timeout);
}

void HSceneMgrCommand::reqTriggerClick(int clickValue) {
    if (HSocketProxy* proxy = socketProxy()) proxy->SendTriggerClick(clickValue);
}

void HSceneMgrCommand::reqLeaveScene() {
    if (HSocketProxy* proxy = socketProxy()) proxy->sendLeaveScene();
}

void HSceneMgrCommand::endWait() {
    // Stopped before the flag is tested, so no timer is left behind. Of two calls in a row, only
    // the first can send the close.
    if (eng::Node* root = HBaseLayer::getRootNode()) root->stopActionByTag(kWaitTimeoutTag);
    if (!g_waiting) return;
    g_waiting = false;
    mvc::Facade::getInstance()->sendNotification("HDialogWaitClose_E", nullptr, "");
}

void HSceneMgrCommand::onRecv(ByteArray* buffer) {
    if (!buffer) return;
    // A message too short for its sub id still counts as an answer and ends the wait.
    if (!enough(buffer, 2, "scene message")) {
        endWait();
        return;
    }
    const int sub = buffer->readUnsignedShort();
    // Every answer ends the wait; the chapter map closes it again on a successful open.
    endWait();
    // A sub id without a case has ended the wait above and does nothing more.
    switch (sub) {
        case 1: onOpenScene(buffer); break;
        case 2: onClose(); break;
        case 5: sendNotification("ShowHWorldMapLayer_E", nullptr, ""); break;
        case 6: sendNotification("ShowHGameHallLayer_E", nullptr, ""); break;
        case 8: sendNotification("ShowHSectionMapLayer_E", nullptr, ""); break;
        case 9: onTriggerChange(buffer); break;
        case 10: onFreeTongguan(buffer); break;
        default: break;
    }
}

void HSceneMgrCommand::onOpenScene(ByteArray* buffer) {
    if (!enough(buffer, 4, "open-scene reply")) return;
    const int id = buffer->readInt();
    mvc::Facade* facade = mvc::Facade::getInstance();
    auto* proxy = dynamic_cast<HSceneProxy*>(facade->retrieveProxy(HSceneProxy::NAME));
    // The proxy is made on the first open and reused by later ones until onClose removes it.
    if (!proxy) {
        proxy = new HSceneProxy();
        facade->registerProxy(proxy);
    }
    // Set before the success notification, so that a receiver finds the new id in the proxy.
    proxy->setSceneID(id);
    sendNotification("OPENSCENE_SUCCESS", nullptr, "");
}

void HSceneMgrCommand::onClose() {
    mvc::Facade* facade = mvc::Facade::getInstance();
    if (!facade->hasProxy(HSceneProxy::NAME)) return;
    // The removed proxy is deleted here, so a pointer to it must not be kept past a close message.
    // The next open makes a new one.
    delete facade->removeProxy(HSceneProxy::NAME);
}

void HSceneMgrCommand::onTriggerChange(ByteArray* buffer) {
    // Four bytes of trigger id and one byte of flag.
    if (!enough(buffer, 5, "trigger change")) return;
    TriggerChangeVO* change = TriggerChangeVO::create();
    change->triggerID = buffer->readInt();
    // Only the byte 1 sets the flag; 0, 2 or any other value clears it.
    change->flag = buffer->readByte() == 1;
    sendNotification("SCENE_TRIGGER_CHANGE", change, "");
}

void HSceneMgrCommand::onFreeTongguan(ByteArray* buffer) {
    // All 24 integers, 96 bytes, must be there: a shorter result is dropped whole, so receivers
    // never get a partly filled array.
    if (!enough(buffer, kSweepResultCount * 4, "sweep result")) return;
    ArrayVO* result = ArrayVO::create();
    for (int i = 0; i < kSweepResultCount; ++i) result->Add(buffer->readInt());
    sendNotification("THRONG_MAP_BY_GOLD_RESULT", result, "");
}
