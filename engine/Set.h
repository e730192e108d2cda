#pragma once

#include <cstddef>
#include <list>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Ref.h"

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

    class Iterator;
    struct End {};
    Iterator begin() const;
    End end() const { return End{}; }

protected:
    Set() = default;

private:
    std::list<Ref*> order_;
    std::unordered_map<const Ref*, std::list<Ref*>::iterator> index_;
};

class Set::Iterator {
public:
    explicit Iterator(std::vector<Ref*> snapshot) : items_(std::move(snapshot)) {}
    Iterator(Iterator&& other) noexcept : items_(std::move(other.items_)), index_(other.index_) {
        other.items_.clear();
    }
    Iterator(const Iterator&) = delete;
    Iterator& operator=(const Iterator&) = delete;
    Iterator& operator=(Iterator&&) = delete;
    ~Iterator() {
        for (Ref* object : items_)
            object->release();
    }

    Ref* operator*() const { return items_[index_]; }
    Iterator& operator++() {
        ++index_;
        return *this;
    }
    bool operator!=(const End&) const { return index_ < items_.size(); }

private:
    std::vector<Ref*> items_;
    std::size_t index_ = 0;
};

}  // namespace eng
