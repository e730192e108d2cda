/*
 * Turns text into laid-out lines and then into an RGBA picture, using SDL2_ttf. Layout picks a
 * face, cuts the text at newlines, wraps each paragraph and records the font file, point size and
 * line widths; rendering finds the same face again from that file and size and blends the lines
 * into the pixels. Both steps share one cache, which owns the faces and the font bytes they read
 * from, and remembers refused files. A purge closes the faces, so no TTF_Font pointer may be kept
 * across one.
 */
#include "engine/text/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "engine/text/FontTable.h"
#include "engine/base/Log.h"

namespace eng {

namespace {

using FaceKey = std::tuple<std::string, int, int>;  // file, point size, outline

struct FaceCache {
    // Only faces that opened and passed the metrics check are stored. The outline is part of the
    // key because it is set on the TTF_Font itself, so an outlined and a plain face of one size
    // are separate objects.
    std::map<FaceKey, TTF_Font*> faces;
    // Each font file read whole, once: every face of the file reads from here.
    std::map<std::string, std::vector<char>> files;
    std::set<std::string> badFiles;  // files that failed to open, logged once
    std::set<std::string> badSizes;  // bad sizes already logged, by font and size
    bool initialised = false;

    ~FaceCache() { clear(); }

    void clear() {
        for (auto& entry : faces)
            if (entry.second) TTF_CloseFont(entry.second);
        faces.clear();
        // After the faces that read from them.
        files.clear();
        badFiles.clear();
        badSizes.clear();
        // SDL_ttf is shut down last, since closing a face still needs it. Resetting the flag lets
        // the next openFace start it again and makes a second clear harmless.
        if (initialised) {
            TTF_Quit();
            initialised = false;
        }
    }
};

// The file's bytes in one read; false when it cannot be opened or read, or is empty or too large for SDL.
bool readWholeFile(const std::string& file, std::vector<char>& out) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return false;
    const std::streamoff size = in.tellg();
    // A failed tellg gives -1 and is caught here too. The upper limit is there because
    // SDL_RWFromConstMem takes the size as an int.
    if (size <= 0 || size > std::numeric_limits<int>::max()) return false;
    out.resize(static_cast<std::size_t>(size));
    in.seekg(0);
    return static_cast<bool>(in.read(out.data(), static_cast<std::streamsize>(size)));
}

FaceCache& cache() {
    // Built on first use. Nothing locks its maps, so callers must stay on one thread.
    static FaceCache instance;
    return instance;
}

// Lines and common letters of at most a few times the face's size: a broken
// or hostile file would otherwise make every label a picture of hundreds of
// megabytes that takes seconds to draw.
bool saneMetrics(TTF_Font* face, int pointSize) {
    // The constant 16 leaves room at tiny sizes: 20 points allow 176 pixels, 1 point allows 24.
    const int limit = 8 * pointSize + 16;
    const int height = TTF_FontHeight(face);
    const int lineSkip = TTF_FontLineSkip(face);
    if (height < 0 || height > limit || lineSkip < 0 || lineSkip > limit) return false;
    for (uint32_t letter : {uint32_t{'M'}, uint32_t{'A'}, uint32_t{'0'}}) {
        int advance = 0;
        // A letter the font lacks, or whose metrics cannot be read, is passed over and does not
        // count against the face.
        if (TTF_GlyphIsProvided32(face, letter) &&
            TTF_GlyphMetrics32(face, letter, nullptr, nullptr, nullptr, nullptr, &advance) == 0 &&
            (advance < 0 || advance > limit))
            return false;
    }
    return true;
}

// Returns the cached face for the key or opens it; null when the file name is empty, SDL_ttf will
// not start or the file is refused. The cache keeps ownership, so callers must not close the
// result.
TTF_Font* openFace(const std::string& file, int pointSize, int outline) {
    FaceCache& c = cache();
    if (file.empty()) return nullptr;
    if (!c.initialised) {
        if (TTF_Init() != 0) {
            log("Font: cannot start SDL2_ttf: %s", TTF_GetError());
            return nullptr;
        }
        c.initialised = true;
    }
    FaceKey key(file, pointSize, outline);
    auto it = c.faces.find(key);
    if (it != c.faces.end()) return it->second;
    // Checked after the open faces, so a face opened before its file was marked bad is still
    // handed out. Other sizes of that file are not tried until the cache is cleared.
    if (c.badFiles.count(file)) return nullptr;
    auto bytes = c.files.find(file);
    if (bytes == c.files.end()) {
        std::vector<char> contents;
        if (!readWholeFile(file, contents)) {
            log("Font: cannot open font file %s: it cannot be read", file.c_str());
            c.badFiles.insert(file);
            return nullptr;
        }
        bytes = c.files.emplace(file, std::move(contents)).first;
    }
    // The stream only points into the cached bytes, so they must neither move nor change while a
    // face is open. Adding other files to the map leaves this vector where it is.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes->second.data(), static_cast<int>(bytes->second.size()));
    // The 1 hands the stream to SDL_ttf, which closes it with the face, or at once when opening
    // fails.
    TTF_Font* face = stream ? TTF_OpenFontRW(stream, 1, pointSize) : nullptr;
    if (!face) {
        log("Font: cannot open font file %s: %s", file.c_str(), stream ? TTF_GetError() : SDL_GetError());
        c.badFiles.insert(file);
        // Kept only while a face reads from it.
        bool used = false;
        // A face of another size or outline may still be reading these bytes, so they are dropped
        // only when no key names the file.
        for (const auto& entry : c.faces)
            used = used || std::get<0>(entry.first) == file;
        if (!used) c.files.erase(file);
        return nullptr;
    }
    if (!saneMetrics(face, pointSize)) {
        log("Font: font file %s has lines or letters many times larger than %d points; not used", file.c_str(),
            pointSize);
        TTF_CloseFont(face);
        c.badFiles.insert(file);
        return nullptr;
    }
    if (outline > 0) TTF_SetFontOutline(face, outline);
    c.faces[key] = face;
    return face;
}

// Decodes one UTF-8 character at text[pos]; returns its length in bytes
// (1 for a malformed byte, which decodes as U+FFFD).
std::size_t decodeUtf8(const std::string& text, std::size_t pos, uint32_t& codepoint) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(pos);
    std::size_t length = 1;
    if (lead < 0x80) {
        codepoint = lead;
        return 1;
    }
    // Lead bytes C0 and C1 are left out because they could only start overlong forms of ASCII. For
    // C3 A9 the lead gives 3 and the loop below makes (3 << 6) | 0x29 = 0xE9.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codepoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codepoint = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codepoint = lead & 0x07;
    } else {
        codepoint = 0xFFFD;
        return 1;
    }
    // A character cut off by the end of the text counts as one malformed byte, so the caller moves
    // on by one and never reads past the end.
    if (pos + length > text.size()) {
        codepoint = 0xFFFD;
        return 1;
    }
    for (std::size_t i = 1; i < length; ++i) {
        unsigned char next = byte(pos + i);
        if ((next & 0xC0) != 0x80) {
            codepoint = 0xFFFD;
            return 1;
        }
        codepoint = (codepoint << 6) | (next & 0x3F);
    }
    return length;
}

// True when the face has a glyph for each character, the test for trying the fallback font.
// Control characters such as newline and tab are skipped, as they would otherwise reject nearly
// any face.
bool faceCovers(TTF_Font* face, const std::string& text) {
    for (std::size_t pos = 0; pos < text.size();) {
        uint32_t cp = 0;
        pos += decodeUtf8(text, pos, cp);
        if (cp < 0x20) continue;
        if (!TTF_GlyphIsProvided32(face, cp)) return false;
    }
    return true;
}

// Width in pixels on one line. A measuring failure gives 0, which the wrapping code takes as
// fitting.
int textWidth(TTF_Font* face, const std::string& text) {
    if (text.empty()) return 0;
    int w = 0, h = 0;
    if (TTF_SizeUTF8(face, text.c_str(), &w, &h) != 0) return 0;
    return w;
}

// Scripts written without spaces (Chinese, Japanese, full-width forms): a
// line may break before and after each of their characters.
bool breaksAnywhere(uint32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFE30 && cp <= 0xFE4F) ||
           (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x20000 && cp <= 0x3FFFF);
}

// A line may also break after these, inside a run of letters ("well-known",
// "GameHall_Castle", "a/b").
bool breaksAfter(uint32_t cp) {
    return cp == '-' || cp == '_' || cp == '/';
}

// Pieces that a line may not be broken inside: a word (everything up to the
// next space, or up to and with a hyphen, underscore or slash), one space, or
// one character of a script written without spaces.
std::vector<std::string> splitPieces(const std::string& paragraph) {
    // "a well-known" gives "a", " ", "well-", "known". Joined again, the pieces give the paragraph
    // back unchanged, including runs of spaces, which come out one by one.
    std::vector<std::string> pieces;
    std::string word;
    const auto endWord = [&] {
        if (!word.empty()) pieces.push_back(word);
        word.clear();
    };
    for (std::size_t pos = 0; pos < paragraph.size();) {
        uint32_t cp = 0;
        const std::size_t length = decodeUtf8(paragraph, pos, cp);
        const std::string ch = paragraph.substr(pos, length);
        pos += length;
        if (cp == ' ' || breaksAnywhere(cp)) {
            endWord();
            pieces.push_back(ch);
            continue;
        }
        word += ch;
        // The sign has already been added to the word, so it stays at the end of the line and not
        // at the start of the next.
        if (breaksAfter(cp)) endWord();
    }
    endWord();
    return pieces;
}

std::vector<std::string> splitCharacters(const std::string& piece) {
    std::vector<std::string> chars;
    for (std::size_t pos = 0; pos < piece.size();) {
        uint32_t cp = 0;
        std::size_t length = decodeUtf8(piece, pos, cp);
        chars.push_back(piece.substr(pos, length));
        pos += length;
    }
    return chars;
}

void trimTrailingSpaces(std::string& line) {
    while (!line.empty() && line.back() == ' ')
        line.pop_back();
}

// Appends the lines of one paragraph, filling each with as many pieces as fit. If each character
// were 10 wide and the limit 50, "abc defg" would give "abc" and "defg", the space at the break
// being dropped. A width of zero or less turns wrapping off.
void wrapParagraph(TTF_Font* face, const std::string& paragraph, float wrapWidth,
                   std::vector<std::string>& lines) {
    if (wrapWidth <= 0.0f) {
        lines.push_back(paragraph);
        return;
    }
    const auto fits = [&](const std::string& text) { return textWidth(face, text) <= wrapWidth; };
    std::string line;
    bool wrapped = false;  // the current line continues a wrapped one
    for (const std::string& piece : splitPieces(paragraph)) {
        // Spaces at a break vanish, but those opening the paragraph are kept as indentation
        // because wrapped is still false there.
        if (piece == " " && line.empty() && wrapped) continue;
        // The joined text is measured again rather than adding piece widths, so kerning between
        // pieces is counted.
        if (fits(line + piece)) {
            line += piece;
            continue;
        }
        if (!line.empty()) {
            trimTrailingSpaces(line);
            lines.push_back(line);
            line.clear();
            wrapped = true;
            if (piece == " ") continue;
            if (fits(piece)) {
                line = piece;
                continue;
            }
        }
        // The piece alone is too wide: split it between characters, at least
        // one character per line.
        for (const std::string& ch : splitCharacters(piece)) {
            // The check for an empty line puts a character wider than the limit on a line of its
            // own instead of adding an empty line before it. What remains after the loop stays in
            // line, so the next piece can follow it.
            if (!line.empty() && !fits(line + ch)) {
                lines.push_back(line);
                line.clear();
                wrapped = true;
            }
            line += ch;
        }
    }
    // An empty paragraph still yields one empty line, which keeps blank lines in the text. After a
    // wrap, an empty remainder is only dropped spaces and adds nothing.
    if (!line.empty() || !wrapped) {
        if (wrapped) trimTrailingSpaces(line);
        lines.push_back(line);
    }
}

// Straight-alpha "over" of a coloured coverage value onto a pixel.
void blendPixel(uint8_t* dst, const Color4B& color, uint8_t coverage) {
    if (coverage == 0) return;
    // Coverage scales the colour's own alpha. On an empty pixel da is 0, so the colour is stored
    // unchanged and only alpha carries the coverage; full-coverage white with alpha 128 over
    // opaque black gives 128 per channel and alpha 255.
    float sa = (coverage / 255.0f) * (color.a / 255.0f);
    float da = dst[3] / 255.0f;
    float outA = sa + da * (1.0f - sa);
    // Guards the division below, for a fully transparent colour on an empty pixel.
    if (outA <= 0.0f) return;
    const uint8_t src[3] = {color.r, color.g, color.b};
    for (int i = 0; i < 3; ++i) {
        float value = (src[i] * sa + dst[i] * da * (1.0f - sa)) / outA;
        dst[i] = static_cast<uint8_t>(std::lround(std::min(255.0f, value)));
    }
    dst[3] = static_cast<uint8_t>(std::lround(outA * 255.0f));
}

// Renders one line with a face and lays its coverage into the picture at
// (x, y), top-left corner.
void drawLine(TTF_Font* face, const std::string& text, int x, int y, const Color4B& color,
              std::vector<uint8_t>& rgba, int width, int height) {
    if (text.empty()) return;
    // Rendered in white because only the alpha channel is used, as coverage; the real colour is
    // applied in blendPixel.
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(face, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!rendered) return;
    // RGBA32 means bytes in the order R, G, B, A on any machine, which is why the coverage is read
    // at offset 3.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!surface) return;
    if (SDL_LockSurface(surface) == 0) {
        const auto* pixels = static_cast<const uint8_t*>(surface->pixels);
        // Only the part that falls inside the picture.
        const int lastRow = std::min(surface->h, height - y);
        const int lastCol = std::min(surface->w, width - x);
        // With y = -3 the loop starts at row 3, which lands on picture row 0. A line wholly
        // outside runs no iterations.
        for (int row = std::max(0, -y); row < lastRow; ++row) {
            int py = y + row;
            for (int col = std::max(0, -x); col < lastCol; ++col) {
                int px = x + col;
                // Rows are stepped by pitch, since SDL may pad them beyond four bytes per pixel.
                uint8_t coverage = pixels[row * surface->pitch + col * 4 + 3];
                blendPixel(&rgba[(static_cast<std::size_t>(py) * width + px) * 4], color, coverage);
            }
        }
        SDL_UnlockSurface(surface);
    }
    SDL_FreeSurface(surface);
}

}  // namespace

bool Font::layoutText(const std::string& text, const std::string& fontName, float fontSize, float wrapWidth,
                      TextLayout& out) {
    out = TextLayout();
    // Written as a negation so that NaN is refused as well.
    if (!(fontSize > 0.0f) || fontSize > 4096.0f) {
        if (cache().badSizes.insert(fontName + "/" + std::to_string(fontSize)).second)
            log("Font: bad font size %g for \"%s\"", static_cast<double>(fontSize), fontName.c_str());
        return false;
    }
    int pointSize = std::max(1, static_cast<int>(std::lround(fontSize)));
    FontTable* table = FontTable::getInstance();
    std::string file = table->fileForFont(fontName);
    TTF_Font* face = openFace(file, pointSize, 0);
    // One face serves the whole text. The fallback replaces an open face only if it covers
    // everything; when neither does, the requested font stays. With no face at all, the fallback
    // is taken whatever it covers.
    if (!face || !faceCovers(face, text)) {
        std::string fallback = table->fallbackFile();
        TTF_Font* other = fallback == file ? nullptr : openFace(fallback, pointSize, 0);
        if (other && (!face || faceCovers(other, text))) {
            face = other;
            file = fallback;
        }
    }
    // Last resort when neither the requested nor the fallback file opened.
    if (!face) {
        std::string builtIn = FontTable::kBuiltInFont;
        if (file != builtIn) face = openFace(builtIn, pointSize, 0);
        if (!face) return false;
        file = builtIn;
    }

    out.fontFile = file;
    out.pointSize = pointSize;
    out.lineHeight = TTF_FontLineSkip(face);
    // Empty text succeeds with the line height set but no lines, so the height stays 0.
    if (text.empty()) return true;

    std::vector<std::string> lines;
    std::size_t start = 0;
    // A newline at the end opens one more, empty paragraph: "a\n" gives two lines.
    while (true) {
        std::size_t end = text.find('\n', start);
        std::string paragraph =
            text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.pop_back();
        wrapParagraph(face, paragraph, wrapWidth, lines);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    for (std::string& line : lines) {
        TextLayout::Line entry;
        // Must come before the move below, which empties line.
        entry.width = textWidth(face, line);
        entry.text = std::move(line);
        out.width = std::max(out.width, entry.width);
        out.lines.push_back(std::move(entry));
    }
    out.height = out.lineHeight * static_cast<int>(out.lines.size());
    return true;
}

bool Font::renderText(const TextLayout& layout, const TextRenderStyle& style, std::vector<uint8_t>& rgba) {
    int width = std::max(0, style.pictureWidth);
    int height = std::max(0, style.pictureHeight);
    // The picture is cleared to transparent first, so it has its full size even when no face is
    // found. The cast comes first so that the product is not computed as an int.
    rgba.assign(static_cast<std::size_t>(width) * height * 4, 0);
    if (layout.lines.empty() || width == 0 || height == 0) return true;
    TTF_Font* face = openFace(layout.fontFile, layout.pointSize, 0);
    if (!face) return false;
    TTF_Font* outlineFace =
        style.outline > 0 ? openFace(layout.fontFile, layout.pointSize, style.outline) : nullptr;

    // The text box is the picture without padding on both sides. Width 200, padding 10 and a line
    // of 100 give a box of 180, so x is 50 when centred and 90 at the right. A line wider than the
    // box can get a negative x, which drawLine clips.
    int boxWidth = width - 2 * style.padding;
    int boxHeight = height - 2 * style.padding;
    int top = 0;
    if (style.vAlign == TextVAlignment::Center)
        top = (boxHeight - layout.height) / 2;
    else if (style.vAlign == TextVAlignment::Bottom)
        top = boxHeight - layout.height;

    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        const TextLayout::Line& line = layout.lines[i];
        int x = 0;
        if (style.hAlign == TextHAlignment::Center)
            x = (boxWidth - line.width) / 2;
        else if (style.hAlign == TextHAlignment::Right)
            x = boxWidth - line.width;
        x += style.padding;
        int y = style.padding + top + static_cast<int>(i) * layout.lineHeight;
        // The outline goes first so the fill lands on top. Its glyphs reach style.outline pixels
        // further on each side, hence the shift up and left to keep both centred on each other.
        // Without an outline face only the fill is drawn.
        if (outlineFace)
            drawLine(outlineFace, line.text, x - style.outline, y - style.outline, style.outlineColor, rgba,
                     width, height);
        drawLine(face, line.text, x, y, style.fill, rgba, width, height);
    }
    return true;
}

// Also forgets refused files and logged sizes, so they are tried and logged again. Existing
// layouts stay usable, since rendering reopens the face by file and size.
void Font::purge() {
    cache().clear();
}

// Each combination of file, size and outline counts as one face.
std::size_t Font::cachedFaceCount() {
    std::size_t count = 0;
    for (const auto& entry : cache().faces)
        if (entry.second) ++count;
    return count;
}

// Runs the full layout without drawing; a bad size or a missing font gives a default Size.
Size measureText(const std::string& text, const std::string& fontName, float fontSize, float wrapWidth) {
    TextLayout layout;
    if (!Font::layoutText(text, fontName, fontSize, wrapWidth, layout)) return Size();
    return layout.size();
}

}  // namespace eng
