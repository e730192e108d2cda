#include "engine/base/Ref.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <new>

#include "engine/base/AutoreleasePool.h"

namespace eng {

AutoreleasePool AutoreleasePool::instance_;

void AutoreleasePool::grow() {
    const std::size_t count = static_cast<std::size_t>(end_ - begin_);
    const std::size_t capacity = count ? count * 2 : 64;
    Ref** objects = static_cast<Ref**>(std::realloc(begin_, capacity * sizeof(Ref*)));
    if (!objects) throw std::bad_alloc();
    next_ = objects + (next_ - begin_);
    begin_ = objects;
    end_ = objects + count;
    capacity_ = objects + capacity;
}

void AutoreleasePool::drain() {
    // The cursor is a member: objects a release autoreleases, or a drain started from a release, are each
    // released once, wherever the buffer has moved.
    while (next_ != end_)
        (*next_++)->release();
    // All released: the buffer is kept for the next frame's objects.
    next_ = end_ = begin_;
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(next_, end_, object) != end_;
}

}  // namespace eng
