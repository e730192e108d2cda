#pragma once

#include <functional>

#include "engine/scene/Action.h"
#include "engine/base/Geometry.h"

namespace eng {

// Something that FlipX and FlipY can mirror (the sprite).
class Flippable {
public:
    virtual ~Flippable() = default;
    virtual void setFlipX(bool flip) = 0;
    virtual void setFlipY(bool flip) = 0;
    virtual bool isFlipX() const = 0;
    virtual bool isFlipY() const = 0;
};

// An action of no duration: one step calls update(1) and it is done. A class
// may derive from it with its own update and copyWithZone; reverse() defaults
// to a copy.
class ActionInstant : public FiniteTimeAction {
public:
    bool isDone() const override { return true; }
    void step(float dt) override;
    void update(float t) override;
    Ref* copyWithZone(Zone* zone) override;
    ActionInstant* reverse() override;

protected:
    ActionInstant() = default;
};

class Show : public ActionInstant {
public:
    static Show* create();
    void update(float t) override;
    Ref* copyWithZone(Zone* zone) override;
    ActionInstant* reverse() override;

protected:
    Show() = default;
};

class Hide : public ActionInstant {
public:
    static Hide* create();
    void update(float t) override;
    Ref* copyWithZone(Zone* zone) override;
    ActionInstant* reverse() override;

protected:
    Hide() = default;
};

class ToggleVisibility : public ActionInstant {
public:
    static ToggleVisibility* create();
    void update(float t) override;
    Ref* copyWithZone(Zone* zone) override;

protected:
    ToggleVisibility() = default;
};

class Place : public ActionInstant {
public:
    static Place* create(const Point& position);
    bool initWithPosition(const Point& position);
    void update(float t) override;
    Ref* copyWithZone(Zone* zone) override;

protected:
    Place() = default;

    Point position_;
};

// Removes the node from its parent, by default with cleanup (its actions,
// this one included, stop).
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);
    bool init(bool cleanup);
    void update(float t) override;
    Ref* copyWithZone(Zone* zone) override;

protected:
    RemoveSelf() = default;

    bool cleanup_ = true;
};

// Mirror a Flippable node; other nodes are left alone.
class FlipX : public ActionInstant {
public:
    static FlipX* create(bool flip);
    bool initWithFlipX(bool flip);
    void update(float t) override;
    Ref* copyWithZone(Zone* zone) override;
    FlipX* reverse() override;

protected:
    FlipX() = default;

    bool flip_ = false;
};

class FlipY : public ActionInstant {
public:
    static FlipY* create(bool flip);
    bool initWithFlipY(bool flip);
    void update(float t) override;
    Ref* copyWithZone(Zone* zone) override;
    FlipY* reverse() override;

protected:
    FlipY() = default;

    bool flip_ = false;
};

// Calls a member function of a target, or a function. The target is retained
// while the action lives.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(Ref* target, SEL_CallFunc selector);
    static CallFunc* create(std::function<void()> function);
    bool initWithTarget(Ref* target);
    ~CallFunc() override;

    // Makes the call; subclasses with other call shapes override it.
    virtual void execute();
    void update(float t) override;
    Ref* copyWithZone(Zone* zone) override;

    Ref* getTargetCallback() const { return selectorTarget_; }
    void setTargetCallback(Ref* target) { safeAssign(selectorTarget_, target); }

protected:
    CallFunc() = default;

    Ref* selectorTarget_ = nullptr;
    SEL_CallFunc callFunc_ = nullptr;
    std::function<void()> function_;
};

// Calls with the node the action runs on.
class CallFuncN : public CallFunc {
public:
    static CallFuncN* create(Ref* target, SEL_CallFuncN selector);
    static CallFuncN* create(std::function<void(Node*)> function);

    void execute() override;
    Ref* copyWithZone(Zone* zone) override;

protected:
    CallFuncN() = default;

    SEL_CallFuncN callFuncN_ = nullptr;
    std::function<void(Node*)> functionN_;
};

// Calls with the node and a data pointer (not owned).
class CallFuncND : public CallFuncN {
public:
    static CallFuncND* create(Ref* target, SEL_CallFuncND selector, void* data);

    void execute() override;
    Ref* copyWithZone(Zone* zone) override;

protected:
    CallFuncND() = default;

    SEL_CallFuncND callFuncND_ = nullptr;
    void* data_ = nullptr;
};

}  // namespace eng
