#pragma once

#include "engine/Ref.h"

namespace eng {

// Boxed bool.
class Bool : public Ref {
public:
    static Bool* create(bool value) {
        Bool* boxed = new Bool(value);
        boxed->autorelease();
        return boxed;
    }

    bool getValue() const { return value_; }

protected:
    explicit Bool(bool value) : value_(value) {}

private:
    bool value_;
};

}  // namespace eng
