#pragma once

#ifdef VULD_HAVE_JNI
#include <jni.h>
#endif

// The core's side of the platform's reports. Any thread: each copies what it
// got and hands the work to the main thread.
namespace PlatformNative {

constexpr int kUserNameField = 32;
constexpr int kTokenField = 1024;

// The publisher log-in finished: a name and token (cut to their fields)
// become the client settings' user name and second log-in text and the site
// service sends "LOGIN_C"; a null or empty one closes the wait animation and
// nothing is sent. 1 when the log-in was taken, 0 otherwise.
int loginFinished(const char* userName, const char* sid);
// A store purchase step: "startup_success", "finished" or "failed".
void purchaseStep(const char* state, const char* data, const char* signature);
// The player closed the publisher log-in: the wait animation closes.
void loginCancelled();
// Makes the three the platform side's handlers (platform/NativeCallbacks.h).
void install();

}  // namespace PlatformNative

#ifdef VULD_HAVE_JNI
extern "C" {
// The publisher log-in: fields "szUserName" and "sSid" of info.
JNIEXPORT jint JNICALL Java_com_quvar_vuld_nativeDll_nLoginNve(JNIEnv* env, jobject thiz, jobject info);
// A store purchase step.
JNIEXPORT void JNICALL Java_com_quvar_vuld_googleplay_GooglePay_onGooglePayCallback(JNIEnv* env, jclass clazz,
                                                                                     jstring state, jstring data,
                                                                                     jstring signature);
}
#endif
