#pragma once

#include "engine/actions/ActionInterval.h"

namespace eng {

// Runs an inner action on a reshaped time line of the same duration; the
// start and end values are the inner action's.
class ActionEase : public ActionInterval {
public:
    bool initWithAction(ActionInterval* action);
    ~ActionEase() override;

    ActionInterval* getInnerAction() const { return inner_; }

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Ref* copyWithZone(Zone* zone) override;
    ActionEase* reverse() override;

protected:
    ActionEase() = default;
    // The reshaped time for t; identity here.
    virtual float ease(float t) const { return t; }

    ActionInterval* inner_ = nullptr;
};

// Easing by a power: rate > 1 starts slow (in) or ends slow (out).
class EaseRateAction : public ActionEase {
public:
    bool initWithAction(ActionInterval* action, float rate);

    float getRate() const { return rate_; }
    void setRate(float rate) { rate_ = rate; }

    Ref* copyWithZone(Zone* zone) override;

protected:
    EaseRateAction() = default;

    float rate_ = 1.0f;
};

// t^rate.
class EaseIn : public EaseRateAction {
public:
    static EaseIn* create(ActionInterval* action, float rate);
    Ref* copyWithZone(Zone* zone) override;
    // The reversed inner action, eased out with the same rate.
    ActionEase* reverse() override;

protected:
    EaseIn() = default;
    float ease(float t) const override;
};

// t^(1/rate).
class EaseOut : public EaseRateAction {
public:
    static EaseOut* create(ActionInterval* action, float rate);
    Ref* copyWithZone(Zone* zone) override;
    // The reversed inner action, eased in with the same rate.
    ActionEase* reverse() override;

protected:
    EaseOut() = default;
    float ease(float t) const override;
};

// Slow at both ends: the first half eases in, the second eases out.
class EaseInOut : public EaseRateAction {
public:
    static EaseInOut* create(ActionInterval* action, float rate);
    Ref* copyWithZone(Zone* zone) override;
    ActionEase* reverse() override;

protected:
    EaseInOut() = default;
    float ease(float t) const override;
};

}  // namespace eng
