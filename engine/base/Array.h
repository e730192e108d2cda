#pragma once

#include <cstddef>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/SnapshotIterator.h"

namespace eng {

// Ordered list of retained objects. Indexes out of range and null objects are
// refused with a log line.
//
// Range-for (`for (Ref* obj : *array)`) walks a snapshot taken when the loop
// starts, holding a reference on each object until the loop ends: the body may
// add or remove objects freely; every object present at the start is visited
// exactly once and stays alive for the loop, objects added by the body are not
// visited.
class Array : public Ref {
public:
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    static Array* create();
    static Array* createWithCapacity(std::size_t capacity);
    ~Array() override;

    void addObject(Ref* object);
    // index == count() appends.
    void insertObject(Ref* object, std::size_t index);
    // Removes the first occurrence; absent objects are ignored.
    void removeObject(Ref* object);
    void removeObjectAtIndex(std::size_t index);
    void removeLastObject();
    void removeAllObjects();
    void exchangeObjectAtIndex(std::size_t first, std::size_t second);
    // The object at `from` taken out and put back at `to` (an index of the array without it); the others
    // keep their order. As a removal and an insert, without releasing or retaining it.
    void moveObject(std::size_t from, std::size_t to);

    // npos when absent.
    std::size_t indexOfObject(const Ref* object) const;
    bool containsObject(const Ref* object) const;
    // Null when out of range.
    Ref* objectAtIndex(std::size_t index) const {
        return index < objects_.size() ? objects_[index] : outOfRange(index);
    }
    // Null when empty.
    Ref* lastObject() const;
    std::size_t count() const { return objects_.size(); }

    // New autoreleased array holding the same objects (each retained again).
    Array* copy() const;
    // Stable sort; lessThan(a, b) is true when a goes before b.
    void sort(const std::function<bool(Ref*, Ref*)>& lessThan);

    using Iterator = SnapshotIterator<Ref*>;
    using End = Iterator::End;
    Iterator begin() const;
    End end() const { return End{}; }

protected:
    Array() = default;

    // moveObject for indexes known to be in range.
    void moveInRange(std::size_t from, std::size_t to) {
        Ref** data = objects_.data();
        Ref* object = data[from];
        if (from < to)
            std::memmove(data + from, data + from + 1, (to - from) * sizeof(Ref*));
        else if (to < from)
            std::memmove(data + to + 1, data + to, (from - to) * sizeof(Ref*));
        data[to] = object;
    }

    // Subclasses that keep their own rules (a node's child list) reach the objects directly.
    std::vector<Ref*> objects_;

private:
    // Logs an index past the end; null.
    Ref* outOfRange(std::size_t index) const;
};

}  // namespace eng
