#include "Game/Config/Settings/HConfig.h"

#include <cstdlib>

#include "Update/CCAppConfig.h"
#include "platform/InstallId.h"
#include "engine/platform/UserDefault.h"

// Build settings (Classes/CMakeLists.txt).
#ifndef VULD_SERVER_HOST_PLACEHOLDER
#error "VULD_SERVER_HOST_PLACEHOLDER is a build setting"
#endif
#ifndef VULD_SERVER_HOST_LOCAL
#error "VULD_SERVER_HOST_LOCAL is a build setting"
#endif
#ifndef VULD_SERVER_HOST_PUBLIC
#error "VULD_SERVER_HOST_PUBLIC is a build setting"
#endif

namespace {

HConfig* g_config = nullptr;

}  // namespace

HConfig* HConfig::getInstance() {
    if (!g_config) g_config = new HConfig();
    return g_config;
}

void HConfig::destroyInstance() {
    if (g_config) g_config->release();
    g_config = nullptr;
}

HConfig::HConfig() : serverHost_(VULD_SERVER_HOST_PLACEHOLDER), guidePageUrl_(VULD_GUIDE_PAGE_URL) {}

void HConfig::SetServerIP(const char* host, int port) {
    serverHost_ = host ? host : "";
    serverPort_ = static_cast<uint16_t>(static_cast<unsigned int>(port) & 0xFFFFu);
}

void HConfig::SetUserName(const char* name, const char* password) {
    userName_ = name ? name : "";
    password_ = password ? password : "";
}

const char* HConfig::GetDeviceUUID() const {
    if (deviceUuid_.empty()) {
        // One id per install, kept in the writable folder; when it cannot be kept, one for this run.
        std::optional<std::string> kept = InstallId::kept("");
        deviceUuid_ = kept ? *kept : InstallId::make();
    }
    return deviceUuid_.c_str();
}

void HConfig::setDeviceToken(const char* token) {
    deviceToken_ = token ? token : "";
}

const char* HConfig::getSystemAnnounceURL() const {
    const server_item* item = CCAppConfig::shareAppConfig()->getServerItem(selectServerId_);
    return item ? item->adurl.c_str() : nullptr;
}

void HConfig::SetServerIPByMajorRow(int addressIndex, int portRow) {
    if (addressIndex < 0 || addressIndex > 1 || portRow < 0 || portRow > 1) return;
    const char* host = addressIndex == 0 ? VULD_SERVER_HOST_LOCAL : VULD_SERVER_HOST_PUBLIC;
    const char* port = portRow == 0 ? "4000" : "7000";
    eng::UserDefault* settings = eng::UserDefault::getInstance();
    settings->setStringForKey("ServerIP_Key", host);
    settings->setStringForKey("ServerPort_Key", port);
    SetServerIP(host, std::atoi(port));
}
