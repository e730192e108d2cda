#include "engine/scene/NotificationCenter.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace eng {

namespace {

NotificationCenter* s_instance = nullptr;

}  // namespace

NotificationCenter* NotificationCenter::getInstance() {
    if (!s_instance) s_instance = new NotificationCenter();
    return s_instance;
}

void NotificationCenter::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

void NotificationCenter::addObserver(Ref* target, SEL_CallFuncO selector, const std::string& name,
                                     Ref* object) {
    if (!target || !selector) {
        log("NotificationCenter: refusing an observer without target or selector for \"%s\"", name.c_str());
        return;
    }
    ObserverList& list = observers_[name];
    for (const auto& observer : list) {
        if (observer->target == target) return;
    }
    list.push_back(std::make_shared<Observer>(Observer{target, selector, object, true}));
}

void NotificationCenter::removeObserver(Ref* target, const std::string& name) {
    auto found = observers_.find(name);
    if (found == observers_.end()) return;
    ObserverList& list = found->second;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if ((*it)->target == target) {
            (*it)->active = false;
            list.erase(it);
            break;
        }
    }
    if (list.empty()) observers_.erase(found);
}

int NotificationCenter::removeAllObservers(Ref* target) {
    int removed = 0;
    for (auto entry = observers_.begin(); entry != observers_.end();) {
        ObserverList& list = entry->second;
        auto kept = std::remove_if(list.begin(), list.end(), [&](const std::shared_ptr<Observer>& observer) {
            if (observer->target != target) return false;
            observer->active = false;
            ++removed;
            return true;
        });
        list.erase(kept, list.end());
        entry = list.empty() ? observers_.erase(entry) : std::next(entry);
    }
    return removed;
}

void NotificationCenter::postNotification(const std::string& name, Ref* object) {
    auto found = observers_.find(name);
    if (found == observers_.end()) return;
    // Copy first: observers may add or remove registrations while we deliver.
    ObserverList snapshot = found->second;
    for (const auto& observer : snapshot) {
        if (!observer->active) continue;
        if (observer->object && observer->object != object) continue;
        (observer->target->*observer->selector)(object);
    }
}

}  // namespace eng
