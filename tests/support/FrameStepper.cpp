#include "support/FrameStepper.h"

#include "engine/base/Clock.h"
#include "engine/scene/Director.h"

namespace testsupport {

void FrameStepper::frame(float dt) {
    eng::Clock::advance(dt);
    eng::Director::getInstance()->mainLoop(dt);
    ++frameCount_;
    elapsed_ += dt;
}

void FrameStepper::frames(int n) {
    for (int i = 0; i < n; ++i)
        frame(dt_);
}

void FrameStepper::seconds(float seconds) {
    // Tolerance for the float error of summing dt.
    const double epsilon = 1e-6;
    double remaining = seconds;
    while (remaining + epsilon >= dt_) {
        frame(dt_);
        remaining -= dt_;
    }
    if (remaining > epsilon) frame(static_cast<float>(remaining));
}

bool FrameStepper::until(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        frame(dt_);
    }
    return done();
}

}  // namespace testsupport
