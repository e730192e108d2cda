#pragma once

// The entry points through which the platform side reports back to the core:
// the publisher log-in (account name and platform token), the store purchase
// steps, and a log-in the player cancelled. The core installs its handlers;
// the JNI callbacks and the desktop stand-in report through them. Any thread:
// the handlers hand their work to the main thread.
namespace NativeCallbacks {

using Login = int (*)(const char* userName, const char* sid);
using Purchase = void (*)(const char* state, const char* data, const char* signature);
using Cancelled = void (*)();

void install(Login login, Purchase purchase, Cancelled cancelled);

// 0 when no handler is installed.
int login(const char* userName, const char* sid);
void purchase(const char* state, const char* data, const char* signature);
void loginCancelled();

}  // namespace NativeCallbacks
