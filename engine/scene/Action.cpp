/*
 * Supplies the defaults that concrete actions build on: copying, starting, stopping, and steps
 * that do nothing. A copy hands one object down from the derived class to its base, each level
 * filling its own fields. Only the tag and the duration are copied here, so a new copy has no
 * target yet.
 */
#include "engine/scene/Action.h"

#include "engine/base/Log.h"

namespace eng {

void logWrongZoneObject(const char* className) {
    log("%s::copyWithZone: the zone carries an object of another class", className);
}

void logPartNotCopied() {
    log("copyWithZone: a part of a composite action could not be copied");
}

Action::~Action() = default;

Ref* Action::copyWithZone(Zone* zone) {
    Action* copy = zoneObject<Action>(
        zone, [] { return new Action(); }, "Action");
    if (copy) copy->tag_ = tag_;
    return copy;
}

Action* Action::copy() {
    Ref* made = copyWithZone(nullptr);
    Action* action = dynamic_cast<Action*>(made);
    // The cast also gives null for a null copy, so only an object of another class is logged and
    // released.
    if (!action && made) {
        log("Action::copy: the copy is not an action");
        made->release();
    }
    return action;
}

bool Action::isDone() const {
    return true;
}

void Action::startWithTarget(Node* target) {
    originalTarget_ = target;
    target_ = target;
}

void Action::stop() {
    // originalTarget_ stays set, because ActionManager::removeAction finds the action's entry
    // through it.
    target_ = nullptr;
}

void Action::step(float dt) {
    (void)dt;
}

void Action::update(float t) {
    (void)t;
}

Action* Action::reverse() {
    log("Action::reverse: this action has no reverse");
    return nullptr;
}

Ref* FiniteTimeAction::copyWithZone(Zone* zone) {
    FiniteTimeAction* copy =
        copyWithBase<Action>(this, zone, "FiniteTimeAction", [] { return new FiniteTimeAction(); });
    if (copy) copy->duration_ = duration_;
    return copy;
}

FiniteTimeAction* FiniteTimeAction::reverse() {
    log("FiniteTimeAction::reverse: this action has no reverse");
    return nullptr;
}

}  // namespace eng
