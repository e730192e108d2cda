#include "engine/graphics/SpriteFrame.h"

#include "engine/base/Log.h"
#include "engine/graphics/Texture2D.h"

namespace eng {

Point TextureRegion::uvAt(float s, float t) const {
    if (textureSize.width <= 0.0f || textureSize.height <= 0.0f) return Point();
    float x = rect.origin.x;
    float y = rect.origin.y;
    if (rotated) {
        // Turned clockwise: the picture's left edge runs along the region's top.
        x += t * rect.size.height;
        y += s * rect.size.width;
    } else {
        x += s * rect.size.width;
        y += (1.0f - t) * rect.size.height;
    }
    return Point(x / textureSize.width, y / textureSize.height);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect) {
    return createWithTexture(texture, rect, false, Point(), rect.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated,
                                            const Point& offset, const Size& originalSize) {
    return initAndAutorelease(new SpriteFrame(), &SpriteFrame::initWithTexture, texture, rect, rotated,
                              offset, originalSize);
}

bool SpriteFrame::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Point& offset,
                                  const Size& originalSize) {
    if (!texture) {
        log("SpriteFrame: no texture");
        return false;
    }
    setTexture(texture);
    rect_ = rect;
    rotated_ = rotated;
    offset_ = offset;
    originalSize_ = originalSize;
    return true;
}

SpriteFrame::~SpriteFrame() {
    safeRelease(texture_);
}

void SpriteFrame::setTexture(Texture2D* texture) {
    safeAssign(texture_, texture);
}

TextureRegion SpriteFrame::getRegion() const {
    TextureRegion region;
    region.rect = rect_;
    region.rotated = rotated_;
    if (texture_) region.textureSize = texture_->getContentSize();
    return region;
}

}  // namespace eng
