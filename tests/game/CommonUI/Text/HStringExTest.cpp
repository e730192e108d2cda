/*
 * Tests how markup text is split into styled runs, how entities are decoded, and how colours and
 * file names are read from text. Each parsed array is flattened into one string per run, so a
 * whole parse is compared with a readable list in a single check. The arrays and strings come from
 * the autorelease pool, which is drained after each test, so nothing obtained in one test may be
 * used in the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/CommonUI/Text/HStringEx.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"

namespace {

// Runs as "content|r,g,b|size|face" ("-" for no face).
std::vector<std::string> describe(eng::Array* runs) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < runs->count(); ++i) {
        // An entry of another type, or a null one, turns into "?" and so fails the comparison
        // instead of crashing here.
        auto* run = dynamic_cast<HStringInfo*>(runs->objectAtIndex(i));
        if (!run) {
            out.push_back("?");
            continue;
        }
        const eng::Color3B c = run->getColor();
        // The first case below, red text of size 20 without a face, comes out as
        // "Hot|255,0,0|20|-".
        out.push_back(run->contentText() + "|" + std::to_string(c.r) + "," + std::to_string(c.g) + "," +
                      std::to_string(c.b) + "|" + std::to_string(run->getSize()) + "|" +
                      (run->getHFace() ? run->getHFace()->str() : "-"));
    }
    return out;
}

class GameMarkupTest : public ::testing::Test {
protected:
    // This fixture does not start the engine, so it has to empty the pool itself.
    void TearDown() override { eng::AutoreleasePool::getInstance()->drain(); }
};

TEST_F(GameMarkupTest, TextIsParsedIntoRuns) {
    const std::string W = "|255,255,255|12|Arial";  // the default look of text outside font tags
    struct Case {
        const char* text;
        bool keepOutside;
        std::vector<std::string> runs;
    };
    // Size 0 in a run means that the tag gave no readable size, while size="0" is read as a number
    // and clamped to 6. Without keepOutside only the text before the first run and after the last
    // is dropped: "A" and "E" go, while "C" and "<br>" stay. A gap of nothing but white space
    // gives no run at all.
    const std::vector<Case> cases = {
        {"<font color=\"#ff0000\" size=\"20\">Hot</font>", false, {"Hot|255,0,0|20|-"}},
        {"<font size=\"9\" face=\"Heiti SC\" color=\"0x00ff00\">x</font>", false, {"x|0,255,0|9|Heiti SC"}},
        {"<font>plain</font>", false, {"plain|255,255,255|0|-"}},
        {"<font size='9'>q</font>", false, {"q|255,255,255|0|-"}},  // single quotes are not read
        // Sizes from outside are clamped to 6..96 as they are read, whatever their digits.
        {"<font size=\"99999999999999999999\">x</font>", false, {"x|255,255,255|96|-"}},
        {"<font size=\"2147483648\">x</font>", false, {"x|255,255,255|96|-"}},
        {"<font size=\"97\">x</font>", false, {"x|255,255,255|96|-"}},
        {"<font size=\"-2147483649\">x</font>", false, {"x|255,255,255|6|-"}},
        {"<font size=\"0\">x</font>", false, {"x|255,255,255|6|-"}},
        {"<font size=\" 48px\">x</font>", false, {"x|255,255,255|48|-"}},
        // Text between runs stays; outside text only on request.
        {"A<font>B</font>C<br><font>D</font>E", false,
         {"B|255,255,255|0|-", "C" + W, "<br>" + W, "D|255,255,255|0|-"}},
        {"A<font>B</font>C<br><font>D</font>E", true,
         {"A" + W, "B|255,255,255|0|-", "C" + W, "<br>" + W, "D|255,255,255|0|-", "E" + W}},
        {"<font>a</font>\n  <font>b</font>", false, {"a|255,255,255|0|-", "b|255,255,255|0|-"}},
        {"<font>a</font><br><br><font>b</font>", false,
         {"a|255,255,255|0|-", "<br>" + W, "<br>" + W, "b|255,255,255|0|-"}},
        {"no tags here", true, {"no tags here" + W}},
        {"no tags here", false, {}},
        // A run without its closing tag takes the rest of the text.
        {"<font color=\"#00ff00\">tail", false, {"tail|0,255,0|0|-"}},
        {"x<font>one</font>y<font color=\"#0000ff\">two", true,
         {"x" + W, "one|255,255,255|0|-", "y" + W, "two|0,0,255|0|-"}},
        {"x<font", true, {"x<font" + W}},  // an unfinished tag is text
        {"<font color=\"#fff\">w</font>", false, {"w|255,255,255|0|-"}},
        // Entities are decoded once, in content only: escaped markup stays text.
        {"<font>&lt;font color=&quot;#f00&quot;&gt;x&lt;/font&gt;</font>", false,
         {"<font color=\"#f00\">x</font>|255,255,255|0|-"}},
        {"<font>&amp;lt;b&amp;gt; &apos;&nbsp;&unknown;</font>", false, {"&lt;b&gt; ' &unknown;|255,255,255|0|-"}},
        {"&lt;font&gt;x&lt;/font&gt;", true, {"<font>x</font>" + W}},
        {"", true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + (c.keepOutside ? " (keep outside)" : ""));
        eng::Array* runs = HStringEx::getStringInfoDic(c.text, c.keepOutside);
        // Has to stop the test on null, because describe() reads the array without a check.
        ASSERT_NE(runs, nullptr);
        EXPECT_EQ(describe(runs), c.runs);
    }
    ASSERT_NE(HStringEx::getStringInfoDic(nullptr, true), nullptr);
    EXPECT_EQ(HStringEx::getStringInfoDic(nullptr, true)->count(), 0u);
}

TEST_F(GameMarkupTest, ParseResultIsKeptAndDecodedTextIsAvailable) {
    HStringEx* text = HStringEx::create("<font>a&amp;b</font>");
    // Null until the first parse; afterwards it is the very array which that parse returned, not a
    // copy.
    EXPECT_EQ(text->getHParseDic(), nullptr);
    eng::Array* runs = text->getHtmlStringDic(false);
    EXPECT_EQ(text->getHParseDic(), runs);
    EXPECT_STREQ(text->getHtmlString(), "<font>a&b</font>");
    // One pass only: "&amp;" becomes "&", and the "&lt;" that results is not decoded again.
    EXPECT_STREQ(HStringEx::create("&amp;lt;")->getHtmlString(), "&lt;");
    EXPECT_NE(HStringEx::create("")->getHtmlStringDic(true), nullptr);
}

TEST_F(GameMarkupTest, ColoursAndPathsFromText) {
    struct Case {
        const char* text;
        eng::Color3B color;
    };
    // With three digits each one is doubled, so "#f80" is ff, 88, 00, or 255, 136, 0. Of seven
    // digits the last six count. Reading stops at the first character that is no hex digit:
    // "#12zz" gives the number 0x12, which lands in blue, and "red" gives 0.
    const Case cases[] = {
        {"#ff8000", {255, 128, 0}}, {"0xff8000", {255, 128, 0}}, {"ff8000", {255, 128, 0}},
        {"#fff", {255, 255, 255}},  {"#f80", {255, 136, 0}},     {"#FF0000", {255, 0, 0}},
        {"red", {0, 0, 0}},         {"", {0, 0, 0}},             {"#1234567", {0x23, 0x45, 0x67}},
        {"#12zz", {0, 0, 0x12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const eng::Color3B got = convertHexStringToColor(c.text);
        EXPECT_EQ(got.r, c.color.r);
        EXPECT_EQ(got.g, c.color.g);
        EXPECT_EQ(got.b, c.color.b);
    }
    EXPECT_EQ(convertHexStringToColor(nullptr).r, 0);

    EXPECT_STREQ(HStringEx::getLastPathComponent("a/b/c.png"), "c.png");
    EXPECT_STREQ(HStringEx::getLastPathComponent("c.png"), "c.png");
    // The result is whatever follows the last slash, so a path that ends in one gives an empty
    // name.
    EXPECT_STREQ(HStringEx::getLastPathComponent("dir/"), "");
    EXPECT_STREQ(HStringEx::getLastPathComponent(nullptr), "");
}

}  // namespace
