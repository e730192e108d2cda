#include "engine/base/Ref.h"

#include <algorithm>
#include <cassert>

#include "engine/base/AutoreleasePool.h"

namespace eng {

Ref::Ref() : refCount_(1), timedOrActed_(false) {}

Ref::~Ref() = default;

Ref* Ref::autorelease() {
    AutoreleasePool::getInstance()->addObject(this);
    return this;
}

AutoreleasePool* AutoreleasePool::getInstance() {
    static AutoreleasePool pool;
    return &pool;
}

void AutoreleasePool::addObject(Ref* object) {
    objects_.push_back(object);
}

void AutoreleasePool::drain() {
    while (!objects_.empty()) {
        std::vector<Ref*> pending;
        pending.swap(objects_);
        for (Ref* object : pending)
            object->release();
        // Nothing autoreleased meanwhile: the emptied buffer is kept for the next frame's objects.
        if (objects_.empty()) {
            pending.clear();
            objects_.swap(pending);
        }
    }
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

}  // namespace eng
