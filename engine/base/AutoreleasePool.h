#pragma once

#include <cstddef>

namespace eng {

class Ref;

// Objects handed over by autorelease(); the director drains the pool at the
// end of every frame, releasing each entry once per autorelease() call.
class AutoreleasePool {
public:
    static AutoreleasePool* getInstance() { return &instance_; }

    void addObject(Ref* object) {
        if (end_ == capacity_) grow();
        *end_++ = object;
    }
    // Releases every pending object. Objects autoreleased while draining are
    // released in the same drain.
    void drain();
    // Among the objects not yet released.
    bool contains(const Ref* object) const;
    std::size_t size() const { return static_cast<std::size_t>(end_ - next_); }

private:
    constexpr AutoreleasePool() = default;
    void grow();

    // Constant-initialised and never destroyed: objects may be autoreleased or drained during static
    // construction and destruction.
    static AutoreleasePool instance_;
    // Pending objects are [next_, end_); a drain releases from next_ on, so objects added meanwhile (or a
    // drain started from a release) are each released once.
    Ref** begin_ = nullptr;
    Ref** next_ = nullptr;
    Ref** end_ = nullptr;
    Ref** capacity_ = nullptr;
};

}  // namespace eng
