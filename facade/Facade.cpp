/*
 * Keeps the tables of commands, proxies, mediators and per-name observer lists, and maintains them
 * while notifications are being delivered. Registration adds observers to a name's list, and both
 * ways of sending walk that list through deliverInline. Nested sends share depth_: while it is
 * above zero, removals only blank their entry and set dirty_, and the outermost delivery calls
 * compact when it ends. Tables are updated before the onRegister and onRemove hooks run, so a hook
 * may call back into the facade.
 */
#include "facade/Facade.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "facade/ICommand.h"
#include "facade/Mediator.h"
#include "facade/Proxy.h"

namespace mvc {

namespace {

// Counts facades that are not shared as well, and is not reset by destroyInstance, so a new facade
// at a reused address still has a different id.
std::uint64_t g_facadesMade = 0;

void logLine(const std::string& text) {
    std::fprintf(stderr, "mvc: %s\n", text.c_str());
}

}  // namespace

Facade* Facade::instance_ = nullptr;

Facade* Facade::makeInstance() {
    if (!instance_) new Facade();  // the constructor stores itself
    return instance_;
}

// The destructor clears instance_, so a second call deletes null, which does nothing.
void Facade::destroyInstance() {
    delete instance_;
}

// The increment comes first, so ids start at 1.
Facade::Facade() : instanceId_(++g_facadesMade) {
    if (!instance_) {
        instance_ = this;
    } else {
        logLine("a facade instance already exists; the new facade is not shared");
    }
}

Facade::~Facade() {
    // Empty the tables first so destructors that call back find nothing.
    std::vector<ProxyEntry> proxies;
    std::vector<MediatorEntry> mediators;
    for (auto& entry : proxies_)
        proxies.push_back(entry.second);
    for (auto& entry : mediators_)
        mediators.push_back(std::move(entry.second));
    // The local copies now hold the only record of what must be deleted, so a destructor that
    // calls removeProxy or removeMediator gets null.
    proxies_.clear();
    mediators_.clear();
    // The lists empty, the entries kept: a channel held by a proxy deleted below stays valid.
    for (auto& entry : observers_)
        entry.second.observers_.clear();
    // Only the bindings go; the command objects belong to the caller.
    commands_.clear();

    // Newest first, mediators before the proxies they may use.
    std::sort(mediators.begin(), mediators.end(),
              [](const MediatorEntry& a, const MediatorEntry& b) { return a.serial > b.serial; });
    // Serials come from one counter shared with mediators. Proxies with serials 0, 3 and 5 are
    // deleted as 5, 3, 0.
    std::sort(proxies.begin(), proxies.end(),
              [](const ProxyEntry& a, const ProxyEntry& b) { return a.serial > b.serial; });
    for (MediatorEntry& entry : mediators)
        delete entry.mediator;
    for (ProxyEntry& entry : proxies)
        delete entry.proxy;

    // Cleared last: until here a destructor that asks for the shared facade gets this one instead
    // of causing another to be made.
    if (instance_ == this) instance_ = nullptr;
}

void Facade::initializeFacade() {}

bool Facade::registerCommand(const std::string& name, ICommand* command) {
    if (!command) {
        logLine("registerCommand(\"" + name + "\"): null command");
        return false;
    }
    auto found = commands_.find(name);
    if (found != commands_.end()) {
        if (found->second == command) return true;
        found->second = command;
        // A list holds at most one command observer, so the first one found is the bound one.
        // Changing it in place keeps its position, and a running delivery that has not reached it
        // yet will run the new command.
        for (Observer& observer : channelEntry(name).observers_) {
            if (observer.command) {
                observer.command = command;
                break;
            }
        }
        return true;
    }
    commands_.emplace(name, command);
    channelEntry(name).observers_.push_back(Observer{command, nullptr});
    return true;
}

bool Facade::removeCommand(const std::string& name) {
    auto found = commands_.find(name);
    if (found == commands_.end()) return false;
    ICommand* command = found->second;
    commands_.erase(found);
    dropObserver(name, command, nullptr);
    return true;
}

bool Facade::hasCommand(const std::string& name) const {
    return commands_.count(name) != 0;
}

bool Facade::registerProxy(Proxy* proxy) {
    if (!proxy) {
        logLine("registerProxy: null proxy");
        return false;
    }
    const std::string name = proxy->getProxyName();
    // Loop: an old proxy's onRemove might register yet another one here.
    for (auto found = proxies_.find(name); found != proxies_.end(); found = proxies_.find(name)) {
        // Registering the same object again succeeds without a second onRegister or a new serial.
        if (found->second.proxy == proxy) return true;
        removeProxy(name);
    }
    proxies_.emplace(name, ProxyEntry{proxy, serial_++});
    // Raised before onRegister, so senders called from the hook already see the change. A
    // replacement raises it twice, once in removeProxy and once here.
    ++proxyGeneration_;
    proxy->onRegister();
    return true;
}

Proxy* Facade::retrieveProxy(const std::string& name) const {
    auto found = proxies_.find(name);
    return found == proxies_.end() ? nullptr : found->second.proxy;
}

Proxy* Facade::removeProxy(const std::string& name) {
    auto found = proxies_.find(name);
    if (found == proxies_.end()) return nullptr;
    Proxy* proxy = found->second.proxy;
    // Erased before onRemove, so the hook no longer finds the proxy under this name and may
    // register another there.
    proxies_.erase(found);
    ++proxyGeneration_;
    proxy->onRemove();
    return proxy;
}

bool Facade::hasProxy(const std::string& name) const {
    return proxies_.count(name) != 0;
}

std::vector<std::string> Facade::proxyNames() const {
    std::vector<std::string> names;
    names.reserve(proxies_.size());
    for (const auto& entry : proxies_)
        names.push_back(entry.first);
    std::sort(names.begin(), names.end());
    return names;
}

bool Facade::registerMediator(Mediator* mediator) {
    if (!mediator) {
        logLine("registerMediator: null mediator");
        return false;
    }
    const std::string name = mediator->getMediatorName();
    for (auto found = mediators_.find(name); found != mediators_.end(); found = mediators_.find(name)) {
        if (found->second.mediator == mediator) return true;
        removeMediator(name);
    }

    MediatorEntry entry{mediator, {}, serial_++};
    for (std::string& interest : mediator->listNotificationInterests()) {
        if (std::find(entry.interests.begin(), entry.interests.end(), interest) != entry.interests.end()) {
            continue;  // a name listed twice is delivered once
        }
        // Observers are added before onRegister runs, so a notification sent from that hook can
        // already reach this mediator.
        channelEntry(interest).observers_.push_back(Observer{nullptr, mediator});
        entry.interests.push_back(std::move(interest));
    }
    mediators_.emplace(name, std::move(entry));
    mediator->onRegister();
    return true;
}

Mediator* Facade::retrieveMediator(const std::string& name) const {
    auto found = mediators_.find(name);
    return found == mediators_.end() ? nullptr : found->second.mediator;
}

Mediator* Facade::removeMediator(const std::string& name) {
    auto found = mediators_.find(name);
    if (found == mediators_.end()) return nullptr;
    // Moved out before the erase, which destroys the map entry; the interests are still needed to
    // find the lists to clean.
    MediatorEntry entry = std::move(found->second);
    mediators_.erase(found);
    // Dropped before onRemove, so notifications sent from the hook do not come back to this
    // mediator.
    for (const std::string& interest : entry.interests)
        dropObserver(interest, nullptr, entry.mediator);
    entry.mediator->onRemove();
    return entry.mediator;
}

bool Facade::hasMediator(const std::string& name) const {
    return mediators_.count(name) != 0;
}

// Finds or creates the entry. unordered_map does not move its elements on rehash, so the key
// pointer and the returned reference stay valid as names are added.
Facade::Channel& Facade::channelEntry(const std::string& name) {
    auto found = observers_.try_emplace(name).first;
    found->second.name_ = &found->first;
    return found->second;
}

const Facade::Channel* Facade::channel(const std::string& name) {
    return &channelEntry(name);
}

// Looks up without creating, so sending a name that was never observed or asked for leaves the map
// unchanged.
void Facade::sendNotification(const std::string& name, void* body, const std::string& type) {
    auto found = observers_.find(name);
    if (found == observers_.end()) return;
    deliver(found->second, body, &type);
}

void Facade::deliver(const Channel& channel, void* body, const std::string* type) {
    deliverInline(channel, body, type);
}

// Level 1 uses notes_[0], level 2 notes_[1]. Each note is allocated separately because outer
// handlers still hold pointers to theirs when the vector grows.
Notification* Facade::nestedNote(std::size_t depth) {
    while (notes_.size() < depth) notes_.push_back(std::make_unique<Notification>());
    return notes_[depth - 1].get();
}

void Facade::dropObserver(const std::string& name, const ICommand* command, const Mediator* mediator) {
    auto found = observers_.find(name);
    if (found == observers_.end()) return;
    std::vector<Observer>& list = found->second.observers_;
    for (auto it = list.begin(); it != list.end(); ++it) {
        // A null command means the search is for a mediator. Callers pass exactly one non-null
        // pointer, so entries already blanked do not match.
        const bool match = command ? it->command == command : it->mediator == mediator;
        if (!match) continue;
        if (depth_ == 0) {
            list.erase(it);
        } else {
            // A delivery may be walking this list: blank the entry, sweep later.
            *it = Observer{nullptr, nullptr};
            dirty_ = true;
        }
        return;
    }
}

// Runs from finishDelivery once depth_ is back to 0, since erasing would shift entries under a
// running loop. The order of the remaining observers is kept: A, blank, B becomes A, B.
void Facade::compact() {
    dirty_ = false;
    for (auto& entry : observers_) {
        std::vector<Observer>& list = entry.second.observers_;
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [](const Observer& o) { return !o.command && !o.mediator; }),
                   list.end());
    }
}

}  // namespace mvc
