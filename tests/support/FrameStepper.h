#pragma once

#include <functional>

namespace testsupport {

// Drives Director::mainLoop with a fixed delta, advancing the test clock by
// the same amount before each frame.
class FrameStepper {
public:
    explicit FrameStepper(float dt = 1.0f / 60.0f) : dt_(dt) {}

    float dt() const { return dt_; }
    // n frames of dt.
    void frames(int n);
    // Whole frames of dt while at least dt remains, then one shorter frame
    // for the rest, so that exactly `seconds` pass.
    void seconds(float seconds);
    // Frames of dt until done() is true (checked before each frame) or
    // maxFrames have run. True when done() became true.
    bool until(const std::function<bool()>& done, int maxFrames);
    // Frames of dt until done() is true (checked before each frame), for an
    // event on another thread (a fixture server, the socket's worker). Game
    // time is kept from running ahead of the wall clock, so the client's own
    // time-outs see no more time than really passed; gives up after
    // `wallSeconds` of real time. True when done() became true.
    bool waitFor(const std::function<bool()>& done, double wallSeconds = kWaitSeconds);

    static constexpr double kWaitSeconds = 10.0;

    // Frames and time run by this stepper.
    int frameCount() const { return frameCount_; }
    double elapsed() const { return elapsed_; }

private:
    void frame(float dt);

    float dt_;
    int frameCount_ = 0;
    double elapsed_ = 0.0;
};

}  // namespace testsupport
