#include "Net/HSocketProxy.h"

#include <cstring>
#include <string>

#include "Game/CommonUI/Base/HBaseLayer.h"
#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/CommonUI/Helpers/HSoundHelper.h"
#include "Game/Config/Settings/HConfig.h"
#include "Game/Model/Shell/HLoginUserProxy.h"
#include "Game/Teach/TeachManager.h"
#include "HIGameApp.h"
#include "Net/ByteArray.h"
#include "Net/HISocket.h"
#include "Net/HMessageQueueProxy.h"
#include "Net/HSocketService.h"
#include "Platform/CChargeService.h"
#include "Platform/ISiteService.h"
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

std::size_t g_noteSlots = 0;

}  // namespace

struct HSocketNoteName {
    explicit HSocketNoteName(const char* name) : text(name), slot(g_noteSlots++) {}
    const std::string text;
    const std::size_t slot;
};

namespace {

// Notification names, made once: a message is dispatched without building a text.
const HSocketNoteName kActivityMsg{"ACTIVITY_MSG"};
const HSocketNoteName kBattleOutCc{"BATTLE_OUT_CC"};
const HSocketNoteName kCcLeaveRoom{"CC_LEAVE_ROOM"};
const HSocketNoteName kCcLeaveZone{"CC_LEAVE_ZONE"};
const HSocketNoteName kCityMsg{"CITY_MSG"};
const HSocketNoteName kClanMsg{"CLAN_MSG"};
const HSocketNoteName kConnectClosed{"CONNECT_CLOSED"};
const HSocketNoteName kConnectFailed{"CONNECT_FAILED"};
const HSocketNoteName kConnectReconnect{"CONNECT_RECONNECT"};
const HSocketNoteName kCreateActorE{"CreateActor_E"};
const HSocketNoteName kFloatMessage{"FLOAT_MESSAGE"};
const HSocketNoteName kFriendScEvent{"FRIEND_SC_EVENT"};
const HSocketNoteName kHDialogWaitCloseE{"HDialogWaitClose_E"};
const HSocketNoteName kHDialogWaitOpenE{"HDialogWaitOpen_E"};
const HSocketNoteName kLogoutCleardata{"LOGOUT_CLEARDATA"};
const HSocketNoteName kLunpanMsg{"LUNPAN_MSG"};
const HSocketNoteName kLoginSucceedE{"LoginSucceed_E"};
const HSocketNoteName kMailMsg{"MAIL_MSG"};
const HSocketNoteName kRandomNameResult{"RANDOM_NAME_RESULT"};
const HSocketNoteName kRecvChat{"RECV_CHAT"};
const HSocketNoteName kRevCmdRootBattlemgr{"REV_CMD_ROOT_BATTLEMGR"};
const HSocketNoteName kRevCmdRootScenemgr{"REV_CMD_ROOT_SCENEMGR"};
const HSocketNoteName kRevCmdRootThingMainAction{"REV_CMD_ROOT_THING_MAIN_ACTION"};
const HSocketNoteName kRevCmdRootThingMainPrivatecontext{"REV_CMD_ROOT_THING_MAIN_PRIVATECONTEXT"};
const HSocketNoteName kRevCmdRootThingMainPubliccontext{"REV_CMD_ROOT_THING_MAIN_PUBLICCONTEXT"};
const HSocketNoteName kRevCmdRootZonemgr{"REV_CMD_ROOT_ZONEMGR"};
const HSocketNoteName kRevContainer{"REV_CONTAINER"};
const HSocketNoteName kRevDataCneterChange{"REV_DATA_CNETER_CHANGE"};
const HSocketNoteName kRemoveHGameHallLayerE{"RemoveHGameHallLayer_E"};
const HSocketNoteName kSelectActorE{"SelectActor_E"};
const HSocketNoteName kShowHLoginLayerE{"ShowHLoginLayer_E"};

ISiteService* siteService() { return g_pGameApp ? g_pGameApp->getSiteService() : nullptr; }

unsigned int readU16(const char* bytes) {
    return static_cast<unsigned char>(bytes[0]) | (static_cast<unsigned int>(static_cast<unsigned char>(bytes[1])) << 8);
}

}  // namespace

HSocketProxy::HSocketProxy() : mvc::Proxy(NAME) {}

HSocketProxy::~HSocketProxy() {
    if (eng::Director* director = eng::Director::peekInstance()) {
        director->getScheduler()->unscheduleAllForTarget(this);
    }
    doClosed();
}

void HSocketProxy::connect() {
    // One connection at a time.
    doClosed();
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
    socket_ = socket;
    if (!socket->connect(config->GetServerIP().c_str(), config->GetServerPort(), this)) {
        eng::log("HSocketProxy::connect: the socket did not start connecting");
        doClosed();
        attemptFailed(kRefusedTextKey);
        return;
    }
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
    doClosed();
    stopAwaitingReply();
    attemptFailed(kNoReplyTextKey);
}

void HSocketProxy::attemptFailed(const char* textKey) {
    if (reconnecting_) {
        // The next try of the cycle, a second from now.
        reconnecting_ = false;
        requestReconnect();
        return;
    }
    if (loggedIn_) {
        requestReconnect();
        return;
    }
    notify(kConnectFailed, eng::String::create(textKey));
}

void HSocketProxy::doClosed() {
    if (!socket_) return;
    HISocket* socket = socket_;
    socket_ = nullptr;
    socket->doClosed();
}

void HSocketProxy::SendData(const char* data, int length) {
    if (!socket_ || !data || length <= 0) return;
    socket_->send(data, length);
}

void HSocketProxy::sendBuffer(const ByteArray& message) {
    SendData(message.getBuffer(), message.getPosition());
}

// ---- Incoming messages ------------------------------------------------------

void HSocketProxy::onRecv(char* data, int length) {
    if (!data || length < kIdBytes) {
        eng::log("HSocketProxy::onRecv: message of %d bytes dropped", length);
        return;
    }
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
        case 3: {
            ByteArray atSub(atSubId, length - 2, false);
            notify(kRecvChat, &atSub);
            return;
        }
        case 5: {
            if (subId == 1 || subId == 2 || subId == 5) {
                ByteArray atSub(atSubId, length - 2, false);
                if (offerToQueue(5, atSub)) return;
            }
            ByteArray afterSub(afterSubId, length - kIdBytes, false);
            onThingMessage(subId, afterSub);
            return;
        }
        case 7: {
            ByteArray atSub(atSubId, length - 2, false);
            onSystemText(atSub);
            return;
        }
        case 8: {
            ByteArray atSub(atSubId, length - 2, false);
            notify(kFriendScEvent, &atSub);
            return;
        }
        case 14: {
            ByteArray atSub(atSubId, length - 2, false);
            notify(kRevCmdRootZonemgr, &atSub);
            return;
        }
        case 15: {
            ByteArray atSub(atSubId, length - 2, false);
            notify(kRevCmdRootScenemgr, &atSub);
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

void HSocketProxy::notify(const HSocketNoteName& name, void* body) {
    mvc::Facade* facade = mvc::Facade::getInstance();
    if (channelsFacade_ != facade->instanceId()) {
        channels_.assign(g_noteSlots, nullptr);
        channelsFacade_ = facade->instanceId();
    }
    const mvc::Facade::Channel*& channel = channels_[name.slot];
    if (!channel) channel = facade->channel(name.text);
    facade->sendNotification(channel, body);
}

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

bool HSocketProxy::offerToQueue(int mainId, ByteArray& atSub) {
    static const std::string name = HMessageQueueProxy::NAME;
    mvc::Facade* facade = mvc::Facade::getInstance();
    if (queueFacade_ != facade->instanceId() || queueGeneration_ != facade->proxyGeneration()) {
        queue_ = dynamic_cast<HMessageQueueProxy*>(facade->retrieveProxy(name));
        queueFacade_ = facade->instanceId();
        queueGeneration_ = facade->proxyGeneration();
    }
    HMessageQueueProxy* queue = queue_;
    // No group open: the queue holds nothing, the buffer is untouched.
    if (!queue || !queue->getCurList()) return false;
    if (queue->pushMessage(mainId, &atSub)) return true;
    atSub.setPosition(0);
    return false;
}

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
            reconnecting_ = false;
            break;
        case 5:
            sendMac();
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
                HConfig::getInstance()->setLoginReply(std::string(text, strnlen(text, room)));
            }
            break;
        default:
            break;
    }
}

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
        if (body.leftLength() < kCharacterBytes) {
            eng::log("HSocketProxy: character list holds %d of %d characters", read, count);
            break;
        }
        ActorVO actor;
        actor.name = body.readMultiByte(32, "utf-8", "euc-jp");
        actor.id = body.readInt();
        for (uint8_t& value : actor.values)
            value = body.readByte();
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
    loggedIn_ = true;
    if (reconnecting_) {
        reconnecting_ = false;
        notify(kHDialogWaitCloseE);
    }
}

void HSocketProxy::onSystemText(ByteArray& body) {
    stopAwaitingReply();
    const int code = body.readShort();
    eng::String* text = eng::String::create(body.readMultiByte(256, "utf-8", "euc-jp"));
    if (reconnecting_) {
        notify(kHDialogWaitCloseE);
        return;
    }
    if (!loggedIn_) notify(kShowHLoginLayerE, eng::String::create("21"));
    notify(kFloatMessage, text);
    notify(kHDialogWaitCloseE);
    if (code > 0) {
        if (ISiteService* site = siteService()) site->onLoginGameServerSuccess(false);
    }
}

// ---- Link events --------------------------------------------------------------

void HSocketProxy::onConnected() { sendLogin(); }

void HSocketProxy::onConnectedError(const char* text) {
    (void)text;
    socket_ = nullptr;
    stopAwaitingReply();
    attemptFailed(kRefusedTextKey);
}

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
    if (!loggedIn_ || reconnecting_) return;
    reconnecting_ = true;
    eng::Director::getInstance()->getScheduler()->scheduleSelector(schedule_selector(HSocketProxy::onReconnect),
                                                                   this, kReconnectDelay, false);
    notify(kConnectReconnect);
    notify(kBattleOutCc);
    notify(kCcLeaveRoom);
    notify(kCcLeaveZone);
    notify(kHDialogWaitOpenE, eng::String::create(HLocalizedStringGetter::getStringByKey("InReconnect")));
    TeachManager::getInstance()->clear();
}

void HSocketProxy::onReconnect(float dt) {
    (void)dt;
    eng::Director::getInstance()->getScheduler()->unscheduleSelector(schedule_selector(HSocketProxy::onReconnect),
                                                                     this);
    connect();
}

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
    HBaseLayer::removeRootUI();
    notify(kLogoutCleardata);
    TeachManager::getInstance()->clear();
    notify(kShowHLoginLayerE);
    HSoundHelper::StopBackgroudMusic();
}

// ---- Log-in phase requests ----------------------------------------------------

namespace {

const int kDeviceBlockBytes = 512;
const int kUserPassBytes = 198;
const int kUserNameAt = 4;
const int kUserNameField = 33;
const int kPasswordAt = 37;
const int kPasswordField = 117;

// Copies `text` into a zeroed field of `width` bytes, cut at a UTF-8
// character boundary so that at least one zero byte remains.
void putTerminatedText(char* field, int width, const std::string& text) {
    const std::size_t size = HCommonFun::utf8Fit(text.data(), text.size(), static_cast<std::size_t>(width - 1));
    std::memcpy(field, text.data(), size);
}

}  // namespace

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
    message.setPosition(static_cast<int>(sizeof bytes));
    sendBuffer(message);
}

void HSocketProxy::sendUserPass() {
    char bytes[kUserPassBytes] = {};
    ByteArray message(bytes, sizeof bytes, false);
    message.writeShort(2);
    message.writeShort(9);
    HConfig* config = HConfig::getInstance();
    putTerminatedText(bytes + kUserNameAt, kUserNameField, config->GetUserName());
    putTerminatedText(bytes + kPasswordAt, kPasswordField, config->GetPassWord());
    message.setPosition(static_cast<int>(sizeof bytes));
    sendBuffer(message);
}

void HSocketProxy::SendSelectActor(int actorId) {
    char bytes[kIdBytes + 4];
    ByteArray message(bytes, sizeof bytes, false);
    message.writeShort(2);
    message.writeShort(1);
    message.writeInt(actorId);
    sendBuffer(message);
}
