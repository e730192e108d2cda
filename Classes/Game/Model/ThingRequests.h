#pragma once

// The requests the things send on the hero's behalf, through the socket proxy
// registered with the facade. Each answers whether it went out (false without
// a socket proxy or a connection).
namespace ThingRequests {

bool sendOpenContainer(unsigned int containerId);
bool sendCloseContainer(unsigned int containerId);
bool sendTakeCardAward(int awardId);

}  // namespace ThingRequests

#include <functional>

namespace ThingRequests {

// Where the messages go (ids included, no length prefix); answers whether the
// message went out. Tests record through it; an empty function restores the default.
using Transport = std::function<bool(const char* data, int length)>;
void setTransport(Transport transport);

}  // namespace ThingRequests
