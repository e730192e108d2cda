/*
 * Turns the progress of an interval action into the frame a sprite shows. Starting remembers the
 * sprite's frame if the animation asks for it, each update maps the progress to a frame index
 * counted over all loops, and stopping puts the remembered frame back. The animation is shared and
 * retained, not copied, so its frames and loop count are read afresh at each update.
 */
#include "engine/graphics/Animate.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/Animation.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrame.h"

namespace eng {

namespace {

unsigned int loopsOf(const Animation* animation) {
    return std::max(1u, animation->getLoops());
}

}  // namespace

Animate* Animate::create(Animation* animation) {
    if (!animation) {
        log("Animate: no animation");
        return nullptr;
    }
    return initAndAutorelease(new Animate(), &Animate::initWithAnimation, animation);
}

bool Animate::initWithAnimation(Animation* animation) {
    if (!animation) return false;
    safeAssign(animation_, animation);
    // getDuration covers one loop: 4 frames of 0.1 s played twice last 0.8 s.
    return initWithDuration(animation->getDuration() * static_cast<float>(loopsOf(animation)));
}

Animate::~Animate() {
    safeRelease(originalFrame_);
    safeRelease(animation_);
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Matches no index, so the first update after a start sets a frame even if that is frame 0.
    shown_ = -1;
    safeRelease(originalFrame_);
    auto* sprite = dynamic_cast<Sprite*>(target);
    if (!sprite) {
        log("Animate: the target is not a sprite");
        return;
    }
    if (animation_->getRestoreOriginalFrame()) {
        originalFrame_ = sprite->displayFrame();
        if (originalFrame_) originalFrame_->retain();
    }
}

void Animate::stop() {
    auto* sprite = dynamic_cast<Sprite*>(target_);
    // The flag is read again here: switching it off while the action plays cancels the restoring.
    if (sprite && originalFrame_ && animation_->getRestoreOriginalFrame())
        sprite->setDisplayFrame(originalFrame_);
    safeRelease(originalFrame_);
    ActionInterval::stop();
}

void Animate::update(float t) {
    Array* frames = animation_->getFrames();
    const long count = static_cast<long>(frames->count());
    // Without frames, the clamp below would have its upper limit under its lower one, and the
    // remainder would divide by zero.
    if (count == 0) return;
    const long total = count * static_cast<long>(loopsOf(animation_));
    // The small allowance keeps a frame from showing late when t lands on
    // its start time up to float rounding.
    long index = t >= 1.0f ? total - 1 : static_cast<long>(std::floor(t * static_cast<float>(total) + 1e-3f));
    // With 4 frames and 2 loops total is 8: t = 0.6 gives 4.8, so index 4, frame 0 of the second
    // loop; t = 1 gives 7, frame 3. Progress below 0 is held at the first frame.
    index = std::clamp(index, 0L, total - 1);
    // Most steps show the frame already shown: the target is looked at only for a new one.
    if (index == shown_) return;
    auto* sprite = dynamic_cast<Sprite*>(target_);
    if (!sprite) return;
    shown_ = index;
    sprite->setDisplayFrame(
        static_cast<SpriteFrame*>(frames->objectAtIndex(static_cast<std::size_t>(index % count))));
}

Ref* Animate::copyWithZone(Zone* zone) {
    Animate* copy = copyWithBase<ActionInterval>(this, zone, "Animate", [] { return new Animate(); });
    if (copy) copy->initWithAnimation(animation_);
    return copy;
}

Animate* Animate::reverse() {
    Array* reversed = Array::create();
    Array* frames = animation_->getFrames();
    // Counts down from one past the index because the type is unsigned; an empty array skips the
    // loop.
    for (std::size_t i = frames->count(); i > 0; --i)
        reversed->addObject(frames->objectAtIndex(i - 1));
    Animation* animation =
        Animation::createWithSpriteFrames(reversed, animation_->getDelayPerUnit(), animation_->getLoops());
    animation->setRestoreOriginalFrame(animation_->getRestoreOriginalFrame());
    return Animate::create(animation);
}

}  // namespace eng
