#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"

namespace eng {

inline Ref* snapshotObject(Ref* object) {
    return object;
}

// Range-for iterator over a snapshot of a container. The container retains
// every object of the snapshot before handing it over; the iterator releases
// them when the loop ends, so the loop body may change the container.
template <typename Item>
class SnapshotIterator {
public:
    struct End {};

    explicit SnapshotIterator(std::vector<Item> snapshot) : items_(std::move(snapshot)) {}
    SnapshotIterator(SnapshotIterator&& other) noexcept
        : items_(std::move(other.items_)), index_(other.index_) {
        other.items_.clear();
    }
    SnapshotIterator(const SnapshotIterator&) = delete;
    SnapshotIterator& operator=(const SnapshotIterator&) = delete;
    SnapshotIterator& operator=(SnapshotIterator&&) = delete;
    ~SnapshotIterator() {
        for (const Item& item : items_)
            snapshotObject(item)->release();
    }

    const Item& operator*() const { return items_[index_]; }
    SnapshotIterator& operator++() {
        ++index_;
        return *this;
    }
    bool operator!=(const End&) const { return index_ < items_.size(); }

private:
    std::vector<Item> items_;
    std::size_t index_ = 0;
};

}  // namespace eng
