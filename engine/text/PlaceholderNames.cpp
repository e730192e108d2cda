#include "engine/text/PlaceholderNames.h"

#include <cmath>

#include "engine/graphics/TextureCache.h"
#include "engine/text/Font.h"

namespace eng {

namespace {

const char* const kFont = "Arial";
const int kLargest = 18;
const int kSmallest = 7;
const int kMargin = 3;  // inside the two-pixel border
const Color4B kInk(24, 24, 28, 255);

}  // namespace

void usePictureNamesOnPlaceholders(bool on) {
    TextureCache::setPlaceholderPainter(on ? TextureCache::PlaceholderPainter(paintPictureName)
                                           : TextureCache::PlaceholderPainter());
}

void paintPictureName(const std::string& name, std::vector<uint8_t>& rgba) {
    const int side = static_cast<int>(std::lround(std::sqrt(static_cast<double>(rgba.size() / 4))));
    if (name.empty() || side * side * 4 != static_cast<int>(rgba.size())) return;
    const int inside = side - 2 * kMargin;
    if (inside <= 0) return;
    TextLayout layout;
    bool laidOut = false;
    for (int size = kLargest; size >= kSmallest; --size) {
        laidOut = Font::layoutText(name, kFont, static_cast<float>(size), static_cast<float>(inside), layout);
        if (!laidOut) return;
        if (layout.width <= inside && layout.height <= inside) break;
    }
    TextRenderStyle style;
    style.pictureWidth = side;
    style.pictureHeight = side;
    style.padding = kMargin;
    style.hAlign = TextHAlignment::Center;
    style.vAlign = TextVAlignment::Center;
    style.fill = kInk;
    std::vector<uint8_t> text;
    if (!Font::renderText(layout, style, text) || text.size() != rgba.size()) return;
    // Straight alpha over the opaque grey.
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        const unsigned alpha = text[i + 3];
        if (alpha == 0) continue;
        for (std::size_t c = 0; c < 3; ++c) {
            rgba[i + c] = static_cast<uint8_t>((text[i + c] * alpha + rgba[i + c] * (255 - alpha)) / 255);
        }
    }
}

}  // namespace eng
