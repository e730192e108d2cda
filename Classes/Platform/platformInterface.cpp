/*
 * Wraps the platform bridge in static calls that take plain C strings and give back usable values.
 * Text arguments pass through text(), so a null pointer reaches the bridge as an empty string. The
 * two identifier getters replace a missing or empty platform answer with a fallback, so their
 * callers need no failure path. The class keeps no state of its own here.
 */
#include "Platform/platformInterface.h"

#include "Game/Config/Settings/HConfig.h"
#include "engine/base/Log.h"
#include "platform/PlatformBridge.h"

#ifndef VULD_FALLBACK_MAC_ADDRESS
#error "VULD_FALLBACK_MAC_ADDRESS is a build setting"
#endif

namespace {

// Building a std::string from a null pointer is undefined, hence the test.
std::string text(const char* value) { return value ? value : ""; }

}  // namespace

void platformInterface::updateURL(const char* url) { PlatformBridge::get()->updateURL(text(url)); }

void platformInterface::showWebView(const char* url, float x, float y, float width, float height) {
    // The casts drop the fraction, so a width of 479.9 becomes 479. The view is opened before
    // updateURL() gives it an address.
    PlatformBridge::get()->displayWebView(static_cast<int>(x), static_cast<int>(y), static_cast<int>(width),
                                          static_cast<int>(height));
    updateURL(url);
}

void platformInterface::removeWebView() { PlatformBridge::get()->removeWebView(); }

void platformInterface::GameReset() { PlatformBridge::get()->gameReset(); }

std::string platformInterface::GetDeviceId() {
    // An absent id and an empty one are treated alike: both lead to the id from HConfig.
    std::optional<std::string> id = PlatformBridge::get()->getDeviceId();
    if (id && !id->empty()) {
        eng::log(" Deviceid = %s", id->c_str());
        return *id;
    }
    eng::log(" GetDeviceId fail = ");
    return HConfig::getInstance()->GetDeviceUUID();
}

const char* platformInterface::fallbackMacAddress() { return VULD_FALLBACK_MAC_ADDRESS; }

std::string platformInterface::getLocalMacAddress() {
    std::optional<std::string> mac = PlatformBridge::get()->getLocalMacAddress();
    // Same rule as for the device id, but the fallback is the build setting, so it is the same
    // text on every device of one build.
    if (mac && !mac->empty()) {
        eng::log(" MacAddress = %s", mac->c_str());
        return *mac;
    }
    eng::log(" MacAddress fail = ");
    return fallbackMacAddress();
}

bool platformInterface::checkConnect() {
    PlatformBridge::get()->checkConnect();
    return true;
}

void platformInterface::onPasteboard(const char* value) { PlatformBridge::get()->onPasteboard(text(value)); }

void platformInterface::DownLoadApp(const char* url) { PlatformBridge::get()->downLoadApp(text(url)); }

void platformInterface::PushbindActorID(const char* actorId) {
    PlatformBridge::get()->pushbindActorID(text(actorId));
}

float platformInterface::MeasureTextLength(const char* value, const char* fontName, int fontSize) {
    return PlatformBridge::get()->measureTextLength(text(value), text(fontName), fontSize);
}
