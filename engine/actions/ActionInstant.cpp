/*
 * Applies one-off effects to the node an action was started on: visibility, position, mirroring,
 * removal from its parent, or a callback. step() ignores the frame time and calls update(1), and
 * the effects ignore the progress value, so every call of update() applies the effect again; a
 * composite has to ask isDone() to avoid repeats. Copies are built class by class, each level
 * adding its own fields. The callback classes share one retained object and differ in the call
 * that execute() makes.
 */
#include "engine/actions/ActionInstant.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace eng {

// ActionInstant

void ActionInstant::step(float dt) {
    (void)dt;
    // A dt of 0 still triggers the effect, since the frame time plays no part.
    update(1.0f);
}

void ActionInstant::update(float t) {
    (void)t;
}

Ref* ActionInstant::copyWithZone(Zone* zone) {
    return copyWithBase<FiniteTimeAction>(this, zone, "ActionInstant", [] { return new ActionInstant(); });
}

// Default for actions without an opposite, such as Place: the reverse is a copy that repeats the
// same effect.
ActionInstant* ActionInstant::reverse() {
    Action* copied = copy();
    auto* instant = dynamic_cast<ActionInstant*>(copied);
    if (!instant) {
        log("ActionInstant::reverse: the copy is not an instant action");
        // The copy came with a reference that nobody else will drop, so a copy of the wrong type
        // is released before giving up.
        if (copied) copied->release();
        return nullptr;
    }
    return autoreleased(instant);
}

// Show, Hide, ToggleVisibility

Show* Show::create() {
    return autoreleased(new Show());
}

void Show::update(float t) {
    (void)t;
    if (target_) target_->setVisible(true);
}

Ref* Show::copyWithZone(Zone* zone) {
    return copyWithBase<ActionInstant>(this, zone, "Show", [] { return new Show(); });
}

ActionInstant* Show::reverse() {
    return Hide::create();
}

Hide* Hide::create() {
    return autoreleased(new Hide());
}

void Hide::update(float t) {
    (void)t;
    if (target_) target_->setVisible(false);
}

Ref* Hide::copyWithZone(Zone* zone) {
    return copyWithBase<ActionInstant>(this, zone, "Hide", [] { return new Hide(); });
}

ActionInstant* Hide::reverse() {
    return Show::create();
}

ToggleVisibility* ToggleVisibility::create() {
    return autoreleased(new ToggleVisibility());
}

void ToggleVisibility::update(float t) {
    (void)t;
    // The state is read when the action runs, not when it is created, so two runs restore the
    // node. That makes the inherited reverse(), a plain copy, the true opposite.
    if (target_) target_->setVisible(!target_->isVisible());
}

Ref* ToggleVisibility::copyWithZone(Zone* zone) {
    return copyWithBase<ActionInstant>(this, zone, "ToggleVisibility", [] { return new ToggleVisibility(); });
}

// Place

Place* Place::create(const Point& position) {
    return initAndAutorelease(new Place(), &Place::initWithPosition, position);
}

bool Place::initWithPosition(const Point& position) {
    position_ = position;
    return true;
}

void Place::update(float t) {
    (void)t;
    if (target_) target_->setPosition(position_);
}

Ref* Place::copyWithZone(Zone* zone) {
    Place* copy = copyWithBase<ActionInstant>(this, zone, "Place", [] { return new Place(); });
    if (copy) copy->initWithPosition(position_);
    return copy;
}

// RemoveSelf

RemoveSelf* RemoveSelf::create(bool cleanup) {
    return initAndAutorelease(new RemoveSelf(), &RemoveSelf::init, cleanup);
}

bool RemoveSelf::init(bool cleanup) {
    cleanup_ = cleanup;
    return true;
}

void RemoveSelf::update(float t) {
    (void)t;
    // Nothing of this object is used after the call, because a cleanup stops the node's actions,
    // including the one now running.
    if (target_) target_->removeFromParentAndCleanup(cleanup_);
}

Ref* RemoveSelf::copyWithZone(Zone* zone) {
    RemoveSelf* copy = copyWithBase<ActionInstant>(this, zone, "RemoveSelf", [] { return new RemoveSelf(); });
    if (copy) copy->init(cleanup_);
    return copy;
}

// FlipX, FlipY

FlipX* FlipX::create(bool flip) {
    return initAndAutorelease(new FlipX(), &FlipX::initWithFlipX, flip);
}

bool FlipX::initWithFlipX(bool flip) {
    flip_ = flip;
    return true;
}

void FlipX::update(float t) {
    (void)t;
    // The cast goes sideways from the node to an unrelated interface. It gives null for a null
    // target as well as for a node that cannot be mirrored.
    if (auto* flippable = dynamic_cast<Flippable*>(target_)) flippable->setFlipX(flip_);
}

Ref* FlipX::copyWithZone(Zone* zone) {
    FlipX* copy = copyWithBase<ActionInstant>(this, zone, "FlipX", [] { return new FlipX(); });
    if (copy) copy->initWithFlipX(flip_);
    return copy;
}

// Reverses to the opposite setting, not to what the node showed before: flip true becomes flip
// false even if the node was already mirrored.
FlipX* FlipX::reverse() {
    return FlipX::create(!flip_);
}

FlipY* FlipY::create(bool flip) {
    return initAndAutorelease(new FlipY(), &FlipY::initWithFlipY, flip);
}

bool FlipY::initWithFlipY(bool flip) {
    flip_ = flip;
    return true;
}

void FlipY::update(float t) {
    (void)t;
    if (auto* flippable = dynamic_cast<Flippable*>(target_)) flippable->setFlipY(flip_);
}

Ref* FlipY::copyWithZone(Zone* zone) {
    FlipY* copy = copyWithBase<ActionInstant>(this, zone, "FlipY", [] { return new FlipY(); });
    if (copy) copy->initWithFlipY(flip_);
    return copy;
}

FlipY* FlipY::reverse() {
    return FlipY::create(!flip_);
}

// CallFunc

CallFunc* CallFunc::create(Ref* target, SEL_CallFunc selector) {
    auto* action = new CallFunc();
    action->initWithTarget(target);
    // Neither the object nor the selector is checked here; execute() does nothing when one of them
    // is null.
    action->callFunc_ = selector;
    return autoreleased(action);
}

CallFunc* CallFunc::create(std::function<void()> function) {
    auto* action = new CallFunc();
    action->function_ = std::move(function);
    return autoreleased(action);
}

bool CallFunc::initWithTarget(Ref* target) {
    // Replaces an earlier target, so the action holds one target at a time.
    safeAssign(selectorTarget_, target);
    return true;
}

CallFunc::~CallFunc() {
    safeRelease(selectorTarget_);
}

// A stored function wins over the object and selector; with neither set the call does nothing.
void CallFunc::execute() {
    if (function_) {
        function_();
    } else if (Ref* object = selectorTarget_; object && callFunc_) {
        SEL_CallFunc selector = callFunc_;
        (object->*selector)();
    }
}

void CallFunc::update(float t) {
    (void)t;
    execute();
}

Ref* CallFunc::copyWithZone(Zone* zone) {
    CallFunc* copy = copyWithBase<ActionInstant>(this, zone, "CallFunc", [] { return new CallFunc(); });
    if (!copy) return nullptr;
    // The copy shares the target object instead of cloning it, and holds a reference of its own
    // that its destructor drops.
    copy->initWithTarget(selectorTarget_);
    copy->callFunc_ = callFunc_;
    copy->function_ = function_;
    return copy;
}

// CallFuncN

CallFuncN* CallFuncN::create(Ref* target, SEL_CallFuncN selector) {
    auto* action = new CallFuncN();
    action->initWithTarget(target);
    action->callFuncN_ = selector;
    return autoreleased(action);
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> function) {
    auto* action = new CallFuncN();
    action->functionN_ = std::move(function);
    return autoreleased(action);
}

// Looks only at the node-taking function and selector; the callFunc_ and function_ of the base
// class are not used.
void CallFuncN::execute() {
    if (functionN_) {
        functionN_(target_);
    } else if (Ref* object = selectorTarget_; object && callFuncN_) {
        // Through locals: calling a member pointer with a member argument
        // trips GCC's -fsanitize=vptr.
        SEL_CallFuncN selector = callFuncN_;
        Node* node = target_;
        (object->*selector)(node);
    }
}

Ref* CallFuncN::copyWithZone(Zone* zone) {
    CallFuncN* copy = copyWithBase<CallFunc>(this, zone, "CallFuncN", [] { return new CallFuncN(); });
    if (!copy) return nullptr;
    // The target object is already in place through CallFunc's part of the copy, so only the two
    // fields of this class are added.
    copy->callFuncN_ = callFuncN_;
    copy->functionN_ = functionN_;
    return copy;
}

// CallFuncND

CallFuncND* CallFuncND::create(Ref* target, SEL_CallFuncND selector, void* data) {
    auto* action = new CallFuncND();
    action->initWithTarget(target);
    action->callFuncND_ = selector;
    action->data_ = data;
    return autoreleased(action);
}

// Knows only the selector form: a function stored in a base class is not called. All that the call
// needs is read into locals first, and no member is used after it.
void CallFuncND::execute() {
    Ref* object = selectorTarget_;
    SEL_CallFuncND selector = callFuncND_;
    Node* node = target_;
    void* data = data_;
    if (object && selector) (object->*selector)(node, data);
}

Ref* CallFuncND::copyWithZone(Zone* zone) {
    CallFuncND* copy = copyWithBase<CallFuncN>(this, zone, "CallFuncND", [] { return new CallFuncND(); });
    if (!copy) return nullptr;
    copy->callFuncND_ = callFuncND_;
    // The raw pointer is shared by the copies, so what it points at must stay valid for as long as
    // one of them may still run.
    copy->data_ = data_;
    return copy;
}

}  // namespace eng
