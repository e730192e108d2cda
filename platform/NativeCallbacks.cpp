/*
 * Passes platform reports to whichever handlers were installed last, or drops them when there is
 * none. The handlers are plain function pointers in atomics, so reports can come from other
 * threads, and each handler runs on the thread that reports.
 */
#include "platform/NativeCallbacks.h"

#include <atomic>

#include "engine/base/Log.h"

namespace NativeCallbacks {

namespace {

std::atomic<Login> g_login{nullptr};
std::atomic<Purchase> g_purchase{nullptr};
std::atomic<Cancelled> g_cancelled{nullptr};

}  // namespace

void install(Login login, Purchase purchase, Cancelled cancelled) {
    // The three are replaced one after another, not as a set. A null pointer removes that handler.
    g_login.store(login);
    g_purchase.store(purchase);
    g_cancelled.store(cancelled);
}

int login(const char* userName, const char* sid) {
    // The pointer is loaded once, so the one tested is the one called even if install runs in
    // between.
    if (Login handler = g_login.load()) return handler(userName, sid);
    eng::log("NativeCallbacks: log-in reported with no handler installed");
    return 0;
}

void purchase(const char* state, const char* data, const char* signature) {
    if (Purchase handler = g_purchase.load()) {
        handler(state, data, signature);
    } else {
        eng::log("NativeCallbacks: purchase step reported with no handler installed");
    }
}

void loginCancelled() {
    // With no handler a cancel passes silently, without the log line of the other two.
    if (Cancelled handler = g_cancelled.load()) handler();
}

}  // namespace NativeCallbacks
