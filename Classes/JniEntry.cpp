/*
 * Forwards calls from the Java side to the application's entry functions and keeps the virtual
 * machine pointer for later use.
 */
#include "JniEntry.h"

#ifdef VULD_HAVE_JNI

#include "AppEntry.h"
#include "engine/base/Log.h"
#include "platform/JniPlatformBridge.h"

#include <memory>

namespace {

JavaVM* g_javaVM = nullptr;

}  // namespace

JavaVM* vuldJavaVM() { return g_javaVM; }

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* reserved) {
    (void)reserved;
    g_javaVM = vm;
    // Set before vuldLibraryLoad, so that code run from there already finds the platform bridge.
    PlatformBridge::set(std::unique_ptr<PlatformBridge>(new JniPlatformBridge(vm)));
    vuldLibraryLoad();
    return JNI_VERSION_1_4;
}

JNIEXPORT void JNICALL Java_org_korvalin_KorvalinRenderer_nativeInit(JNIEnv* env, jobject thiz, jint width,
                                                                      jint height) {
    (void)env;
    (void)thiz;
    // The Java method returns nothing, so a failed start shows only in the log.
    if (!vuldRendererInit(width, height)) eng::log("nativeInit: the application could not start");
}

JNIEXPORT void JNICALL Java_org_korvalin_korvalin_removeUnusedTextures(JNIEnv* env, jobject thiz) {
    (void)env;
    (void)thiz;
    vuldRemoveUnusedTextures();
}

}  // extern "C"

#endif
