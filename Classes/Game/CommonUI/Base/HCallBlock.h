#pragma once

#include <functional>

#include "engine/actions/ActionInstant.h"

// An instant action that runs a closure inside an action sequence.
class HCallBlock : public eng::ActionInstant {
public:
    // Autoreleased; holds a copy of the closure (which may be empty).
    static HCallBlock* create(const std::function<void()>& block);
    bool initWithBlock(const std::function<void()>& block);

    // Calls the closure when it is not empty.
    void execute();
    void update(float t) override;
    eng::Ref* copyWithZone(eng::Zone* zone) override;

protected:
    HCallBlock() = default;

private:
    std::function<void()> block_;
};
