/*
 * Builds a nine-part sprite from a texture, a sprite frame or a frame name, and draws it as one
 * batch of triangles. The factories all end in initWithTexture, which stores the texture, its
 * region and the raw cap insets, and sets the content size to the region's size. draw works out
 * the layout afresh on each call from the insets and the current content size, so setters only
 * store values and no rebuild step is needed.
 */
#include "engine/ui/Scale9Sprite.h"

#include <algorithm>

#include "engine/scene/Director.h"
#include "engine/base/Log.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"

namespace eng {

namespace {

// Splits a length into three parts: two caps that keep their size while
// they fit, and the rest between them.
void splitLength(float length, float lowCap, float highCap, float out[3]) {
    // With caps 20 and 30, a length of 100 gives 20, 50, 30.
    float caps = lowCap + highCap;
    if (length >= caps) {
        out[0] = lowCap;
        out[1] = length - caps;
        out[2] = highCap;
    } else {
        // Length 25 with caps 20 and 30 gives a factor of 0.5, so the parts are 10, 0 and 15. The
        // test keeps a zero sum out of the division.
        float factor = caps > 0.0f ? length / caps : 0.0f;
        out[0] = lowCap * factor;
        out[1] = 0.0f;
        out[2] = highCap * factor;
    }
}

}  // namespace

Scale9Sprite* Scale9Sprite::create(const std::string& file) {
    return create(file, Rect(), Rect());
}

Scale9Sprite* Scale9Sprite::create(const std::string& file, const Rect& rect) {
    return create(file, rect, Rect());
}

Scale9Sprite* Scale9Sprite::create(const std::string& file, const Rect& rect, const Rect& capInsets) {
    // addImage logs a missing picture.
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    if (!texture) return nullptr;
    Rect area = rect;
    // One non-positive side is enough to replace the whole rect, its origin included.
    if (area.size.width <= 0.0f || area.size.height <= 0.0f) area = Rect(Point(), texture->getContentSize());
    return initAndAutorelease(new Scale9Sprite(), &Scale9Sprite::initWithTexture, texture, area, false,
                              capInsets);
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return createWithSpriteFrame(frame, Rect());
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    if (!frame) {
        log("Scale9Sprite: no sprite frame");
        return nullptr;
    }
    return initAndAutorelease(new Scale9Sprite(), &Scale9Sprite::initWithTexture, frame->getTexture(),
                              frame->getRect(), frame->isRotated(), capInsets);
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& name) {
    return createWithSpriteFrameName(name, Rect());
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& name, const Rect& capInsets) {
    // spriteFrameByName logs a missing frame.
    SpriteFrame* frame = SpriteFrameCache::getInstance()->spriteFrameByName(name);
    return frame ? createWithSpriteFrame(frame, capInsets) : nullptr;
}

Scale9Sprite::Scale9Sprite() {
    setAnchorPoint(Point(0.5f, 0.5f));
}

Scale9Sprite::~Scale9Sprite() {
    safeRelease(texture_);
}

bool Scale9Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated,
                                   const Rect& capInsets) {
    // Checked first because the texture's size is read below.
    if (!texture) {
        log("Scale9Sprite: no texture");
        return false;
    }
    if (!Node::init()) return false;
    safeAssign(texture_, texture);
    region_.rect = rect;
    region_.rotated = rotated;
    region_.textureSize = texture->getContentSize();
    capInsets_ = capInsets;
    // This discards any size set before, so a preferred size has to be set after initialisation.
    setContentSize(rect.size);
    return true;
}

// setPreferredSize comes through here too, so either setter updates both the node's size and
// preferredSize_.
void Scale9Sprite::setContentSize(const Size& size) {
    Node::setContentSize(size);
    preferredSize_ = size;
}

// Stored unclamped; getCapInsets fits the values to the picture each time it is asked, so the raw
// rect is never lost.
void Scale9Sprite::setCapInsets(const Rect& capInsets) {
    capInsets_ = capInsets;
}

Rect Scale9Sprite::getCapInsets() const {
    const Size original = getOriginalSize();
    // Both sides must be non-positive for the default. A 90 by 60 picture then gives (30, 20, 30,
    // 20). With only one side zero the insets are used as given.
    if (capInsets_.size.width <= 0.0f && capInsets_.size.height <= 0.0f) {
        return Rect(original.width / 3.0f, original.height / 3.0f, original.width / 3.0f,
                    original.height / 3.0f);
    }
    // Kept inside the picture.
    const float x = std::clamp(capInsets_.origin.x, 0.0f, original.width);
    const float y = std::clamp(capInsets_.origin.y, 0.0f, original.height);
    // Using x as the lower bound keeps the width from going negative. In a picture 90 wide, an
    // inset from 70 to 110 becomes 70 to 90, which is 20 wide.
    const float maxX = std::clamp(capInsets_.getMaxX(), x, original.width);
    const float maxY = std::clamp(capInsets_.getMaxY(), y, original.height);
    return Rect(x, y, maxX - x, maxY - y);
}

void Scale9Sprite::draw() {
    if (!texture_) return;
    const Size original = getOriginalSize();
    const Size target = getContentSize();
    // Besides skipping invisible sprites, this protects the divisions by the original size in the
    // texture coordinates below.
    if (original.width <= 0.0f || original.height <= 0.0f || target.width <= 0.0f || target.height <= 0.0f) {
        return;
    }
    Director* director = Director::getInstance();
    Renderer* renderer = director->getRenderer();
    TextureId id = texture_->getId();
    if (!renderer || id == 0) return;

    const Rect caps = getCapInsets();
    // Picture parts along x (left to right) and y (bottom to top), in points.
    const float left = caps.origin.x;
    // For a picture 90 wide with an inset at x 20 and width 40, left is 20 and right is 30.
    const float right = original.width - caps.getMaxX();
    const float top = caps.origin.y;
    // The insets count y downwards while the tables below run upwards, so the bottom cap comes
    // first. Height 60 with an inset at y 10 and height 30 gives top 10, bottom 20 and sourceY {0,
    // 20, 50, 60}.
    const float bottom = original.height - caps.getMaxY();
    const float sourceX[4] = {0.0f, left, original.width - right, original.width};
    const float sourceY[4] = {0.0f, bottom, original.height - top, original.height};
    float width[3], height[3];
    splitLength(target.width, left, right, width);
    splitLength(target.height, bottom, top, height);
    // The last edge is the target size itself, not a sum, so rounding cannot shift the far side.
    // Caps 20 and 30 in a target of 200 give {0, 20, 170, 200}.
    const float destX[4] = {0.0f, width[0], width[0] + width[1], target.width};
    const float destY[4] = {0.0f, height[0], height[0] + height[1], target.height};

    const AffineTransform world = director->getCurrentTransform();
    const Color4B color(getDisplayedColor(), getDisplayedOpacity());
    // Room for nine parts of two triangles each, 54 vertices; skipped parts leave the tail unused.
    Vertex vertices[9 * 6];
    int count = 0;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Parts without area add no vertices; this drops the centre row or column when the
            // caps had to shrink.
            if (destX[column + 1] <= destX[column] || destY[row + 1] <= destY[row]) continue;
            if (sourceX[column + 1] <= sourceX[column] || sourceY[row + 1] <= sourceY[row]) continue;
            auto corner = [&](int i, int j) {
                Vertex v;
                v.pos = world.apply(Point(destX[column + i], destY[row + j]));
                v.color = color;
                // uvAt gets fractions of the picture from 0 to 1, not points.
                v.uv = region_.uvAt(sourceX[column + i] / original.width, sourceY[row + j] / original.height);
                return v;
            };
            const Vertex bl = corner(0, 0), br = corner(1, 0), tl = corner(0, 1), tr = corner(1, 1);
            // Two triangles share the diagonal from br to tl and wind the same way.
            const Vertex quad[6] = {bl, br, tl, tl, br, tr};
            for (const Vertex& v : quad)
                vertices[count++] = v;
        }
    }
    if (count > 0) renderer->drawTriangles(vertices, count, id, blend_);
}

}  // namespace eng
