/*
 * Runs game frames by hand: each one advances the test clock, then runs the director's main loop,
 * then adds to the stepper's totals. The public methods differ in when they stop: after a count, a
 * span of game time, or once a condition holds.
 */
#include "support/FrameStepper.h"

#include <chrono>
#include <thread>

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
    // With a dt of 0.25, seconds(0.6) runs two full frames here, and the line after the loop adds
    // one of about 0.1.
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

bool FrameStepper::waitFor(const std::function<bool()>& done, double wallSeconds) {
    using clock = std::chrono::steady_clock;
    const auto start = clock::now();
    const auto deadline = start + std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(wallSeconds));
    double gameTime = 0.0;
    while (!done()) {
        const auto now = clock::now();
        if (now >= deadline) return done();
        const double wall = std::chrono::duration<double>(now - start).count();
        // Sleeps off the lead of game time over real time. When frames run slower than real time
        // there is no sleep, and dt_ stays the same.
        if (gameTime > wall) std::this_thread::sleep_for(std::chrono::duration<double>(gameTime - wall));
        frame(dt_);
        gameTime += dt_;
    }
    return true;
}

}  // namespace testsupport
