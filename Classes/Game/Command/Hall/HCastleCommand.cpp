/*
 * Sends castle requests through the socket proxy and turns castle messages into the notifications
 * that show the screens. The wait of an open request is one file-wide flag plus one tagged
 * time-out action on the root node. startWait sets both; endWait and giveUpWaiting each test the
 * flag first, so whichever comes second finds it cleared and sends nothing.
 */
#include "Game/Command/Hall/HCastleCommand.h"

#include "Game/Command/Hall/HRequestTimeout.h"
#include "Game/CommonUI/Base/HBaseLayer.h"
#include "Net/ByteArray.h"
#include "Net/HSocketProxy.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "facade/Facade.h"
#include "facade/Notification.h"

namespace {

// Shared by the whole file, because the static endWait and the time-out's callback have no command
// object to keep it in.
bool g_waiting = false;

HSocketProxy* socketProxy() {
    mvc::Facade* facade = mvc::Facade::getInstance();
    return facade ? dynamic_cast<HSocketProxy*>(facade->retrieveProxy(HSocketProxy::NAME)) : nullptr;
}

// Closes the wait animation of an open request that gets no answer and tells the player.
void giveUpWaiting() {
    if (!g_waiting) return;
    g_waiting = false;
    closeWaitWithTimeOutToast();
}

// The wait animation for an open request; `sent` false (nothing went out) ends it at once.
void startWait(bool sent) {
    // The open goes out before a failed send is handled, so the close from giveUpWaiting always
    // follows it.
    mvc::Facade::getInstance()->sendNotification("HDialogWaitOpen_E", nullptr, "");
    g_waiting = true;
    eng::Node* root = HBaseLayer::getRootNode();
    // An earlier request's time-out is stopped here; left running, it would end the new wait too
    // soon.
    if (root) root->stopActionByTag(HCastleCommand::kWaitTimeoutTag);
    if (!sent) {
        giveUpWaiting();
        return;
    }
    // Without a root node no time-out can run, and the wait lasts until a castle message or
    // endWait.
    if (!root) return;
    eng::Action* timeout = eng::Sequence::create(eng::DelayTime::create(HCastleCommand::kWaitSeconds),
                                                 eng::CallFunc::create([] { giveUpWaiting(); }), nullptr);
    timeout->setTag(HCastleCommand::kWaitTimeoutTag);
    root->runAction(timeout);
}

}  // namespace

void HCastleCommand::execute(mvc::Notification* notification) {
    if (!notification) return;
    const std::string& name = notification->getName();
    if (name == "CITY_MSG") {
        recvmsg(static_cast<ByteArray*>(notification->getBody()));
        return;
    }
    HSocketProxy* socket = socketProxy();
    if (name == "CASTLE_TAX_COMMAND") {
        auto* forced = static_cast<const unsigned char*>(notification->getBody());
        if (!forced) {
            eng::log("HCastleCommand: CASTLE_TAX_COMMAND without its flag");
            return;
        }
        if (socket) socket->sendImposeTax(*forced != 0);
    } else if (name == "CASTLE_UPGRADE_COMMAND") {
        auto* type = static_cast<const int*>(notification->getBody());
        if (!type) {
            eng::log("HCastleCommand: CASTLE_UPGRADE_COMMAND without a building type");
            return;
        }
        if (socket) socket->sendUpgradeOfType(*type);
    } else if (name == "CASTLE_OPEN") {
        // A missing socket proxy counts as not sent and leads to the same toast as a failed send.
        startWait(socket && socket->sendOpenCastle());
    }
}

void HCastleCommand::recvmsg(ByteArray* buffer) {
    if (!buffer) return;
    // Any castle message answers the open request, a refusal included.
    endWait();
    if (buffer->leftLength() < 4) {
        eng::log("HCastleCommand: castle message cut short (%d bytes); ignored", buffer->leftLength());
        return;
    }
    switch (buffer->readInt()) {
        case 0: sendNotification("ShowHCastle_E", nullptr, ""); break;
        case 1: sendNotification("UpgradeHCastle_E", nullptr, ""); break;
        case 2: sendNotification("ShowHCastleTax_E", nullptr, ""); break;
        default: break;
    }
}

void HCastleCommand::endWait() {
    // The timer is stopped whether or not a wait is flagged; the flag only decides if a close is
    // sent, so a repeated call is harmless.
    if (eng::Node* root = HBaseLayer::getRootNode()) root->stopActionByTag(kWaitTimeoutTag);
    if (!g_waiting) return;
    g_waiting = false;
    mvc::Facade::getInstance()->sendNotification("HDialogWaitClose_E", nullptr, "");
}

bool HCastleCommand::isWaiting() { return g_waiting; }
