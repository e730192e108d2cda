#pragma once

#include "engine/Ref.h"

namespace eng {

// Boxed float.
class Float : public Ref {
public:
    static Float* create(float value) {
        Float* boxed = new Float(value);
        boxed->autorelease();
        return boxed;
    }

    float getValue() const { return value_; }

protected:
    explicit Float(float value) : value_(value) {}

private:
    float value_;
};

}  // namespace eng
