/*
 * Reshapes the progress that an inner interval action sees while keeping its duration. The wrapper
 * runs on its own clock, bends each progress value through the virtual ease() and passes the
 * result to the inner action's update(), so the inner action is never stepped here. Start and stop
 * are forwarded so that both work on the same node. The in and out curves reverse into each other
 * around the reversed inner action.
 */
#include "engine/actions/ActionEase.h"

#include <cmath>

#include "engine/base/Log.h"

namespace eng {

// ActionEase

bool ActionEase::initWithAction(ActionInterval* action) {
    if (!action) {
        log("ActionEase: a null action");
        return false;
    }
    ActionInterval::initWithDuration(action->getDuration());
    safeAssign(inner_, action);
    return true;
}

ActionEase::~ActionEase() {
    safeRelease(inner_);
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (inner_) inner_->startWithTarget(target);
}

void ActionEase::stop() {
    if (inner_) inner_->stop();
    ActionInterval::stop();
}

void ActionEase::update(float t) {
    // The end bypasses the curve, so the inner action gets exactly 1 whatever the rate is.
    if (inner_) inner_->update(t >= 1.0f ? 1.0f : ease(t));
}

Ref* ActionEase::copyWithZone(Zone* zone) {
    ActionEase* copy =
        copyWithBase<ActionInterval>(this, zone, "ActionEase", [] { return new ActionEase(); });
    if (!copy) return nullptr;
    if (ActionInterval* inner = copyPart(inner_)) {
        copy->initWithAction(inner);
        // initWithAction() has taken its own reference, so the one from copyPart() is given back.
        inner->release();
    }
    return copy;
}

ActionEase* ActionEase::reverse() {
    ActionInterval* inner = inner_ ? inner_->reverse() : nullptr;
    if (!inner) return nullptr;
    return initAndAutorelease(new ActionEase(), &ActionEase::initWithAction, inner);
}

// EaseRateAction

bool EaseRateAction::initWithAction(ActionInterval* action, float rate) {
    if (!ActionEase::initWithAction(action)) return false;
    rate_ = rate;
    return true;
}

Ref* EaseRateAction::copyWithZone(Zone* zone) {
    EaseRateAction* copy =
        copyWithBase<ActionEase>(this, zone, "EaseRateAction", [] { return new EaseRateAction(); });
    if (copy) copy->rate_ = rate_;
    return copy;
}

// EaseIn, EaseOut, EaseInOut

EaseIn* EaseIn::create(ActionInterval* action, float rate) {
    return initAndAutorelease(new EaseIn(), &EaseIn::initWithAction, action, rate);
}

float EaseIn::ease(float t) const {
    // With rate 2, t = 0.5 gives 0.25: half the time, a quarter of the way.
    return std::pow(t, rate_);
}

Ref* EaseIn::copyWithZone(Zone* zone) {
    return copyWithBase<EaseRateAction>(this, zone, "EaseIn", [] { return new EaseIn(); });
}

ActionEase* EaseIn::reverse() {
    ActionInterval* inner = inner_ ? inner_->reverse() : nullptr;
    return inner ? EaseOut::create(inner, rate_) : nullptr;
}

EaseOut* EaseOut::create(ActionInterval* action, float rate) {
    return initAndAutorelease(new EaseOut(), &EaseOut::initWithAction, action, rate);
}

float EaseOut::ease(float t) const {
    // Rate 0 would divide by zero, so the curve jumps to its end value. With rate 2, t = 0.25
    // gives 0.5.
    return rate_ == 0.0f ? 1.0f : std::pow(t, 1.0f / rate_);
}

Ref* EaseOut::copyWithZone(Zone* zone) {
    return copyWithBase<EaseRateAction>(this, zone, "EaseOut", [] { return new EaseOut(); });
}

ActionEase* EaseOut::reverse() {
    ActionInterval* inner = inner_ ? inner_->reverse() : nullptr;
    return inner ? EaseIn::create(inner, rate_) : nullptr;
}

EaseInOut* EaseInOut::create(ActionInterval* action, float rate) {
    return initAndAutorelease(new EaseInOut(), &EaseInOut::initWithAction, action, rate);
}

float EaseInOut::ease(float t) const {
    float u = t * 2.0f;
    // With rate 2, t = 0.25 gives u = 0.5 and returns 0.125, while t = 0.75 gives u = 1.5 and
    // returns 0.875. The halves meet at 0.5.
    if (u < 1.0f) return 0.5f * std::pow(u, rate_);
    return 1.0f - 0.5f * std::pow(2.0f - u, rate_);
}

Ref* EaseInOut::copyWithZone(Zone* zone) {
    return copyWithBase<EaseRateAction>(this, zone, "EaseInOut", [] { return new EaseInOut(); });
}

ActionEase* EaseInOut::reverse() {
    ActionInterval* inner = inner_ ? inner_->reverse() : nullptr;
    // The curve is symmetric about its middle, so the reverse keeps the same type and rate.
    return inner ? EaseInOut::create(inner, rate_) : nullptr;
}

}  // namespace eng
