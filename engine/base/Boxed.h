#pragma once

#include "engine/base/Ref.h"

namespace eng {

// A value in an engine object, for containers and property lists.
template <typename T>
class Boxed : public Ref {
public:
    static Boxed* create(T value) {
        Boxed* boxed = new Boxed(value);
        boxed->autorelease();
        return boxed;
    }

    T getValue() const { return value_; }

protected:
    explicit Boxed(T value) : value_(value) {}

private:
    T value_;
};

}  // namespace eng
