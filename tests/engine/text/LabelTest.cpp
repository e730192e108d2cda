/*
 * Checks the way from a font name to a drawn label: the table turns a name into a file, Font opens
 * faces of that file to lay out, measure and render text, and LabelTTF sizes itself from that and
 * makes a texture when it is drawn. Many expected sizes come from other calls, such as
 * lineHeight() and measureText(), rather than from fixed pixel counts. The font table and the open
 * faces are shared by the whole process, so the fixtures reset the table around a test. Log lines
 * are counted, because a problem is to be reported once per name or file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/platform/FileUtils.h"
#include "engine/text/Font.h"
#include "engine/text/FontTable.h"
#include "engine/text/LabelTTF.h"
#include "engine/base/Log.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Director.h"
#include "engine/graphics/Texture2D.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace {

using eng::Font;
using eng::FontTable;
using eng::LabelTTF;
using eng::measureText;
using eng::Size;
using eng::TextHAlignment;
using eng::TextLayout;
using eng::TextVAlignment;

const std::string kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const std::string kDejaVuBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
const std::string kCjk = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";
const std::string kPangram = "The quick brown fox jumps over the lazy dog";
// Five characters of three UTF-8 bytes each, written as escapes so the encoding of the source does
// not matter.
const std::string kJapanese = "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x81\xAE\xE6\x96\x87";  // 日本語の文

std::string shippedTable() {
    return std::string(VULD_TEST_RESOURCE_DIR) + "/fonts.plist";
}

// The shipped font table, read afresh for every test, and no faces open (nor bad sizes and files logged
// already by an earlier test).
class FontFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Font::purge();
        FontTable::destroyInstance();
        // A fatal failure in SetUp() keeps the test body from running, so no test goes on without
        // the table.
        ASSERT_TRUE(FontTable::getInstance()->load(shippedTable()));
    }
    void TearDown() override {
        FontTable::destroyInstance();
        // These tests run no frames, so objects handed to the pool are let go here. The faces stay
        // open until the next SetUp() purges them.
        eng::AutoreleasePool::getInstance()->drain();
    }

    static int lineHeight(const std::string& font, float size) {
        TextLayout layout;
        // Width 0 means no wrapping, so this is one line and its height is that of the face at the
        // size.
        EXPECT_TRUE(Font::layoutText("x", font, size, 0, layout));
        return layout.lineHeight;
    }
};

using EngineFontTable = FontFixture;

TEST_F(EngineFontTable, ShippedTableMapsTheGameFaces) {
    struct Case {
        const char* name;
        std::string file;
    } cases[] = {{"Arial", kDejaVu}, {"Arial-Bold", kDejaVuBold}, {"Heiti SC", kCjk}};
    for (const Case& c : cases) {
        // Asked as well because fileForFont() also answers for an unknown name: without an entry
        // Arial would still give kDejaVu, the default.
        EXPECT_TRUE(FontTable::getInstance()->hasFont(c.name)) << c.name;
        EXPECT_EQ(c.file, FontTable::getInstance()->fileForFont(c.name)) << c.name;
    }
    EXPECT_EQ(kCjk, FontTable::getInstance()->fallbackFile());
}

TEST_F(EngineFontTable, UnknownNameUsesTheDefaultWithOneLogLinePerName) {
    eng::LogCapture capture;
    // The count runs 1, 2, 2: a repeated unknown name is logged once, another unknown name adds a
    // line, and a known one adds none.
    EXPECT_EQ(kDejaVu, FontTable::getInstance()->fileForFont("default font"));
    EXPECT_EQ(kDejaVu, FontTable::getInstance()->fileForFont("default font"));
    ASSERT_EQ(1u, capture.count());
    EXPECT_NE(std::string::npos, capture.lines()[0].find("default font"));
    FontTable::getInstance()->fileForFont("Marker Felt");
    EXPECT_EQ(2u, capture.count());
    FontTable::getInstance()->fileForFont("Arial");
    EXPECT_EQ(2u, capture.count());
}

TEST_F(EngineFontTable, RelativeFilesResolveThroughSearchPaths) {
    testsupport::TempDir dir;
    ASSERT_TRUE(dir.makeDir("fonts"));
    // The bold face is used because its widths differ from those of the default, so the
    // measurement at the end shows that this file was really opened.
    ASSERT_TRUE(dir.write("fonts/face.ttf", eng::FileUtils::getInstance()->getStringFromFile(kDejaVuBold)));
    ASSERT_TRUE(dir.write("table.plist",
                          "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                          "<key>Local</key><string>fonts/face.ttf</string>"
                          "<key>default</key><string>" +
                              kDejaVu + "</string></dict></plist>"));
    // Taken before the new table is loaded, which has no entry for Arial-Bold.
    const float boldWidth = measureText("Width", "Arial-Bold", 20).width;
    eng::FileUtils* files = eng::FileUtils::getInstance();
    // FileUtils is shared and the fixture does not reset it, so the paths are put back at the end.
    std::vector<std::string> saved = files->getSearchPaths();
    files->addSearchPath(dir.path(), true);

    EXPECT_TRUE(FontTable::getInstance()->load(dir.file("table.plist")));
    EXPECT_EQ(dir.file("fonts/face.ttf"), FontTable::getInstance()->fileForFont("Local"));
    // Arial is not in this table.
    EXPECT_FALSE(FontTable::getInstance()->hasFont("Arial"));
    // The table has no fallback entry, and the one from the shipped table must not linger: load()
    // replaces, it does not merge.
    EXPECT_EQ("", FontTable::getInstance()->fallbackFile());
    // The bold copy measures like the bold face.
    EXPECT_EQ(boldWidth, measureText("Width", "Local", 20).width);
    files->setSearchPaths(saved);
}

TEST_F(EngineFontTable, UnusableTableFallsBackToBuiltInFaceWithOneLogLine) {
    testsupport::TempDir dir;
    const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">";
    ASSERT_TRUE(dir.write("garbage.plist", "not a property list"));
    ASSERT_TRUE(dir.write("array.plist", head + "<array><string>Arial</string></array></plist>"));
    ASSERT_TRUE(dir.write("empty.plist", head + "<dict/></plist>"));
    // No file, no property list, a list whose root is an array, and a dictionary without entries.
    const std::string tables[] = {"/nonexistent/fonts.plist", dir.file("garbage.plist"),
                                  dir.file("array.plist"), dir.file("empty.plist")};
    for (const std::string& table : tables) {
        // The table is not reset between rounds; the first one starts from the shipped table, so
        // Arial-Bold giving kDejaVu shows that the old entries are gone. A new capture per round
        // starts the count at zero.
        eng::LogCapture capture;
        EXPECT_FALSE(FontTable::getInstance()->load(table)) << table;
        // Counted before the lookups below, which can log lines of their own.
        EXPECT_EQ(1u, capture.count()) << table;
        EXPECT_EQ(kDejaVu, FontTable::getInstance()->fileForFont("Arial-Bold")) << table;
        EXPECT_GT(measureText("abc", "Arial", 20).width, 0.0f) << table;
    }
}

// Small made-up faces: one of sane size, one whose lines are 30 times its
// size, one whose letters are 60 times as wide as high.
TEST_F(EngineFontTable, FaceOfHugeLinesOrLettersIsNotUsed) {
    const std::string fonts = std::string(VULD_SOURCE_DIR) + "/tests/engine/text/fonts/";
    testsupport::TempDir dir;
    ASSERT_TRUE(dir.write("table.plist",
                          "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                          "<key>Small</key><string>" + fonts + "small.ttf</string>"
                          "<key>Tall</key><string>" + fonts + "tall-lines.ttf</string>"
                          "<key>Wide</key><string>" + fonts + "wide-letters.ttf</string>"
                          "<key>default</key><string>" + kDejaVu + "</string></dict></plist>"));
    ASSERT_TRUE(FontTable::getInstance()->load(dir.file("table.plist")));
    const int builtInHeight = lineHeight("default", 18);

    TextLayout small;
    ASSERT_TRUE(Font::layoutText("Ab", "Small", 18, 0, small));
    // The sane face from the same directory is accepted, so the other two are not turned down
    // merely for where they lie.
    EXPECT_EQ(fonts + "small.ttf", small.fontFile);
    for (const char* name : {"Tall", "Wide"}) {
        SCOPED_TRACE(name);
        eng::LogCapture capture;
        TextLayout layout;
        ASSERT_TRUE(Font::layoutText("Ab", name, 18, 0, layout));
        EXPECT_EQ(kDejaVu, layout.fontFile);
        EXPECT_EQ(builtInHeight, layout.lineHeight);
        ASSERT_EQ(1u, capture.count());
        EXPECT_NE(std::string::npos, capture.lines()[0].find("not used")) << capture.lines()[0];
        EXPECT_TRUE(Font::layoutText("Ab", name, 9, 0, layout));
        EXPECT_EQ(1u, capture.count());  // once per file
    }
    // Rejected files are forgotten along with the faces; EngineLabelTTF does not purge in its
    // SetUp(), so it would inherit them.
    Font::purge();
}

using EngineFont = FontFixture;

TEST_F(EngineFont, SizesComeFromTheFaceAndAreStable) {
    Size hello = measureText("Hello", "Arial", 24);
    Size world = measureText("Hello World", "Arial", 24);
    Size bigger = measureText("Hello", "Arial", 36);
    Size bold = measureText("Hello", "Arial-Bold", 24);
    EXPECT_GT(hello.width, 0.0f);
    EXPECT_EQ(static_cast<float>(lineHeight("Arial", 24)), hello.height);
    EXPECT_GT(world.width, hello.width);
    EXPECT_EQ(hello.height, world.height);
    EXPECT_GT(bigger.width, hello.width);
    EXPECT_GT(bigger.height, hello.height);
    EXPECT_GT(bold.width, hello.width);
    EXPECT_EQ(hello, measureText("Hello", "Arial", 24));
    // Closing every face and opening them again changes nothing.
    Font::purge();
    // Shows that the purge closed the faces, since otherwise the next check could be answered from
    // an open one.
    EXPECT_EQ(0u, Font::cachedFaceCount());
    EXPECT_EQ(hello, measureText("Hello", "Arial", 24));
}

// A font file is read once and every size and outline of it is made from those bytes: they measure as the
// file's own faces, and keep working after the file is gone, until the faces are purged.
TEST_F(EngineFont, FacesOfAFileAreMadeFromOneReadOfIt) {
    testsupport::TempDir dir;
    ASSERT_TRUE(dir.write("face.ttf", eng::FileUtils::getInstance()->getStringFromFile(kDejaVuBold)));
    ASSERT_TRUE(dir.write("table.plist",
                          "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                          "<key>Copy</key><string>" +
                              dir.file("face.ttf") + "</string><key>default</key><string>" + kDejaVu +
                              "</string></dict></plist>"));
    // Both sizes are measured from the original file first, because the next table has no
    // Arial-Bold. Size 20 is compared while the copy still exists, size 31 after it is gone.
    const Size original20 = measureText(kPangram, "Arial-Bold", 20);
    const Size original31 = measureText(kPangram, "Arial-Bold", 31);
    ASSERT_TRUE(FontTable::getInstance()->load(dir.file("table.plist")));
    // This measurement is what reads the copy, so it has to come before the file is removed.
    EXPECT_EQ(original20, measureText(kPangram, "Copy", 20));
    ASSERT_EQ(0, std::remove(dir.file("face.ttf").c_str()));
    // Another size, an outlined rendering: from the bytes read before.
    EXPECT_EQ(original31, measureText(kPangram, "Copy", 31));
    TextLayout layout;
    ASSERT_TRUE(Font::layoutText("Ab", "Copy", 18, 0, layout));
    eng::TextRenderStyle style;
    style.pictureWidth = layout.width + 8;
    style.pictureHeight = layout.height + 8;
    style.outline = 2;
    std::vector<uint8_t> rgba;
    EXPECT_TRUE(Font::renderText(layout, style, rgba));
    EXPECT_TRUE(std::any_of(rgba.begin(), rgba.end(), [](uint8_t byte) { return byte != 0; }));
    // Purged, the bytes go with the faces: the missing file is now the default face's, with a log line.
    Font::purge();
    eng::LogCapture capture;
    // Arial is missing from this table too, so both sides end up with the default face; the
    // unknown name and the missing file may log a line each, hence at least one.
    EXPECT_EQ(measureText(kPangram, "Arial", 20), measureText(kPangram, "Copy", 20));
    EXPECT_GE(capture.count(), 1u);
}

TEST_F(EngineFont, EmptyTextAndBadSizes) {
    // Empty text has no height either, not even that of a line. It is measured before the capture
    // starts, so the two lines counted are those of sizes 0 and -3.
    EXPECT_EQ(Size(), measureText("", "Arial", 24));
    eng::LogCapture capture;
    EXPECT_EQ(Size(), measureText("abc", "Arial", 0));
    EXPECT_EQ(Size(), measureText("abc", "Arial", -3));
    EXPECT_EQ(2u, capture.count());
}

TEST_F(EngineFont, NewlinesAndWrapping) {
    const int line = lineHeight("Arial", 24);
    Size one = measureText(kPangram, "Arial", 24);
    EXPECT_EQ(static_cast<float>(line), one.height);

    Size two = measureText("first\nsecond", "Arial", 24);
    EXPECT_EQ(static_cast<float>(2 * line), two.height);
    EXPECT_EQ(measureText("second", "Arial", 24).width, two.width);
    // A trailing newline opens a second, empty line that counts towards the height.
    EXPECT_EQ(static_cast<float>(2 * line), measureText("x\n", "Arial", 24).height);

    TextLayout wrapped;
    ASSERT_TRUE(Font::layoutText(kPangram, "Arial", 24, 150, wrapped));
    ASSERT_GT(wrapped.lines.size(), 2u);
    EXPECT_EQ(line * static_cast<int>(wrapped.lines.size()), wrapped.height);
    std::string joined;
    for (const TextLayout::Line& l : wrapped.lines) {
        EXPECT_LE(l.width, 150) << l.text;
        EXPECT_FALSE(l.text.empty());
        // A break swallows the space it falls on, so no line starts or ends with one.
        EXPECT_NE(' ', l.text.front()) << l.text;
        EXPECT_NE(' ', l.text.back()) << l.text;
        joined += (joined.empty() ? "" : " ") + l.text;
    }
    // Words stay whole: the lines put back together give the text.
    EXPECT_EQ(kPangram, joined);
    // A width wide enough for everything keeps one line.
    EXPECT_EQ(one, measureText(kPangram, "Arial", 24, one.width + 1));
}

TEST_F(EngineFont, WordWiderThanTheWidthIsSplitBetweenCharacters) {
    TextLayout layout;
    ASSERT_TRUE(Font::layoutText("Supercalifragilistic", "Arial", 24, 60, layout));
    ASSERT_GT(layout.lines.size(), 2u);
    std::string joined;
    for (const TextLayout::Line& l : layout.lines) {
        EXPECT_LE(l.width, 60) << l.text;
        joined += l.text;
    }
    EXPECT_EQ("Supercalifragilistic", joined);
    // Narrower than one character: one character per line, nothing lost.
    ASSERT_TRUE(Font::layoutText("abc", "Arial", 24, 1, layout));
    // A line takes at least one character even when it does not fit, so the wrapping still moves
    // on.
    EXPECT_EQ(3u, layout.lines.size());
}

TEST_F(EngineFont, LinesBreakAtSpacesAndInsideAWordOnlyWhenItIsWiderThanTheLine) {
    // The wrap width is measured from a text and not given in pixels, so the cases do not depend
    // on the glyph sizes. At the width of "Needs hero level 12" the full stop no longer fits, and
    // "12." moves down as a whole. Literals are cut before an e that follows an escape, because e
    // is a hex digit and would be taken into it.
    const struct {
        std::string text;
        std::string widest;  // the wrap width is this text's width
        std::vector<std::string> lines;
    } cases[] = {
        {"Needs hero level 12.", "Needs hero level 12", {"Needs hero level", "12."}},
        {"Lv.13 Opens alchemy", "Lv.13 Opens", {"Lv.13 Opens", "alchemy"}},
        {"don't stop", "don't", {"don't", "stop"}},
        {"cr\xC3\xA8me br\xC3\xBBl\xC3\xA9" "e", "cr\xC3\xA8me br\xC3\xBBl",
         {"cr\xC3\xA8me", "br\xC3\xBBl\xC3\xA9" "e"}},
        {"one   two", "one", {"one", "two"}},
        // Breaks after a hyphen, underscore or slash are allowed.
        {"well-known name", "well-known", {"well-known", "name"}},
        {"GameHall_Build_Castle", "GameHall_Build_", {"GameHall_Build_", "Castle"}},
        // A word wider than the line alone is split between characters.
        {"alchemy", "alche", {"alche", "my"}},
        {"to alchemy", "alche", {"to", "alche", "my"}},
        // Text without spaces wraps between its characters; a word in it stays whole.
        {kJapanese, "\xE6\x97\xA5\xE6\x9C\xAC", {"\xE6\x97\xA5\xE6\x9C\xAC", "\xE8\xAA\x9E\xE3\x81\xAE",
                                                     "\xE6\x96\x87"}},
        {"Lv.10\xE3\x81\xA7\xE9\x96\x8B\xE6\x94\xBE", "Lv.10\xE3\x81\xA7",
         {"Lv.10\xE3\x81\xA7", "\xE9\x96\x8B\xE6\x94\xBE"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The width of the widest line, in the face the whole text uses.
        TextLayout probe;
        TextLayout whole;
        ASSERT_TRUE(Font::layoutText(c.widest, "Arial", 20, 0, probe));
        ASSERT_TRUE(Font::layoutText(c.text, "Arial", 20, 0, whole));
        // One face serves a whole text, so the probe must have the same one: with Japanese
        // characters in the text but none in the probe, the widths would come from different
        // faces.
        ASSERT_EQ(whole.fontFile, probe.fontFile);
        TextLayout layout;
        ASSERT_TRUE(Font::layoutText(c.text, "Arial", 20, static_cast<float>(probe.width), layout));
        std::vector<std::string> lines;
        for (const TextLayout::Line& l : layout.lines) {
            lines.push_back(l.text);
            EXPECT_LE(l.width, probe.width) << l.text;
        }
        EXPECT_EQ(c.lines, lines);
    }
}

TEST_F(EngineFont, JapaneseTextUsesTheCjkFace) {
    TextLayout layout;
    ASSERT_TRUE(Font::layoutText(kJapanese, "Arial", 24, 0, layout));
    // Arial was asked for, but its face is passed over for the fallback file when the text needs
    // it; plain text afterwards gets the Arial face again.
    EXPECT_EQ(kCjk, layout.fontFile);
    EXPECT_GT(layout.width, 0);
    ASSERT_TRUE(Font::layoutText("Plain text", "Arial", 24, 0, layout));
    EXPECT_EQ(kDejaVu, layout.fontFile);
    // Five full-width characters at 24 points are about 24 points each.
    Size japanese = measureText(kJapanese, "Arial", 24);
    EXPECT_NEAR(5 * 24.0f, japanese.width, 6.0f);
    // CJK text wraps between characters.
    TextLayout wrapped;
    ASSERT_TRUE(Font::layoutText(kJapanese, "Heiti SC", 24, 50, wrapped));
    // Two characters take about 48 of the 50, so five of them fall into lines of 2, 2 and 1.
    EXPECT_EQ(3u, wrapped.lines.size());
}

// Columns of the picture holding any ink.
std::pair<int, int> inkColumns(const std::vector<uint8_t>& rgba, int width, int height) {
    // A picture without ink gives {width, -1}, a first column past the last.
    int first = width, last = -1;
    // Rows follow each other without gaps, four bytes a pixel, and the fourth is alpha. In a
    // picture 200 wide, column 5 of row 1 has its alpha at (200 + 5) * 4 + 3 = 823.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (rgba[(static_cast<std::size_t>(y) * width + x) * 4 + 3] > 0) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    return {first, last};
}

TEST_F(EngineFont, RenderPlacesLinesByAlignment) {
    TextLayout layout;
    ASSERT_TRUE(Font::layoutText("Hi", "Arial", 20, 0, layout));
    eng::TextRenderStyle style;
    // Much wider than the text, so the three alignments give clearly different left edges; were
    // the layout 20 wide they would be 0, 90 and 180.
    style.pictureWidth = 200;
    style.pictureHeight = layout.height;
    std::vector<uint8_t> rgba;
    struct Case {
        TextHAlignment align;
        int expectedLeft;
    } cases[] = {{TextHAlignment::Left, 0},
                 {TextHAlignment::Center, (200 - layout.width) / 2},
                 {TextHAlignment::Right, 200 - layout.width}};
    for (const Case& c : cases) {
        style.hAlign = c.align;
        ASSERT_TRUE(Font::renderText(layout, style, rgba));
        ASSERT_EQ(200u * layout.height * 4, rgba.size());
        auto ink = inkColumns(rgba, 200, layout.height);
        // Glyphs keep a small side bearing inside their advance.
        EXPECT_GE(ink.first, c.expectedLeft) << static_cast<int>(c.align);
        EXPECT_LE(ink.first, c.expectedLeft + 4) << static_cast<int>(c.align);
        EXPECT_LE(ink.second, c.expectedLeft + layout.width) << static_cast<int>(c.align);
    }
}

TEST_F(EngineFont, RenderedStrokeSurroundsTheFill) {
    TextLayout layout;
    ASSERT_TRUE(Font::layoutText("O", "Arial", 30, 0, layout));
    eng::TextRenderStyle style;
    // The padding makes room for an outline 3 wide around the text, hence 3 + 3 = 6 more in both
    // directions.
    style.padding = 3;
    style.outline = 3;
    style.pictureWidth = layout.width + 6;
    style.pictureHeight = layout.height + 6;
    style.fill = eng::Color4B(255, 255, 255, 255);
    style.outlineColor = eng::Color4B(255, 0, 0, 255);
    std::vector<uint8_t> rgba;
    ASSERT_TRUE(Font::renderText(layout, style, rgba));
    int white = 0, red = 0;
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        // Edge pixels can mix colours or be partly transparent, so just opaque pixels of a pure
        // colour are counted.
        if (rgba[i + 3] != 255) continue;
        if (rgba[i] == 255 && rgba[i + 1] == 255 && rgba[i + 2] == 255) ++white;
        if (rgba[i] == 255 && rgba[i + 1] == 0 && rgba[i + 2] == 0) ++red;
    }
    EXPECT_GT(white, 0);
    EXPECT_GT(red, 0);
    // Without an outline there is no red at all.
    style.outline = 0;
    ASSERT_TRUE(Font::renderText(layout, style, rgba));
    // White fill has a green of 255 and the red outline one of 0, so an inked pixel below 200
    // would mean that outline colour is still in the picture.
    for (std::size_t i = 0; i < rgba.size(); i += 4)
        ASSERT_FALSE(rgba[i + 3] > 0 && rgba[i + 1] < 200) << "pixel " << i / 4;
}

class EngineLabelTTF : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        FontTable::destroyInstance();
        ASSERT_TRUE(FontTable::getInstance()->load(shippedTable()));
    }
    void TearDown() override {
        EngineFixture::TearDown();
        // Destroyed after the engine, since a lookup during its teardown would create the instance
        // again.
        FontTable::destroyInstance();
    }
};

TEST_F(EngineLabelTTF, ContentSizeInEveryDimensionMode) {
    LabelTTF* natural = LabelTTF::create(kPangram, "Arial", 24);
    ASSERT_NE(nullptr, natural);
    EXPECT_EQ(measureText(kPangram, "Arial", 24), natural->getContentSize());

    LabelTTF* growing = LabelTTF::create(kPangram, "Arial", 24, Size(150, 0), TextHAlignment::Left);
    ASSERT_NE(nullptr, growing);
    // A dimension of 0 is left to the text: the width stays at 150 and the height grows with the
    // wrapped lines.
    EXPECT_EQ(150.0f, growing->getContentSize().width);
    EXPECT_EQ(measureText(kPangram, "Arial", 24, 150).height, growing->getContentSize().height);
    EXPECT_GT(growing->getContentSize().height, natural->getContentSize().height);

    LabelTTF* fixed = LabelTTF::create(kPangram, "Arial", 24, Size(150, 40), TextHAlignment::Center,
                                       TextVAlignment::Center);
    ASSERT_NE(nullptr, fixed);
    // With both dimensions given the size is exactly these, though the text wraps to more than one
    // line.
    EXPECT_EQ(Size(150, 40), fixed->getContentSize());
    EXPECT_GT(fixed->getLayout().lines.size(), 1u);

    // Empty text: nothing of its own, but fixed dimensions hold.
    EXPECT_EQ(Size(), LabelTTF::create("", "Arial", 24)->getContentSize());
    EXPECT_EQ(Size(80, 0),
              LabelTTF::create("", "Arial", 24, Size(80, 0), TextHAlignment::Left)->getContentSize());
    EXPECT_EQ(Size(80, 30),
              LabelTTF::create("", "Arial", 24, Size(80, 30), TextHAlignment::Left)->getContentSize());
}

TEST_F(EngineLabelTTF, ChangesRemeasure) {
    LabelTTF* label = LabelTTF::create("ab", "Arial", 20);
    Size before = label->getContentSize();
    // The label is changed one property at a time and the earlier changes stay, so the
    // expectations move from size 20 to 40, then to bold, then to wrapping at 100.
    label->setString("abcdef");
    EXPECT_EQ("abcdef", label->getString());
    EXPECT_EQ(measureText("abcdef", "Arial", 20), label->getContentSize());
    label->setFontSize(40);
    EXPECT_EQ(measureText("abcdef", "Arial", 40), label->getContentSize());
    label->setFontName("Arial-Bold");
    EXPECT_EQ(measureText("abcdef", "Arial-Bold", 40), label->getContentSize());
    label->setDimensions(Size(100, 0));
    EXPECT_EQ(measureText("abcdef", "Arial-Bold", 40, 100).height, label->getContentSize().height);
    // With everything put back the first size has to return, so nothing of the changes between is
    // left over.
    label->setDimensions(Size());
    label->setFontName("Arial");
    label->setFontSize(20);
    label->setString("ab");
    EXPECT_EQ(before, label->getContentSize());

    eng::LogCapture capture;
    label->setFontSize(0);
    EXPECT_EQ(20.0f, label->getFontSize());
    EXPECT_EQ(1u, capture.count());
}

TEST_F(EngineLabelTTF, UnknownFontFallsBackWithALogLine) {
    eng::LogCapture capture;
    LabelTTF* label = LabelTTF::create("Some text", "No Such Face", 22);
    ASSERT_NE(nullptr, label);
    // Arial and the default share one file, so the sizes agree. Making and measuring the label
    // logs the name a single time.
    EXPECT_EQ(measureText("Some text", "Arial", 22), label->getContentSize());
    EXPECT_EQ(1u, capture.count());
    EXPECT_TRUE(capture.contains("No Such Face")) << capture.lines()[0];
}

TEST_F(EngineLabelTTF, FontTableStartsAfreshWhenTheDirectorEnds) {
    // Counts just the lines that hold the name, as ending the director may log others.
    auto mentions = [](const eng::LogCapture& capture) {
        int n = 0;
        for (const std::string& line : capture.lines())
            if (line.find("Mystery") != std::string::npos) ++n;
        return n;
    };
    eng::LogCapture capture;
    FontTable::getInstance()->fileForFont("Mystery");
    FontTable::getInstance()->fileForFont("Mystery");
    EXPECT_EQ(1, mentions(capture));
    // Ending the director discards the table's record of names already logged, so Mystery is
    // logged a second time.
    director()->end();
    FontTable::getInstance()->fileForFont("Mystery");
    EXPECT_EQ(2, mentions(capture));
}

TEST_F(EngineLabelTTF, StrokeGrowsTheContentOnEverySide) {
    LabelTTF* label = LabelTTF::create("Stroke", "Arial", 24);
    Size plain = label->getContentSize();
    label->enableStroke(eng::Color3B(0, 0, 0), 3);
    EXPECT_TRUE(label->isStrokeEnabled());
    EXPECT_EQ(Size(plain.width + 6, plain.height + 6), label->getContentSize());
    // The stroke is rounded up to whole pixels a side: 1.5 becomes 2, so 4 in all, as 3 gave 6.
    label->enableStroke(eng::Color3B(0, 0, 0), 1.5f);
    EXPECT_EQ(Size(plain.width + 4, plain.height + 4), label->getContentSize());
    label->disableStroke();
    EXPECT_EQ(plain, label->getContentSize());
}

TEST_F(EngineLabelTTF, TextureIsMadeAtDrawTimeAndRemadeAfterAChange) {
    eng::Scene* scene = runScene();
    LabelTTF* label = LabelTTF::create("Drawn", "Arial", 24);
    scene->addChild(label);
    // Measuring needs no texture; the label has its size already, but the picture waits for the
    // first draw.
    EXPECT_EQ(nullptr, label->getTexture());
    renderer()->resetCounters();
    step();
    ASSERT_NE(nullptr, label->getTexture());
    EXPECT_EQ(1, renderer()->drawTrianglesCalls());
    EXPECT_EQ(1, renderer()->textureCount());
    int w = 0, h = 0;
    ASSERT_TRUE(renderer()->textureSize(renderer()->lastTexture(), w, h));
    EXPECT_EQ(static_cast<int>(std::ceil(label->getContentSize().width)), w);
    EXPECT_EQ(static_cast<int>(std::ceil(label->getContentSize().height)), h);
    eng::Texture2D* first = label->getTexture();
    step();
    EXPECT_EQ(first, label->getTexture());

    label->setString("Drawn again");
    EXPECT_EQ(nullptr, label->getTexture());
    step();
    EXPECT_NE(nullptr, label->getTexture());
    // Still one, so the texture of the old text was removed from the renderer.
    EXPECT_EQ(1, renderer()->textureCount());

    // Empty and invisible labels draw nothing.
    label->setString("");
    renderer()->resetCounters();
    step();
    EXPECT_EQ(0, renderer()->drawTrianglesCalls());
}

// Each change that alters the picture is drawn from the frame after it with the label's new texture, at its
// new size; a frame without a change draws the same texture again. A new renderer gets the label's picture
// anew.
TEST_F(EngineLabelTTF, EveryChangeIsDrawnWithTheNewPictureAndAStillLabelWithTheSameOne) {
    struct Case {
        const char* change;
        bool stroked;
        std::function<void(LabelTTF*)> apply;
    };
    const Case cases[] = {
        {"text", false, [](LabelTTF* l) { l->setString("Another text"); }},
        {"font size", false, [](LabelTTF* l) { l->setFontSize(31.0f); }},
        {"dimensions", false, [](LabelTTF* l) { l->setDimensions(Size(200.0f, 60.0f)); }},
        {"alignment", false, [](LabelTTF* l) { l->setHorizontalAlignment(TextHAlignment::Right); }},
        {"stroke", false, [](LabelTTF* l) { l->enableStroke(eng::Color3B(0, 0, 0), 2.0f); }},
        {"colour of a stroked label", true, [](LabelTTF* l) { l->setColor(eng::Color3B(200, 10, 10)); }},
        {"new renderer", false,
         [this](LabelTTF*) { director()->setRenderer(std::unique_ptr<eng::Renderer>(new eng::NullRenderer())); }},
    };
    eng::Scene* scene = runScene();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        LabelTTF* label = LabelTTF::create("Drawn", "Arial", 24);
        if (c.stroked) label->enableStroke(eng::Color3B(0, 0, 0), 1.0f);
        scene->addChild(label);
        step();
        // Fetched inside the loop and again after the change, because the last case replaces the
        // renderer and a pointer from before would belong to the old one. The cast holds as long
        // as the renderers installed here are NullRenderers.
        auto* null = static_cast<eng::NullRenderer*>(director()->getRenderer());
        const eng::TextureId before = null->lastTexture();
        eng::Texture2D* picture = label->getTexture();
        step();
        EXPECT_EQ(before, null->lastTexture());
        EXPECT_EQ(picture, label->getTexture());
        c.apply(label);
        step();
        null = static_cast<eng::NullRenderer*>(director()->getRenderer());
        ASSERT_NE(nullptr, label->getTexture());
        EXPECT_EQ(label->getTexture()->getId(), null->lastTexture());
        // With the new renderer this shows that the picture was made there, and not just drawn
        // under an id of the old one.
        EXPECT_TRUE(null->hasTexture(null->lastTexture()));
        int w = 0, h = 0;
        ASSERT_TRUE(null->textureSize(null->lastTexture(), w, h));
        EXPECT_EQ(static_cast<int>(std::ceil(label->getContentSize().width)), w);
        EXPECT_EQ(static_cast<int>(std::ceil(label->getContentSize().height)), h);
        // Leaves the scene empty, so that in the next round the last texture drawn is that of the
        // next label.
        label->removeFromParent();
    }
}

}  // namespace
