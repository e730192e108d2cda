#include "engine/text/PlaceholderNames.h"

#include <algorithm>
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

// The layout the painter uses for a name inside a side x side picture; false when it paints nothing.
bool layoutName(const std::string& name, int side, TextLayout& layout) {
    const int inside = side - 2 * kMargin;
    if (name.empty() || inside <= 0) return false;
    for (int size = kLargest; size >= kSmallest; --size) {
        if (!Font::layoutText(name, kFont, static_cast<float>(size), static_cast<float>(inside), layout)) return false;
        if (layout.width <= inside && layout.height <= inside) break;
    }
    return !layout.lines.empty();
}

}  // namespace

void usePictureNamesOnPlaceholders(bool on) {
    TextureCache::setPlaceholderPainter(on ? TextureCache::PlaceholderPainter(paintPictureName)
                                           : TextureCache::PlaceholderPainter());
}

void paintPictureName(const std::string& name, std::vector<uint8_t>& rgba) {
    const int side = static_cast<int>(std::lround(std::sqrt(static_cast<double>(rgba.size() / 4))));
    if (name.empty() || side * side * 4 != static_cast<int>(rgba.size())) return;
    TextLayout layout;
    if (!layoutName(name, side, layout)) return;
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

Rect pictureNameArea(const std::string& name, int side) {
    TextLayout layout;
    if (!layoutName(name, side, layout)) return Rect();
    // As the painter centres the block in the box inside the margin; the lines may be cut to it.
    const int box = side - 2 * kMargin;
    const int height = std::min(layout.height, box);
    const int width = std::min(layout.width, box);
    const int top = kMargin + std::max(0, (box - layout.height) / 2);
    return Rect(static_cast<float>(kMargin + (box - width) / 2), static_cast<float>(side - top - height),
                static_cast<float>(width), static_cast<float>(height));
}

}  // namespace eng
