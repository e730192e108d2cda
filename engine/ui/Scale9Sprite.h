#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "engine/render/Renderer.h"
#include "engine/graphics/SpriteFrame.h"

namespace eng {

class Texture2D;

// A picture cut into nine parts by its cap insets: the corners keep their
// size, the edges stretch along one axis and the centre along both, to fill
// the content size. The cap insets are the centre part's rect in the
// picture, in points from its top-left corner (y down, as texture rects);
// an empty rect means the middle third. When the content is smaller than
// the two caps of an axis, both caps shrink in proportion and the centre
// vanishes. Drawn in the displayed colour and opacity; anchor at the centre.
class Scale9Sprite : public Node {
public:
    // Autoreleased; null when the picture is missing (one log line from the
    // texture or frame cache). An empty rect means the whole texture.
    static Scale9Sprite* create(const std::string& file);
    static Scale9Sprite* create(const std::string& file, const Rect& rect);
    static Scale9Sprite* create(const std::string& file, const Rect& rect, const Rect& capInsets);
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets);
    static Scale9Sprite* createWithSpriteFrameName(const std::string& name);
    static Scale9Sprite* createWithSpriteFrameName(const std::string& name, const Rect& capInsets);

    Scale9Sprite();
    ~Scale9Sprite() override;

    bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Rect& capInsets);

    // Sets the content size.
    void setPreferredSize(const Size& size) { setContentSize(size); }
    Size getPreferredSize() const { return preferredSize_; }
    void setContentSize(const Size& size) override;
    void setCapInsets(const Rect& capInsets);
    // The insets in use (the middle third when none were given).
    Rect getCapInsets() const;
    // The picture's own size.
    Size getOriginalSize() const { return region_.rect.size; }
    Texture2D* getTexture() const { return texture_; }

    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }

    void draw() override;

private:
    Texture2D* texture_ = nullptr;
    TextureRegion region_;
    Rect capInsets_;
    Size preferredSize_;
    BlendFunc blend_ = kBlendAlpha;
};

}  // namespace eng
