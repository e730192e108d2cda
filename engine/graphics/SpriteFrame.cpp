/*
 * Builds frames that say where a picture lies in a texture, holding a reference to that texture
 * for as long as the frame lives. Both factories end in initWithTexture, and getRegion turns the
 * stored fields into a TextureRegion for working out texture coordinates.
 */
#include "engine/graphics/SpriteFrame.h"

#include "engine/base/Log.h"
#include "engine/graphics/Texture2D.h"

namespace eng {

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect) {
    return createWithTexture(texture, rect, false, Point(), rect.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated,
                                            const Point& offset, const Size& originalSize) {
    return initAndAutorelease(new SpriteFrame(), &SpriteFrame::initWithTexture, texture, rect, rotated,
                              offset, originalSize);
}

// The texture is tested before any field is set, so a failed init leaves the frame at its
// defaults.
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

// The rect, rotation, offset and original size stay as they were.
void SpriteFrame::setTexture(Texture2D* texture) {
    safeAssign(texture_, texture);
}

// The texture size is asked for on each call, not stored in the frame.
TextureRegion SpriteFrame::getRegion() const {
    TextureRegion region;
    region.rect = rect_;
    region.rotated = rotated_;
    if (texture_) region.textureSize = texture_->getContentSize();
    return region;
}

}  // namespace eng
