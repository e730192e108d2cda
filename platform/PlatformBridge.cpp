/*
 * Owns the bridge in use and creates the desktop one on demand; set destroys the previous bridge,
 * so pointers obtained earlier from get must not be kept across it.
 */
#include "platform/PlatformBridge.h"

#include "platform/DesktopPlatformBridge.h"

namespace {

std::unique_ptr<PlatformBridge>& current() {
    static std::unique_ptr<PlatformBridge> bridge;
    return bridge;
}

}  // namespace

PlatformBridge* PlatformBridge::get() {
    std::unique_ptr<PlatformBridge>& bridge = current();
    // Also covers a set with null, which just leaves the slot empty until this call.
    if (!bridge) bridge.reset(new DesktopPlatformBridge());
    return bridge.get();
}

void PlatformBridge::set(std::unique_ptr<PlatformBridge> bridge) {
    current() = std::move(bridge);
}
