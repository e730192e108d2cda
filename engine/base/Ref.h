#pragma once

#include <cassert>
#include <utility>

#include "engine/base/AutoreleasePool.h"

namespace eng {

// Intrusive reference count. A new object starts at one reference owned by
// its creator; create() factories hand that reference to the autorelease pool.
class Ref {
public:
    virtual ~Ref() = default;

    void retain() {
        assert(refCount_ > 0);
        ++refCount_;
    }
    void release() {
        assert(refCount_ > 0);
        if (--refCount_ == 0) delete this;
    }
    Ref* autorelease();
    unsigned int retainCount() const { return refCount_; }

    // Per-frame hook called by the scheduler for update targets.
    virtual void update(float dt) { (void)dt; }

    // Set for good by the scheduler and the action manager when they first take the object as a target;
    // an object without it has no timers, update or actions anywhere, so their look-ups can be skipped.
    void markTimedOrActed() { timedOrActed_ = true; }
    bool wasTimedOrActed() const { return timedOrActed_; }

protected:
    Ref() : refCount_(1), timedOrActed_(false) {}
    Ref(const Ref&) : refCount_(1), timedOrActed_(false) {}
    Ref& operator=(const Ref&) { return *this; }

private:
    unsigned int refCount_;
    // In the padding after the count.
    bool timedOrActed_;
};

inline Ref* Ref::autorelease() {
    AutoreleasePool::getInstance()->addObject(this);
    return this;
}

// Member-function selectors that targets hand to the scheduler, menus,
// the notification centre and instant actions.
class Node;
using SEL_SCHEDULE = void (Ref::*)(float);
using SEL_CallFunc = void (Ref::*)();
using SEL_CallFuncN = void (Ref::*)(Node*);
using SEL_CallFuncND = void (Ref::*)(Node*, void*);
using SEL_CallFuncO = void (Ref::*)(Ref*);
using SEL_MenuHandler = void (Ref::*)(Ref*);

#define schedule_selector(_SELECTOR) static_cast<eng::SEL_SCHEDULE>(&_SELECTOR)
#define callfunc_selector(_SELECTOR) static_cast<eng::SEL_CallFunc>(&_SELECTOR)
#define callfuncN_selector(_SELECTOR) static_cast<eng::SEL_CallFuncN>(&_SELECTOR)
#define callfuncND_selector(_SELECTOR) static_cast<eng::SEL_CallFuncND>(&_SELECTOR)
#define callfuncO_selector(_SELECTOR) static_cast<eng::SEL_CallFuncO>(&_SELECTOR)
#define menu_selector(_SELECTOR) static_cast<eng::SEL_MenuHandler>(&_SELECTOR)

// Retaining assignment for members that hold objects.
template <typename T>
inline void safeAssign(T*& member, T* value) {
    if (member == value) return;
    if (value) value->retain();
    if (member) member->release();
    member = value;
}

template <typename T>
inline void safeRelease(T*& member) {
    if (member) {
        member->release();
        member = nullptr;
    }
}

// For create(): hands a new object to the autorelease pool.
template <typename T>
T* autoreleased(T* object) {
    object->autorelease();
    return object;
}

// For create(): runs an init member function on a new object and
// autoreleases it; when init fails, releases it and returns null.
template <typename T, typename Owner, typename... Params, typename... Args>
T* initAndAutorelease(T* object, bool (Owner::*init)(Params...), Args&&... args) {
    if (!(object->*init)(std::forward<Args>(args)...)) {
        object->release();
        return nullptr;
    }
    return autoreleased(object);
}

}  // namespace eng
