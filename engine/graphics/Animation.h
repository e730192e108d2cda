#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace eng {

class Array;
class SpriteFrame;
class Texture2D;

// Sprite frames shown one after the other, each for delayPerUnit seconds,
// `loops` times (values below 1 count as 1). With restoreOriginalFrame the
// sprite shows its earlier frame again when the animation has played.
class Animation : public Ref {
public:
    static Animation* create();
    // Every object of frames must be a SpriteFrame (others are skipped with
    // a log line); a null array gives an empty animation.
    static Animation* createWithSpriteFrames(Array* frames, float delayPerUnit = 0.0f,
                                             unsigned int loops = 1);
    bool initWithSpriteFrames(Array* frames, float delayPerUnit, unsigned int loops);
    ~Animation() override;

    void addSpriteFrame(SpriteFrame* frame);
    // The whole picture; nothing is added when it is missing (one log line).
    void addSpriteFrameWithFileName(const std::string& file);
    void addSpriteFrameWithTexture(Texture2D* texture, const Rect& rect);

    // The frames, in order (SpriteFrame objects).
    Array* getFrames() const { return frames_; }
    float getDelayPerUnit() const { return delayPerUnit_; }
    void setDelayPerUnit(float delay) { delayPerUnit_ = delay; }
    unsigned int getLoops() const { return loops_; }
    void setLoops(unsigned int loops) { loops_ = loops; }
    bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }
    void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }
    // One loop: frame count * delay per unit.
    float getDuration() const;

protected:
    Animation();

private:
    Array* frames_;
    float delayPerUnit_ = 0.0f;
    unsigned int loops_ = 1;
    bool restoreOriginalFrame_ = false;
};

}  // namespace eng
