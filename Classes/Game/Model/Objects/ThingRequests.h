#pragma once

// The requests the things send on the hero's behalf, through the socket proxy
// registered with the facade. Each answers whether it went out (false without
// a socket proxy or a connection).
namespace ThingRequests {

bool sendOpenContainer(unsigned int containerId);
bool sendCloseContainer(unsigned int containerId);
bool sendTakeCardAward(int awardId);

}  // namespace ThingRequests
