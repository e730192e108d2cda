#pragma once

#include <functional>
#include <vector>

namespace mvc {
class Facade;
class Proxy;
}  // namespace mvc

// The proxies that hold one character's state: registered at start-up and
// replaced by fresh ones when another character of the account logs in.
namespace PerCharacterProxies {

using Factory = mvc::Proxy* (*)();

// Their factories, in registration (and replacement) order.
const std::vector<Factory>& factories();

// Registers a fresh one of each; a proxy already registered under a name is
// taken out and handed to retire, which owns it from then on (without one it
// is deleted at once).
void registerFresh(mvc::Facade* facade, const std::function<void(mvc::Proxy* old)>& retire = nullptr);

// Registers one of each that is not registered yet (start-up).
void registerMissing(mvc::Facade* facade);

}  // namespace PerCharacterProxies
