/*
 * Keeps distinct retained objects in a list for insertion order and a map from each object to its
 * list position, so look-up and removal need no walk through the list.
 */
#include "engine/base/Set.h"

#include "engine/base/Log.h"

namespace eng {

Set* Set::create() {
    return autoreleased(new Set());
}

Set::~Set() {
    removeAllObjects();
}

void Set::addObject(Ref* object) {
    if (!object) {
        log("Set::addObject: null object refused");
        return;
    }
    if (index_.count(object)) return;
    object->retain();
    order_.push_back(object);
    index_.emplace(object, std::prev(order_.end()));
}

void Set::removeObject(Ref* object) {
    auto found = index_.find(object);
    if (found == index_.end()) return;
    order_.erase(found->second);
    index_.erase(found);
    // Released last, since this may run the object's destructor: by then both containers have
    // dropped it.
    object->release();
}

void Set::removeAllObjects() {
    std::list<Ref*> old;
    // Emptied before the releases, so a destructor that calls back finds an empty set.
    old.swap(order_);
    index_.clear();
    for (Ref* object : old)
        object->release();
}

bool Set::containsObject(const Ref* object) const {
    return index_.count(object) != 0;
}

Set::Iterator Set::begin() const {
    std::vector<Ref*> snapshot(order_.begin(), order_.end());
    for (Ref* object : snapshot)
        object->retain();
    return Iterator(std::move(snapshot));
}

}  // namespace eng
