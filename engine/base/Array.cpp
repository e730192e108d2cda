/*
 * Keeps an ordered list of Ref pointers and owns one reference for each entry. Adding retains,
 * removing releases, and reordering by exchange, move or sort leaves the counts alone. Arguments
 * are checked before anything changes, so a refused call leaves both the list and the counts as
 * they were. Removals take the entry out of the list before releasing it, because a release can
 * run a destructor that uses this array again.
 */
#include "engine/base/Array.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace eng {

Array* Array::create() {
    return autoreleased(new Array());
}

// Only reserves memory: count() is still 0, and the array can grow past the capacity.
Array* Array::createWithCapacity(std::size_t capacity) {
    Array* array = create();
    array->objects_.reserve(capacity);
    return array;
}

Array::~Array() {
    removeAllObjects();
}

// Duplicates are allowed; an object added twice is retained twice and needs two removals.
void Array::addObject(Ref* object) {
    if (!object) {
        log("Array::addObject: null object refused");
        return;
    }
    object->retain();
    objects_.push_back(object);
}

void Array::insertObject(Ref* object, std::size_t index) {
    if (!object) {
        log("Array::insertObject: null object refused");
        return;
    }
    // Equal to the count is valid: with 3 objects, index 3 appends and index 4 is refused.
    if (index > objects_.size()) {
        log("Array::insertObject: index %zu out of range (count %zu)", index, objects_.size());
        return;
    }
    object->retain();
    if (index == objects_.size())
        objects_.push_back(object);
    else
        objects_.insert(objects_.begin() + static_cast<std::ptrdiff_t>(index), object);
}

// Looks for the same pointer, not an equal object. Null and absent objects both give npos and do
// nothing, without a log line.
void Array::removeObject(Ref* object) {
    std::size_t index = indexOfObject(object);
    if (index != npos) removeObjectAtIndex(index);
}

void Array::removeObjectAtIndex(std::size_t index) {
    if (index >= objects_.size()) {
        log("Array::removeObjectAtIndex: index %zu out of range (count %zu)", index, objects_.size());
        return;
    }
    Ref* object = objects_[index];
    objects_.erase(objects_.begin() + static_cast<std::ptrdiff_t>(index));
    // Last on purpose: this may destroy the object, and the array must no longer hold its pointer
    // by then.
    object->release();
}

void Array::removeLastObject() {
    if (objects_.empty()) {
        log("Array::removeLastObject: array is empty");
        return;
    }
    Ref* object = objects_.back();
    objects_.pop_back();
    object->release();
}

void Array::removeAllObjects() {
    // Releasing may destroy objects whose destructors touch this array.
    std::vector<Ref*> old;
    old.swap(objects_);
    for (Ref* object : old)
        object->release();
}

void Array::exchangeObjectAtIndex(std::size_t first, std::size_t second) {
    if (first >= objects_.size() || second >= objects_.size()) {
        log("Array::exchangeObjectAtIndex: index %zu or %zu out of range (count %zu)", first, second,
            objects_.size());
        return;
    }
    std::swap(objects_[first], objects_[second]);
}

// Unlike insertObject, `to` must be below the count. With A B C D, moving 0 to 2 gives B C A D,
// and moving 3 to 1 gives A D B C.
void Array::moveObject(std::size_t from, std::size_t to) {
    if (from >= objects_.size() || to >= objects_.size()) {
        log("Array::moveObject: index %zu or %zu out of range (count %zu)", from, to, objects_.size());
        return;
    }
    // The objects between shift by one place (one memmove).
    moveInRange(from, to);
}

std::size_t Array::indexOfObject(const Ref* object) const {
    if (!object) return npos;
    auto it = std::find(objects_.begin(), objects_.end(), object);
    return it == objects_.end() ? npos : static_cast<std::size_t>(it - objects_.begin());
}

bool Array::containsObject(const Ref* object) const {
    return indexOfObject(object) != npos;
}

Ref* Array::outOfRange(std::size_t index) const {
    log("Array::objectAtIndex: index %zu out of range (count %zu)", index, objects_.size());
    return nullptr;
}

// The pointer is not retained for the caller, who must retain it to keep it beyond its removal
// from the array.
Ref* Array::lastObject() const {
    return objects_.empty() ? nullptr : objects_.back();
}

// The objects are shared, not cloned. The new array is autoreleased, so a caller that keeps it
// must retain it.
Array* Array::copy() const {
    Array* array = createWithCapacity(objects_.size());
    for (Ref* object : objects_)
        array->addObject(object);
    return array;
}

void Array::sort(const std::function<bool(Ref*, Ref*)>& lessThan) {
    if (!lessThan) {
        log("Array::sort: no comparator");
        return;
    }
    // Works directly on objects_, so the comparator must not add or remove objects here. It must
    // also be a strict ordering: false for two equal objects, which then keep their order.
    std::stable_sort(objects_.begin(), objects_.end(), lessThan);
}

// Takes the references that keep the objects alive during the loop, before the list is handed to
// the iterator. The cost grows with the count, even when the loop stops early.
Array::Iterator Array::begin() const {
    for (Ref* object : objects_)
        object->retain();
    return Iterator(objects_);
}

}  // namespace eng
