#pragma once

#ifdef VULD_HAVE_JNI

#include <jni.h>

#include <functional>
#include <optional>
#include <string>

#include "platform/PlatformBridge.h"

// The platform side on the device: every call is a method of the activity's
// Java classes reached through JNI. A class or method that cannot be found
// logs "jni:<method> does not exist" and gives the missing-method answer; a
// Java exception is cleared. Every Java string made for an argument, every
// returned object and every looked-up class is released after the call.
class JniPlatformBridge : public PlatformBridge {
public:
    static const char* const kUtilityClass;   // com/quvar/vuld/platformInterface
    static const char* const kActivityClass;  // com/quvar/vuld/korvalin

    // The calling thread's environment, attached to vm when it is not yet.
    explicit JniPlatformBridge(JavaVM* vm);
    // The environment from a source of the caller's (tests).
    explicit JniPlatformBridge(std::function<JNIEnv*()> environment);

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
    struct Method {
        JNIEnv* env = nullptr;
        jclass type = nullptr;
        jmethodID id = nullptr;
    };

    // A static method; false (after the log line) when it cannot be found.
    bool staticMethod(const char* type, const char* name, const char* signature, Method& out);
    void done(Method& method);
    void staticVoid(const char* type, const char* name);
    void staticVoidText(const char* type, const char* name, const std::string& text);
    std::optional<std::string> staticText(const char* name);
    bool staticFlag(const char* type, const char* name);
    // The activity's instance method with two texts.
    void activityTwoTexts(const char* name, const std::string& first, const std::string& second);

    std::function<JNIEnv*()> environment_;
};

#endif
