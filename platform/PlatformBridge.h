#pragma once

#include <memory>
#include <optional>
#include <string>

// What the core asks of the platform side: on the phone these are the static
// methods of the activity's Java classes, one virtual per Java method. A
// method the platform lacks gives its "missing" answer: nothing for the void
// ones, null for the texts, 0 for the width and false for the flags.
// Main thread only.
class PlatformBridge {
public:
    virtual ~PlatformBridge() = default;

    // The bridge in use: a DesktopPlatformBridge until another is set.
    static PlatformBridge* get();
    // Takes ownership; null goes back to a fresh DesktopPlatformBridge.
    static void set(std::unique_ptr<PlatformBridge> bridge);

    // Web view.
    virtual void updateURL(const std::string& url) = 0;
    virtual void displayWebView(int x, int y, int width, int height) = 0;
    virtual void removeWebView() = 0;

    // Restarts the application.
    virtual void gameReset() = 0;
    // Null when the platform has no identifier to give.
    virtual std::optional<std::string> getDeviceId() = 0;
    // Six upper-case hex pairs joined by '-'; null when there is none.
    virtual std::optional<std::string> getLocalMacAddress() = 0;
    virtual void checkConnect() = 0;
    virtual void onPasteboard(const std::string& text) = 0;
    virtual void downLoadApp(const std::string& url) = 0;
    virtual void pushbindActorID(const std::string& actorId) = 0;
    // Rendered width in points; 0 when the text cannot be measured.
    virtual float measureTextLength(const std::string& text, const std::string& fontName, int fontSize) = 0;

    // True when the platform takes care of the exit.
    virtual bool nExit() = 0;
    // Publisher log-ins.
    virtual bool fbLogin() = 0;
    virtual bool zenthLogin() = 0;

    virtual void onFreeGold(const std::string& text) = 0;
    virtual void sendEmail(const std::string& text) = 0;
    virtual void friendListInviteList(const std::string& actorDbId) = 0;
    virtual void onFacebookShare(const std::string& text) = 0;

    // Store: starts the store helper for a product, then buys it with the
    // order token from the game server. Results come back through the
    // purchase callback.
    virtual void payForGooglePay(const std::string& productType, const std::string& price) = 0;
    virtual void googlePayPuchase(const std::string& productType, const std::string& orderToken) = 0;
};
