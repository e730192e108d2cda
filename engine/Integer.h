#pragma once

#include "engine/Ref.h"

namespace eng {

// Boxed int.
class Integer : public Ref {
public:
    static Integer* create(int value) {
        Integer* boxed = new Integer(value);
        boxed->autorelease();
        return boxed;
    }

    int getValue() const { return value_; }

protected:
    explicit Integer(int value) : value_(value) {}

private:
    int value_;
};

}  // namespace eng
