#include "engine/text/PlaceholderNames.h"

#include <algorithm>
#include <cstddef>

#include "engine/graphics/TextureCache.h"
#include "engine/text/Font.h"

namespace eng {

namespace {

const char* const kFont = "Arial";
const int kLargest = 18;
const int kSmallest = 7;
const int kSmallestWhole = 9;  // below it, a larger size with a part split reads better
const int kMargin = 3;  // inside the two-pixel border
const Color4B kInk(24, 24, 28, 255);

// The layout the painter uses for a name inside a width x height picture; false when it paints nothing.
// The largest size (down to kSmallestWhole) at which the name fits with each part of it ("GameHall_",
// "Castle") whole on its line; failing that, the largest at which it fits at all; failing that, the smallest.
bool layoutName(const std::string& name, int width, int height, TextLayout& layout) {
    const int insideWide = width - 2 * kMargin;
    const int insideHigh = height - 2 * kMargin;
    if (name.empty() || insideWide <= 0 || insideHigh <= 0) return false;
    std::vector<std::string> parts(1);
    for (char c : name) {
        parts.back() += c;
        if (c == '_' || c == '-' || c == ' ') parts.emplace_back();
    }
    int chosen = 0;
    int fitting = 0;
    for (int size = kLargest; size >= kSmallest && chosen == 0; --size) {
        if (!Font::layoutText(name, kFont, static_cast<float>(size), static_cast<float>(insideWide), layout))
            return false;
        if (layout.width > insideWide || layout.height > insideHigh) continue;
        if (fitting == 0) fitting = size;
        bool whole = true;
        for (const std::string& part : parts)
            whole = whole && measureText(part, kFont, static_cast<float>(size)).width <= insideWide;
        if (whole && size >= kSmallestWhole) chosen = size;
    }
    if (chosen == 0) chosen = fitting != 0 ? fitting : kSmallest;
    if (!Font::layoutText(name, kFont, static_cast<float>(chosen), static_cast<float>(insideWide), layout))
        return false;
    return !layout.lines.empty();
}

}  // namespace

void usePictureNamesOnPlaceholders(bool on) {
    TextureCache::setPlaceholderPainter(on ? TextureCache::PlaceholderPainter(paintPictureName)
                                           : TextureCache::PlaceholderPainter());
}

void paintPictureName(const std::string& name, int width, int height, std::vector<uint8_t>& rgba) {
    if (name.empty() || width <= 0 || height <= 0 ||
        static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4 != rgba.size())
        return;
    TextLayout layout;
    if (!layoutName(name, width, height, layout)) return;
    TextRenderStyle style;
    style.pictureWidth = width;
    style.pictureHeight = height;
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
    if (!layoutName(name, side, side, layout)) return Rect();
    // As the painter centres the block in the box inside the margin; the lines may be cut to it.
    const int box = side - 2 * kMargin;
    const int height = std::min(layout.height, box);
    const int width = std::min(layout.width, box);
    const int top = kMargin + std::max(0, (box - layout.height) / 2);
    return Rect(static_cast<float>(kMargin + (box - width) / 2), static_cast<float>(side - top - height),
                static_cast<float>(width), static_cast<float>(height));
}

}  // namespace eng
