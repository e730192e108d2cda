#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Action.h"

namespace eng {

class Array;

// Something with a percentage that ProgressTo and ProgressFromTo drive (the
// progress timer).
class ProgressTarget {
public:
    virtual ~ProgressTarget() = default;
    virtual void setPercentage(float percentage) = 0;
    virtual float getPercentage() const = 0;
};

// An action that lasts a number of seconds. Every step adds its dt to the
// elapsed time (the first step too), so an action of duration d fed frames
// whose times add up to d is done on that frame and has reached its end
// value. Totals that fall short of the duration by rounding alone (a few
// millionths of the duration) count as done.
class ActionInterval : public FiniteTimeAction {
public:
    // A negative duration is taken as 0 with a log line.
    bool initWithDuration(float duration);

    float getElapsed() const { return static_cast<float>(elapsed_); }
    // Done once the elapsed time reaches the duration; never for RepeatForever.
    // Final, so that composites test their parts without a virtual call.
    bool isDone() const final { return !endless_ && timeIsUp(); }
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    Ref* copyWithZone(Zone* zone) override;
    ActionInterval* reverse() override;

protected:
    ActionInterval() = default;

    // Seconds (per second of duration, at least one second) by which the time
    // fed to an action may fall short of its duration and still complete it:
    // the rounding of float frame times, never a real part of a frame.
    static constexpr double kTimeSlack = 1e-6;

    bool timeIsUp() const { return elapsed_ >= duration_ - kTimeSlack * std::max(1.0f, duration_); }

    // Never done, whatever the time (RepeatForever). Before elapsed_, in the
    // room after the duration.
    bool endless_ = false;
    double elapsed_ = 0.0;
};

// Moves by a distance. Moves made by anything else meanwhile (another action
// on the node, a setPosition) are kept: they shift the path.
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Point& delta);
    bool initWithDuration(float duration, const Point& delta);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    Ref* copyWithZone(Zone* zone) override;
    MoveBy* reverse() override;

protected:
    MoveBy() = default;

    Point delta_;
    Point start_;
    Point previous_;
};

// Moves to a place, from wherever the node is when it starts.
class MoveTo : public ActionInterval {
public:
    static MoveTo* create(float duration, const Point& position);
    bool initWithDuration(float duration, const Point& position);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    Ref* copyWithZone(Zone* zone) override;

protected:
    MoveTo() = default;

    Point end_;
    Point start_;
    Point delta_;
};

// Moves by delta in a number of parabolic hops of the given height. Like
// MoveBy, it keeps moves made by others meanwhile.
class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float duration, const Point& delta, float height, unsigned int jumps);
    bool initWithDuration(float duration, const Point& delta, float height, unsigned int jumps);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    Ref* copyWithZone(Zone* zone) override;
    JumpBy* reverse() override;

protected:
    JumpBy() = default;

    Point delta_;
    float height_ = 0.0f;
    unsigned int jumps_ = 1;
    Point start_;
    Point previous_;
};

// Hops to a place; the distance is taken when it starts. Ends exactly there.
class JumpTo : public JumpBy {
public:
    static JumpTo* create(float duration, const Point& position, float height, unsigned int jumps);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    Ref* copyWithZone(Zone* zone) override;
    JumpTo* reverse() override;

protected:
    JumpTo() = default;

    Point end_;
};

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    bool initWithDuration(float duration, float scaleX, float scaleY);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    Ref* copyWithZone(Zone* zone) override;

protected:
    ScaleTo() = default;

    float endX_ = 1.0f, endY_ = 1.0f;
    float startX_ = 1.0f, startY_ = 1.0f;
};

// Multiplies the scale the node has when it starts.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float scale);
    static ScaleBy* create(float duration, float scaleX, float scaleY);

    void startWithTarget(Node* target) override;
    Ref* copyWithZone(Zone* zone) override;
    // Null with a log line when a factor is 0.
    ScaleBy* reverse() override;

protected:
    ScaleBy() = default;

    float byX_ = 1.0f, byY_ = 1.0f;
};

// Turns the short way (at most half a turn) towards the angle, in degrees,
// and ends on the angle itself.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);
    bool initWithDuration(float duration, float degrees);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    Ref* copyWithZone(Zone* zone) override;

protected:
    RotateTo() = default;

    float angle_ = 0.0f;
    float start_ = 0.0f;
    float turn_ = 0.0f;
};

class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees);
    bool initWithDuration(float duration, float degrees);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    Ref* copyWithZone(Zone* zone) override;
    RotateBy* reverse() override;

protected:
    RotateBy() = default;

    float angle_ = 0.0f;
    float start_ = 0.0f;
};

// Opacity from 0 to 255, whatever the node's opacity was.
class FadeIn : public ActionInterval {
public:
    static FadeIn* create(float duration);

    void update(float t) override;
    Ref* copyWithZone(Zone* zone) override;
    ActionInterval* reverse() override;

protected:
    FadeIn() = default;
};

// Opacity from 255 to 0, whatever the node's opacity was.
class FadeOut : public ActionInterval {
public:
    static FadeOut* create(float duration);

    void update(float t) override;
    Ref* copyWithZone(Zone* zone) override;
    ActionInterval* reverse() override;

protected:
    FadeOut() = default;
};

// Opacity from the node's current opacity to a value.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    bool initWithDuration(float duration, uint8_t opacity);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    Ref* copyWithZone(Zone* zone) override;

protected:
    FadeTo() = default;

    uint8_t to_ = 255;
    uint8_t from_ = 255;
};

class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, uint8_t red, uint8_t green, uint8_t blue);
    bool initWithDuration(float duration, const Color3B& color);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    Ref* copyWithZone(Zone* zone) override;

protected:
    TintTo() = default;

    Color3B to_;
    Color3B from_;
};

// Adds to each channel; the result is clamped to 0..255.
class TintBy : public ActionInterval {
public:
    static TintBy* create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue);
    bool initWithDuration(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    Ref* copyWithZone(Zone* zone) override;
    TintBy* reverse() override;

protected:
    TintBy() = default;

    int16_t deltaR_ = 0, deltaG_ = 0, deltaB_ = 0;
    Color3B from_;
};

// Hides and shows the node `blinks` times; the node's visibility is restored
// at the end and when the action is stopped.
class Blink : public ActionInterval {
public:
    static Blink* create(float duration, unsigned int blinks);
    bool initWithDuration(float duration, unsigned int blinks);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Ref* copyWithZone(Zone* zone) override;
    Blink* reverse() override;

protected:
    Blink() = default;

    unsigned int blinks_ = 1;
    bool originalVisible_ = true;
};

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);

    void update(float t) override;
    Ref* copyWithZone(Zone* zone) override;
    DelayTime* reverse() override;

protected:
    DelayTime() = default;
};

// Runs actions one after the other. Instant actions run once, at their place
// in the order.
class Sequence : public ActionInterval {
public:
    // A list of actions ended by null; null with a log line when it is empty.
    static Sequence* create(FiniteTimeAction* first, ...) __attribute__((sentinel));
    // Every object must be a finite-time action; null with a log line when
    // the array is null or empty or holds something else.
    static Sequence* create(Array* actions);
    static Sequence* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);
    bool initWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);
    ~Sequence() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Ref* copyWithZone(Zone* zone) override;
    Sequence* reverse() override;

protected:
    // Most parts one object holds.
    static constexpr int kMaxParts = 4;

    Sequence() = default;

    // A longer list runs as the two-part sequences of its left fold would,
    // Sequence(Sequence(Sequence(a, b), c), d), kept in one object: level k
    // (1 .. count - 1) has the levels below it (part 0 at level 1) as its
    // first part and parts_[k] as its second.
    bool initWithParts(FiniteTimeAction* const* parts, int count);
    void releaseParts();
    // The left fold of the list, kMaxParts parts to an object; null with a
    // log line for an empty list.
    static Sequence* fold(const std::vector<FiniteTimeAction*>& actions);

    // Level k at progress t; the first part of a level below `k` is level k - 1.
    void updateLevel(int k, float t);
    // updateLevel() when the level moves to another part (or runs a part
    // whose isDone() is virtual).
    __attribute__((noinline)) void changePart(int k, int found, float local);
    // The first or second part of level k: a part, or the level below.
    void startSide(int k, int side);
    void updateSide(int k, int side, float t);
    void stopSide(int k, int side);
    bool sideDone(int k, int side) const;
    // Level k reversed, as a new autoreleased two-part sequence (or the
    // reverse of part 0 for level 0).
    FiniteTimeAction* reverseLevel(int k);

    FiniteTimeAction* parts_[kMaxParts] = {};
    // Level k's share of its time that goes to its first part.
    float split_[kMaxParts] = {};
    signed char count_ = 0;
    // Level k's part running: -1 none yet, 0 first, 1 second.
    signed char last_[kMaxParts] = {-1, -1, -1, -1};
    // Parts that are interval actions, whose isDone() is not virtual.
    bool timed_[kMaxParts] = {};
    // A level as the first part of the one above: its isDone(), fixed by its
    // duration since nothing steps it.
    bool levelDone_[kMaxParts] = {};
};

// Runs actions at the same time; it lasts as long as the longest one.
class Spawn : public ActionInterval {
public:
    static Spawn* create(FiniteTimeAction* first, ...) __attribute__((sentinel));
    static Spawn* create(Array* actions);
    static Spawn* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);
    bool initWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);
    ~Spawn() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Ref* copyWithZone(Zone* zone) override;
    Spawn* reverse() override;

protected:
    Spawn() = default;

    FiniteTimeAction* one_ = nullptr;
    FiniteTimeAction* two_ = nullptr;
};

// Runs an action a number of times (0 runs it once).
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned int times);
    bool initWithAction(FiniteTimeAction* action, unsigned int times);
    ~Repeat() override;

    FiniteTimeAction* getInnerAction() const { return inner_; }

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Ref* copyWithZone(Zone* zone) override;
    Repeat* reverse() override;

protected:
    Repeat() = default;

    FiniteTimeAction* inner_ = nullptr;
    unsigned int times_ = 1;
    unsigned int done_ = 0;
};

// Runs an action again and again; never done. Time left over when a round
// ends goes to the next round. An instant action runs once a frame.
class RepeatForever : public ActionInterval {
public:
    static RepeatForever* create(ActionInterval* action);
    bool initWithAction(ActionInterval* action);
    ~RepeatForever() override;

    ActionInterval* getInnerAction() const { return inner_; }

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    Ref* copyWithZone(Zone* zone) override;
    RepeatForever* reverse() override;

protected:
    RepeatForever() { endless_ = true; }

    ActionInterval* inner_ = nullptr;
};

// Drives the percentage of a ProgressTarget node from its current value.
class ProgressTo : public ActionInterval {
public:
    static ProgressTo* create(float duration, float percentage);
    bool initWithDuration(float duration, float percentage);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    Ref* copyWithZone(Zone* zone) override;

protected:
    ProgressTo() = default;

    float to_ = 100.0f;
    float from_ = 0.0f;
};

class ProgressFromTo : public ActionInterval {
public:
    static ProgressFromTo* create(float duration, float fromPercentage, float toPercentage);
    bool initWithDuration(float duration, float fromPercentage, float toPercentage);

    void update(float t) override;
    Ref* copyWithZone(Zone* zone) override;
    ProgressFromTo* reverse() override;

protected:
    ProgressFromTo() = default;

    float from_ = 0.0f;
    float to_ = 100.0f;
};

}  // namespace eng
