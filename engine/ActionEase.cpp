/*
 * Wraps an interval action and bends its time: update passes the eased time on to the inner
 * action, which does the actual work. Subclasses supply the curve through ease, most with a rate.
 * In a copy, the most derived class makes the object and hands it up in a Zone, so that each base
 * class fills in its own part of that same object.
 */
#include "engine/ActionEase.h"

#include <cmath>

#include "engine/Log.h"

namespace eng {

namespace {

template <typename T>
T* autoreleased(T* object) {
    object->autorelease();
    return object;
}

// Copy of an eased action's inner action; the caller releases it.
ActionInterval* copyInner(ActionInterval* inner) {
    if (!inner) return nullptr;
    Action* copy = inner->copy();
    auto* interval = dynamic_cast<ActionInterval*>(copy);
    if (!interval) {
        log("copyWithZone: the inner action of an ease could not be copied");
        if (copy) copy->release();
    }
    return interval;
}

// Takes over the new ease: it is returned autoreleased, or released when initWithAction refuses a
// null action, giving the caller null.
template <typename T>
T* makeEase(T* ease, ActionInterval* action, float rate) {
    if (!ease->initWithAction(action, rate)) {
        ease->release();
        return nullptr;
    }
    return autoreleased(ease);
}

}  // namespace

// ActionEase

bool ActionEase::initWithAction(ActionInterval* action) {
    if (!action) {
        log("ActionEase: a null action");
        return false;
    }
    // The ease lasts exactly as long as its inner action; only the progress within that time
    // changes.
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
    // The end skips the curve, so the inner action finishes at exactly 1 whatever ease would
    // return.
    if (inner_) inner_->update(t >= 1.0f ? 1.0f : ease(t));
}

Ref* ActionEase::copyWithZone(Zone* zone) {
    auto* copy = zoneObject<ActionEase>(
        zone, [] { return new ActionEase(); }, "ActionEase");
    if (!copy) return nullptr;
    Zone base(copy);
    ActionInterval::copyWithZone(&base);
    // If the inner action cannot be copied, the copy is left without one; start, stop and update
    // allow for that.
    if (ActionInterval* inner = copyInner(inner_)) {
        copy->initWithAction(inner);
        // Gives up the reference from copyInner; the copy holds its own.
        inner->release();
    }
    return copy;
}

ActionEase* ActionEase::reverse() {
    ActionInterval* inner = inner_ ? inner_->reverse() : nullptr;
    if (!inner) return nullptr;
    auto* ease = new ActionEase();
    ease->initWithAction(inner);
    return autoreleased(ease);
}

// EaseRateAction

bool EaseRateAction::initWithAction(ActionInterval* action, float rate) {
    if (!ActionEase::initWithAction(action)) return false;
    rate_ = rate;
    return true;
}

Ref* EaseRateAction::copyWithZone(Zone* zone) {
    auto* copy = zoneObject<EaseRateAction>(
        zone, [] { return new EaseRateAction(); }, "EaseRateAction");
    if (!copy) return nullptr;
    Zone base(copy);
    ActionEase::copyWithZone(&base);
    // Needed here because the base copy calls the initWithAction that takes no rate.
    copy->rate_ = rate_;
    return copy;
}

// EaseIn, EaseOut, EaseInOut

EaseIn* EaseIn::create(ActionInterval* action, float rate) {
    return makeEase(new EaseIn(), action, rate);
}

float EaseIn::ease(float t) const {
    // With rate 2, half the time gives 0.25: a slow start.
    return std::pow(t, rate_);
}

Ref* EaseIn::copyWithZone(Zone* zone) {
    // Adds no fields of its own, but makes the copy an EaseIn and not a base class object.
    auto* copy = zoneObject<EaseIn>(
        zone, [] { return new EaseIn(); }, "EaseIn");
    if (!copy) return nullptr;
    Zone base(copy);
    EaseRateAction::copyWithZone(&base);
    return copy;
}

ActionEase* EaseIn::reverse() {
    ActionInterval* inner = inner_ ? inner_->reverse() : nullptr;
    return inner ? EaseOut::create(inner, rate_) : nullptr;
}

EaseOut* EaseOut::create(ActionInterval* action, float rate) {
    return makeEase(new EaseOut(), action, rate);
}

float EaseOut::ease(float t) const {
    // The inverse of EaseIn at the same rate: with rate 2, 0.25 gives 0.5. Rate 0 would divide by
    // zero, so it jumps straight to the end.
    return rate_ == 0.0f ? 1.0f : std::pow(t, 1.0f / rate_);
}

Ref* EaseOut::copyWithZone(Zone* zone) {
    auto* copy = zoneObject<EaseOut>(
        zone, [] { return new EaseOut(); }, "EaseOut");
    if (!copy) return nullptr;
    Zone base(copy);
    EaseRateAction::copyWithZone(&base);
    return copy;
}

ActionEase* EaseOut::reverse() {
    ActionInterval* inner = inner_ ? inner_->reverse() : nullptr;
    return inner ? EaseIn::create(inner, rate_) : nullptr;
}

EaseInOut* EaseInOut::create(ActionInterval* action, float rate) {
    return makeEase(new EaseInOut(), action, rate);
}

float EaseInOut::ease(float t) const {
    // Each half of the time runs its own curve. With rate 2, 0.25 gives 0.125 and 0.75 gives
    // 0.875; the halves meet at 0.5.
    float u = t * 2.0f;
    if (u < 1.0f) return 0.5f * std::pow(u, rate_);
    return 1.0f - 0.5f * std::pow(2.0f - u, rate_);
}

Ref* EaseInOut::copyWithZone(Zone* zone) {
    auto* copy = zoneObject<EaseInOut>(
        zone, [] { return new EaseInOut(); }, "EaseInOut");
    if (!copy) return nullptr;
    Zone base(copy);
    EaseRateAction::copyWithZone(&base);
    return copy;
}

ActionEase* EaseInOut::reverse() {
    ActionInterval* inner = inner_ ? inner_->reverse() : nullptr;
    // The curve is symmetric about its middle, so the reverse keeps the same class and rate.
    return inner ? EaseInOut::create(inner, rate_) : nullptr;
}

}  // namespace eng
