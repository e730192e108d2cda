/*
 * Forwards each platform call to a Java method through JNI. A call first goes through
 * staticMethod, which gets the current thread's environment and looks up the class and method;
 * then the arguments are converted, the method is called, and done clears an exception and drops
 * the class reference. The small helpers cover the common signatures, and calls with other
 * argument lists repeat the same steps by hand. Classes and methods are looked up anew each time,
 * so nothing from Java is kept between calls.
 */
#include "platform/JniPlatformBridge.h"

#ifdef VULD_HAVE_JNI

#include <utility>

#include "engine/base/Log.h"

namespace {

void missing(const char* name) { eng::log("jni:%s does not exist", name); }

// Clears a pending Java exception; true when there was one.
bool cleared(JNIEnv* env) {
    // Most JNI functions must not be called while an exception is pending, so it has to be cleared
    // before further work with the environment.
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

// A Java string's UTF-8 text; the characters are released, not the reference.
std::optional<std::string> textOf(JNIEnv* env, jstring value) {
    if (!value) return std::nullopt;
    const char* chars = env->GetStringUTFChars(value, nullptr);
    if (!chars) return std::nullopt;
    // The text is copied before the release, since the characters are not valid afterwards.
    std::string text(chars);
    env->ReleaseStringUTFChars(value, chars);
    return text;
}

}  // namespace

// Class names are written with slashes, the form FindClass expects.
const char* const JniPlatformBridge::kUtilityClass = "com/quvar/vuld/platformInterface";
const char* const JniPlatformBridge::kActivityClass = "com/quvar/vuld/korvalin";

// A JNIEnv belongs to one thread, so the source asks the VM at each call instead of storing a
// pointer. A thread already attached gets its environment from GetEnv; another is attached first
// and is not detached here.
JniPlatformBridge::JniPlatformBridge(JavaVM* vm)
    : environment_([vm]() -> JNIEnv* {
          if (!vm) return nullptr;
          void* env = nullptr;
          if (vm->GetEnv(&env, JNI_VERSION_1_4) == JNI_OK) return static_cast<JNIEnv*>(env);
          JNIEnv* attached = nullptr;
          if (vm->AttachCurrentThread(reinterpret_cast<void**>(&attached), nullptr) != JNI_OK) return nullptr;
          return attached;
      }) {}

JniPlatformBridge::JniPlatformBridge(std::function<JNIEnv*()> environment) : environment_(std::move(environment)) {}

// On success the caller owns the class reference in out and must pass it to done; on failure out
// is empty and there is nothing to release. The signature must match the Java declaration exactly,
// return type included, or the lookup fails.
bool JniPlatformBridge::staticMethod(const char* type, const char* name, const char* signature, Method& out) {
    out = Method();
    JNIEnv* env = environment_ ? environment_() : nullptr;
    if (!env) {
        missing(name);
        return false;
    }
    jclass found = env->FindClass(type);
    if (!found || cleared(env)) {
        if (found) env->DeleteLocalRef(found);
        missing(name);
        return false;
    }
    jmethodID id = env->GetStaticMethodID(found, name, signature);
    if (!id || cleared(env)) {
        env->DeleteLocalRef(found);
        missing(name);
        return false;
    }
    out.env = env;
    out.type = found;
    out.id = id;
    return true;
}

// Must come after the last use of method.type, as it deletes that reference and empties the
// struct. Deleting by hand matters on attached native threads, where local references otherwise
// pile up until the thread detaches.
void JniPlatformBridge::done(Method& method) {
    if (cleared(method.env)) eng::log("jni: the Java side threw, cleared");
    if (method.type) method.env->DeleteLocalRef(method.type);
    method = Method();
}

void JniPlatformBridge::staticVoid(const char* type, const char* name) {
    Method method;
    if (!staticMethod(type, name, "()V", method)) return;
    method.env->CallStaticVoidMethod(method.type, method.id);
    done(method);
}

void JniPlatformBridge::staticVoidText(const char* type, const char* name, const std::string& text) {
    Method method;
    if (!staticMethod(type, name, "(Ljava/lang/String;)V", method)) return;
    jstring argument = method.env->NewStringUTF(text.c_str());
    method.env->CallStaticVoidMethod(method.type, method.id, argument);
    if (argument) method.env->DeleteLocalRef(argument);
    done(method);
}

std::optional<std::string> JniPlatformBridge::staticText(const char* name) {
    Method method;
    if (!staticMethod(kUtilityClass, name, "()Ljava/lang/String;", method)) return std::nullopt;
    // A null string from Java becomes nullopt, the same answer as for a missing method. The text
    // is copied out before its reference is deleted.
    auto value = static_cast<jstring>(method.env->CallStaticObjectMethod(method.type, method.id));
    std::optional<std::string> text = textOf(method.env, value);
    if (value) method.env->DeleteLocalRef(value);
    done(method);
    return text;
}

bool JniPlatformBridge::staticFlag(const char* type, const char* name) {
    Method method;
    if (!staticMethod(type, name, "()Z", method)) return false;
    // The result is held in a local so that done can clean up before it is returned. False can
    // mean that Java said no or that the method was not found.
    const bool flag = method.env->CallStaticBooleanMethod(method.type, method.id) == JNI_TRUE;
    done(method);
    return flag;
}

// Works in two steps: a static call fetches the activity object, then the named method is called
// on that object. If getJavaActivity itself is not found, the log line carries that name and not
// the one asked for.
void JniPlatformBridge::activityTwoTexts(const char* name, const std::string& first, const std::string& second) {
    Method method;
    if (!staticMethod(kActivityClass, "getJavaActivity", "()Ljava/lang/Object;", method)) return;
    JNIEnv* env = method.env;
    jobject activity = env->CallStaticObjectMethod(method.type, method.id);
    // The exception check comes before GetMethodID, which must not run with one pending. The class
    // reference is still held on this path, so done is called before returning.
    if (!activity || cleared(env)) {
        if (activity) env->DeleteLocalRef(activity);
        missing(name);
        done(method);
        return;
    }
    // The method is looked up on kActivityClass, whose reference is still in method.type; this is
    // why done waits until the end.
    jmethodID call = env->GetMethodID(method.type, name, "(Ljava/lang/String;Ljava/lang/String;)V");
    if (!call || cleared(env)) {
        missing(name);
    } else {
        jstring one = env->NewStringUTF(first.c_str());
        jstring two = env->NewStringUTF(second.c_str());
        env->CallVoidMethod(activity, call, one, two);
        if (one) env->DeleteLocalRef(one);
        if (two) env->DeleteLocalRef(two);
    }
    env->DeleteLocalRef(activity);
    done(method);
}

void JniPlatformBridge::updateURL(const std::string& url) { staticVoidText(kUtilityClass, "updateURL", url); }

void JniPlatformBridge::displayWebView(int x, int y, int width, int height) {
    Method method;
    if (!staticMethod(kUtilityClass, "displayWebView", "(IIII)V", method)) return;
    // The arguments go through a variadic call, so each is cast to jint to match the four I's of
    // the signature.
    method.env->CallStaticVoidMethod(method.type, method.id, static_cast<jint>(x), static_cast<jint>(y),
                                     static_cast<jint>(width), static_cast<jint>(height));
    done(method);
}

void JniPlatformBridge::removeWebView() { staticVoid(kUtilityClass, "removeWebView"); }

// Java names are case-sensitive and do not follow one style, so the strings passed here must keep
// their capitals as they are.
void JniPlatformBridge::gameReset() { staticVoid(kUtilityClass, "GameReset"); }

std::optional<std::string> JniPlatformBridge::getDeviceId() { return staticText("getDeviceId"); }

std::optional<std::string> JniPlatformBridge::getLocalMacAddress() { return staticText("getLocalMacAddress"); }

void JniPlatformBridge::checkConnect() { staticVoid(kUtilityClass, "checkConnect"); }

void JniPlatformBridge::onPasteboard(const std::string& text) { staticVoidText(kUtilityClass, "onPasteboard", text); }

void JniPlatformBridge::downLoadApp(const std::string& url) { staticVoidText(kUtilityClass, "DownLoadApp", url); }

void JniPlatformBridge::pushbindActorID(const std::string& actorId) {
    staticVoidText(kUtilityClass, "PushbindActorID", actorId);
}

float JniPlatformBridge::measureTextLength(const std::string& text, const std::string& fontName, int fontSize) {
    Method method;
    if (!staticMethod(kUtilityClass, "MeasureTextLength", "(Ljava/lang/String;Ljava/lang/String;I)F", method)) {
        return 0.0f;
    }
    jstring value = method.env->NewStringUTF(text.c_str());
    jstring font = method.env->NewStringUTF(fontName.c_str());
    float width = method.env->CallStaticFloatMethod(method.type, method.id, value, font, static_cast<jint>(fontSize));
    // A float returned by a call that threw has no meaning, so the width becomes 0, the same as
    // for a missing method. As the exception is cleared here, done finds none and logs nothing.
    if (cleared(method.env)) width = 0.0f;
    if (value) method.env->DeleteLocalRef(value);
    if (font) method.env->DeleteLocalRef(font);
    done(method);
    return width;
}

bool JniPlatformBridge::nExit() { return staticFlag(kActivityClass, "nExit"); }

bool JniPlatformBridge::fbLogin() { return staticFlag(kActivityClass, "FBLogin"); }

bool JniPlatformBridge::zenthLogin() { return staticFlag(kActivityClass, "ZenthLogin"); }

void JniPlatformBridge::onFreeGold(const std::string& text) { staticVoidText(kUtilityClass, "onFreeGold", text); }

void JniPlatformBridge::sendEmail(const std::string& text) { staticVoidText(kUtilityClass, "SendEmail", text); }

void JniPlatformBridge::friendListInviteList(const std::string& actorDbId) {
    staticVoidText(kUtilityClass, "FriendListInviteList", actorDbId);
}

void JniPlatformBridge::onFacebookShare(const std::string& text) {
    staticVoidText(kUtilityClass, "onFacebookShare", text);
}

// The two store calls need the activity object itself, unlike the others, which are static
// methods.
void JniPlatformBridge::payForGooglePay(const std::string& productType, const std::string& price) {
    activityTwoTexts("payForGooglePay", productType, price);
}

void JniPlatformBridge::googlePayPuchase(const std::string& productType, const std::string& orderToken) {
    activityTwoTexts("GooglePayPuchase", productType, orderToken);
}

#endif
