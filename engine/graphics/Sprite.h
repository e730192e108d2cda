#pragma once

#include <string>

#include "engine/actions/ActionInstant.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace eng {

class Texture2D;

// A node that draws a rect of a texture as one quad (two triangles) in its
// displayed colour and opacity. The content size is the picture's original
// (untrimmed) size; a trimmed picture is drawn at its offset inside it.
// The anchor point starts at the centre.
class Sprite : public Node, public Flippable {
public:
    // Autoreleased sprites; null when the picture is missing (one log line,
    // from the texture or frame cache).
    static Sprite* create();
    static Sprite* create(const std::string& file);
    static Sprite* create(const std::string& file, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(const std::string& name);

    Sprite();
    ~Sprite() override;

    bool init() override;
    bool initWithFile(const std::string& file);
    bool initWithFile(const std::string& file, const Rect& rect);
    // A null texture makes an empty sprite; it draws its rect untextured.
    bool initWithTexture(Texture2D* texture);
    bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    bool initWithSpriteFrame(SpriteFrame* frame);
    bool initWithSpriteFrameName(const std::string& name);

    // Keeps the texture rect (an empty sprite takes the whole texture).
    virtual void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return texture_; }
    // The rect in texture pixels (top-left origin); the content size becomes
    // the untrimmed size (the rect's size by default).
    void setTextureRect(const Rect& rect);
    void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return rect_; }
    bool isTextureRectRotated() const { return rotated_; }
    // Where the trimmed rect is drawn in the content, y up.
    const Point& getOffsetPosition() const { return offsetPosition_; }

    // Shows a frame: its texture, rect, rotation, offset and original size.
    virtual void setDisplayFrame(SpriteFrame* frame);
    // The frame shown now, as a new autoreleased frame; null without a texture.
    SpriteFrame* displayFrame() const;
    // The same texture and rect.
    bool isFrameDisplayed(SpriteFrame* frame) const;

    void setFlipX(bool flip) override;
    void setFlipY(bool flip) override;
    bool isFlipX() const override { return flipX_; }
    bool isFlipY() const override { return flipY_; }

    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }

    // The drawn quad in the node's space.
    Rect getQuadRect() const { return Rect(offsetPosition_, rect_.size); }
    // Texture coordinates of the quad point (s, t) in 0..1 ((0, 0) lower-left),
    // flips applied.
    Point textureCoordAt(float s, float t) const;

    void draw() override;

private:
    // A new Sprite given to init; autoreleased, or released and null when init fails.
    template <typename Init>
    static Sprite* makeSprite(Init init);
    // The create() paths with a texture: the sprite initWithTexture makes (the whole picture, or a rect),
    // its quad made.
    explicit Sprite(Texture2D* texture);
    Sprite(Texture2D* texture, const Rect& rect);
    // The whole picture's quad, unflipped; the texture has pixels.
    void makeWholeQuad();
    void updateOffsetPosition();
    // The quad's corners and texture coordinates, kept until the rect, the
    // flips or the texture change.
    void updateQuad();
    void markQuadDirty() { quadTextureWide_ = -1; }

    // What draw() reads comes first, next to the node's displayed colour.
    Texture2D* texture_ = nullptr;
    Rect rect_;
    // The texture size in pixels the coordinates were made for; the width is
    // -1 until they are made and whenever the rect, the flips or the texture
    // change.
    int quadTextureWide_ = -1;
    int quadTextureHigh_ = 0;
    BlendFunc blend_ = kBlendAlpha;
    // Lower-left, lower-right, upper-left, upper-right.
    Point quadCorners_[4];
    Point quadUVs_[4];

    // The flips mirror the picture, but never a missing picture's stand-in, whose name stays readable.
    bool mirrorsX() const;
    bool mirrorsY() const;

    bool rotated_ = false;
    bool flipX_ = false;
    bool flipY_ = false;
    Point unflippedOffset_;
    Point offsetPosition_;
};

}  // namespace eng
