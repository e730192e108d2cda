#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace eng {

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

// A text broken into lines for one face and size.
struct TextLayout {
    struct Line {
        std::string text;
        int width = 0;
    };
    std::vector<Line> lines;
    std::string fontFile;  // the face actually used
    int pointSize = 0;
    int width = 0;       // widest line
    int lineHeight = 0;  // distance between baselines
    int height = 0;      // lines * lineHeight

    Size size() const { return Size(static_cast<float>(width), static_cast<float>(height)); }
};

// How renderText places a layout in its picture.
struct TextRenderStyle {
    int pictureWidth = 0;
    int pictureHeight = 0;
    int padding = 0;  // blank border around the text box on every side
    TextHAlignment hAlign = TextHAlignment::Left;
    TextVAlignment vAlign = TextVAlignment::Top;
    Color4B fill = Color4B(255, 255, 255, 255);
    int outline = 0;  // outline thickness in pixels; 0 = none
    Color4B outlineColor = Color4B(0, 0, 0, 255);
};

// SDL2_ttf faces, cached by file, size and outline. Needs no display and no
// renderer. Main thread only.
class Font {
public:
    // Breaks text (UTF-8) into lines: at every '\n', and, when wrapWidth > 0,
    // wherever the next piece would make the line wider than wrapWidth. A
    // piece is a word (up to the next space, or up to and with a '-', '_' or
    // '/'), one space, or one character of a script written without spaces
    // (CJK, full-width forms); a piece wider than wrapWidth alone is split
    // between characters.
    // Spaces at a wrap are dropped. The face is the font table's for the name,
    // or the fallback face when the text holds characters the named face
    // lacks. False with one log line (per bad size or unusable file) when no
    // face can be opened or the size is not positive; out is then empty.
    static bool layoutText(const std::string& text, const std::string& fontName, float fontSize,
                           float wrapWidth, TextLayout& out);

    // Draws a layout into straight RGBA pixels (top row first), replacing the
    // buffer. Lines are aligned inside the picture less its padding; what
    // falls outside is cut. False when the face cannot be opened again.
    static bool renderText(const TextLayout& layout, const TextRenderStyle& style,
                           std::vector<uint8_t>& rgba);

    // Closes every cached face and shuts SDL2_ttf down.
    static void purge();
    static std::size_t cachedFaceCount();
};

// Size of text laid out as Font::layoutText does; (0, 0) for an empty text or
// when no face is available.
Size measureText(const std::string& text, const std::string& fontName, float fontSize,
                 float wrapWidth = 0.0f);

}  // namespace eng
