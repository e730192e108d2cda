#pragma once

#include "engine/base/Ref.h"

namespace eng {

class Node;

// Copy protocol of actions: copyWithZone(zone) fills the object the zone
// carries, or makes a new one when the zone is null or empty, and returns it.
// A subclass with a zone object fills its own fields and hands the same zone
// to its base class, which fills the base fields. A new object carries one
// reference owned by the caller (not autoreleased).
struct Zone {
    explicit Zone(Ref* object = nullptr) : copyObject(object) {}
    Ref* copyObject;
};

void logWrongZoneObject(const char* className);

// For copyWithZone: the object the zone carries, as T (null with a log line
// when it is something else), or make() for an empty zone.
template <typename T, typename Make>
T* zoneObject(Zone* zone, Make make, const char* className) {
    if (zone && zone->copyObject) {
        T* object = dynamic_cast<T*>(zone->copyObject);
        if (!object) logWrongZoneObject(className);
        return object;
    }
    return make();
}

// Something that changes a node over time. The action manager starts it with
// startWithTarget, calls step(dt) once a frame until isDone(), then stop().
// Composite actions drive their parts through update(t) with t in [0, 1].
//
// The target is not retained here; the action manager holds the target while
// the action runs.
class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    ~Action() override;

    virtual Ref* copyWithZone(Zone* zone);
    // copyWithZone(nullptr): a new action the caller owns (release it or
    // autorelease it). Null when the copy is not an action.
    Action* copy();

    virtual bool isDone() const;
    virtual void startWithTarget(Node* target);
    // Called once after the last step; clears the target.
    virtual void stop();
    // One frame of dt seconds.
    virtual void step(float dt);
    // Progress t: 0 at the start, 1 at the end.
    void update(float t) override;
    // Autoreleased action that undoes this one; null with a log line for
    // actions that have none.
    virtual Action* reverse();

    Node* getTarget() const { return target_; }
    void setTarget(Node* target) { target_ = target; }
    // The node the action was started on (composites hand their parts the
    // same target).
    Node* getOriginalTarget() const { return originalTarget_; }
    void setOriginalTarget(Node* target) { originalTarget_ = target; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Action() = default;

    // The common part of T::copyWithZone: the object the zone carries (make()
    // for an empty zone) with the fields of T's base class Base filled in.
    // Null with a log line when the zone carries another class.
    template <typename Base, typename T, typename Make>
    static T* copyWithBase(T* self, Zone* zone, const char* className, Make make) {
        T* copy = zoneObject<T>(zone, make, className);
        if (!copy) return nullptr;
        Zone base(copy);
        self->Base::copyWithZone(&base);
        return copy;
    }

    // First, so that it fills the room after Ref's count.
    int tag_ = kInvalidTag;
    Node* target_ = nullptr;
    Node* originalTarget_ = nullptr;
};

// An action with a length in seconds.
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }
    void setDuration(float duration) { duration_ = duration; }

    Ref* copyWithZone(Zone* zone) override;
    // Narrows the result; null with a log line by default.
    FiniteTimeAction* reverse() override;

protected:
    FiniteTimeAction() = default;

    float duration_ = 0.0f;
};

void logPartNotCopied();

// For the copy of a composite action: a copy of one of its parts, which the
// caller releases. Null with a log line when the copy is not a T.
template <typename T>
T* copyPart(T* part) {
    if (!part) return nullptr;
    Action* copy = part->copy();
    auto* typed = dynamic_cast<T*>(copy);
    if (!typed) {
        logPartNotCopied();
        if (copy) copy->release();
    }
    return typed;
}

}  // namespace eng
