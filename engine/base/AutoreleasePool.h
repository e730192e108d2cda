#pragma once

#include <vector>

namespace eng {

class Ref;

// Objects handed over by autorelease(); the director drains the pool at the
// end of every frame, releasing each entry once per autorelease() call.
class AutoreleasePool {
public:
    static AutoreleasePool* getInstance();

    void addObject(Ref* object);
    // Releases every pending object. Objects autoreleased while draining are
    // released in the same drain.
    void drain();
    bool contains(const Ref* object) const;
    std::size_t size() const { return objects_.size(); }

private:
    AutoreleasePool() = default;
    std::vector<Ref*> objects_;
};

}  // namespace eng
