#pragma once

#include <optional>
#include <string>

#include "platform/PlatformBridge.h"

// The platform side on a desktop. The device id is made once from a random
// source and kept in the file "device_id" of the writable folder; the MAC
// address is the first non-loopback interface's; the clipboard goes through
// SDL (when its video part runs); text is measured with the engine's fonts;
// exit and restart end the director. The publisher log-ins open a small form
// (DesktopLoginForm) whose answer goes through the native log-in callback,
// or give a scripted answer at once. What a desktop has no form for (web
// view, store, app download, push, mail, share, invites, free gold) writes a
// log line and gives the missing-method answer.
class DesktopPlatformBridge : public PlatformBridge {
public:
    // Keeps the device id in the writable folder of the moment of the call.
    DesktopPlatformBridge() = default;
    // Keeps the device id in the given folder instead.
    explicit DesktopPlatformBridge(std::string idFolder);

    static const char* const kDeviceIdFile;
    static const char* const kNetFolder;

    // The MAC of the first interface (by name) under netFolder (laid out as
    // /sys/class/net) that is not a loopback and has a non-zero Ethernet
    // address; null when there is none.
    static std::optional<std::string> readMacAddress(const std::string& netFolder);
    // True for 32 lower-case hex digits.
    static bool isDeviceId(const std::string& text);

    void updateURL(const std::string& url) override;
    void displayWebView(int x, int y, int width, int height) override;
    void removeWebView() override;
    void gameReset() override;
    std::optional<std::string> getDeviceId() override;
    std::optional<std::string> getLocalMacAddress() override;
    void checkConnect() override;
    void onPasteboard(const std::string& text) override;
    void downLoadApp(const std::string& url) override;
    void pushbindActorID(const std::string& actorId) override;
    float measureTextLength(const std::string& text, const std::string& fontName, int fontSize) override;
    bool nExit() override;
    bool fbLogin() override;
    bool zenthLogin() override;
    void onFreeGold(const std::string& text) override;
    void sendEmail(const std::string& text) override;
    void friendListInviteList(const std::string& actorDbId) override;
    void onFacebookShare(const std::string& text) override;
    void payForGooglePay(const std::string& productType, const std::string& price) override;
    void googlePayPuchase(const std::string& productType, const std::string& orderToken) override;

    // Makes the publisher log-ins answer with these texts instead of the form.
    void setScriptedLogin(const std::string& userName, const std::string& token);

private:
    bool publisherLogin(const char* title);

    bool scripted_ = false;
    std::string scriptedName_;
    std::string scriptedToken_;
    std::string idFolder_;  // empty: the writable folder
};
