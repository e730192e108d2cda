#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace eng {

class Texture2D;

// Where a picture lies in a texture. The rect is in texture pixels from the
// texture's top-left corner (y down), its size the picture's own (upright)
// size. A rotated picture is stored turned a quarter turn clockwise, so it
// covers rect.size.height x rect.size.width pixels of the texture.
struct TextureRegion {
    Rect rect;
    bool rotated = false;
    Size textureSize;

    // Texture coordinates of the picture point (s, t), both in 0..1 with
    // (0, 0) the picture's lower-left corner and (1, 1) its upper-right one.
    // Inline, so that a quad's four corners share their divisions.
    Point uvAt(float s, float t) const {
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
};

// A picture in a texture: the rect (see TextureRegion), whether it is
// rotated, and for trimmed pictures the original (untrimmed) size and the
// offset of the trimmed rect's centre from the original's centre (y up).
class SpriteFrame : public Ref {
public:
    // Autoreleased; null with a log line without a texture. The original size
    // is the rect's size and the offset zero.
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect);
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated,
                                          const Point& offset, const Size& originalSize);
    bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Point& offset,
                         const Size& originalSize);
    ~SpriteFrame() override;

    Texture2D* getTexture() const { return texture_; }
    void setTexture(Texture2D* texture);
    const Rect& getRect() const { return rect_; }
    void setRect(const Rect& rect) { rect_ = rect; }
    bool isRotated() const { return rotated_; }
    void setRotated(bool rotated) { rotated_ = rotated; }
    const Point& getOffset() const { return offset_; }
    void setOffset(const Point& offset) { offset_ = offset; }
    const Size& getOriginalSize() const { return originalSize_; }
    void setOriginalSize(const Size& size) { originalSize_ = size; }
    TextureRegion getRegion() const;

protected:
    SpriteFrame() = default;

private:
    Texture2D* texture_ = nullptr;
    Rect rect_;
    bool rotated_ = false;
    Point offset_;
    Size originalSize_;
};

}  // namespace eng
