/*
 * Carries log-in and purchase reports from the platform into the game. The Java entry points copy
 * their strings and call loginFinished or purchaseStep, which post tasks holding their own copies;
 * settings, payment channel and site service are touched inside those tasks, on the main thread.
 * In a purchase, "startup_success" leads to the order token request and "finished" to the
 * verification request.
 */
#include "Platform/PlatformNative.h"

#include <cstring>
#include <string>

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/Config/Settings/HConfig.h"
#include "HIGameApp.h"
#include "Platform/CChargeService.h"
#include "Platform/CSiteService.h"
#include "Platform/SNSGooglePayChannel.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/scene/Director.h"
#include "facade/Facade.h"
#include "platform/NativeCallbacks.h"

namespace PlatformNative {

namespace {

// The text cut at a whole character so that it fits a zero-terminated field of `field` bytes.
std::string fitted(const char* text, int field) {
    // One byte is left for the closing zero. The scan stops 4 bytes past the limit, enough to
    // cover a UTF-8 character that straddles the cut without running through a very long text: a
    // 32-byte field has limit 31 and looks at 35 bytes at most.
    const std::size_t limit = static_cast<std::size_t>(field - 1);
    const std::size_t length = strnlen(text, limit + 4);
    return std::string(text, HCommonFun::utf8Fit(text, length, limit));
}

void notify(const char* name) {
    if (mvc::Facade* facade = mvc::Facade::getInstance()) facade->sendNotification(name);
}

// A report that comes while there is no director is lost, not queued.
void onMainThread(std::function<void()> task) {
    if (eng::Director* director = eng::Director::peekInstance()) {
        director->runOnMainThread(std::move(task));
    } else {
        eng::log("PlatformNative: no main loop, a platform report is dropped");
    }
}

// Null when the application object, its charge service or the channel is missing, so callers test
// the result. Call it on the main thread, as the charge service requires.
SNSGooglePayChannel* storeChannel() {
    CChargeService* charge = g_pGameApp ? g_pGameApp->getChargeService() : nullptr;
    return charge ? dynamic_cast<SNSGooglePayChannel*>(charge->getChannel(SNSGooglePayChannel::kType)) : nullptr;
}

}  // namespace

int loginFinished(const char* userName, const char* sid) {
    if (!userName || !*userName || !sid || !*sid) {
        eng::log("nLoginNve: the log-in came back without %s", (!userName || !*userName) ? "a user name" : "a token");
        onMainThread([] { notify("HDialogWaitClose_E"); });
        return 0;
    }
    // Copied before the task is posted: the caller's pointers need not be valid when the task
    // runs.
    std::string name = fitted(userName, kUserNameField);
    std::string token = fitted(sid, kTokenField);
    onMainThread([name, token] {
        // The settings change before SDKLoginSuc, so a log-in record built from there on holds the
        // new name and token.
        HConfig::getInstance()->SetUserName(name.c_str(), token.c_str());
        eng::log("UserName = %s", name.c_str());
        CSiteService::shareSiteService()->SDKLoginSuc();
    });
    // Returned without waiting for the task, so the settings may still hold the old name at this
    // point.
    return 1;
}

// A null text becomes an empty one. A step other than the three known ones does nothing.
void purchaseStep(const char* state, const char* data, const char* signature) {
    std::string step = state ? state : "";
    std::string receipt = data ? data : "";
    std::string signed_ = signature ? signature : "";
    onMainThread([step, receipt, signed_] {
        if (step == "startup_success") {
            eng::log("onGooglePayCallback: startup_success");
            // The request uses the offer id that the channel kept from requestCharge.
            if (SNSGooglePayChannel* channel = storeChannel()) channel->sendRequest();
        } else if (step == "finished") {
            eng::log("onGooglePayCallback: finished");
            // The task carries plain std::string copies; the eng::String objects are made here, on
            // the main thread.
            if (SNSGooglePayChannel* channel = storeChannel())
                channel->sendRequestVerify(eng::String::create(receipt), eng::String::create(signed_));
        } else if (step == "failed") {
            eng::log("onGooglePayCallback: failed");
            notify("HDialogWaitClose_E");
        }
    });
}

// Closes the wait as a failed log-in does, and leaves the settings untouched.
void loginCancelled() {
    onMainThread([] { notify("HDialogWaitClose_E"); });
}

void install() { NativeCallbacks::install(&loginFinished, &purchaseStep, &loginCancelled); }

}  // namespace PlatformNative

#ifdef VULD_HAVE_JNI

namespace {

// The UTF-8 text of a Java string (empty for null); the string's characters
// are released.
std::string javaText(JNIEnv* env, jstring text, bool& present) {
    // Becomes true only once the text is copied, so the caller can tell an empty string from a
    // null or unreadable one.
    present = false;
    if (!text) return std::string();
    const char* chars = env->GetStringUTFChars(text, nullptr);
    if (!chars) return std::string();
    // Copied before the release, after which chars is no longer valid.
    std::string copy(chars);
    env->ReleaseStringUTFChars(text, chars);
    present = true;
    return copy;
}

// A string field of an object; its local reference is deleted.
std::string stringField(JNIEnv* env, jclass type, jobject object, const char* name, bool& present) {
    present = false;
    jfieldID field = env->GetFieldID(type, name, "Ljava/lang/String;");
    if (!field) {
        // A failed GetFieldID leaves a Java exception pending, and it has to be cleared before
        // most other JNI calls may be made.
        if (env->ExceptionCheck()) env->ExceptionClear();
        eng::log("nLoginNve: no field %s", name);
        return std::string();
    }
    auto value = static_cast<jstring>(env->GetObjectField(object, field));
    std::string text = javaText(env, value, present);
    if (value) env->DeleteLocalRef(value);
    return text;
}

}  // namespace

extern "C" {

JNIEXPORT jint JNICALL Java_com_quvar_vuld_nativeDll_nLoginNve(JNIEnv* env, jobject thiz, jobject info) {
    (void)thiz;
    // Null arguments take loginFinished down its failure path, which closes the wait animation and
    // returns 0.
    if (!env || !info) return PlatformNative::loginFinished(nullptr, nullptr);
    jclass type = env->GetObjectClass(info);
    if (!type) return PlatformNative::loginFinished(nullptr, nullptr);
    bool hasName = false;
    bool hasToken = false;
    const std::string name = stringField(env, type, info, "szUserName", hasName);
    const std::string token = stringField(env, type, info, "sSid", hasToken);
    env->DeleteLocalRef(type);
    return PlatformNative::loginFinished(hasName ? name.c_str() : nullptr, hasToken ? token.c_str() : nullptr);
}

JNIEXPORT void JNICALL Java_com_quvar_vuld_googleplay_GooglePay_onGooglePayCallback(JNIEnv* env, jclass clazz,
                                                                                     jstring state, jstring data,
                                                                                     jstring signature) {
    (void)clazz;
    if (!env) return;
    // Filled by the three calls but not read: purchaseStep treats a missing text like an empty
    // one.
    bool present = false;
    const std::string step = javaText(env, state, present);
    const std::string receipt = javaText(env, data, present);
    const std::string signed_ = javaText(env, signature, present);
    PlatformNative::purchaseStep(step.c_str(), receipt.c_str(), signed_.c_str());
}

}  // extern "C"

#endif
