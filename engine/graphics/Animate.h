#pragma once

#include "engine/actions/ActionInterval.h"

namespace eng {

class Animation;
class SpriteFrame;

// Plays an animation on a sprite: frame i of each loop shows from i delays
// into the loop until the next one; the last frame stays at the end. With
// the animation's restoreOriginalFrame, stop() (run when the action
// finishes; removing an action does not stop it) shows the sprite's earlier
// frame again. Other targets are left alone (one log line).
class Animate : public ActionInterval {
public:
    // Null with a log line for a null animation.
    static Animate* create(Animation* animation);
    bool initWithAnimation(Animation* animation);
    ~Animate() override;

    Animation* getAnimation() const { return animation_; }

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Ref* copyWithZone(Zone* zone) override;
    // The frames in the opposite order.
    Animate* reverse() override;

protected:
    Animate() = default;

private:
    Animation* animation_ = nullptr;
    SpriteFrame* originalFrame_ = nullptr;
    long shown_ = -1;
};

}  // namespace eng
