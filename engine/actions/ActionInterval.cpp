/*
 * Turns frame time into progress from 0 to 1 and applies it to a node. step() adds up elapsed time
 * and calls the virtual update(); a typical subclass records the node's state in startWithTarget()
 * and computes a new value in update(), so it must be started before it is updated. Sequence,
 * Spawn and Repeat drive their parts through update() alone, which leaves the parts' own clocks at
 * rest, while RepeatForever steps its inner action. Copies and reverses are new actions that need
 * a start of their own.
 */
#include "engine/actions/ActionInterval.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <vector>

#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace eng {

namespace {

// Progress by which a composite's time may fall short of a part's end and
// still end that part.
constexpr float kProgressSlack = 1e-6f;
// Rounds of a RepeatForever one frame may complete.
constexpr int kMaxRoundsPerFrame = 1000;

// Limits progress to 0..1: -0.2 gives 0 and 1.3 gives 1.
float clamp01(float t) {
    return t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
}

// Returns the end value itself from t = 1 on, because from + (to - from) can miss it by a rounding
// error. From 2 to 4 at t = 0.25 gives 2.5.
float lerp(float from, float to, float t) {
    return t >= 1.0f ? to : from + (to - from) * t;
}

uint8_t lerpByte(int from, int to, float t) {
    if (t >= 1.0f) return static_cast<uint8_t>(std::clamp(to, 0, 255));
    long value = std::lround(from + (to - from) * t);
    return static_cast<uint8_t>(std::clamp(value, 0L, 255L));
}

// Gives null for a null node as well as for one of another kind, so callers test only the result.
ProgressTarget* progressTargetOf(Node* node) {
    return dynamic_cast<ProgressTarget*>(node);
}

// Moves the target to start + offset. Moves made by others since the last
// call (previous is where it was left) shift start.
void moveKeepingOtherMoves(Node* target, Point& start, Point& previous, const Point& offset) {
    // Say start is 0 and the node was left at 10, then something else moves it to 15. Start
    // becomes 5, and an offset of 20 leads to 25, so both moves count. This also lets two relative
    // moves run on one node at once.
    start += target->getPosition() - previous;
    Point position = start + offset;
    target->setPosition(position);
    // Must hold exactly what was set here, or the next call would take the difference for someone
    // else's move.
    previous = position;
}

// Inits the copy of a two-action composite with copies of its parts.
template <typename T>
void initWithCopiedParts(T* copy, FiniteTimeAction* first, FiniteTimeAction* second) {
    FiniteTimeAction* firstCopy = copyPart(first);
    FiniteTimeAction* secondCopy = copyPart(second);
    // Both parts go in or neither does: when one cannot be copied, the composite stays without
    // parts.
    if (firstCopy && secondCopy) copy->initWithTwoActions(firstCopy, secondCopy);
    // The composite holds its own references by now, so those from copyPart() are given back
    // whether or not it was filled.
    if (firstCopy) firstCopy->release();
    if (secondCopy) secondCopy->release();
}

// Left fold of a list into nested two-action composites.
template <typename T>
T* chain(const std::vector<FiniteTimeAction*>& actions, const char* who) {
    if (actions.empty()) {
        log("%s::create: no actions", who);
        return nullptr;
    }
    // A composite needs two parts, so a lone action is paired with a delay of no length.
    if (actions.size() == 1) return T::createWithTwoActions(actions[0], DelayTime::create(0.0f));
    T* result = T::createWithTwoActions(actions[0], actions[1]);
    // Actions a, b and c become T(T(a, b), c). A level that cannot be built gives null, which ends
    // the loop and is returned.
    for (std::size_t i = 2; result && i < actions.size(); ++i)
        result = T::createWithTwoActions(result, actions[i]);
    return result;
}

// The objects of the array as finite-time actions; false with a log line
// when the array is null or holds something else.
bool listOfActions(Array* array, const char* who, std::vector<FiniteTimeAction*>& actions) {
    // After a false return the vector may already hold the objects before the bad one, so callers
    // must not use it.
    if (!array) {
        log("%s::create: null array", who);
        return false;
    }
    for (std::size_t i = 0; i < array->count(); ++i) {
        auto* action = dynamic_cast<FiniteTimeAction*>(array->objectAtIndex(i));
        if (!action) {
            log("%s::create: object %zu of the array is not a finite-time action", who, i);
            return false;
        }
        // The list takes no references; the objects must stay alive until a composite has retained
        // them.
        actions.push_back(action);
    }
    return true;
}

// The actions from first up to the null that ends args.
std::vector<FiniteTimeAction*> listOfArguments(FiniteTimeAction* first, va_list args) {
    std::vector<FiniteTimeAction*> actions;
    // The null at the end is the caller's duty, since va_arg cannot tell where the arguments stop.
    // A null in the middle cuts the list short there, and a null first argument gives an empty
    // list.
    for (FiniteTimeAction* action = first; action; action = va_arg(args, FiniteTimeAction*))
        actions.push_back(action);
    return actions;
}

}  // namespace

// ActionInterval

bool ActionInterval::initWithDuration(float duration) {
    // The test is negated so that NaN, for which every comparison is false, also ends up as 0.
    if (!(duration >= 0.0f)) {
        log("ActionInterval: duration %f taken as 0", static_cast<double>(duration));
        duration = 0.0f;
    }
    duration_ = duration;
    elapsed_ = 0.0;
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    // Setting the clock back lets one object run many times, as RepeatForever does with its inner
    // action.
    elapsed_ = 0.0;
}

void ActionInterval::step(float dt) {
    // A zero, negative or NaN dt adds nothing, so time never runs backwards, yet update() is still
    // called below.
    if (dt > 0.0f) elapsed_ += dt;
    float t = 1.0f;
    // t stays at exactly 1 for a finished action, so the last update reaches the end value, and
    // for a zero duration, which would otherwise divide by zero. With a duration of 2, an elapsed
    // 0.5 gives 0.25.
    if (!isDone() && duration_ > 0.0f) t = clamp01(static_cast<float>(elapsed_ / duration_));
    update(t);
}

Ref* ActionInterval::copyWithZone(Zone* zone) {
    ActionInterval* copy =
        copyWithBase<FiniteTimeAction>(this, zone, "ActionInterval", [] { return new ActionInterval(); });
    // Only the duration is carried over. A copy made in the middle of a run begins with its clock
    // at 0.
    if (copy) copy->initWithDuration(duration_);
    return copy;
}

// Default for actions without an opposite. Composites pass this null on, so one such part makes
// the whole composite irreversible.
ActionInterval* ActionInterval::reverse() {
    log("ActionInterval::reverse: this action has no reverse");
    return nullptr;
}

// MoveBy

MoveBy* MoveBy::create(float duration, const Point& delta) {
    return initAndAutorelease(new MoveBy(), &MoveBy::initWithDuration, duration, delta);
}

bool MoveBy::initWithDuration(float duration, const Point& delta) {
    ActionInterval::initWithDuration(duration);
    delta_ = delta;
    return true;
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Both begin at the current position. A previous_ left from an earlier run would make the
    // first update see a move that nobody made.
    if (target) start_ = previous_ = target->getPosition();
}

void MoveBy::update(float t) {
    if (target_) moveKeepingOtherMoves(target_, start_, previous_, delta_ * t);
}

Ref* MoveBy::copyWithZone(Zone* zone) {
    MoveBy* copy = copyWithBase<ActionInterval>(this, zone, "MoveBy", [] { return new MoveBy(); });
    if (copy) copy->initWithDuration(duration_, delta_);
    return copy;
}

MoveBy* MoveBy::reverse() {
    // A displacement needs no start position to be undone: (30, -10) becomes (-30, 10) over the
    // same duration.
    return MoveBy::create(duration_, -delta_);
}

// MoveTo

MoveTo* MoveTo::create(float duration, const Point& position) {
    return initAndAutorelease(new MoveTo(), &MoveTo::initWithDuration, duration, position);
}

bool MoveTo::initWithDuration(float duration, const Point& position) {
    ActionInterval::initWithDuration(duration);
    end_ = position;
    return true;
}

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target) return;
    // The end is absolute, so the distance is known only now that the node's position can be read.
    start_ = target->getPosition();
    delta_ = end_ - start_;
}

void MoveTo::update(float t) {
    if (!target_) return;
    // Sets the position outright, so moves made by others during the run are overwritten, unlike
    // in MoveBy. The end uses end_ itself to avoid rounding.
    target_->setPosition(t >= 1.0f ? end_ : start_ + delta_ * t);
}

Ref* MoveTo::copyWithZone(Zone* zone) {
    MoveTo* copy = copyWithBase<ActionInterval>(this, zone, "MoveTo", [] { return new MoveTo(); });
    if (copy) copy->initWithDuration(duration_, end_);
    return copy;
}

// JumpBy

JumpBy* JumpBy::create(float duration, const Point& delta, float height, unsigned int jumps) {
    return initAndAutorelease(new JumpBy(), &JumpBy::initWithDuration, duration, delta, height, jumps);
}

bool JumpBy::initWithDuration(float duration, const Point& delta, float height, unsigned int jumps) {
    ActionInterval::initWithDuration(duration);
    delta_ = delta;
    height_ = height;
    jumps_ = jumps;
    return true;
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) start_ = previous_ = target->getPosition();
}

void JumpBy::update(float t) {
    if (!target_) return;
    // Each hop is a parabola over its share of the time, peaking at height_.
    float hop = std::fmod(t * static_cast<float>(jumps_), 1.0f);
    // With height 40, hop = 0.5 gives 40 * 4 * 0.5 * 0.5 = 40, the peak, and hop = 0 gives 0. The
    // vertical part of delta_ is added evenly on top. At t = 1 the remainder is 0, so the node
    // ends at delta_ with no height left. With 0 jumps the path is a straight line.
    float y = height_ * 4.0f * hop * (1.0f - hop) + delta_.y * t;
    moveKeepingOtherMoves(target_, start_, previous_, Point(delta_.x * t, y));
}

Ref* JumpBy::copyWithZone(Zone* zone) {
    JumpBy* copy = copyWithBase<ActionInterval>(this, zone, "JumpBy", [] { return new JumpBy(); });
    if (copy) copy->initWithDuration(duration_, delta_, height_, jumps_);
    return copy;
}

JumpBy* JumpBy::reverse() {
    // Only the displacement changes sign; the height is kept, so the node hops upwards on the way
    // back too.
    return JumpBy::create(duration_, -delta_, height_, jumps_);
}

// JumpTo

JumpTo* JumpTo::create(float duration, const Point& position, float height, unsigned int jumps) {
    // The displacement depends on where the node is at the start, so it is passed as zero here and
    // worked out from end_ in startWithTarget().
    JumpTo* action =
        initAndAutorelease(new JumpTo(), &JumpTo::initWithDuration, duration, Point(), height, jumps);
    if (action) action->end_ = position;
    return action;
}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    // Relies on the base call above having just stored the node's position in start_.
    delta_ = end_ - start_;
}

void JumpTo::update(float t) {
    JumpBy::update(t);
    // JumpBy lets other moves shift the path, which could leave the node beside its goal, so the
    // last update puts it at end_. previous_ follows, or a later update would take this correction
    // for someone else's move.
    if (t >= 1.0f && target_) {
        target_->setPosition(end_);
        previous_ = end_;
    }
}

Ref* JumpTo::copyWithZone(Zone* zone) {
    JumpTo* copy = copyWithBase<JumpBy>(this, zone, "JumpTo", [] { return new JumpTo(); });
    // The delta_ that JumpBy copies does not matter, since startWithTarget() derives it again from
    // end_.
    if (copy) copy->end_ = end_;
    return copy;
}

// Overrides JumpBy's version, which would negate a delta_ that is not known before the action has
// started.
JumpTo* JumpTo::reverse() {
    log("JumpTo::reverse: this action has no reverse");
    return nullptr;
}

// ScaleTo

ScaleTo* ScaleTo::create(float duration, float scale) {
    return create(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return initAndAutorelease(new ScaleTo(), &ScaleTo::initWithDuration, duration, scaleX, scaleY);
}

bool ScaleTo::initWithDuration(float duration, float scaleX, float scaleY) {
    ActionInterval::initWithDuration(duration);
    endX_ = scaleX;
    endY_ = scaleY;
    return true;
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target) return;
    // Read at each start, so the same action can run again on a node whose scale has changed
    // since.
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (!target_) return;
    target_->setScaleX(lerp(startX_, endX_, t));
    target_->setScaleY(lerp(startY_, endY_, t));
}

Ref* ScaleTo::copyWithZone(Zone* zone) {
    ScaleTo* copy = copyWithBase<ActionInterval>(this, zone, "ScaleTo", [] { return new ScaleTo(); });
    if (copy) copy->initWithDuration(duration_, endX_, endY_);
    return copy;
}

// ScaleBy

ScaleBy* ScaleBy::create(float duration, float scale) {
    return create(duration, scale, scale);
}

ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY) {
    ScaleBy* action = initAndAutorelease(new ScaleBy(), &ScaleBy::initWithDuration, duration, scaleX, scaleY);
    if (!action) return nullptr;
    // The factors are kept apart from endX_ and endY_, which initWithDuration() has just filled
    // with them but startWithTarget() overwrites with real end scales.
    action->byX_ = scaleX;
    action->byY_ = scaleY;
    return action;
}

void ScaleBy::startWithTarget(Node* target) {
    // Has to come first because it reads the start scales used below. A node at scale 2 with a
    // factor of 1.5 ends at 3.
    ScaleTo::startWithTarget(target);
    endX_ = startX_ * byX_;
    endY_ = startY_ * byY_;
}

Ref* ScaleBy::copyWithZone(Zone* zone) {
    ScaleBy* copy = copyWithBase<ScaleTo>(this, zone, "ScaleBy", [] { return new ScaleBy(); });
    if (!copy) return nullptr;
    copy->byX_ = byX_;
    copy->byY_ = byY_;
    return copy;
}

ScaleBy* ScaleBy::reverse() {
    // A factor of 0 has no inverse to divide by. Otherwise 2 reverses to 0.5, so running both
    // brings the scale back.
    if (byX_ == 0.0f || byY_ == 0.0f) {
        log("ScaleBy::reverse: a scale factor of 0 has no reverse");
        return nullptr;
    }
    return ScaleBy::create(duration_, 1.0f / byX_, 1.0f / byY_);
}

// RotateTo

RotateTo* RotateTo::create(float duration, float degrees) {
    return initAndAutorelease(new RotateTo(), &RotateTo::initWithDuration, duration, degrees);
}

bool RotateTo::initWithDuration(float duration, float degrees) {
    ActionInterval::initWithDuration(duration);
    angle_ = degrees;
    return true;
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target) return;
    // fmod keeps the sign of its first argument, so start_ and the raw turn_ both lie strictly
    // between -360 and 360.
    start_ = std::fmod(target->getRotation(), 360.0f);
    turn_ = std::fmod(angle_ - start_, 360.0f);
    // Takes the shorter way round: from 350 to 10 the difference of -340 becomes +20. One
    // correction by a full circle is enough within that range, and a turn of exactly 180 keeps its
    // sign.
    if (turn_ > 180.0f) turn_ -= 360.0f;
    if (turn_ < -180.0f) turn_ += 360.0f;
}

void RotateTo::update(float t) {
    // The end sets angle_ itself, since start_ + turn_ may differ from it by a full circle: 350 +
    // 20 is 370, where 10 was asked for.
    if (target_) target_->setRotation(t >= 1.0f ? angle_ : start_ + turn_ * t);
}

Ref* RotateTo::copyWithZone(Zone* zone) {
    RotateTo* copy = copyWithBase<ActionInterval>(this, zone, "RotateTo", [] { return new RotateTo(); });
    if (copy) copy->initWithDuration(duration_, angle_);
    return copy;
}

// RotateBy

RotateBy* RotateBy::create(float duration, float degrees) {
    return initAndAutorelease(new RotateBy(), &RotateBy::initWithDuration, duration, degrees);
}

bool RotateBy::initWithDuration(float duration, float degrees) {
    ActionInterval::initWithDuration(duration);
    angle_ = degrees;
    return true;
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) start_ = target->getRotation();
}

void RotateBy::update(float t) {
    // The angle is not reduced, so 720 makes two full turns. Rotation set by others during the run
    // is overwritten.
    if (target_) target_->setRotation(start_ + angle_ * t);
}

Ref* RotateBy::copyWithZone(Zone* zone) {
    RotateBy* copy = copyWithBase<ActionInterval>(this, zone, "RotateBy", [] { return new RotateBy(); });
    if (copy) copy->initWithDuration(duration_, angle_);
    return copy;
}

RotateBy* RotateBy::reverse() {
    return RotateBy::create(duration_, -angle_);
}

// FadeIn, FadeOut, FadeTo

FadeIn* FadeIn::create(float duration) {
    return initAndAutorelease(new FadeIn(), &FadeIn::initWithDuration, duration);
}

void FadeIn::update(float t) {
    // Always starts from 0, whatever the node's opacity was, so an opaque node turns transparent
    // on the first update. FadeTo is the one that starts from the current value.
    if (target_) target_->setOpacity(lerpByte(0, 255, t));
}

Ref* FadeIn::copyWithZone(Zone* zone) {
    return copyWithBase<ActionInterval>(this, zone, "FadeIn", [] { return new FadeIn(); });
}

ActionInterval* FadeIn::reverse() {
    return FadeOut::create(duration_);
}

FadeOut* FadeOut::create(float duration) {
    return initAndAutorelease(new FadeOut(), &FadeOut::initWithDuration, duration);
}

void FadeOut::update(float t) {
    // Likewise starts from 255, so a half-transparent node first jumps to opaque.
    if (target_) target_->setOpacity(lerpByte(255, 0, t));
}

Ref* FadeOut::copyWithZone(Zone* zone) {
    return copyWithBase<ActionInterval>(this, zone, "FadeOut", [] { return new FadeOut(); });
}

ActionInterval* FadeOut::reverse() {
    return FadeIn::create(duration_);
}

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    return initAndAutorelease(new FadeTo(), &FadeTo::initWithDuration, duration, opacity);
}

bool FadeTo::initWithDuration(float duration, uint8_t opacity) {
    ActionInterval::initWithDuration(duration);
    to_ = opacity;
    return true;
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // The starting opacity belongs to the node and is read at the start; copies therefore take
    // over only to_.
    if (target) from_ = target->getOpacity();
}

void FadeTo::update(float t) {
    if (target_) target_->setOpacity(lerpByte(from_, to_, t));
}

Ref* FadeTo::copyWithZone(Zone* zone) {
    FadeTo* copy = copyWithBase<ActionInterval>(this, zone, "FadeTo", [] { return new FadeTo(); });
    if (copy) copy->initWithDuration(duration_, to_);
    return copy;
}

// TintTo, TintBy

TintTo* TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue) {
    return initAndAutorelease(new TintTo(), &TintTo::initWithDuration, duration, Color3B(red, green, blue));
}

bool TintTo::initWithDuration(float duration, const Color3B& color) {
    ActionInterval::initWithDuration(duration);
    to_ = color;
    return true;
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) from_ = target->getColor();
}

void TintTo::update(float t) {
    if (!target_) return;
    // The channels are interpolated and rounded independently of each other, and all reach their
    // end values at t = 1.
    target_->setColor(
        Color3B(lerpByte(from_.r, to_.r, t), lerpByte(from_.g, to_.g, t), lerpByte(from_.b, to_.b, t)));
}

Ref* TintTo::copyWithZone(Zone* zone) {
    TintTo* copy = copyWithBase<ActionInterval>(this, zone, "TintTo", [] { return new TintTo(); });
    if (copy) copy->initWithDuration(duration_, to_);
    return copy;
}

TintBy* TintBy::create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue) {
    return initAndAutorelease(new TintBy(), &TintBy::initWithDuration, duration, deltaRed, deltaGreen,
                              deltaBlue);
}

bool TintBy::initWithDuration(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue) {
    ActionInterval::initWithDuration(duration);
    deltaR_ = deltaRed;
    deltaG_ = deltaGreen;
    deltaB_ = deltaBlue;
    return true;
}

void TintBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) from_ = target->getColor();
}

void TintBy::update(float t) {
    if (!target_) return;
    // The sums are made in int, so they may leave the byte range; lerpByte() holds the result at 0
    // or 255 while the other channels go on.
    target_->setColor(Color3B(lerpByte(from_.r, from_.r + deltaR_, t),
                              lerpByte(from_.g, from_.g + deltaG_, t),
                              lerpByte(from_.b, from_.b + deltaB_, t)));
}

Ref* TintBy::copyWithZone(Zone* zone) {
    TintBy* copy = copyWithBase<ActionInterval>(this, zone, "TintBy", [] { return new TintBy(); });
    if (copy) copy->initWithDuration(duration_, deltaR_, deltaG_, deltaB_);
    return copy;
}

TintBy* TintBy::reverse() {
    // Negating an int16_t yields an int, hence the casts back. The start colour returns only if no
    // channel was held at its limit: 200 + 100 stops at 255, and 255 - 100 gives 155.
    return TintBy::create(duration_, static_cast<int16_t>(-deltaR_), static_cast<int16_t>(-deltaG_),
                          static_cast<int16_t>(-deltaB_));
}

// Blink

Blink* Blink::create(float duration, unsigned int blinks) {
    return initAndAutorelease(new Blink(), &Blink::initWithDuration, duration, blinks);
}

bool Blink::initWithDuration(float duration, unsigned int blinks) {
    ActionInterval::initWithDuration(duration);
    blinks_ = blinks;
    return true;
}

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Kept because blinking overwrites the visible flag; the end of the action and stop() both
    // restore it.
    if (target) originalVisible_ = target->isVisible();
}

void Blink::stop() {
    // An action stopped between two blinks could leave the node hidden. The flag is restored
    // before the base class's stop(), while target_ is still there to use.
    if (target_) target_->setVisible(originalVisible_);
    ActionInterval::stop();
}

void Blink::update(float t) {
    if (!target_) return;
    // With 0 blinks the slice below would divide by zero, so the node just keeps its original
    // state.
    if (t >= 1.0f || blinks_ == 0) {
        target_->setVisible(originalVisible_);
        return;
    }
    // Each blink is hidden for the first half of its slice, shown for the second.
    float slice = 1.0f / static_cast<float>(blinks_);
    // With 2 blinks a slice is 0.5: hidden up to t = 0.25, shown up to 0.5, hidden up to 0.75,
    // then shown. The first update hides the node, and the original state plays no part until the
    // end.
    target_->setVisible(std::fmod(t, slice) > slice / 2.0f);
}

Ref* Blink::copyWithZone(Zone* zone) {
    Blink* copy = copyWithBase<ActionInterval>(this, zone, "Blink", [] { return new Blink(); });
    if (copy) copy->initWithDuration(duration_, blinks_);
    return copy;
}

Blink* Blink::reverse() {
    return Blink::create(duration_, blinks_);
}

// DelayTime

DelayTime* DelayTime::create(float duration) {
    return initAndAutorelease(new DelayTime(), &DelayTime::initWithDuration, duration);
}

// Has nothing to apply; only its duration counts. Spawn uses it to pad its shorter part, and a
// lone action gets one as its partner.
void DelayTime::update(float t) {
    (void)t;
}

Ref* DelayTime::copyWithZone(Zone* zone) {
    return copyWithBase<ActionInterval>(this, zone, "DelayTime", [] { return new DelayTime(); });
}

DelayTime* DelayTime::reverse() {
    return DelayTime::create(duration_);
}

// Sequence

Sequence* Sequence::create(FiniteTimeAction* first, ...) {
    va_list args;
    va_start(args, first);
    const std::vector<FiniteTimeAction*> actions = listOfArguments(first, args);
    va_end(args);
    return fold(actions);
}

Sequence* Sequence::create(Array* actions) {
    std::vector<FiniteTimeAction*> list;
    if (!listOfActions(actions, "Sequence", list)) return nullptr;
    return fold(list);
}

Sequence* Sequence::fold(const std::vector<FiniteTimeAction*>& actions) {
    if (actions.empty()) {
        log("Sequence::create: no actions");
        return nullptr;
    }
    if (actions.size() == 1) return createWithTwoActions(actions[0], DelayTime::create(0.0f));
    // Each object after the first has the one before as its part 0.
    Sequence* result = nullptr;
    std::size_t next = 0;
    // If kMaxParts were 4, actions a to g would become S1(a, b, c, d) and then S2(S1, e, f, g).
    // Every later round holds the previous result and at least one new action, so no sequence ends
    // up with a single part.
    while (next < actions.size()) {
        FiniteTimeAction* parts[kMaxParts];
        int count = 0;
        if (result) parts[count++] = result;
        while (count < kMaxParts && next < actions.size())
            parts[count++] = actions[next++];
        auto* sequence = new Sequence();
        // Fails when the list holds a null. The new object is released here, while earlier ones
        // are already left to the autorelease pool.
        if (!sequence->initWithParts(parts, count)) {
            sequence->release();
            return nullptr;
        }
        // The pool keeps this sequence alive until the next round retains it as its part 0, or
        // until the caller takes it.
        sequence->autorelease();
        result = sequence;
    }
    return result;
}

Sequence* Sequence::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
    return initAndAutorelease(new Sequence(), &Sequence::initWithTwoActions, first, second);
}

bool Sequence::initWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
    FiniteTimeAction* const parts[2] = {first, second};
    return initWithParts(parts, 2);
}

bool Sequence::initWithParts(FiniteTimeAction* const* parts, int count) {
    // All parts are checked before anything changes, so a failed call leaves the present parts as
    // they were.
    for (int i = 0; i < count; ++i) {
        if (!parts[i]) {
            log("Sequence: a null action");
            return false;
        }
    }
    // New parts are retained before the old ones are released, since an object may be in both sets
    // and must not be destroyed in between.
    for (int i = 0; i < count; ++i)
        parts[i]->retain();
    releaseParts();
    // Durations add up level by level, as nested sequences add theirs.
    float total = parts[0]->getDuration();
    // Level k joins all parts before k (side 0) with part k (side 1), and split_[k] is side 0's
    // share of that level's time. Durations 1, 1 and 2 give split_[1] = 1/2 and split_[2] = 2/4.
    // Lower levels have no object of their own, only their entries in these arrays.
    for (int k = 0; k < count; ++k) {
        parts_[k] = parts[k];
        // Remembers the result of the cast, so the per-frame path can use a static_cast, which is
        // valid only where this is true.
        timed_[k] = dynamic_cast<ActionInterval*>(parts[k]) != nullptr;
        // -1 means that neither side of the level has begun; otherwise the entry is the side in
        // progress, 0 or 1.
        last_[k] = -1;
        if (k == 0) continue;
        const float first = total;
        total = first + parts[k]->getDuration();
        // When the whole level takes no time the split is 0, which sends it straight to side 1;
        // changePart() then runs side 0 on the way.
        split_[k] = total > 0.0f ? first / total : 0.0f;
        // What ActionInterval::isDone() answers for a level nobody steps.
        levelDone_[k] = 0.0 >= total - kTimeSlack * std::max(1.0f, total);
    }
    count_ = static_cast<signed char>(count);
    ActionInterval::initWithDuration(total);
    return true;
}

void Sequence::releaseParts() {
    // Setting the count to 0 afterwards makes a second call harmless and turns update() into a
    // no-op.
    for (int k = 0; k < count_; ++k)
        safeRelease(parts_[k]);
    count_ = 0;
}

Sequence::~Sequence() {
    releaseParts();
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // No part is started yet. Each starts when time reaches it, so it reads the node as the part
    // before left it. Lower levels are reset by startSide() when they are entered.
    if (count_ >= 2) last_[count_ - 1] = -1;
}

void Sequence::stop() {
    if (count_ >= 2) {
        // Only the side in progress needs stopping, as changePart() stops a side when time leaves
        // it. The -1 keeps a second stop() from reaching the part again.
        const int top = count_ - 1;
        if (last_[top] >= 0) stopSide(top, last_[top]);
        last_[top] = -1;
    }
    ActionInterval::stop();
}

void Sequence::update(float t) {
    // Work begins at the outermost level. An action whose initWithParts() never succeeded has no
    // level and does nothing.
    if (count_ >= 2) updateLevel(count_ - 1, t);
}

void Sequence::updateLevel(int k, float t) {
    for (;;) {
        const float split = split_[k];
        int found = 0;
        float local = 0.0f;
        // The slack treats a time that rounding left just short of the boundary as having reached
        // it. With a split of 0.5, t = 0.25 means side 0 at 0.5, and t = 0.75 means side 1 at 0.5.
        if (t + kProgressSlack < split) {
            local = split > 0.0f ? clamp01(t / split) : 1.0f;
        } else {
            found = 1;
            // A split of 1 means that side 1 takes no time, so it gets its full progress at once
            // instead of a division by zero.
            local = split < 1.0f ? clamp01((t - split) / (1.0f - split)) : 1.0f;
        }
        // Most frames: the same part as last time, here without a stack frame.
        if (found != last_[k]) return changePart(k, found, local);
        if (found == 0 && k > 1) {
            // An instant level that already ran is not run again.
            if (levelDone_[k - 1]) return;
            // The local progress becomes the time of the level below. For durations 1, 1 and 2, t
            // = 0.25 gives 0.5 on level 1, which is where part 1 begins.
            --k;
            t = local;
            continue;
        }
        const int index = found == 0 ? 0 : k;
        // A part that is not an interval goes through changePart(), which asks its isDone() and so
        // does not run its effect twice.
        if (!timed_[index]) return changePart(k, found, local);
        // A part driven by update() never advances its own clock, so isDone() holds here only for
        // a duration of about zero. Such a part was already run when it was entered.
        if (!static_cast<const ActionInterval*>(parts_[index])->isDone()) parts_[index]->update(local);
        return;
    }
}

// Moves level k to the given side, closing the side it leaves so that no part is skipped or left
// running. The order is end, stop, start, update, because a part reads its start values from what
// the previous one left behind.
void Sequence::changePart(int k, int found, float local) {
    const int last = last_[k];
    if (found == last) {
        // An instant part that already ran is not run again.
        if (!sideDone(k, found)) updateSide(k, found, local);
        return;
    }
    if (found == 1) {
        if (last == -1) {
            // The first part was skipped over: run it in full.
            startSide(k, 0);
            updateSide(k, 0, 1.0f);
            stopSide(k, 0);
        } else if (last == 0) {
            // The last frame may have ended at 0.9 of the first part, so it is brought to its end
            // value before it is stopped.
            updateSide(k, 0, 1.0f);
            stopSide(k, 0);
        }
    } else if (last == 1) {
        // Time went back into the first part.
        updateSide(k, 1, 0.0f);
        // Side 1 has just been taken back to progress 0, so it stops in its starting state before
        // side 0 runs again.
        stopSide(k, 1);
    }
    startSide(k, found);
    updateSide(k, found, local);
    // The calls above write last_ only for levels below k, so the entry for k itself is set here.
    last_[k] = static_cast<signed char>(found);
}

// Side 0 of a level above 1 is a level, not an object: starting it only marks it as not begun, and
// updateLevel() starts its parts when time reaches them. On level 1, side 0 is parts_[0].
void Sequence::startSide(int k, int side) {
    if (side == 0 && k > 1)
        last_[k - 1] = -1;
    else
        parts_[side == 0 ? 0 : k]->startWithTarget(target_);
}

void Sequence::updateSide(int k, int side, float t) {
    if (side == 0 && k > 1)
        updateLevel(k - 1, t);
    else
        parts_[side == 0 ? 0 : k]->update(t);
}

// Works down through the levels to the part that is running. A level that has not begun has
// nothing to stop.
void Sequence::stopSide(int k, int side) {
    if (side == 0 && k > 1) {
        const int below = k - 1;
        if (last_[below] >= 0) stopSide(below, last_[below]);
        last_[below] = -1;
    } else {
        parts_[side == 0 ? 0 : k]->stop();
    }
}

// A level has no object with a clock, so its answer was fixed in initWithParts(); a real part is
// asked directly.
bool Sequence::sideDone(int k, int side) const {
    if (side == 0 && k > 1) return levelDone_[k - 1];
    const int index = side == 0 ? 0 : k;
    return timed_[index] ? static_cast<const ActionInterval*>(parts_[index])->isDone()
                         : parts_[index]->isDone();
}

Ref* Sequence::copyWithZone(Zone* zone) {
    Sequence* copy = copyWithBase<ActionInterval>(this, zone, "Sequence", [] { return new Sequence(); });
    if (!copy) return nullptr;
    FiniteTimeAction* parts[kMaxParts] = {};
    bool complete = true;
    for (int k = 0; k < count_; ++k) {
        parts[k] = copyPart(parts_[k]);
        if (!parts[k]) complete = false;
    }
    // One part that cannot be copied leaves the copy empty, because a shorter sequence would have
    // a different timing.
    if (complete && count_ >= 2) copy->initWithParts(parts, count_);
    // initWithParts() retains what it uses, so the references from copyPart() are dropped in every
    // case.
    for (int k = 0; k < count_; ++k)
        if (parts[k]) parts[k]->release();
    return copy;
}

Sequence* Sequence::reverse() {
    if (count_ < 2) return nullptr;
    // The cast holds because the top level is at least 1, where reverseLevel() returns either null
    // or a sequence.
    return static_cast<Sequence*>(reverseLevel(count_ - 1));
}

// Parts a, b and c turn into S(c', S(b', a')), where ' marks a reverse. The recursion ends at part
// 0, and one part without a reverse makes the whole result null.
FiniteTimeAction* Sequence::reverseLevel(int k) {
    if (k == 0) return parts_[0]->reverse();
    FiniteTimeAction* second = parts_[k]->reverse();
    FiniteTimeAction* first = second ? reverseLevel(k - 1) : nullptr;
    if (!first) return nullptr;
    return createWithTwoActions(second, first);
}

// Spawn

Spawn* Spawn::create(FiniteTimeAction* first, ...) {
    va_list args;
    va_start(args, first);
    const std::vector<FiniteTimeAction*> actions = listOfArguments(first, args);
    va_end(args);
    return chain<Spawn>(actions, "Spawn");
}

Spawn* Spawn::create(Array* actions) {
    std::vector<FiniteTimeAction*> list;
    if (!listOfActions(actions, "Spawn", list)) return nullptr;
    return chain<Spawn>(list, "Spawn");
}

Spawn* Spawn::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
    return initAndAutorelease(new Spawn(), &Spawn::initWithTwoActions, first, second);
}

bool Spawn::initWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
    if (!first || !second) {
        log("Spawn: a null action");
        return false;
    }
    float d1 = first->getDuration();
    float d2 = second->getDuration();
    ActionInterval::initWithDuration(std::max(d1, d2));
    // The shorter one is padded with a delay so that both cover the whole time.
    if (d1 > d2) second = Sequence::createWithTwoActions(second, DelayTime::create(d1 - d2));
    // Durations 3 and 1 turn the second action into itself followed by a delay of 2. Both then
    // have the same length, and a single t can drive them. At most one of the two tests holds.
    if (d2 > d1) first = Sequence::createWithTwoActions(first, DelayTime::create(d2 - d1));
    safeAssign(one_, first);
    safeAssign(two_, second);
    return true;
}

Spawn::~Spawn() {
    safeRelease(one_);
    safeRelease(two_);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Both are started before either is updated, so they read the same initial state of the node.
    if (one_) one_->startWithTarget(target);
    if (two_) two_->startWithTarget(target);
}

void Spawn::stop() {
    if (one_) one_->stop();
    if (two_) two_->stop();
    ActionInterval::stop();
}

void Spawn::update(float t) {
    if (!one_ || !two_) return;
    // The second action is updated last, so it wins when both set the same property outright.
    one_->update(t);
    two_->update(t);
}

Ref* Spawn::copyWithZone(Zone* zone) {
    Spawn* copy = copyWithBase<ActionInterval>(this, zone, "Spawn", [] { return new Spawn(); });
    if (copy) initWithCopiedParts(copy, one_, two_);
    return copy;
}

Spawn* Spawn::reverse() {
    if (!one_ || !two_) return nullptr;
    // The parts are reversed with their padding, so a shorter action that ended early now waits
    // first and starts late, the mirror image of the forward run.
    FiniteTimeAction* first = one_->reverse();
    FiniteTimeAction* second = first ? two_->reverse() : nullptr;
    if (!second) return nullptr;
    return createWithTwoActions(first, second);
}

// Repeat

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times) {
    return initAndAutorelease(new Repeat(), &Repeat::initWithAction, action, times);
}

bool Repeat::initWithAction(FiniteTimeAction* action, unsigned int times) {
    if (!action) {
        log("Repeat: a null action");
        return false;
    }
    // A count of 0 is taken as 1. An inner duration of 2 with 3 rounds gives a total of 6.
    times_ = std::max(1u, times);
    ActionInterval::initWithDuration(action->getDuration() * static_cast<float>(times_));
    safeAssign(inner_, action);
    done_ = 0;
    return true;
}

Repeat::~Repeat() {
    safeRelease(inner_);
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    done_ = 0;
    if (inner_) inner_->startWithTarget(target);
}

void Repeat::stop() {
    // After the last round update() has already stopped the inner action, so it is not stopped a
    // second time.
    if (inner_ && done_ < times_) inner_->stop();
    ActionInterval::stop();
}

void Repeat::update(float t) {
    if (!inner_) return;
    // Counts in rounds: with 3 rounds, t = 0.5 gives 1.5, which is one finished round and the
    // inner action at 0.5. The slack below completes a round that rounding left just short of its
    // end.
    float position = t >= 1.0f ? static_cast<float>(times_) : t * static_cast<float>(times_);
    auto whole = static_cast<unsigned int>(std::floor(position + kProgressSlack));
    whole = std::min(whole, times_);
    // Finish every round that ended by now, then move within the current one.
    while (done_ < whole) {
        // Each round gets its own end, stop and start, even when a long frame covers several, so a
        // relative action such as MoveBy builds on where the last round ended.
        inner_->update(1.0f);
        inner_->stop();
        ++done_;
        // No restart after the last round, or the inner action would be left running.
        if (done_ < times_) inner_->startWithTarget(target_);
    }
    // The slack can count a round slightly early, which makes the difference a little negative;
    // the clamp turns that into 0.
    if (done_ < times_) inner_->update(clamp01(position - static_cast<float>(done_)));
}

Ref* Repeat::copyWithZone(Zone* zone) {
    Repeat* copy = copyWithBase<ActionInterval>(this, zone, "Repeat", [] { return new Repeat(); });
    if (!copy) return nullptr;
    FiniteTimeAction* inner = copyPart(inner_);
    if (inner) {
        copy->initWithAction(inner, times_);
        inner->release();
    }
    return copy;
}

Repeat* Repeat::reverse() {
    FiniteTimeAction* inner = inner_ ? inner_->reverse() : nullptr;
    return inner ? Repeat::create(inner, times_) : nullptr;
}

// RepeatForever

RepeatForever* RepeatForever::create(ActionInterval* action) {
    return initAndAutorelease(new RepeatForever(), &RepeatForever::initWithAction, action);
}

bool RepeatForever::initWithAction(ActionInterval* action) {
    if (!action) {
        log("RepeatForever: a null action");
        return false;
    }
    // Holds the length of one round. step() does not advance this object's own elapsed time.
    ActionInterval::initWithDuration(action->getDuration());
    safeAssign(inner_, action);
    return true;
}

RepeatForever::~RepeatForever() {
    safeRelease(inner_);
}

void RepeatForever::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (inner_) inner_->startWithTarget(target);
}

void RepeatForever::step(float dt) {
    if (!inner_ || !target_) return;
    inner_->step(dt);
    // Rounds that end in this frame; the time past a round's end starts the next.
    for (int rounds = 0; inner_->isDone() && rounds < kMaxRoundsPerFrame; ++rounds) {
        // Read before the restart, which sets the elapsed time to 0. A round of 1 that has reached
        // 1.3 passes 0.3 on, so the rhythm does not drift with the frame rate.
        float over = inner_->getElapsed() - inner_->getDuration();
        inner_->stop();
        inner_->startWithTarget(target_);
        // Without time left over the next round waits for the next frame. A round of no length
        // would be done again at once, so it runs once per frame.
        if (over <= 0.0f || inner_->getDuration() <= 0.0f) break;
        // The rest may cover another full round, so the loop asks isDone() again. Its limit bounds
        // the work when rounds are very short and the frame is long.
        inner_->step(over);
    }
}

Ref* RepeatForever::copyWithZone(Zone* zone) {
    RepeatForever* copy =
        copyWithBase<ActionInterval>(this, zone, "RepeatForever", [] { return new RepeatForever(); });
    if (!copy) return nullptr;
    ActionInterval* inner = copyPart(inner_);
    if (inner) {
        copy->initWithAction(inner);
        inner->release();
    }
    return copy;
}

RepeatForever* RepeatForever::reverse() {
    ActionInterval* inner = inner_ ? inner_->reverse() : nullptr;
    return inner ? RepeatForever::create(inner) : nullptr;
}

// ProgressTo, ProgressFromTo

ProgressTo* ProgressTo::create(float duration, float percentage) {
    return initAndAutorelease(new ProgressTo(), &ProgressTo::initWithDuration, duration, percentage);
}

bool ProgressTo::initWithDuration(float duration, float percentage) {
    ActionInterval::initWithDuration(duration);
    to_ = percentage;
    return true;
}

void ProgressTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    ProgressTarget* progress = progressTargetOf(target);
    // An unsuitable node is reported once, at the start; update() then passes over it without a
    // message.
    if (target && !progress) log("ProgressTo: the node has no percentage");
    from_ = progress ? progress->getPercentage() : 0.0f;
}

void ProgressTo::update(float t) {
    if (ProgressTarget* progress = progressTargetOf(target_)) progress->setPercentage(lerp(from_, to_, t));
}

Ref* ProgressTo::copyWithZone(Zone* zone) {
    ProgressTo* copy =
        copyWithBase<ActionInterval>(this, zone, "ProgressTo", [] { return new ProgressTo(); });
    if (copy) copy->initWithDuration(duration_, to_);
    return copy;
}

ProgressFromTo* ProgressFromTo::create(float duration, float fromPercentage, float toPercentage) {
    return initAndAutorelease(new ProgressFromTo(), &ProgressFromTo::initWithDuration, duration,
                              fromPercentage, toPercentage);
}

bool ProgressFromTo::initWithDuration(float duration, float fromPercentage, float toPercentage) {
    ActionInterval::initWithDuration(duration);
    from_ = fromPercentage;
    to_ = toPercentage;
    return true;
}

void ProgressFromTo::update(float t) {
    // Both ends are fixed at creation, so the node's current percentage has no influence and the
    // first update may make it jump.
    if (ProgressTarget* progress = progressTargetOf(target_)) progress->setPercentage(lerp(from_, to_, t));
}

Ref* ProgressFromTo::copyWithZone(Zone* zone) {
    ProgressFromTo* copy =
        copyWithBase<ActionInterval>(this, zone, "ProgressFromTo", [] { return new ProgressFromTo(); });
    if (copy) copy->initWithDuration(duration_, from_, to_);
    return copy;
}

ProgressFromTo* ProgressFromTo::reverse() {
    // Knowing both ends makes the action reversible by a swap: 20 to 80 becomes 80 to 20 over the
    // same duration.
    return ProgressFromTo::create(duration_, to_, from_);
}

}  // namespace eng
