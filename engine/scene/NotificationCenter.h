#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"

namespace eng {

// Named notifications delivered to member-function observers.
//
// Observers are not retained: a target must remove itself before it dies.
// One target is registered at most once per name. An observer registered
// with an object receives only posts carrying that object; one registered
// with null receives every post of its name. The selector gets the posted
// object (which may be null).
//
// Delivery follows registration order. The list may change during a post: a
// removed observer receives nothing after its removal, and one added during a
// post does not receive that post. Main thread only.
class NotificationCenter {
public:
    static NotificationCenter* getInstance();
    static void destroyInstance();

    NotificationCenter(const NotificationCenter&) = delete;
    NotificationCenter& operator=(const NotificationCenter&) = delete;

    void addObserver(Ref* target, SEL_CallFuncO selector, const std::string& name, Ref* object);
    void removeObserver(Ref* target, const std::string& name);
    // Number of registrations removed.
    int removeAllObservers(Ref* target);

    void postNotification(const std::string& name) { postNotification(name, nullptr); }
    void postNotification(const std::string& name, Ref* object);

private:
    struct Observer {
        Ref* target;
        SEL_CallFuncO selector;
        Ref* object;
        bool active;
    };
    using ObserverList = std::vector<std::shared_ptr<Observer>>;

    NotificationCenter() = default;

    std::unordered_map<std::string, ObserverList> observers_;
};

}  // namespace eng
