#pragma once

#include <string>

#include "engine/text/Font.h"
#include "engine/scene/Node.h"
#include "engine/render/Renderer.h"

namespace eng {

class Texture2D;

// A text label drawn with a TrueType face from the font table.
//
// Content size, from the face's metrics (no renderer needed):
// - dimensions (0, 0): the text's own size, one line per '\n';
// - dimensions (w, 0): width w, the text wrapped at w, as tall as its lines;
// - dimensions (w, h): exactly (w, h); the text wraps at w and what does not
//   fit is cut.
// Lines are aligned horizontally in the width and the block vertically in the
// height. A stroke of size s adds a border of s (rounded up) on every side,
// so the content grows by 2s in both directions and the text box sits inside
// it.
//
// The text is rendered into a texture when the label is first drawn after a
// change. Without a stroke the texture is white and the displayed colour
// tints it; with one the fill and stroke colours are part of the texture.
class LabelTTF : public Node {
public:
    static LabelTTF* create();
    static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize);
    static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize,
                            const Size& dimensions, TextHAlignment hAlign,
                            TextVAlignment vAlign = TextVAlignment::Top);
    bool initWithString(const std::string& text, const std::string& fontName, float fontSize,
                        const Size& dimensions, TextHAlignment hAlign, TextVAlignment vAlign);
    ~LabelTTF() override;

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setFontName(const std::string& fontName);
    const std::string& getFontName() const { return fontName_; }
    // A size that is not positive is refused with a log line.
    void setFontSize(float fontSize);
    float getFontSize() const { return fontSize_; }
    // Negative parts count as 0.
    void setDimensions(const Size& dimensions);
    Size getDimensions() const { return dimensions_; }
    void setHorizontalAlignment(TextHAlignment alignment);
    TextHAlignment getHorizontalAlignment() const { return hAlign_; }
    void setVerticalAlignment(TextVAlignment alignment);
    TextVAlignment getVerticalAlignment() const { return vAlign_; }

    // A size that is not positive disables the stroke.
    void enableStroke(const Color3B& color, float size);
    void disableStroke();
    bool isStrokeEnabled() const { return strokeEnabled_; }
    Color3B getStrokeColor() const { return strokeColor_; }
    float getStrokeSize() const { return strokeSize_; }

    // The lines as laid out for the current text and font.
    const TextLayout& getLayout() const { return layout_; }
    // The texture of the last draw; null before it or after a change.
    Texture2D* getTexture() const { return texture_; }

    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    BlendFunc getBlendFunc() const { return blend_; }

    void draw() override;

protected:
    LabelTTF() = default;
    void updateColor() override;

private:
    void relayout();
    void dropTexture();
    bool buildTexture();
    int padding() const;
    // draw() for a label whose picture is not the one of the current renderer yet.
    [[gnu::noinline]] bool refreshPicture();

    // What a frame's draw reads comes first, beside the node's displayed colour: the picture's id, size and
    // the renderer generation it belongs to, so that a steady label does not look at its texture.
    TextureId pictureId_ = 0;
    uint32_t pictureGeneration_ = 0;
    float pictureWidth_ = 0.0f;
    float pictureHeight_ = 0.0f;
    bool hasLines_ = false;
    bool strokeEnabled_ = false;
    BlendFunc blend_ = kBlendAlpha;

    std::string text_;
    std::string fontName_ = "Arial";
    float fontSize_ = 12.0f;
    Size dimensions_;
    TextHAlignment hAlign_ = TextHAlignment::Left;
    TextVAlignment vAlign_ = TextVAlignment::Top;
    Color3B strokeColor_ = Color3B(0, 0, 0);
    float strokeSize_ = 0.0f;

    TextLayout layout_;
    Texture2D* texture_ = nullptr;
    Color3B bakedColor_;
};

}  // namespace eng
