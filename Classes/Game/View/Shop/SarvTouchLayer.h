#pragma once

#include "Game/CommonUI/Base/HBaseLayer.h"
#include "engine/base/Ref.h"

namespace eng {
class Sprite;
}

// A press-and-hold +/- stepper: the minus picture at (-40, 0) and the plus picture at (40, 0). A touch
// that begins within 15 points of a picture steps once at once, then 2 more at 200 ms, 3 more at 300 ms,
// k + 1 more at (k + 1) x 100 ms while held. Time is counted from the frame deltas.
class SarvTouchLayer : public HBaseLayer {
public:
    using Handler = void (eng::Ref::*)(eng::Ref*);
    static constexpr int kPlusTag = 1;
    static constexpr int kMinusTag = 2;
    static constexpr float kGrow = 15.0f;

    static SarvTouchLayer* create();
    bool init() override;

    // The callbacks get the pressed picture (its tag tells plus from minus).
    void setPlusCallback(eng::Ref* target, Handler handler);
    void setMinusCallback(eng::Ref* target, Handler handler);

    eng::Sprite* getPlus() const { return plus_; }
    eng::Sprite* getMinus() const { return minus_; }
    // The picture's rectangle in world coordinates.
    eng::Rect getSpriteRect(eng::Sprite* sprite) const;
    bool isPlusPressed() const { return plusPressed_; }
    bool isMinusPressed() const { return minusPressed_; }

    void onEnter() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onTouchCancelled(eng::Touch* touch, eng::Event* event) override;
    void update(float dt) override;
    void action();

protected:
    SarvTouchLayer() = default;

private:
    void stop();

    int touchId_ = -1;
    float pressedMs_ = 0.0f;
    int steps_ = 0;
    bool plusPressed_ = false;
    bool minusPressed_ = false;
    eng::Sprite* plus_ = nullptr;
    eng::Sprite* minus_ = nullptr;
    eng::Ref* plusTarget_ = nullptr;
    Handler plusHandler_ = nullptr;
    eng::Ref* minusTarget_ = nullptr;
    Handler minusHandler_ = nullptr;
};
