#pragma once

#include <cstddef>
#include <list>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/SnapshotIterator.h"

namespace eng {

// Unordered collection of distinct retained objects. Iteration follows the
// order of insertion and, like Array, walks a retained snapshot taken when the
// loop starts, so the body may change the set.
class Set : public Ref {
public:
    static Set* create();
    ~Set() override;

    // Adding an object already present does nothing.
    void addObject(Ref* object);
    void removeObject(Ref* object);
    void removeAllObjects();
    bool containsObject(const Ref* object) const;
    std::size_t count() const { return order_.size(); }

    using Iterator = SnapshotIterator<Ref*>;
    using End = Iterator::End;
    Iterator begin() const;
    End end() const { return End{}; }

protected:
    Set() = default;

private:
    std::list<Ref*> order_;
    std::unordered_map<const Ref*, std::list<Ref*>::iterator> index_;
};

}  // namespace eng
