/*
 * Sends each request through the facade's socket proxy, looked up anew per call, and reports false
 * when there is no connection to use.
 */
#include "Game/Model/Objects/ThingRequests.h"

#include "Net/HSocketProxy.h"
#include "facade/Facade.h"

namespace ThingRequests {

namespace {

// The socket proxy when it has a connection to send through.
HSocketProxy* connectedProxy() {
    // The cast yields null both for an absent proxy and for one of another type, so callers test a
    // single pointer.
    HSocketProxy* proxy =
        dynamic_cast<HSocketProxy*>(mvc::Facade::getInstance()->retrieveProxy(HSocketProxy::NAME));
    return proxy && proxy->hasSocket() ? proxy : nullptr;
}

}  // namespace

bool sendOpenContainer(unsigned int containerId) {
    HSocketProxy* proxy = connectedProxy();
    if (proxy) proxy->sendOpenContainer(containerId);
    return proxy != nullptr;
}

bool sendCloseContainer(unsigned int containerId) {
    HSocketProxy* proxy = connectedProxy();
    if (proxy) proxy->sendCloseContainer(containerId);
    return proxy != nullptr;
}

bool sendTakeCardAward(int awardId) {
    HSocketProxy* proxy = connectedProxy();
    if (proxy) proxy->sendTakeCardAward(awardId);
    return proxy != nullptr;
}

}  // namespace ThingRequests
