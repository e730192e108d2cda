/*
 * Turns zone and room notifications into socket requests, and applies the server's zone messages
 * to the proxies, mediators and screens held by the facade. Execute routes by notification name,
 * and onRecv then routes server messages by their leading short. Asking to enter or leave changes
 * no zone or room here; that happens when the answer arrives or a CC_LEAVE notification is sent.
 * The shared state is the set of registered proxies, looked up afresh by name, and the enter wait,
 * made of g_waiting and a tagged timer on the root node. Leaving always takes the room down before
 * the zone.
 */
#include "Game/Command/Rooms/HZoneMgrCommand.h"

#include <algorithm>
#include <map>
#include <string>

#include "Game/Command/Hall/HRequestTimeout.h"
#include "Game/CommonUI/Base/HBaseLayer.h"
#include "Game/Model/Character/HallBattleTarget.h"
#include "Game/Model/Objects/Actor.h"
#include "Game/Model/Objects/ArrayVO.h"
#include "Game/Model/Objects/HCardPartProxy.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/Model/Rooms/CreateRoomVO.h"
#include "Game/Model/Rooms/HAbstractZoneProxy.h"
#include "Game/Model/Rooms/HFiveStarConTestProxy.h"
#include "Game/Model/Rooms/HFiveStarZoneProxy.h"
#include "Game/Model/Rooms/HPVEZoneProxy.h"
#include "Game/Model/Rooms/HPVPZoneProxy.h"
#include "Game/Model/Rooms/HRoomProxy.h"
#include "Game/Model/Rooms/HWorldBossZoneProxy.h"
#include "Game/Model/Rooms/Room.h"
#include "Game/Model/Rooms/Zone.h"
#include "Game/View/Rooms/HAbstractRoomMediator.h"
#include "Game/View/Rooms/HAbstractZoneMediator.h"
#include "Game/View/Rooms/H2V2PVPQuickLayer.h"
#include "Game/View/Rooms/HPVPRoomLayer.h"
#include "Game/View/Rooms/HPVPZoneMediator.h"
#include "Game/View/Rooms/HRoomScreenFactory.h"
#include "Net/ByteArray.h"
#include "Net/HSocketProxy.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "facade/Facade.h"
#include "facade/Notification.h"

namespace {

// Size of one u32 UID in the seat list; a seat change carries two fields of this size, the seat
// and the UID.
constexpr int kSeatBytes = 4;
// Checked for TYPE_ADD in OnUserChange.
constexpr int kZoneUserLimit = 7;

// Whether an enter-zone request waits for its answer under the wait animation.
bool g_waiting = false;

// Screen openers by zone kind. The map is a function-local static, so it is built on first use and
// can be filled even while other static objects are being initialized.
std::map<int, HZoneMgrCommand::ZoneScreenOpener>& openers() {
    static std::map<int, HZoneMgrCommand::ZoneScreenOpener> all;
    return all;
}

mvc::Facade* facade() { return mvc::Facade::getInstance(); }

HSocketProxy* socketProxy() { return dynamic_cast<HSocketProxy*>(facade()->retrieveProxy(HSocketProxy::NAME)); }

// Null means that no zone is held. The rest of this code uses that as its test for being in a
// zone.
HAbstractZoneProxy* zoneProxy() {
    return dynamic_cast<HAbstractZoneProxy*>(facade()->retrieveProxy(HAbstractZoneProxy::NAME));
}

HRoomProxy* roomProxy() { return dynamic_cast<HRoomProxy*>(facade()->retrieveProxy(HRoomProxy::NAME)); }

void notify(const char* name, void* body = nullptr) { facade()->sendNotification(name, body, ""); }

// Checks without reading, so the buffer stays where it was whether the answer is true or false.
// The text in what only serves the log.
bool enough(ByteArray* buffer, int bytes, const char* what) {
    if (buffer->leftLength() >= bytes) return true;
    eng::log("HZoneMgrCommand: %s cut short (%d of %d bytes); ignored", what, buffer->leftLength(), bytes);
    return false;
}

void stopWaitTimer() {
    // The timer lives on the root node and is found by its tag, so no pointer to it is kept here.
    if (eng::Node* root = HBaseLayer::getRootNode()) root->stopActionByTag(HZoneMgrCommand::kEnterWaitTag);
}

// The wait of an enter-zone request that got no answer.
void giveUpWaiting() {
    // An answer may have ended the wait already; then no time-out toast must appear.
    if (!g_waiting) return;
    g_waiting = false;
    closeWaitWithTimeOutToast();
}

// Ends the wait without closing the animation: the caller closes it itself.
void stopWaiting() {
    stopWaitTimer();
    g_waiting = false;
}

// Registers the proxy under its name; one registered before is destroyed.
void registerOwnedProxy(mvc::Proxy* proxy) {
    // The proxy taken out is owned here and must be deleted; deleting null does nothing when the
    // name was free. Pass a newly made proxy: one already registered would be deleted and then
    // registered again.
    delete facade()->removeProxy(proxy->getProxyName());
    facade()->registerProxy(proxy);
}

void registerOwnedMediator(mvc::Mediator* mediator) {
    delete facade()->removeMediator(mediator->getMediatorName());
    facade()->registerMediator(mediator);
}

void openZoneScreen(int kind, int entryDungeon, int entryMode) {
    auto found = openers().find(kind);
    // An unregistered kind is logged and skipped, while the zone proxy registered before the call
    // stays in place.
    if (found == openers().end() || !found->second) {
        eng::log("HZoneMgrCommand: no screen for zone kind %d", kind);
        return;
    }
    found->second(entryDungeon, entryMode);
}

}  // namespace

void HZoneMgrCommand::setZoneScreenOpener(int kind, ZoneScreenOpener opener) {
    // An empty opener removes the entry for that kind, so a screen can be unregistered through the
    // same call.
    if (opener) openers()[kind] = std::move(opener);
    else openers().erase(kind);
}

bool HZoneMgrCommand::isWaitingForZone() { return g_waiting; }

void HZoneMgrCommand::endEnterWait() {
    // The timer is stopped even when no wait is marked, and the close notification goes out once
    // per wait, so calling this repeatedly is harmless.
    stopWaitTimer();
    if (!g_waiting) return;
    // Cleared before the notification, so a listener that asks isWaitingForZone already gets
    // false.
    g_waiting = false;
    notify("HDialogWaitClose_E");
}

void HZoneMgrCommand::execute(mvc::Notification* notification) {
    if (!notification) return;
    const std::string& name = notification->getName();
    if (name == "REV_CMD_ROOT_ZONEMGR") {
        onRecv(static_cast<ByteArray*>(notification->getBody()));
    } else if (name == "REQ_ENTER_ZONE") {
        // The body points to an int whose value is copied into the call, so the request does not
        // keep the sender's pointer.
        if (const int* kind = static_cast<const int*>(notification->getBody())) reqEnterZone(*kind);
        else eng::log("HZoneMgrCommand: REQ_ENTER_ZONE without a zone kind");
    } else if (name == "REQ_LEAVE_ZONE") {
        reqLeaveZone();
    } else if (name == "REQ_CREATE_ROOM") {
        // The body is a void pointer, which dynamic_cast cannot take, so it goes through eng::Ref
        // first. Senders must therefore pass a pointer that was an eng::Ref* when it became void*.
        auto* request = dynamic_cast<CreateRoomVO*>(static_cast<eng::Ref*>(notification->getBody()));
        HAbstractZoneProxy* zone = zoneProxy();
        if (!request) eng::log("HZoneMgrCommand: REQ_CREATE_ROOM without a room");
        else if (!zone) eng::log("HZoneMgrCommand: REQ_CREATE_ROOM outside a zone; ignored");
        else zone->ReqCreateRoom(request);
    } else if (name == "ZONEUSER") {
        OnUserChange(notification);
    } else if (name == "REQ_LEAVE_ROOM") {
        reqLeaveRoom();
    } else if (name == "REQ_ROOM_START") {
        if (const int* value = static_cast<const int*>(notification->getBody())) reqRoomStart(*value);
        else eng::log("HZoneMgrCommand: REQ_ROOM_START without a value");
    } else if (name == "CC_LEAVE_ZONE") {
        onLeaveZone();
    } else if (name == "CC_LEAVE_ROOM") {
        LeaveRoom();
    }
}

// ---- Requests ------------------------------------------------------------------

void HZoneMgrCommand::reqEnterZone(int kind) {
    auto* cards = dynamic_cast<HCardPartProxy*>(facade()->retrieveProxy(HCardPartProxy::NAME));
    // Without a default deck nothing is sent and no wait starts.
    if (!cards || !cards->defaultDeck()) return;
    HSocketProxy* socket = socketProxy();
    const bool sent = socket && socket->hasSocket();
    if (sent) socket->sendEnterZone(kind);
    notify("HDialogWaitOpen_E");
    g_waiting = true;
    // A timer left from an earlier request would otherwise run out during this wait and end it too
    // soon.
    stopWaitTimer();
    if (!sent) {
        // No answer can come: the wait ends now as at its time-out.
        giveUpWaiting();
        return;
    }
    eng::Node* root = HBaseLayer::getRootNode();
    if (!root) return;
    eng::Action* timeout = eng::Sequence::create(eng::DelayTime::create(kEnterWaitSeconds),
                                                 eng::CallFunc::create([] { giveUpWaiting(); }), nullptr);
    // The tag is what lets stopWaitTimer find this action when the answer arrives.
    timeout->setTag(kEnterWaitTag);
    root->runAction(timeout);
}

void HZoneMgrCommand::reqLeaveZone() {
    if (HSocketProxy* socket = socketProxy()) socket->sendLeaveZone();
}

void HZoneMgrCommand::reqLeaveRoom() {
    if (HSocketProxy* socket = socketProxy()) socket->sendLeaveRoom();
}

void HZoneMgrCommand::reqRoomStart(int value) {
    if (HSocketProxy* socket = socketProxy()) socket->sendRoomStart(value);
}

// ---- Replies -------------------------------------------------------------------

void HZoneMgrCommand::onRecv(ByteArray* buffer) {
    if (!buffer) return;
    // Even a message too short to name its type ends the wait, so the player is not left under the
    // animation until the time-out.
    if (!enough(buffer, 2, "zone message")) {
        endEnterWait();
        return;
    }
    const int sub = buffer->readShort();
    // Every answer but a zone join ends the enter wait here. For a join, onJoinZone ends it, since
    // some kinds open their screen before the animation closes.
    if (sub != 1) endEnterWait();
    HAbstractZoneProxy* zone = zoneProxy();
    HRoomProxy* room = roomProxy();
    switch (sub) {
        case 1:
            onJoinZone(buffer);
            break;
        case 2:
            onLeaveZone();
            break;
        case 3:
        case 7:
            if (!zone) eng::log("HZoneMgrCommand: room header %d outside a zone; ignored", sub);
            else if (sub == 3) zone->OnCreateRoom(buffer);
            else zone->OnUpdateRoomInfo(buffer);
            break;
        case 4:
            if (zone) zone->OnJoinRoom(buffer);
            else eng::log("HZoneMgrCommand: room joined outside a zone; ignored");
            // Sent with or without a zone. EndEnterWait above closes the animation only for an
            // enter-zone wait, so a wait opened for joining a room needs its own close.
            notify("HDialogWaitClose_E");
            break;
        case 5:
            LeaveRoom();
            break;
        case 6:
            if (zone) zone->OnUpdateRoomList(buffer);
            else eng::log("HZoneMgrCommand: room list outside a zone; ignored");
            break;
        case 8:
            if (!zone) eng::log("HZoneMgrCommand: room removed outside a zone; ignored");
            else if (enough(buffer, 2, "room removal")) zone->RemoveRoom(buffer->readUnsignedShort());
            break;
        case 9:
            onSeats(buffer);
            break;
        case 10:
        case 11:
            onSeatTaken(buffer, sub == 10);
            break;
        case 12:
            // The operation code is read first, which leaves the buffer at the fields that
            // changeLocation expects. Codes other than 9 are ignored.
            if (room && enough(buffer, 2, "room operation") && buffer->readUnsignedShort() == 9)
                room->changeLocation(buffer);
            break;
        case 14:
            if (room) room->onUpdateRoomContext(buffer);
            else eng::log("HZoneMgrCommand: room context outside a room; ignored");
            break;
        case 16: {
            ArrayVO* times = ArrayVO::create();
            times->Add(buffer->readInt());
            times->Add(buffer->readInt());
            notify("ROOM_WAITING_TIME", times);
            break;
        }
        case 19:
            onZoneOperate(buffer);
            break;
        default:
            break;
    }
}

void HZoneMgrCommand::onJoinZone(ByteArray* buffer) {
    const int kind = buffer->readUnsignedShort();
    Hero* hero = Hero::getInstance();
    // One zone at a time: a zone still held is left first, with its room.
    if (zoneProxy()) onLeaveZone();
    // Set before the switch so that an unknown kind leaves 0 and not the type of the zone just
    // left.
    hero->setJionBattleType(0);
    switch (kind) {
        case 1:
            stopWaiting();
            registerOwnedProxy(new HPVPZoneProxy());
            hero->setJionBattleType(2);
            notify("HDialogWaitClose_E");
            // Sent after the proxy is registered, so its receivers can already look the zone up.
            notify("EntryGame_ZoneMsg");
            break;
        case 2: {
            stopWaiting();
            registerOwnedProxy(new HPVEZoneProxy());
            hero->setJionBattleType(1);
            int dungeon = 0;
            int mode = 0;
            // A pending target is used once. With ID 12 and mode 3 the opener gets (12, 3), and
            // both fields are cleared, so the next entry gets (0, 0) unless a new target is set.
            // With no positive ID the mode is ignored as well.
            if (HallBattleTarget::m_iEntryFuBenID > 0) {
                dungeon = HallBattleTarget::m_iEntryFuBenID;
                mode = HallBattleTarget::m_iEntryMode;
            }
            HallBattleTarget::m_iEntryFuBenID = 0;
            HallBattleTarget::m_iEntryMode = 0;
            openZoneScreen(2, dungeon, mode);
            // The animation stays up until the opener has returned, which is why stopWaiting was
            // used above and not endEnterWait.
            notify("HDialogWaitClose_E");
            notify("UpdateEnergy_E");
            break;
        }
        case 4:
            stopWaiting();
            registerOwnedProxy(new HFiveStarZoneProxy());
            registerOwnedMediator(new HPVPZoneMediator(nullptr));
            hero->setJionBattleType(4);
            notify("HDialogWaitClose_E");
            break;
        case 6:
            stopWaiting();
            notify("HDialogWaitClose_E");
            notify("UpdateEnergy_E");
            hero->setJionBattleType(1);
            registerOwnedProxy(new HWorldBossZoneProxy());
            openZoneScreen(6, 0, 0);
            // Asked for last, when the proxy is registered and the opener has run, so the answer
            // finds both in place.
            if (HSocketProxy* socket = socketProxy()) socket->RequestWorldBoss(1, 0, 0);
            break;
        default:
            // A kind the client never asks for: the wait ends, nothing else happens.
            endEnterWait();
            break;
    }
}

void HZoneMgrCommand::onLeaveZone() {
    endEnterWait();
    HAbstractZoneProxy* zone = zoneProxy();
    // Without a zone only the wait is ended; the mediator and the battle type are not touched.
    // DropZoneAndRoom clears those itself for that reason.
    if (!zone) return;
    // The room first, so that no room screen, room proxy or room mediator outlives its zone.
    LeaveRoom();
    // Looked up again because leaving the room may have removed or replaced the zone proxy, and
    // the old pointer could then be dangling.
    zone = zoneProxy();
    if (zone) {
        // The proxy does its own leaving while it is still registered; only then is it removed and
        // deleted.
        zone->LeaveZone();
        delete facade()->removeProxy(HAbstractZoneProxy::NAME);
    }
    delete facade()->removeMediator(HAbstractZoneMediator::NAME);
    Hero::getInstance()->setJionBattleType(0);
}

void HZoneMgrCommand::LeaveRoom() {
    HAbstractZoneProxy* zone = zoneProxy();
    // The zone proxy carries out the leaving, so without a zone this does nothing.
    if (!zone) return;
    zone->LeaveRoom();
}

// Returns to a state with no zone and no room. The normal leave runs first, while the proxies
// still exist, and the steps after it run even when onLeaveZone stopped early. Removing a name
// that is not registered is harmless, as deleting null does nothing.
void HZoneMgrCommand::dropZoneAndRoom() {
    endEnterWait();
    onLeaveZone();
    // Whatever is left without a zone.
    HRoomScreenFactory::close(HAbstractRoomMediator::NAME);
    HRoomScreenFactory::close(H2V2PVPQuickMediator::NAME);
    delete facade()->removeProxy(HRoomProxy::NAME);
    delete facade()->removeProxy(HAbstractZoneProxy::NAME);
    delete facade()->removeMediator(HAbstractZoneMediator::NAME);
    Hero::getInstance()->setJionBattleType(0);
}

void HZoneMgrCommand::onSeats(ByteArray* buffer) {
    HRoomProxy* room = roomProxy();
    if (!room) {
        eng::log("HZoneMgrCommand: seat list outside a room; ignored");
        return;
    }
    if (!enough(buffer, 2, "seat list")) return;
    const int count = buffer->readUnsignedShort();
    // The smallest of the announced count, the seats a room has and the whole UIDs left in the
    // buffer. A count of 5 with 12 bytes left gives at most 12 / 4 = 3, so the loop never reads
    // past the end or beyond the last seat.
    const int readable = std::min({count, HRoomProxy::kSeats, buffer->leftLength() / kSeatBytes});
    if (readable < count)
        eng::log("HZoneMgrCommand: seat list of %d UIDs, %d read (%d seats, %d bytes left)", count, readable,
                 HRoomProxy::kSeats, buffer->leftLength());
    // The position in the list is the seat number: the first UID belongs to seat 0.
    for (int seat = 0; seat < readable; ++seat) {
        const unsigned int uid = buffer->readUnsignedInt();
        // A listener may have left the room meanwhile.
        if (HRoomProxy* current = roomProxy()) current->addUser(uid, seat);
        else break;
    }
}

void HZoneMgrCommand::onSeatTaken(ByteArray* buffer, bool taken) {
    HRoomProxy* room = roomProxy();
    if (!room) {
        eng::log("HZoneMgrCommand: seat change outside a room; ignored");
        return;
    }
    // Eight bytes are needed: the seat as an int, then the UID. Both are checked together, so a
    // short message changes no seat.
    if (!enough(buffer, 2 * kSeatBytes, taken ? "seat taken" : "seat left")) return;
    const int seat = buffer->readInt();
    const unsigned int uid = buffer->readUnsignedInt();
    if (taken) room->addUser(uid, seat);
    else room->removeUser(uid, seat);
}

void HZoneMgrCommand::onZoneOperate(ByteArray* buffer) {
    // Covers the two u16 values, kind and operation; the operation's own fields follow them.
    if (!enough(buffer, 4, "zone operation")) return;
    const int kind = buffer->readUnsignedShort();
    if (kind != 4) return;
    const int operation = buffer->readUnsignedShort();
    if (operation == 7) {
        if (auto* contest =
                dynamic_cast<HFiveStarConTestProxy*>(facade()->retrieveProxy(HFiveStarConTestProxy::NAME)))
            contest->initDeckCardsForByte(buffer);
    } else if (operation == 13) {
        const int wins = buffer->readByte();
        const int losses = buffer->readByte();
        HRoomProxy* room = roomProxy();
        if (!room) return;
        // A null room also gives null here and ends in the log line below, as does a room of
        // another type.
        auto* contestRoom = dynamic_cast<ActivityRoom*>(room->getRoom());
        if (!contestRoom) {
            eng::log("HZoneMgrCommand: wins and losses for a room outside the contest; ignored");
            return;
        }
        contestRoom->setWinNub(wins);
        contestRoom->setLostNub(losses);
        // Sent after both numbers are set, so listeners read the new score from the room passed
        // along.
        notify("ROOM_HEAD_UPDATE_E", contestRoom);
    }
}

// Keeps the zone's user list in step with an actor. The notification type chooses between adding,
// removing and modifying, and entries are matched by UID.
void HZoneMgrCommand::OnUserChange(mvc::Notification* notification) {
    auto* actor = dynamic_cast<Actor*>(static_cast<eng::Ref*>(notification->getBody()));
    HAbstractZoneProxy* zone = zoneProxy();
    if (!actor || !zone || !zone->getZone()) return;
    eng::Array* users = zone->getZone()->getUserList();
    if (!users) return;
    const std::string& type = notification->getType();
    const unsigned int uid = actor->getUID();
    ZoneUser* known = nullptr;
    for (eng::Ref* entry : *users) {
        auto* user = dynamic_cast<ZoneUser*>(entry);
        if (user && user->getUserUID() == uid) {
            known = user;
            break;
        }
    }
    // Copies what can change. The UID is left out, because a known entry was found by it and a new
    // one gets it in append.
    auto fill = [actor](ZoneUser* user) {
        user->setName(actor->getName());
        user->setLevel(actor->getLevel());
        user->setVip(actor->getVipLevel());
    };
    auto append = [&] {
        ZoneUser* user = ZoneUser::create();
        user->setUserUID(uid);
        fill(user);
        users->addObject(user);
    };
    if (type == "TYPE_ADD") {
        // With 6 users the new one becomes the seventh; with 7 already listed it is dropped
        // without a log line.
        if (static_cast<int>(users->count()) < kZoneUserLimit) append();
    } else if (type == "TYPE_REMOVE") {
        if (known) users->removeObject(known);
    } else if (type == "TYPE_MODIFY") {
        // A change for a user not yet listed adds that user, so the data is not lost.
        if (known) fill(known);
        else append();
    }
}
