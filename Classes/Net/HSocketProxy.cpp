/*
 * Runs the client's connection to the game server: it connects, takes part in the log-in exchange,
 * turns received messages into notifications and reconnects after a loss. onRecv() sends most
 * messages straight along a table route; the rest go through dispatch(), which offers battle and
 * object messages to the battle queue while a group is open. Messages the queue plays later come
 * back through handleMsg(). The flags loggedIn_ and reconnecting_ decide whether a failure is
 * reported to the user or leads to another try. All socket events arrive here on the main thread.
 */
#include "Net/HSocketProxy.h"

#include <cstring>
#include <string>

#include "Game/Command/Rooms/HZoneMgrCommand.h"
#include "Game/CommonUI/Base/HBaseLayer.h"
#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/CommonUI/Helpers/HSoundHelper.h"
#include "Game/Config/Settings/HConfig.h"
#include "Game/Model/Shell/HLoginUserProxy.h"
#include "Game/Model/Social/HChatProxy.h"
#include "Game/Teach/TeachManager.h"
#include "HIGameApp.h"
#include "Net/ByteArray.h"
#include "Net/HISocket.h"
#include "Net/HMessageQueueProxy.h"
#include "Net/HSocketService.h"
#include "Platform/CChargeService.h"
#include "Platform/ISiteService.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "facade/Facade.h"

const char* const HSocketProxy::NAME = "HSocketProxy";
const char* const HSocketProxy::kRefusedTextKey = "LoginConnectFailed";
const char* const HSocketProxy::kNoReplyTextKey = "LoginNoReply";

namespace {

const int kIdBytes = 4;             // main id and sub id
const int kCharacterBytes = 39;     // name[32], i32 id, three bytes
const int kLoginReplyMinimum = 1092;
const int kLoginReplyTextAt = 68;
const float kReconnectDelay = 1.0f;

}  // namespace

// Notification names this proxy sends; each is also its slot in the proxy's channel cache.
enum HSocketNote : unsigned char {
    // The order must match kNoteNames, since the same number indexes both. A new note goes to the
    // same place in each.
    kActivityMsg,
    kBattleOutCc,
    kCcLeaveRoom,
    kCcLeaveZone,
    kCityMsg,
    kClanMsg,
    kConnectClosed,
    kConnectFailed,
    kConnectReconnect,
    kCreateActorE,
    kFloatMessage,
    kFriendScEvent,
    kHDialogWaitCloseE,
    kHDialogWaitOpenE,
    kLogoutCleardata,
    kLunpanMsg,
    kLoginSucceedE,
    kMailMsg,
    kRandomNameResult,
    kRecvChat,
    kRevCmdRootBattlemgr,
    kRevCmdRootScenemgr,
    kRevCmdRootThingMainAction,
    kRevCmdRootThingMainPrivatecontext,
    kRevCmdRootThingMainPubliccontext,
    kRevCmdRootZonemgr,
    kRevContainer,
    kRevDataCneterChange,
    kRemoveHGameHallLayerE,
    kSelectActorE,
    kShowHLoginLayerE,
    // Stays last, because it gives the number of notes and so the size of kNoteNames.
    kNoteCount
};

static_assert(kNoteCount <= HSocketProxy::kNoteSlots, "a note without a channel slot");

namespace {

// Made once: a message is dispatched without building a text.
const char* const kNoteNames[kNoteCount] = {
    "ACTIVITY_MSG",
    "BATTLE_OUT_CC",
    "CC_LEAVE_ROOM",
    "CC_LEAVE_ZONE",
    "CITY_MSG",
    "CLAN_MSG",
    "CONNECT_CLOSED",
    "CONNECT_FAILED",
    "CONNECT_RECONNECT",
    "CreateActor_E",
    "FLOAT_MESSAGE",
    "FRIEND_SC_EVENT",
    "HDialogWaitClose_E",
    "HDialogWaitOpen_E",
    "LOGOUT_CLEARDATA",
    "LUNPAN_MSG",
    "LoginSucceed_E",
    "MAIL_MSG",
    "RANDOM_NAME_RESULT",
    "RECV_CHAT",
    "REV_CMD_ROOT_BATTLEMGR",
    "REV_CMD_ROOT_SCENEMGR",
    "REV_CMD_ROOT_THING_MAIN_ACTION",
    "REV_CMD_ROOT_THING_MAIN_PRIVATECONTEXT",
    "REV_CMD_ROOT_THING_MAIN_PUBLICCONTEXT",
    "REV_CMD_ROOT_ZONEMGR",
    "REV_CONTAINER",
    "REV_DATA_CNETER_CHANGE",
    "RemoveHGameHallLayer_E",
    "SelectActor_E",
    "ShowHLoginLayer_E",
};

// Null without an app object, so callers test the result each time.
ISiteService* siteService() { return g_pGameApp ? g_pGameApp->getSiteService() : nullptr; }

// Low byte first. The casts keep a byte above 127 from turning negative: F0 01 gives 240 + 256 =
// 496.
unsigned int readU16(const char* bytes) {
    return static_cast<unsigned char>(bytes[0]) | (static_cast<unsigned int>(static_cast<unsigned char>(bytes[1])) << 8);
}

}  // namespace

HSocketProxy::HSocketProxy() : mvc::Proxy(NAME) {}

// Both the timers and the socket hold a pointer to this object, so both are cut off before it
// goes. The director may no longer exist at process end.
HSocketProxy::~HSocketProxy() {
    if (eng::Director* director = eng::Director::peekInstance()) {
        director->getScheduler()->unscheduleAllForTarget(this);
    }
    doClosed();
}

// Starts one attempt, which ends in a log-in reply, an error event, a lost connection or the
// timeout. A failure to start goes through attemptFailed() as well, so a reconnection cycle
// carries on from there.
void HSocketProxy::connect() {
    // One connection at a time.
    doClosed();
    // Takes off the timer of an earlier attempt, so that it cannot end this one.
    stopAwaitingReply();
    HSocketService* service = g_pGameApp ? g_pGameApp->getSocketService() : nullptr;
    if (!service) {
        eng::log("HSocketProxy::connect: no socket service");
        attemptFailed(kRefusedTextKey);
        return;
    }
    HConfig* config = HConfig::getInstance();
    HISocket* socket = service->createAsySocket();
    if (!socket) {
        attemptFailed(kRefusedTextKey);
        return;
    }
    // Set before the connect call, so that doClosed() in the failure branch below has a socket to
    // close.
    socket_ = socket;
    if (!socket->connect(config->GetServerIP().c_str(), config->GetServerPort(), this)) {
        eng::log("HSocketProxy::connect: the socket did not start connecting");
        doClosed();
        attemptFailed(kRefusedTextKey);
        return;
    }
    // The time limit covers both making the connection and waiting for the server's reply.
    awaitingReply_ = true;
    if (eng::Director* director = eng::Director::peekInstance()) {
        director->getScheduler()->scheduleSelector(schedule_selector(HSocketProxy::onLoginTimeout), this,
                                                   loginTimeout_, false);
    }
}

void HSocketProxy::stopAwaitingReply() {
    awaitingReply_ = false;
    if (eng::Director* director = eng::Director::peekInstance()) {
        director->getScheduler()->unscheduleSelector(schedule_selector(HSocketProxy::onLoginTimeout), this);
    }
}

void HSocketProxy::onLoginTimeout(float dt) {
    (void)dt;
    eng::log("HSocketProxy: no log-in reply within %.1f s; the connection is closed", loginTimeout_);
    // Closing first means that a late event from this socket cannot arrive after the failure has
    // been handled.
    doClosed();
    stopAwaitingReply();
    attemptFailed(kNoReplyTextKey);
}

// Decides what a failed attempt leads to. During a reconnection, or when logged in, another try is
// scheduled and the text is not used; only a first log-in reports the failure with its text.
void HSocketProxy::attemptFailed(const char* textKey) {
    if (reconnecting_) {
        // The next try of the cycle, a second from now.
        reconnecting_ = false;
        // requestReconnect() returns at once while reconnecting_ is set, which is why the flag is
        // cleared just before.
        requestReconnect();
        return;
    }
    if (loggedIn_) {
        requestReconnect();
        return;
    }
    notify(kConnectFailed, eng::String::create(textKey));
}

// Clears socket_ before the call, so a nested call finds nothing left to close. The socket is not
// deleted here, since the socket service owns it.
void HSocketProxy::doClosed() {
    if (!socket_) return;
    HISocket* socket = socket_;
    socket_ = nullptr;
    socket->doClosed();
}

// True means that the message was handed to the socket, not that it has been sent.
bool HSocketProxy::SendData(const char* data, int length) {
    if (!socket_ || !data || length <= 0) return false;
    socket_->send(data, length);
    return true;
}

// The position marks the end of the message, not the size of the buffer. A sender that fills bytes
// directly must move the position to the end first.
bool HSocketProxy::sendBuffer(const ByteArray& message) {
    return SendData(message.getBuffer(), message.getPosition());
}

// ---- Incoming messages ------------------------------------------------------

namespace {

// Where a message goes without the switch: the notification sent, the body's start (2: at the sub id, 4: after
// it), and whether the battle queue is offered the message first (only while a group is open).
struct Route {
    bool routed;
    HSocketNote note;
    unsigned char bodyAt;
    bool offered;
};

// The tables cover main ids 0 to 16 and sub ids 0 to 20. A row's place is its id, so the empty
// rows keep the later ones in place.
constexpr int kRoutedMains = 17;
constexpr int kThingSubs = 21;
// By main id: a note for the whole main id; main 5 goes by its sub id; the rest take the switch.
const Route kMainRoutes[kRoutedMains] = {
    {}, {}, {}, {true, kRecvChat, 2, false}, {}, {}, {}, {}, {true, kFriendScEvent, 2, false}, {}, {}, {}, {}, {},
    {true, kRevCmdRootZonemgr, 2, false}, {true, kRevCmdRootScenemgr, 2, false}, {true, kRevCmdRootBattlemgr, 2, true},
};
// Main 5 by sub id (city messages log and the charge service reads its own: both take the switch).
const Route kThingRoutes[kThingSubs] = {
    {},
    {true, kRevCmdRootThingMainPrivatecontext, 4, true},
    {true, kRevCmdRootThingMainPubliccontext, 4, true},
    {}, {},
    {true, kRevCmdRootThingMainAction, 4, true},
    {},
    {true, kRevContainer, 4, false},
    {}, {}, {}, {}, {},
    {true, kMailMsg, 4, false},
    {}, {},
    {true, kRevDataCneterChange, 4, false},
    {},
    {true, kClanMsg, 4, false},
    {true, kActivityMsg, 4, false},
    {true, kLunpanMsg, 4, false},
};

}  // namespace

// Reads the main id from the first byte and, for main 5, the sub id from bytes 2 and 3. The bytes
// 05 00 0D 00 are main 5, sub 13: the route is kMailMsg and the body starts at byte 4.
void HSocketProxy::onRecv(char* data, int length) {
    // With at least 4 bytes, both ids can be read and neither body start lies past the end.
    if (!data || length < kIdBytes) {
        eng::log("HSocketProxy::onRecv: message of %d bytes dropped", length);
        return;
    }
    const unsigned mainId = static_cast<unsigned char>(data[0]);
    if (mainId < static_cast<unsigned>(kRoutedMains)) {
        const Route* route = &kMainRoutes[mainId];
        if (mainId == 5) {
            const unsigned subId = readU16(data + 2);
            // A sub id past the table has no route and goes to the switch, as 21 does for the
            // charge service.
            route = subId < static_cast<unsigned>(kThingSubs) ? &kThingRoutes[subId] : nullptr;
        }
        if (route && route->routed) {
            mvc::Facade* facade = mvc::Facade::getInstance();
            // An open group may keep the message: the switch offers it.
            if (!route->offered || !groupOpen(facade)) {
                const int at = route->bodyAt;
                // A view of the received bytes, which are valid only during this call; a listener
                // that needs them later has to copy them.
                ByteArray body(data + at, length - at, false);
                send(facade, route->note, &body);
                return;
            }
        }
    }
    dispatch(data, length);
}

// Takes what has no direct route: log-in messages, system texts, a few object messages, and battle
// or object messages that arrive while a group is open. Ids without a case are dropped.
void HSocketProxy::dispatch(char* data, int length) {
    // Chat, friends, zones and scenes always take their route in onRecv.
    const int mainId = static_cast<unsigned char>(data[0]);
    const int subId = static_cast<int>(readU16(data + 2));
    // The body as its handler reads it: from the sub id on, or after it.
    char* const atSubId = data + 2;
    char* const afterSubId = data + kIdBytes;
    switch (mainId) {
        case 2: {
            ByteArray afterSub(afterSubId, length - kIdBytes, false);
            onLoginMessage(subId, data, length, afterSub);
            return;
        }
        case 5: {
            // These are the object messages that the queue can keep.
            if (subId == 1 || subId == 2 || subId == 5) {
                ByteArray atSub(atSubId, length - 2, false);
                if (offerToQueue(5, atSub)) return;
            }
            // A view of its own after the sub id, so it does not depend on how far the queue has
            // read the other one.
            ByteArray afterSub(afterSubId, length - kIdBytes, false);
            onThingMessage(subId, afterSub);
            return;
        }
        case 7: {
            ByteArray atSub(atSubId, length - 2, false);
            onSystemText(atSub);
            return;
        }
        case 16: {
            ByteArray atSub(atSubId, length - 2, false);
            if (offerToQueue(16, atSub)) return;
            notify(kRevCmdRootBattlemgr, &atSub);
            return;
        }
        default:
            return;
    }
}

void HSocketProxy::notify(HSocketNote note, void* body) {
    send(mvc::Facade::getInstance(), note, body);
}

// Looks up a note's channel by name once and then reuses it. The cached channels belong to one
// facade instance, so all of them are cleared when the instance id changes.
inline void HSocketProxy::send(mvc::Facade* facade, HSocketNote note, void* body) {
    if (channelsFacade_ != facade->instanceId()) {
        for (const mvc::Facade::Channel*& channel : channels_)
            channel = nullptr;
        channelsFacade_ = facade->instanceId();
    }
    const mvc::Facade::Channel*& channel = channels_[note];
    if (!channel) channel = facade->channel(kNoteNames[note]);
    facade->sendNotification(channel, body);
}

// Takes a message played by the battle queue, with the buffer at the sub id. Main 16 is passed on
// from there, while main 5 has its sub id read off first, so listeners get the same body start as
// with a message straight from the socket.
void HSocketProxy::handleMsg(int mainId, ByteArray* buffer) {
    if (!buffer) return;
    if (mainId == 16) {
        notify(kRevCmdRootBattlemgr, buffer);
    } else if (mainId == 5) {
        const int subId = buffer->readUnsignedShort();
        switch (subId) {
            case 1:
            case 2:
            case 5:
            case 7:
                onThingMessage(subId, *buffer);
                break;
            default:
                break;
        }
    }
}

// Keeps the looked-up pointer, null included, until the facade's instance id or proxy generation
// changes. This spares a lookup by name for every battle message.
inline HMessageQueueProxy* HSocketProxy::queue(mvc::Facade* facade) {
    if (queueFacade_ != facade->instanceId() || queueGeneration_ != facade->proxyGeneration()) {
        static const std::string name = HMessageQueueProxy::NAME;
        queue_ = dynamic_cast<HMessageQueueProxy*>(facade->retrieveProxy(name));
        queueFacade_ = facade->instanceId();
        queueGeneration_ = facade->proxyGeneration();
    }
    return queue_;
}

// The queue's current group exists from the group's begin message to its end message, unless the
// group was refused.
inline bool HSocketProxy::groupOpen(mvc::Facade* facade) {
    HMessageQueueProxy* queue = this->queue(facade);
    return queue && queue->getCurList();
}

bool HSocketProxy::offerToQueue(int mainId, ByteArray& atSub) {
    HMessageQueueProxy* queue = this->queue(mvc::Facade::getInstance());
    // No group open: the queue holds nothing, the buffer is untouched.
    if (!queue || !queue->getCurList()) return false;
    if (queue->pushMessage(mainId, &atSub)) return true;
    // Back to the sub id, where the battle listeners expect the body to start, in case the offer
    // moved the position.
    atSub.setPosition(0);
    return false;
}

// Sends the note for an object message whose body starts after the sub id. It serves messages the
// queue did not keep, messages it plays back, and the sub ids without a table route.
void HSocketProxy::onThingMessage(int subId, ByteArray& body) {
    switch (subId) {
        case 1:
            notify(kRevCmdRootThingMainPrivatecontext, &body);
            break;
        case 2:
            notify(kRevCmdRootThingMainPubliccontext, &body);
            break;
        case 5:
            notify(kRevCmdRootThingMainAction, &body);
            break;
        case 7:
            notify(kRevContainer, &body);
            break;
        case 13:
            notify(kMailMsg, &body);
            break;
        case 15:
            eng::log("ROOTTHING_SC_MAIN_CITY ..........");
            notify(kCityMsg, &body);
            break;
        case 16:
            notify(kRevDataCneterChange, &body);
            break;
        case 18:
            notify(kClanMsg, &body);
            break;
        case 19:
            notify(kActivityMsg, &body);
            break;
        case 20:
            notify(kLunpanMsg, &body);
            break;
        case 21:
            if (g_pGameApp) {
                if (CChargeService* charge = g_pGameApp->getChargeService()) charge->onRecv(&body);
            }
            break;
        default:
            break;
    }
}

// Answers the log-in exchange. After the client's opening request the server's sub 5 asks for the
// credentials; then sub 1 brings the characters, or sub 3 asks for a new one. A reply that settles
// the attempt stops the timeout.
void HSocketProxy::onLoginMessage(int subId, const char* data, int length, ByteArray& body) {
    switch (subId) {
        case 1:
            onCharacterList(body);
            break;
        case 2:
            stopAwaitingReply();
            notify(kHDialogWaitCloseE);
            notify(kLoginSucceedE);
            break;
        case 3:
            stopAwaitingReply();
            notify(kHDialogWaitCloseE);
            notify(kCreateActorE);
            // Reaching character creation ends a reconnection cycle as well, so a later loss can
            // start a new one.
            reconnecting_ = false;
            break;
        case 5:
            sendMac();
            // With a site service the log-in goes through it; the stored user name and password
            // are sent only without one.
            if (ISiteService* site = siteService()) {
                site->sendLogin();
            } else {
                sendUserPass();
            }
            break;
        case 10:
            eng::log("recv random name");
            notify(kRandomNameResult, &body);
            break;
        case 11:
            if (length >= kLoginReplyMinimum) {
                const char* text = data + kLoginReplyTextAt;
                const std::size_t room = static_cast<std::size_t>(length - kLoginReplyTextAt);
                // The text ends at its first zero byte or at the end of the message, whichever
                // comes first. In the shortest accepted reply, 1092 bytes, it has 1092 - 68 = 1024
                // bytes of room.
                HConfig::getInstance()->setLoginReply(std::string(text, strnlen(text, room)));
            }
            break;
        default:
            break;
    }
}

// Replaces the stored characters with the received ones and selects the first at once. With none
// read, whether the count is zero or the body too short, it asks for a character to be created.
void HSocketProxy::onCharacterList(ByteArray& body) {
    stopAwaitingReply();
    HLoginUserProxy* users = nullptr;
    if (mvc::Facade* facade = mvc::Facade::getInstance()) {
        users = dynamic_cast<HLoginUserProxy*>(facade->retrieveProxy(HLoginUserProxy::NAME));
    }
    if (users) users->removeAllActors();

    const int count = body.readInt();
    ActorVO first;
    int read = 0;
    for (int i = 0; i < count; ++i) {
        // The count comes from the message, so each record is checked against the bytes left. With
        // a count of 3 and 80 bytes, two records of 39 are read, 2 bytes remain, and the list goes
        // on with two characters.
        if (body.leftLength() < kCharacterBytes) {
            eng::log("HSocketProxy: character list holds %d of %d characters", read, count);
            break;
        }
        ActorVO actor;
        actor.name = body.readMultiByte(32, "utf-8", "euc-jp");
        actor.id = body.readInt();
        for (uint8_t& value : actor.values)
            value = body.readByte();
        // Kept apart from the user proxy, which may be missing, because the selection below needs
        // it.
        if (read == 0) first = actor;
        ++read;
        if (users) users->AddActor(actor);
    }

    if (read > 0) {
        notify(kSelectActorE);
        SendSelectActor(first.id);
        if (ISiteService* site = siteService()) {
            site->onSelectedActor(eng::String::createWithFormat("%d", first.id), eng::String::create(first.name));
        }
    } else {
        notify(kCreateActorE);
    }
    if (ISiteService* site = siteService()) site->onLoginGameServerSuccess(true);
    // Set even for an empty list. From here on, a lost connection leads to reconnection instead of
    // a failure notice.
    loggedIn_ = true;
    if (reconnecting_) {
        reconnecting_ = false;
        notify(kHDialogWaitCloseE);
    }
}

// A system text also counts as the server's reply, so the timeout stops. The code comes first in
// the body and the text follows it.
void HSocketProxy::onSystemText(ByteArray& body) {
    stopAwaitingReply();
    const int code = body.readShort();
    eng::String* text = eng::String::create(body.readMultiByte(256, "utf-8", "euc-jp"));
    // During a reconnection only the wait dialog is closed; the text is not shown.
    if (reconnecting_) {
        notify(kHDialogWaitCloseE);
        return;
    }
    if (!loggedIn_) notify(kShowHLoginLayerE, eng::String::create("21"));
    notify(kFloatMessage, text);
    notify(kHDialogWaitCloseE);
    // A positive code is reported to the site service as a failed log-in.
    if (code > 0) {
        if (ISiteService* site = siteService()) site->onLoginGameServerSuccess(false);
    }
}

// ---- Link events --------------------------------------------------------------

void HSocketProxy::onConnected() { sendLogin(); }

void HSocketProxy::onConnectedError(const char* text) {
    (void)text;
    // The connection was never made, so there is nothing to close. Forgetting the socket is
    // enough, as its service owns it.
    socket_ = nullptr;
    stopAwaitingReply();
    attemptFailed(kRefusedTextKey);
}

// The connection was lost without a request from this side. Clearing reconnecting_ first lets a
// loss in the middle of a reconnection start the next try; before the first log-in,
// requestReconnect() does nothing.
void HSocketProxy::onClosed() {
    socket_ = nullptr;
    reconnecting_ = false;
    // Its listeners still see whether the log-in reply was awaited (isLoggingIn).
    notify(kConnectClosed);
    stopAwaitingReply();
    requestReconnect();
}

// ---- Reconnection and log-out -------------------------------------------------

void HSocketProxy::requestReconnect() {
    // Only a logged-in session reconnects, and only one cycle runs at a time.
    if (!loggedIn_ || reconnecting_) return;
    // Set before the notes go out, so a listener that asks for a reconnection again is turned
    // away.
    reconnecting_ = true;
    reconnectDue_ = eng::Clock::seconds() + kReconnectDelay;
    eng::Director::getInstance()->getScheduler()->scheduleSelector(schedule_selector(HSocketProxy::onReconnect),
                                                                   this, kReconnectDelay, false);
    notify(kConnectReconnect);
    // The battle, the room and the zone are left before the wait dialog opens, since the new
    // connection starts outside them.
    notify(kBattleOutCc);
    notify(kCcLeaveRoom);
    notify(kCcLeaveZone);
    notify(kHDialogWaitOpenE, eng::String::create(HLocalizedStringGetter::getStringByKey("InReconnect")));
    TeachManager::getInstance()->clear();
}

void HSocketProxy::onReconnect(float dt) {
    (void)dt;
    eng::Scheduler* scheduler = eng::Director::getInstance()->getScheduler();
    // Frames may run ahead of the wall clock (a headless run steps them as fast as it can): a try
    // waits for its real second too, looked at every frame from here on.
    if (eng::Clock::seconds() < reconnectDue_) {
        scheduler->scheduleSelector(schedule_selector(HSocketProxy::onReconnect), this, 0.0f, false);
        return;
    }
    // Must come before connect(): an attempt that fails at once schedules the next try with this
    // same selector, and unscheduling afterwards would remove it.
    scheduler->unscheduleSelector(schedule_selector(HSocketProxy::onReconnect), this);
    connect();
}

// Ends the session on the user's request. The connection, timers and flags go first, so that
// nothing the later notes set off can start a reconnection; then the old session's screens and
// data are cleared, and the log-in layer is shown last.
void HSocketProxy::onLogOut() {
    doClosed();
    // Nothing of the old session may start a reconnection.
    if (eng::Director* director = eng::Director::peekInstance()) {
        director->getScheduler()->unscheduleSelector(schedule_selector(HSocketProxy::onReconnect), this);
    }
    stopAwaitingReply();
    reconnecting_ = false;
    loggedIn_ = false;
    notify(kRemoveHGameHallLayerE);
    // The next account starts outside any zone or room.
    HZoneMgrCommand::dropZoneAndRoom();
    // Runs before the log-in layer is requested below, so that the new layer is not removed with
    // the old ones.
    HBaseLayer::removeRootUI();
    notify(kLogoutCleardata);
    // The chat of the character that left.
    HChatProxy::clearCurrent();
    TeachManager::getInstance()->clear();
    notify(kShowHLoginLayerE);
    HSoundHelper::StopBackgroudMusic();
}

// ---- Log-in phase requests ----------------------------------------------------

namespace {

const int kDeviceBlockBytes = 512;
// The name field takes bytes 4 to 36 and the password field bytes 37 to 153; the last 44 bytes
// stay zero.
const int kUserPassBytes = 198;
const int kUserNameAt = 4;
const int kUserNameField = 33;
const int kPasswordAt = 37;
const int kPasswordField = 117;

// Copies `text` into a zeroed field of `width` bytes, cut at a UTF-8
// character boundary so that at least one zero byte remains.
void putTerminatedText(char* field, int width, const std::string& text) {
    // One byte is kept back for the terminator. In the field of 33, a text of eleven 3-byte
    // characters (33 bytes) is cut to ten, which is 30 bytes.
    const std::size_t size = HCommonFun::utf8Fit(text.data(), text.size(), static_cast<std::size_t>(width - 1));
    std::memcpy(field, text.data(), size);
}

}  // namespace

// Opens the exchange once connected; onLoginMessage() goes on when the server answers with sub 5.
void HSocketProxy::sendLogin() {
    char bytes[kIdBytes];
    ByteArray message(bytes, sizeof bytes, false);
    message.writeShort(2);
    message.writeShort(5);
    sendBuffer(message);
}

void HSocketProxy::sendMac() {
    char bytes[kIdBytes + kDeviceBlockBytes] = {};
    ByteArray message(bytes, sizeof bytes, false);
    message.writeShort(2);
    message.writeShort(6);
    // Only the ids were written through the buffer. Without this move sendBuffer() would send 4
    // bytes and leave out the block behind them.
    message.setPosition(static_cast<int>(sizeof bytes));
    sendBuffer(message);
}

void HSocketProxy::sendUserPass() {
    char bytes[kUserPassBytes] = {};
    ByteArray message(bytes, sizeof bytes, false);
    message.writeShort(2);
    message.writeShort(9);
    HConfig* config = HConfig::getInstance();
    // Both fields are written straight into the array, which was zeroed above, so each text ends
    // in a zero byte. The buffer's position does not follow these writes and is set afterwards.
    putTerminatedText(bytes + kUserNameAt, kUserNameField, config->GetUserName());
    putTerminatedText(bytes + kPasswordAt, kPasswordField, config->GetPassWord());
    message.setPosition(static_cast<int>(sizeof bytes));
    sendBuffer(message);
}

// Sends 8 bytes: the two ids and the character's id. onCharacterList() calls it for the first
// character of the list.
void HSocketProxy::SendSelectActor(int actorId) {
    char bytes[kIdBytes + 4];
    ByteArray message(bytes, sizeof bytes, false);
    message.writeShort(2);
    message.writeShort(1);
    message.writeInt(actorId);
    sendBuffer(message);
}
