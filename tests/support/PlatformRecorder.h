#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/PlatformBridge.h"

namespace testsupport {

// A platform bridge that records every call (method name as the bridge
// spells it, arguments as text) and gives scripted answers. By default it
// answers like a platform that lacks every method.
class PlatformRecorder : public PlatformBridge {
public:
    struct Call {
        std::string method;
        std::vector<std::string> args;
    };

    struct Answers {
        std::optional<std::string> deviceId;
        std::optional<std::string> macAddress;
        // Null: 0 for every text.
        std::function<float(const std::string& text, const std::string& font, int size)> measure;
        bool exit = false;
        bool fbLogin = false;
        bool zenthLogin = false;
    };

    // Makes a recorder the bridge in use and returns it (owned by the bridge).
    static PlatformRecorder* install();

    Answers answers;

    const std::vector<Call>& calls() const { return calls_; }
    // Calls of one method, in order.
    std::vector<Call> callsOf(const std::string& method) const;
    int count(const std::string& method) const { return static_cast<int>(callsOf(method).size()); }
    void clear() { calls_.clear(); }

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

private:
    void record(const char* method, std::vector<std::string> args = {});

    std::vector<Call> calls_;
};

// Installs a PlatformRecorder for its lifetime; the destructor goes back to
// the default desktop bridge.
class ScopedPlatformRecorder {
public:
    ScopedPlatformRecorder() : recorder_(PlatformRecorder::install()) {}
    ~ScopedPlatformRecorder() { PlatformBridge::set(nullptr); }
    ScopedPlatformRecorder(const ScopedPlatformRecorder&) = delete;
    ScopedPlatformRecorder& operator=(const ScopedPlatformRecorder&) = delete;

    PlatformRecorder* operator->() const { return recorder_; }
    PlatformRecorder& operator*() const { return *recorder_; }
    PlatformRecorder* get() const { return recorder_; }

private:
    PlatformRecorder* recorder_;
};

}  // namespace testsupport
