/*
 * Holds the ordered frames and timing that an animation is played from. Frames come in from an
 * array, one by one, or from a picture or texture region that is first wrapped in a sprite frame.
 * The checks on the way in keep anything but sprite frames out of the array, as long as callers of
 * getFrames add nothing else to it.
 */
#include "engine/graphics/Animation.h"

#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"

namespace eng {

Animation::Animation() : frames_(Array::create()) {
    // Array::create hands its reference to the autorelease pool, so the animation takes its own,
    // given back in the destructor.
    frames_->retain();
}

Animation::~Animation() {
    frames_->release();
}

Animation* Animation::create() {
    return autoreleased(new Animation());
}

Animation* Animation::createWithSpriteFrames(Array* frames, float delayPerUnit, unsigned int loops) {
    Animation* animation = create();
    animation->initWithSpriteFrames(frames, delayPerUnit, loops);
    return animation;
}

bool Animation::initWithSpriteFrames(Array* frames, float delayPerUnit, unsigned int loops) {
    // A repeated init replaces the earlier frames instead of adding to them.
    frames_->removeAllObjects();
    delayPerUnit_ = delayPerUnit;
    loops_ = loops;
    if (!frames) return true;
    for (Ref* object : *frames) {
        if (auto* frame = dynamic_cast<SpriteFrame*>(object)) {
            frames_->addObject(frame);
        } else {
            log("Animation: skipping an object that is not a sprite frame");
        }
    }
    return true;
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    if (!frame) {
        log("Animation: no sprite frame to add");
        return;
    }
    frames_->addObject(frame);
}

void Animation::addSpriteFrameWithFileName(const std::string& file) {
    // addImage logs a missing picture.
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    if (!texture) return;
    addSpriteFrameWithTexture(texture, Rect(Point(), texture->getContentSize()));
}

void Animation::addSpriteFrameWithTexture(Texture2D* texture, const Rect& rect) {
    if (SpriteFrame* frame = SpriteFrame::createWithTexture(texture, rect)) frames_->addObject(frame);
}

float Animation::getDuration() const {
    // Loops are left out: 5 frames of 0.2 s give 1 s whatever the loop count, and the player
    // multiplies.
    return delayPerUnit_ * static_cast<float>(frames_->count());
}

}  // namespace eng
