#pragma once

#ifdef VULD_HAVE_JNI
#include <jni.h>

// The virtual machine handed over by JNI_OnLoad; null before.
JavaVM* vuldJavaVM();

extern "C" {
// Library load: keeps the virtual machine and readies the platform side.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* reserved);
// The renderer's surface was created (width x height pixels).
JNIEXPORT void JNICALL Java_org_korvalin_KorvalinRenderer_nativeInit(JNIEnv* env, jobject thiz, jint width,
                                                                      jint height);
// The activity wants memory back.
JNIEXPORT void JNICALL Java_org_korvalin_korvalin_removeUnusedTextures(JNIEnv* env, jobject thiz);
}
#endif
