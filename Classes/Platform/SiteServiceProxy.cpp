/*
 * Runs the publisher log-in choice and builds the fixed-size log-in record for the game server.
 * LoginSelect() starts a platform log-in and may change the log-in type, which loginRecord() later
 * writes next to the name, password and server id from HConfig. sendLogin() therefore belongs
 * after the log-in choice and the server selection. It opens the wait dialog, then hands the
 * record to the socket proxy.
 */
#include "Platform/SiteServiceProxy.h"

#include <algorithm>
#include <cstring>

#include "Game/Config/Settings/HConfig.h"
#include "Net/HSocketProxy.h"
#include "Platform/platformInterface.h"
#include "engine/base/Log.h"
#include "facade/Facade.h"
#include "platform/PlatformBridge.h"

namespace {

// Copies text into a zeroed field of `size` bytes, leaving at least one zero.
void putText(std::string& record, std::size_t at, std::size_t size, const std::string& text) {
    // At most size - 1 bytes are copied, so a 300-byte name in a 256-byte field is cut to 255. The
    // closing zero comes from the record being zeroed beforehand, not from this function.
    const std::size_t length = std::min(text.size(), size - 1);
    std::memcpy(&record[at], text.data(), length);
}

// Writes the low byte first whatever the machine's byte order: 0x01020304 is stored as 04 03 02
// 01.
void putInt(std::string& record, std::size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i)
        record[at + static_cast<std::size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xff);
}

}  // namespace

SiteServiceProxy* SiteServiceProxy::create() { return eng::autoreleased(new SiteServiceProxy()); }

bool SiteServiceProxy::initSDK() {
    m_iStarted = 1;
    platformInterface::checkConnect();
    return true;
}

void SiteServiceProxy::LoginSelect(int choice) {
    if (choice == kFacebookChoice) {
        m_loginType = "facebook";
        PlatformBridge::get()->fbLogin();
    } else {
        PlatformBridge::get()->zenthLogin();
    }
}

void SiteServiceProxy::showLogin() {
    if (mvc::Facade* facade = mvc::Facade::getInstance()) facade->sendNotification("LOGIN_C");
}

std::string SiteServiceProxy::loginRecord() const {
    HConfig* config = HConfig::getInstance();
    // The zero fill matters: putText() relies on it for its terminators, and the gaps between
    // fields are never written. The fields meet without overlap: 304 + 1024 = 1328, and 1328 + 32
    // = 1360, the record's full size.
    std::string record(kLoginRecordBytes, '\0');
    record[0] = 2;
    record[2] = 11;
    putText(record, 4, 256, config->GetUserName());
    putInt(record, 260, 1);
    putInt(record, 268, static_cast<uint32_t>(config->getSelectServer().serverid));
    putText(record, 304, 1024, config->GetPassWord());
    putText(record, 1328, 32, m_loginType);
    return record;
}

void SiteServiceProxy::sendLogin() {
    mvc::Facade* facade = mvc::Facade::getInstance();
    if (!facade) return;
    facade->sendNotification("HDialogWaitOpen_E");
    const std::string record = loginRecord();
    eng::log("UserName = %s", HConfig::getInstance()->GetUserName().c_str());
    eng::log("LoginType= %s", m_loginType.c_str());
    // The cast gives null both when no proxy is registered under the name and when it is of
    // another type.
    auto* proxy = dynamic_cast<HSocketProxy*>(facade->retrieveProxy(HSocketProxy::NAME));
    if (!proxy || !proxy->hasSocket()) {
        // Nothing will answer: the wait goes at once.
        eng::log("sendLogin: no connection for the log-in record");
        facade->sendNotification("HDialogWaitClose_E");
        return;
    }
    proxy->SendData(record.data(), static_cast<int>(record.size()));
}
