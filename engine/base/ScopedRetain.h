#pragma once

#include "engine/base/Ref.h"

namespace eng {

// Holds one reference for a scope, for code that calls out to something that may release the last other
// reference (a delegate closing its view). Null is allowed.
class ScopedRetain {
public:
    explicit ScopedRetain(Ref* ref) : ref_(ref) {
        if (ref_) ref_->retain();
    }
    ~ScopedRetain() {
        if (ref_) ref_->release();
    }
    ScopedRetain(const ScopedRetain&) = delete;
    ScopedRetain& operator=(const ScopedRetain&) = delete;

private:
    Ref* ref_;
};

}  // namespace eng
