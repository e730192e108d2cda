/*
 * Keeps a label's text, line layout, content size and texture in step. Changes that can move line
 * breaks or alter the size lay the text out again at once, so the content size is right before any
 * drawing; the texture is merely dropped and is rebuilt by the next draw that needs it. Drawing
 * works from a cached texture id and pixel size, which count as valid only while the stored
 * renderer generation equals the director's.
 */
#include "engine/text/LabelTTF.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/scene/Director.h"
#include "engine/platform/Image.h"
#include "engine/base/Log.h"
#include "engine/graphics/Texture2D.h"

namespace eng {

LabelTTF* LabelTTF::create() {
    return create("", "Arial", 12.0f);
}

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize) {
    return create(text, fontName, fontSize, Size(), TextHAlignment::Left, TextVAlignment::Top);
}

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize,
                           const Size& dimensions, TextHAlignment hAlign, TextVAlignment vAlign) {
    return initAndAutorelease(new LabelTTF(), &LabelTTF::initWithString, text, fontName, fontSize, dimensions,
                              hAlign, vAlign);
}

bool LabelTTF::initWithString(const std::string& text, const std::string& fontName, float fontSize,
                              const Size& dimensions, TextHAlignment hAlign, TextVAlignment vAlign) {
    if (!Node::init()) return false;
    // Written as a negated comparison so that NaN is refused along with zero and negative sizes.
    if (!(fontSize > 0.0f)) {
        log("LabelTTF: bad font size %g for \"%s\"", static_cast<double>(fontSize), text.c_str());
        return false;
    }
    setAnchorPoint(Point(0.5f, 0.5f));
    text_ = text;
    fontName_ = fontName;
    fontSize_ = fontSize;
    dimensions_ = Size(std::max(0.0f, dimensions.width), std::max(0.0f, dimensions.height));
    hAlign_ = hAlign;
    vAlign_ = vAlign;
    relayout();
    return true;
}

LabelTTF::~LabelTTF() {
    safeRelease(texture_);
}

void LabelTTF::setString(const std::string& text) {
    // Setting the same text again keeps the layout and the texture, so repeated calls cost one
    // string comparison.
    if (text == text_) return;
    text_ = text;
    relayout();
}

void LabelTTF::setFontName(const std::string& fontName) {
    if (fontName == fontName_) return;
    fontName_ = fontName;
    relayout();
}

void LabelTTF::setFontSize(float fontSize) {
    if (!(fontSize > 0.0f)) {
        log("LabelTTF: bad font size %g", static_cast<double>(fontSize));
        return;
    }
    if (fontSize == fontSize_) return;
    fontSize_ = fontSize;
    relayout();
}

void LabelTTF::setDimensions(const Size& dimensions) {
    Size clamped(std::max(0.0f, dimensions.width), std::max(0.0f, dimensions.height));
    if (clamped == dimensions_) return;
    dimensions_ = clamped;
    relayout();
}

void LabelTTF::setHorizontalAlignment(TextHAlignment alignment) {
    if (alignment == hAlign_) return;
    hAlign_ = alignment;
    // Alignment moves the lines inside an unchanged box, so the line breaks and the content size
    // stand and only the picture is out of date.
    dropTexture();
}

void LabelTTF::setVerticalAlignment(TextVAlignment alignment) {
    if (alignment == vAlign_) return;
    vAlign_ = alignment;
    dropTexture();
}

void LabelTTF::enableStroke(const Color3B& color, float size) {
    if (!(size > 0.0f)) {
        disableStroke();
        return;
    }
    strokeEnabled_ = true;
    strokeColor_ = color;
    strokeSize_ = size;
    relayout();
}

void LabelTTF::disableStroke() {
    if (!strokeEnabled_) return;
    strokeEnabled_ = false;
    strokeSize_ = 0.0f;
    relayout();
}

int LabelTTF::padding() const {
    return strokeEnabled_ ? static_cast<int>(std::ceil(strokeSize_)) : 0;
}

void LabelTTF::relayout() {
    dropTexture();
    // The result can be ignored because a failed layout comes back empty: hasLines_ turns false
    // and draw skips the label.
    Font::layoutText(text_, fontName_, fontSize_, dimensions_.width, layout_);
    hasLines_ = !layout_.lines.empty();
    float width = dimensions_.width > 0.0f ? dimensions_.width : static_cast<float>(layout_.width);
    float height = dimensions_.height > 0.0f ? dimensions_.height : static_cast<float>(layout_.height);
    // With dimensions (200, 0), lines measuring 180 x 48 and a stroke of 1.5, the padding is 2,
    // the border 4 and the content size (204, 52).
    float border = 2.0f * padding();
    setContentSize(Size(width + border, height + border));
}

void LabelTTF::dropTexture() {
    safeRelease(texture_);
    // Against a non-zero renderer generation this mismatch is what sends the next draw to
    // refreshPicture; without it draw would go on using the id of the released texture.
    pictureGeneration_ = 0;
}

void LabelTTF::updateColor() {
    // A stroked texture carries its fill colour.
    if (strokeEnabled_ && texture_ && bakedColor_ != getDisplayedColor()) dropTexture();
}

bool LabelTTF::buildTexture() {
    Size size = getContentSize();
    TextRenderStyle style;
    // A fractional size is rounded up so that no part of the box is lost: 100.2 gives a picture
    // 101 pixels wide.
    style.pictureWidth = static_cast<int>(std::ceil(size.width));
    style.pictureHeight = static_cast<int>(std::ceil(size.height));
    if (style.pictureWidth <= 0 || style.pictureHeight <= 0) return false;
    style.padding = padding();
    style.hAlign = hAlign_;
    style.vAlign = vAlign_;
    if (strokeEnabled_) {
        bakedColor_ = getDisplayedColor();
        style.fill = Color4B(bakedColor_, 255);
        // Rounded to nearest but at least 1, while the padding rounds up, so the outline does not
        // outgrow its border: 1.2 gives outline 1 in padding 2, and 0.3 gives 1 in 1.
        style.outline = std::max(1, static_cast<int>(std::lround(strokeSize_)));
        style.outlineColor = Color4B(strokeColor_, 255);
    }
    std::vector<uint8_t> pixels;
    if (!Font::renderText(layout_, style, pixels)) return false;
    Image* image = Image::create();
    if (!image->initWithRawData(style.pictureWidth, style.pictureHeight, pixels.data())) return false;
    Texture2D* texture = Texture2D::createWithImage(image);
    if (!texture) return false;
    safeAssign(texture_, texture);
    return true;
}

bool LabelTTF::refreshPicture() {
    // A texture that outlived a renderer change is kept and only asked for its id again. If
    // building fails, the generation stays unmatched and the next draw tries once more.
    if (!texture_ && !buildTexture()) return false;
    pictureId_ = texture_->getId();
    pictureWidth_ = static_cast<float>(texture_->getPixelsWide());
    pictureHeight_ = static_cast<float>(texture_->getPixelsHigh());
    // The id is current for this generation (0 when the renderer refused it: not retried within it).
    pictureGeneration_ = Director::getInstance()->getRendererGeneration();
    return true;
}

void LabelTTF::draw() {
    if (!hasLines_) return;
    Director* director = Director::getInstance();
    if (pictureGeneration_ != director->getRendererGeneration() && !refreshPicture()) return;
    const TextureId id = pictureId_;
    if (id == 0) return;

    const AffineTransform& toWorld = director->getCurrentTransform();
    const float w = pictureWidth_;
    const float h = pictureHeight_;
    // White leaves the fill and stroke colours in the texture as they are; tinting here as well
    // would apply the displayed colour twice.
    Color4B color = strokeEnabled_ ? Color4B(255, 255, 255, getDisplayedOpacity())
                                   : Color4B(getDisplayedColor(), getDisplayedOpacity());
    // The picture's first row is the top of the label.
    const Vertex topLeft{toWorld.apply(Point(0, h)), color, Point(0, 0)};
    const Vertex topRight{toWorld.apply(Point(w, h)), color, Point(1, 0)};
    const Vertex bottomLeft{toWorld.apply(Point(0, 0)), color, Point(0, 1)};
    const Vertex bottomRight{toWorld.apply(Point(w, 0)), color, Point(1, 1)};
    // Two triangles share the diagonal from top left to bottom right, and both run
    // counter-clockwise in the label's own space.
    const Vertex quad[6] = {bottomLeft, bottomRight, topLeft, topRight, topLeft, bottomRight};
    director->getRenderer()->drawTriangles(quad, 6, id, blend_);
}

}  // namespace eng
