#include "engine/graphics/Sprite.h"

#include "engine/base/Log.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Director.h"

namespace eng {

template <typename Init>
Sprite* Sprite::makeSprite(Init init) {
    auto* sprite = new Sprite();
    if (!init(sprite)) {
        sprite->release();
        return nullptr;
    }
    // Sprite keeps every life-cycle and colour hook of Node.
    sprite->markDefaultHooks();
    sprite->autorelease();
    return sprite;
}

Sprite* Sprite::create() {
    return makeSprite([](Sprite* s) { return s->init(); });
}

Sprite* Sprite::create(const std::string& file) {
    // addImage logs a missing or broken file.
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    if (!texture) return nullptr;
    return autoreleased(new Sprite(texture));
}

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    if (!texture) return nullptr;
    return autoreleased(new Sprite(texture, rect));
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    if (!texture) {
        log("Sprite: no texture");
        return nullptr;
    }
    return autoreleased(new Sprite(texture));
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect) {
    if (!texture) {
        log("Sprite: no texture");
        return nullptr;
    }
    return autoreleased(new Sprite(texture, rect));
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return makeSprite([&](Sprite* s) { return s->initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    return makeSprite([&](Sprite* s) { return s->initWithSpriteFrameName(name); });
}

Sprite::Sprite() {
    setAnchorPoint(Point(0.5f, 0.5f));
}

// The private constructors serve Sprite's own factories alone, so the sprite is exactly a Sprite, which keeps
// every life-cycle and colour hook of Node.
Sprite::Sprite(Texture2D* texture) : texture_(texture), rect_(Point(), texture->getContentSize()) {
    // What Sprite() and initWithTexture(texture) leave, each field set once, and the quad made now rather
    // than at the first draw.
    if (texture->getPixelsWide() > 0 && texture->getPixelsHigh() > 0) makeWholeQuad();
    texture->retain();
    // A texture's size is made of whole pixels: never a negative zero.
    initAnchorAndSize(Point(0.5f, 0.5f), rect_.size);
    markDefaultHooks();
    // The offset stays zero: the content is the rect.
}

Sprite::Sprite(Texture2D* texture, const Rect& rect) : texture_(texture), rect_(rect) {
    // As initWithTexture(texture, rect) after Sprite().
    const bool whole = texture->getPixelsWide() > 0 && texture->getPixelsHigh() > 0 &&
                       rect == Rect(Point(), texture->getContentSize());
    if (whole) makeWholeQuad();
    texture->retain();
    // A zero size leaves the node's (positive) zeros.
    initAnchorAndSize(Point(0.5f, 0.5f), rect.size == Size() ? Size() : rect.size);
    markDefaultHooks();
    if (!whole) {
        updateOffsetPosition();
        updateQuad();
    }
}

void Sprite::makeWholeQuad() {
    // updateQuad's figures for the whole picture at offset zero, unflipped, without dividing.
    const float w = rect_.size.width;
    const float h = rect_.size.height;
    quadCorners_[0] = Point();
    quadCorners_[1] = Point(w, 0.0f);
    quadCorners_[2] = Point(0.0f, h);
    quadCorners_[3] = Point(w, h);
    quadUVs_[0] = Point(0.0f, 1.0f);
    quadUVs_[1] = Point(1.0f, 1.0f);
    quadUVs_[2] = Point(0.0f, 0.0f);
    quadUVs_[3] = Point(1.0f, 0.0f);
    quadTextureWide_ = texture_->getPixelsWide();
    quadTextureHigh_ = texture_->getPixelsHigh();
}

Sprite::~Sprite() {
    if (texture_) texture_->release();
}

bool Sprite::init() {
    return initWithTexture(nullptr, Rect());
}

bool Sprite::initWithFile(const std::string& file) {
    // addImage logs a missing or broken file.
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    return texture && initWithTexture(texture);
}

bool Sprite::initWithFile(const std::string& file, const Rect& rect) {
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    return texture && initWithTexture(texture, rect);
}

bool Sprite::initWithTexture(Texture2D* texture) {
    Rect rect;
    if (texture) rect.size = texture->getContentSize();
    return initWithTexture(texture, rect);
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    if (!Node::init()) return false;
    safeAssign(texture_, texture);
    markQuadDirty();
    flipX_ = flipY_ = false;
    unflippedOffset_ = Point();
    blend_ = kBlendAlpha;
    setTextureRect(rect, rotated, rect.size);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) {
        log("Sprite: no sprite frame");
        return false;
    }
    if (!initWithTexture(frame->getTexture(), frame->getRect(), frame->isRotated())) return false;
    setDisplayFrame(frame);
    return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& name) {
    // spriteFrameByName logs a missing frame.
    SpriteFrame* frame = SpriteFrameCache::getInstance()->spriteFrameByName(name);
    return frame && initWithSpriteFrame(frame);
}

void Sprite::setTexture(Texture2D* texture) {
    bool wasEmpty = !texture_ && rect_.size.width <= 0.0f && rect_.size.height <= 0.0f;
    // The same texture keeps the quad made for it.
    if (texture != texture_) {
        safeAssign(texture_, texture);
        markQuadDirty();
    }
    if (texture && wasEmpty) setTextureRect(Rect(Point(), texture->getContentSize()));
}

void Sprite::setTextureRect(const Rect& rect) {
    setTextureRect(rect, false, rect.size);
}

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    // The same rect, rotation and size: only the offset may change (a frame with another offset).
    if (rect == rect_ && rotated == rotated_ && untrimmedSize == getContentSize()) {
        updateOffsetPosition();
        return;
    }
    // The same rect, rotation and offset keep the quad (a sprite refilled with what it shows).
    if (!(rect == rect_) || rotated != rotated_) markQuadDirty();
    rect_ = rect;
    rotated_ = rotated;
    setContentSize(untrimmedSize);
    updateOffsetPosition();
}

void Sprite::updateOffsetPosition() {
    Point relative = unflippedOffset_;
    if (flipX_) relative.x = -relative.x;
    if (flipY_) relative.y = -relative.y;
    Size content = getContentSize();
    const Point offset(relative.x + (content.width - rect_.size.width) * 0.5f,
                       relative.y + (content.height - rect_.size.height) * 0.5f);
    if (!(offset == offsetPosition_)) markQuadDirty();
    offsetPosition_ = offset;
}

void Sprite::setDisplayFrame(SpriteFrame* frame) {
    if (!frame) {
        log("Sprite: no sprite frame to display");
        return;
    }
    unflippedOffset_ = frame->getOffset();
    if (frame->getTexture() != texture_) {
        safeAssign(texture_, frame->getTexture());
        markQuadDirty();
    }
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
}

SpriteFrame* Sprite::displayFrame() const {
    if (!texture_) return nullptr;
    return SpriteFrame::createWithTexture(texture_, rect_, rotated_, unflippedOffset_, getContentSize());
}

bool Sprite::isFrameDisplayed(SpriteFrame* frame) const {
    return frame && frame->getTexture() == texture_ && frame->getRect() == rect_;
}

void Sprite::setFlipX(bool flip) {
    if (flipX_ == flip) return;
    flipX_ = flip;
    markQuadDirty();
    updateOffsetPosition();
}

void Sprite::setFlipY(bool flip) {
    if (flipY_ == flip) return;
    flipY_ = flip;
    markQuadDirty();
    updateOffsetPosition();
}

bool Sprite::mirrorsX() const { return flipX_ && !(texture_ && texture_->isPlaceholder()); }

bool Sprite::mirrorsY() const { return flipY_ && !(texture_ && texture_->isPlaceholder()); }

Point Sprite::textureCoordAt(float s, float t) const {
    if (!texture_) return Point();
    TextureRegion region;
    region.rect = rect_;
    region.rotated = rotated_;
    region.textureSize = texture_->getContentSize();
    return region.uvAt(mirrorsX() ? 1.0f - s : s, mirrorsY() ? 1.0f - t : t);
}

void Sprite::updateQuad() {
    const Rect quad = getQuadRect();
    const float corners[4][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    for (int i = 0; i < 4; ++i)
        quadCorners_[i] = Point(quad.origin.x + corners[i][0] * quad.size.width,
                                quad.origin.y + corners[i][1] * quad.size.height);
    // textureCoordAt's sums at the two ends of each axis, divided once each (the same figures).
    const Size textureSize = texture_ ? texture_->getContentSize() : Size();
    if (textureSize.width <= 0.0f || textureSize.height <= 0.0f) {
        for (Point& uv : quadUVs_)
            uv = Point();
    } else {
        // across[k]: the texture x at picture s = k (t = k when rotated); down[k]: the y at t = k (s = k).
        float across[2], down[2];
        for (int k = 0; k < 2; ++k) {
            const float end = static_cast<float>(k);
            across[k] = (rect_.origin.x + end * (rotated_ ? rect_.size.height : rect_.size.width)) /
                        textureSize.width;
            down[k] = (rotated_ ? rect_.origin.y + end * rect_.size.width
                                : rect_.origin.y + (1.0f - end) * rect_.size.height) /
                      textureSize.height;
        }
        const bool mirrorX = mirrorsX();
        const bool mirrorY = mirrorsY();
        for (int i = 0; i < 4; ++i) {
            const int s = mirrorX ? 1 - static_cast<int>(corners[i][0]) : static_cast<int>(corners[i][0]);
            const int t = mirrorY ? 1 - static_cast<int>(corners[i][1]) : static_cast<int>(corners[i][1]);
            quadUVs_[i] = rotated_ ? Point(across[t], down[s]) : Point(across[s], down[t]);
        }
    }
    quadTextureWide_ = texture_ ? texture_->getPixelsWide() : 0;
    quadTextureHigh_ = texture_ ? texture_->getPixelsHigh() : 0;
}

void Sprite::draw() {
    if (rect_.size.width <= 0.0f || rect_.size.height <= 0.0f) return;
    Director* director = Director::getInstance();
    Renderer* renderer = director->getRenderer();
    if (!renderer) return;
    // A changed texture size, or a quad marked dirty (its width -1), makes it again.
    if (quadTextureWide_ != (texture_ ? texture_->getPixelsWide() : 0) ||
        quadTextureHigh_ != (texture_ ? texture_->getPixelsHigh() : 0))
        updateQuad();
    const AffineTransform& world = director->getCurrentTransform();
    const Color4B color(getDisplayedColor(), getDisplayedOpacity());
    Point corners[4];
    for (int i = 0; i < 4; ++i)
        corners[i] = world.apply(quadCorners_[i]);
    TextureId id = 0;
    if (texture_) {
        Texture2D* shown = texture_;
        // A whole placeholder shown stretched draws one made at the shown size, so its name stays readable.
        if (texture_->isPlaceholder() && !rotated_ && rect_.origin == Point(0.0f, 0.0f) &&
            rect_.size == texture_->getContentSize())
            shown = TextureCache::getInstance()->placeholderShownAt(texture_, corners[0].distance(corners[1]),
                                                                   corners[0].distance(corners[2]));
        id = shown->getId();
        if (id == 0) return;
    }
    Vertex vertices[6];
    // Two triangles: lower-left, lower-right, upper-left; upper-left, lower-right, upper-right.
    static const int kCorner[6] = {0, 1, 2, 2, 1, 3};
    for (int i = 0; i < 6; ++i) {
        Vertex& v = vertices[i];
        v.pos = corners[kCorner[i]];
        v.color = color;
        v.uv = quadUVs_[kCorner[i]];
    }
    renderer->drawTriangles(vertices, 6, id, blend_);
}

}  // namespace eng
