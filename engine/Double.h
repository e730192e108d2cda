#pragma once

#include "engine/Ref.h"

namespace eng {

// Boxed double.
class Double : public Ref {
public:
    static Double* create(double value) {
        Double* boxed = new Double(value);
        boxed->autorelease();
        return boxed;
    }

    double getValue() const { return value_; }

protected:
    explicit Double(double value) : value_(value) {}

private:
    double value_;
};

}  // namespace eng
