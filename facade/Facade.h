#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "facade/ICommand.h"
#include "facade/Mediator.h"
#include "facade/Notification.h"

namespace mvc {

class ICommand;
class Mediator;
class Proxy;

// The one facade of the program: binds notification names to commands, holds
// proxies and mediators by name, and delivers notifications synchronously.
//
// Ownership:
// - Commands are never owned: the caller keeps every command object alive
//   while it is bound, and deletes it itself.
// - A registered proxy or mediator belongs to the facade and is deleted with
//   it. removeProxy/removeMediator, and replacement by another object under the
//   same name, hand it back to the caller undeleted.
//
// Delivery reaches every observer of the name in registration order (a command
// from its registerCommand, a mediator from its registerMediator). Handlers may
// send, register and remove during delivery: an observer removed meanwhile gets
// nothing more, one added meanwhile waits for the next notification. The facade
// must not be destroyed while it delivers.
class Facade {
public:
    // The shared instance; a plain facade is made on first use when no derived
    // facade was constructed.
    static Facade* getInstance() { return instance_ ? instance_ : makeInstance(); }
    // Deletes the shared instance (and what it owns); the next getInstance
    // starts afresh.
    static void destroyInstance();

    virtual ~Facade();

    Facade(const Facade&) = delete;
    Facade& operator=(const Facade&) = delete;

    // Binds name to command. A name already bound keeps its place in the
    // delivery order and takes the new command. False for a null command.
    bool registerCommand(const std::string& name, ICommand* command);
    // Unbinds name; false when it was not bound. The command is not deleted.
    bool removeCommand(const std::string& name);
    bool hasCommand(const std::string& name) const;

    // Registers under getProxyName(); a proxy already there under that name is
    // removed first (its onRemove runs, it is not deleted). False for null.
    bool registerProxy(Proxy* proxy);
    Proxy* retrieveProxy(const std::string& name) const;
    // Unregisters and returns the proxy (after its onRemove), or null.
    Proxy* removeProxy(const std::string& name);
    bool hasProxy(const std::string& name) const;
    // The names of the registered proxies, sorted.
    std::vector<std::string> proxyNames() const;

    // Registers under getMediatorName() and observes its interests; a mediator
    // already there under that name is removed first (onRemove runs, its
    // interests are dropped, it is not deleted). False for null.
    bool registerMediator(Mediator* mediator);
    Mediator* retrieveMediator(const std::string& name) const;
    // Unregisters and returns the mediator (after its onRemove), or null.
    Mediator* removeMediator(const std::string& name);
    bool hasMediator(const std::string& name) const;

    void sendNotification(const std::string& name, void* body = nullptr,
                          const std::string& type = std::string());

    // A name's delivery list, made on the first ask and kept for the facade's life (empty while nobody
    // observes the name). Sending through it delivers exactly as sending by the name does, without the
    // name's look-up; a sender that keeps channels keeps them only while instanceId() is unchanged.
    class Channel;
    const Channel* channel(const std::string& name);
    void sendNotification(const Channel* channel, void* body = nullptr) {
        if (channel) deliverInline(*channel, body, nullptr);
    }
    // Different for every facade made in the process.
    std::uint64_t instanceId() const { return instanceId_; }
    // Changes whenever a proxy is registered or removed, so a sender may keep a retrieved proxy meanwhile.
    std::uint64_t proxyGeneration() const { return proxyGeneration_; }

protected:
    // The first facade constructed becomes the shared instance. A derived
    // facade calls initializeFacade from its own constructor.
    Facade();

    virtual void initializeFacade();

private:
    // One entry of a name's delivery list; both null once removed mid-delivery.
    struct Observer {
        ICommand* command;
        Mediator* mediator;
    };
    struct ProxyEntry {
        Proxy* proxy;
        std::uint64_t serial;
    };
    struct MediatorEntry {
        Mediator* mediator;
        std::vector<std::string> interests;
        std::uint64_t serial;
    };

public:
    class Channel {
        friend class Facade;
        // The map's own key: a delivered notification names it without a copy.
        const std::string* name_ = nullptr;
        std::vector<Observer> observers_;
    };

private:
    static Facade* makeInstance();
    static Facade* instance_;
    // A null type is the empty one.
    void deliver(const Channel& channel, void* body, const std::string* type);
    // deliver's body, inline where a kept channel is sent to.
    void deliverInline(const Channel& channel, void* body, const std::string* type);
    Notification* note(std::size_t depth) { return depth == 0 ? &firstNote_ : nestedNote(depth); }
    Notification* nestedNote(std::size_t depth);
    void finishDelivery(std::size_t depth, Notification* note) {
        depth_ = depth;
        note->body_ = nullptr;
        if (depth == 0 && dirty_) compact();
    }
    void dropObserver(const std::string& name, const ICommand* command, const Mediator* mediator);
    void compact();
    Channel& channelEntry(const std::string& name);

    // Entries are never erased while the facade lives: channels stay valid.
    std::unordered_map<std::string, Channel> observers_;
    std::unordered_map<std::string, ICommand*> commands_;
    std::unordered_map<std::string, ProxyEntry> proxies_;
    std::unordered_map<std::string, MediatorEntry> mediators_;
    // One reusable notification per nesting level, so sending allocates nothing
    // once warm: the outermost one here, the nested ones (from level 1) in notes_.
    Notification firstNote_;
    std::vector<std::unique_ptr<Notification>> notes_;
    std::size_t depth_ = 0;
    bool dirty_ = false;
    std::uint64_t serial_ = 0;
    std::uint64_t instanceId_;
    std::uint64_t proxyGeneration_ = 0;
};

inline void Facade::deliverInline(const Channel& channel, void* body, const std::string* type) {
    // Lists are only shrunk when no delivery runs and unordered_map keeps
    // references across inserts, so this list holds for the whole loop.
    const std::vector<Observer>& list = channel.observers_;
    const std::size_t count = list.size();  // later additions wait for the next send
    if (count == 0) return;
    const std::size_t depth = depth_;
    Notification* note = this->note(depth);
    note->reset(channel.name_, body, type);
    depth_ = depth + 1;
    for (std::size_t i = 0; i < count; ++i) {
        // Copy: the handler may remove (and delete) itself or grow the list.
        const Observer observer = list[i];
        if (observer.mediator) {
            observer.mediator->handleNotification(note);
        } else if (observer.command) {
            observer.command->execute(note);
        }
    }
    finishDelivery(depth, note);
}

}  // namespace mvc
