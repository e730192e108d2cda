/*
 * Lays out rich text and markup through HRichLabelEx and HCommonFun, then reads the resulting node
 * tree back: label strings, positions, colours, font sizes and sprites. Tests that need exact line
 * breaks put a recorder in place of the platform's text measuring, so each letter has a fixed
 * width; the others measure with the engine's fonts and compare against the same bridge. The
 * fixture owns one root layer per test, on which markup containers are found again by tag. Labels
 * built alone are hung on that root only at the end, and the layer is saved as a picture before it
 * is released.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/CommonUI/Text/HRichLabelEx.h"
#include "Game/CommonUI/Text/HStringEx.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/graphics/Sprite.h"
#include "engine/platform/Image.h"
#include "engine/scene/Layer.h"
#include "engine/text/LabelTTF.h"
#include "platform/PlatformBridge.h"
#include "support/EngineFixture.h"
#include "support/ScreenPicture.h"
#include "support/NodeQuery.h"
#include "support/PlatformRecorder.h"

namespace {

using testsupport::NodeQuery;

// The size is cut to a whole number because the bridge takes an int, and the font is fixed to
// Arial, so the result only matches labels drawn in that face.
float measured(const std::string& text, float size) {
    return PlatformBridge::get()->measureTextLength(text, "Arial", static_cast<int>(size));
}

// The labels of a node tree in drawing order.
std::vector<eng::LabelTTF*> labelsOf(eng::Node* root) {
    return NodeQuery::findAllOf<eng::LabelTTF>(root);
}

std::vector<std::string> textsOf(const std::vector<eng::LabelTTF*>& labels) {
    std::vector<std::string> out;
    for (eng::LabelTTF* label : labels) out.push_back(label->getString());
    return out;
}

// Holds the root layer the tests lay out on. The retain in SetUp keeps the layer alive for the
// whole test and is paired with the release in TearDown.
class GameMarkupLayoutTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        // The base goes up first and comes down last, so the layer is created and released while
        // the engine fixture is in place.
        EngineFixture::SetUp();
        root_ = eng::Layer::create();
        root_->retain();
        testsupport::ScreenPicture::begin();
    }
    void TearDown() override {
        // What the test laid out, as it ends.
        if (!testsupport::ScreenPicture::savedSinceBegin()) testsupport::ScreenPicture::saveNode(root_, "end");
        // Released only after the picture is taken, because saveNode still needs the layer and its
        // children.
        root_->release();
        EngineFixture::TearDown();
    }

    // A label built on its own, put on the laid-out root near the top left for the picture.
    void show(eng::Node* label) {
        label->setPosition(eng::Point(40.0f, 600.0f));
        root_->addChild(label);
    }

    // A plain picture of w x h in the writable folder; returns its path.
    std::string picture(const char* name, int w, int h) {
        // Four bytes per pixel, so 20 x 40 needs 3200. The cast comes first so that the product is
        // worked out in size_t and not in int.
        std::vector<uint8_t> rgba(static_cast<std::size_t>(w) * h * 4, 200);
        eng::Image* image = eng::Image::create();
        // EXPECT and not ASSERT: gtest's ASSERT macros return without a value, which a function
        // returning a string cannot do. On failure the path is still returned and the test goes
        // on.
        EXPECT_TRUE(image->initWithRawData(w, h, rgba.data()));
        const std::string path = writablePath() + name;
        EXPECT_TRUE(image->saveToFile(path));
        return path;
    }

    eng::Layer* root_ = nullptr;
};

// ---- Rich label ----

TEST_F(GameMarkupLayoutTest, RichLabelWrapsSoThatNoLineIsWiderThanItsWidth) {
    testsupport::ScopedPlatformRecorder bridge;
    // Thirty points per byte, not per character, so the texts of the cases keep to plain ASCII,
    // where the two are the same.
    bridge->answers.measure = [](const std::string& text, const std::string&, int) {
        return 30.0f * static_cast<float>(text.size());
    };
    struct Case {
        int width;
        const char* text;
        std::vector<std::string> lines;
    };
    // At width 100 three letters take 90 and a fourth would make 120, so ten letters split 3, 3,
    // 3, 1. Width 90 shows that a line filled exactly still fits. A newline breaks "ab" and "cd"
    // although both would fit side by side as far as width 90 goes, and a trailing newline opens
    // an empty last line.
    const std::vector<Case> cases = {
        {100, "abcdefghij", {"abc", "def", "ghi", "j"}},
        {90, "abcdefghi", {"abc", "def", "ghi"}},
        {0, "abcdefghij", {"abcdefghij"}},  // no width: no wrapping
        {100, "ab\ncd", {"ab", "cd"}},
        {0, "ab\ncd\n", {"ab", "cd", ""}},
        {20, "abc", {"a", "b", "c"}},  // a character wider than the line still gets one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        HRichLabelEx* label = HRichLabelEx::create();
        label->setDimesionWidth(c.width);
        label->AddString(c.text, "Arial", 20.0f, eng::Color3B(255, 255, 255));
        eng::Array* lines = label->getContentLayer()->getChildren();
        std::vector<std::string> shown;
        // Each child of the content layer is one line, and a line may hold several labels, so the
        // parts are joined before comparing. A line without text gives "", which the trailing
        // newline case expects.
        for (std::size_t i = 0; i < lines->count(); ++i) {
            std::string line;
            for (eng::LabelTTF* part : labelsOf(dynamic_cast<eng::Node*>(lines->objectAtIndex(i)))) {
                line += part->getString();
            }
            shown.push_back(line);
        }
        EXPECT_EQ(shown, c.lines);
    }
}

TEST_F(GameMarkupLayoutTest, RichLabelLinesStackFromTheTopAndHeightCountsTheCurrentLine) {
    testsupport::ScopedPlatformRecorder bridge;
    bridge->answers.measure = [](const std::string& text, const std::string&, int) {
        return 10.0f * static_cast<float>(text.size());
    };
    eng::LogCapture log;
    HRichLabelEx* label = HRichLabelEx::create();
    label->setDimesionWidth(100);
    EXPECT_FLOAT_EQ(label->GetCurrentHeight(), 0.0f);
    label->AddString("one", "Arial", 20.0f, eng::Color3B(255, 0, 0));
    EXPECT_FLOAT_EQ(label->GetCurrentHeight(), 20.0f);
    label->AddString("\n", "Arial", 20.0f, eng::Color3B(255, 0, 0));
    EXPECT_FLOAT_EQ(label->GetCurrentHeight(), 42.0f);  // the new line counts, 2 points below
    label->AddString("two", "Arial", 20.0f, eng::Color3B(255, 0, 0));
    // The text fills the line the newline had already opened, so the sum stays 20 + 2 + 20 = 42.
    EXPECT_FLOAT_EQ(label->GetCurrentHeight(), 42.0f);

    std::vector<eng::LabelTTF*> labels = labelsOf(label);
    // ASSERT, because the checks below index both labels and must not run on a shorter list.
    ASSERT_EQ(textsOf(labels), (std::vector<std::string>{"one", "two"}));
    // Tops at 0 and at -22.
    EXPECT_FLOAT_EQ(NodeQuery::worldPosition(labels[0]).y - NodeQuery::worldPosition(label).y, 0.0f);
    EXPECT_FLOAT_EQ(NodeQuery::worldPosition(labels[1]).y - NodeQuery::worldPosition(label).y, -22.0f);
    EXPECT_EQ(labels[0]->getColor().r, 255);

    label->ResetContent();
    EXPECT_FLOAT_EQ(label->GetCurrentHeight(), 0.0f);
    EXPECT_TRUE(labelsOf(label).empty());
    // Text added after a reset has to start at the top again. If the reset cleared the labels but
    // kept the line position, this one would sit lower than 0.
    label->AddString("again", "Arial", 20.0f, eng::Color3B(255, 255, 255));
    EXPECT_FLOAT_EQ(NodeQuery::worldPosition(labelsOf(label)[0]).y - NodeQuery::worldPosition(label).y, 0.0f);
    show(label);
}

TEST_F(GameMarkupLayoutTest, TallPictureLowersItsLineAndKeepsTheTop) {
    testsupport::ScopedPlatformRecorder bridge;
    bridge->answers.measure = [](const std::string& text, const std::string&, int) {
        return 10.0f * static_cast<float>(text.size());
    };
    const std::string tall = picture("tall.png", 20, 40);
    HRichLabelEx* label = HRichLabelEx::create();
    label->setDimesionWidth(200);
    label->AddString("ab", "Arial", 20.0f, eng::Color3B(255, 255, 255));
    // With 1.0 the picture keeps its own 20 x 40 size, so it, and not the 20 point text, sets the
    // line's height.
    label->AddPic(tall.c_str(), 1.0f);
    EXPECT_FLOAT_EQ(label->GetCurrentHeight(), 40.0f);

    const float top = NodeQuery::worldPosition(label).y;
    eng::LabelTTF* text = labelsOf(label).at(0);
    auto* pic = NodeQuery::findFirst<eng::Sprite>(label);
    ASSERT_NE(pic, nullptr);
    // Both centred on the line from 0 to -40: the text's top at -10, the picture's centre at -20.
    EXPECT_FLOAT_EQ(NodeQuery::worldPosition(text).y - top, -10.0f);
    EXPECT_FLOAT_EQ(NodeQuery::worldPosition(pic).y - top, -20.0f);
    // "ab" takes 2 * 10 = 20 points, so the picture is placed at x 20. Being 20 wide, it ends at
    // 40, where the next picture goes.
    EXPECT_FLOAT_EQ(NodeQuery::worldPosition(pic).x - NodeQuery::worldPosition(label).x, 20.0f);

    // Scaled to a height; a picture that does not fit the rest of the line starts the next one.
    label->AddPic(tall.c_str(), 20.0f);  // 10 x 20 at x 40
    // Fourteen letters take 140 points, which brings the line from x 50 to 190 of its 200.
    label->AddString(std::string(14, 'x').c_str(), "Arial", 20.0f, eng::Color3B(255, 255, 255));
    // The capture opens right before the missing picture is asked for, so the message found comes
    // from that call and not from the earlier pictures.
    eng::LogCapture log;
    label->AddPic("missing.png", 20.0f);
    EXPECT_TRUE(log.contains("Image not find"));
    // The two sprites are the two uses of the tall picture; the missing file logs its message and
    // adds no sprite.
    EXPECT_EQ(NodeQuery::findAllOf<eng::Sprite>(label).size(), 2u);
    show(label);
}

TEST_F(GameMarkupLayoutTest, RichLabelWithEngineFontsStaysInsideItsWidth) {
    HRichLabelEx* label = HRichLabelEx::create();
    label->setDimesionWidth(180);
    label->AddString("The quick brown fox jumps over the lazy dog, then naps in the warm afternoon sun.", "Arial",
                     22.0f, eng::Color3B(255, 255, 255));
    // These characters take three bytes each in UTF-8, so a wrap that cut by bytes could split
    // one. The isUTF8 check on every part below would catch that.
    label->AddString("日本語のテキストも同じ幅で折り返されます。", "Arial", 22.0f, eng::Color3B(255, 255, 255));
    eng::Array* lines = label->getContentLayer()->getChildren();
    // Makes sure that wrapping took place; otherwise the width check in the loop would have little
    // to look at.
    EXPECT_GT(lines->count(), 3u);
    for (std::size_t i = 0; i < lines->count(); ++i) {
        float width = 0.0f;
        for (eng::LabelTTF* part : labelsOf(dynamic_cast<eng::Node*>(lines->objectAtIndex(i)))) {
            // Measured at 22, the size both texts were added with. The parts of a line are summed,
            // since the limit holds for the line and not for each label.
            width += measured(part->getString(), 22.0f);
            EXPECT_TRUE(HCommonFun::isUTF8(part->getString().data(), part->getString().size()));
        }
        EXPECT_LE(width, 180.0f) << "line " << i;
    }
    show(label);
}

// ---- Labels laid out from markup ----

TEST_F(GameMarkupLayoutTest, OneFittingRunGivesOneLabelAndTheWidthWithItsHeight) {
    const eng::Size size = HCommonFun::addHtmlLabelInNodeW(root_, 0, 7, eng::Point(10, 300),
                                                           "<font color=\"#ff0000\">Hello</font>", 300, 20);
    eng::Node* container = root_->getChildByTag(7);
    ASSERT_NE(container, nullptr);
    std::vector<eng::LabelTTF*> labels = labelsOf(container);
    ASSERT_EQ(textsOf(labels), std::vector<std::string>{"Hello"});
    // The returned width is the 300 that was passed in, not the width of the word, while the
    // height comes from the label, cut to whole points.
    EXPECT_FLOAT_EQ(size.width, 300.0f);
    EXPECT_FLOAT_EQ(size.height, std::trunc(labels[0]->getContentSize().height));
    // Sized by its own text, not by a count of characters.
    EXPECT_NEAR(labels[0]->getContentSize().width, measured("Hello", 20), 2.0f);
    EXPECT_EQ(labels[0]->getColor().r, 255);
    EXPECT_EQ(labels[0]->getColor().g, 0);

    // The same tag reuses the container; a null parent only measures.
    HCommonFun::addHtmlLabelInNodeW(root_, 0, 7, eng::Point(10, 300), "<font>Again</font>", 300, 20);
    EXPECT_EQ(root_->getChildByTag(7), container);
    // Only the new text is there, so reusing the container also removed the "Hello" label.
    EXPECT_EQ(textsOf(labelsOf(container)), std::vector<std::string>{"Again"});
    const eng::Size alone =
        HCommonFun::addHtmlLabelInNodeW(nullptr, 0, 0, eng::Point(), "<font>Again</font>", 0, 20);
    // With no parent and a width of 0 there is no line width to report, so the text's own width is
    // returned.
    EXPECT_NEAR(alone.width, measured("Again", 20), 2.0f);
    EXPECT_EQ(HCommonFun::addHtmlLabelInNodeW(root_, 0, 8, eng::Point(), "", 300, 20).height, 0.0f);
}

TEST_F(GameMarkupLayoutTest, ColourOverrideIsChosenByTheCaller) {
    struct Case {
        HtmlColor color;
        eng::Color3B shown;
    };
    // The default HtmlColor keeps the markup's colour, where c8 is 200, giving (0, 200, 0). A
    // colour that is passed replaces it, black and white included, so no colour value can stand
    // for "no override".
    const Case cases[] = {
        {HtmlColor(), {0, 200, 0}},
        {HtmlColor(eng::Color3B(0, 0, 0)), {0, 0, 0}},
        {HtmlColor(eng::Color3B(0, 0, 255)), {0, 0, 255}},
        {HtmlColor(eng::Color3B(255, 255, 255)), {255, 255, 255}},
    };
    for (const Case& c : cases) {
        // Every case lays out under tag 3 again, so label 0 of that container belongs to the
        // current case.
        HCommonFun::addHtmlLabelInNodeW(root_, 0, 3, eng::Point(), "<font color=\"#00c800\">Tint</font>", 300, 20,
                                        c.color);
        eng::LabelTTF* label = labelsOf(root_->getChildByTag(3)).at(0);
        EXPECT_EQ(label->getColor().r, c.shown.r);
        EXPECT_EQ(label->getColor().g, c.shown.g);
        EXPECT_EQ(label->getColor().b, c.shown.b);
    }
}

TEST_F(GameMarkupLayoutTest, FlowedLinesFitTheWidthAndAdvanceByTheirTallestRun) {
    // Mixes two sizes on one row, a word too long for a row, an empty run and a break. The empty
    // run must not leave a label behind, which the check for empty strings in the loop covers.
    const char* markup =
        "<font size=\"10\">Small words then </font><font size=\"20\">LARGE</font><font size=\"10\"> and "
        "a Supercalifragilisticexpialidociousness that cannot fit</font><font></font><br><font size=\"10\">end"
        "</font>";
    const float width = 12.0f;  // characters of the run's size: 240 points at size 20
    HCommonFun::addHtmlLabelInNodeW(root_, 0, 5, eng::Point(), markup, width, 0);
    std::vector<eng::LabelTTF*> labels = labelsOf(root_->getChildByTag(5));
    ASSERT_GT(labels.size(), 4u);

    // Rows by y, from the top.
    std::vector<float> rows;
    // Labels of one row share the same y, so comparing floats exactly is enough to collect each
    // row once, in the order it is first met.
    for (eng::LabelTTF* label : labels) {
        const float y = label->getPosition().y;
        if (std::find(rows.begin(), rows.end(), y) == rows.end()) rows.push_back(y);
        const float wrap = 2.0f * label->getFontSize() * width;
        EXPECT_LE(label->getPosition().x + measured(label->getString(), label->getFontSize()), wrap)
            << label->getString();
        EXPECT_FALSE(label->getString().empty());
    }
    ASSERT_GE(rows.size(), 3u);
    EXPECT_FLOAT_EQ(rows[0], 0.0f);
    // The first row holds the size-40 run, so the second row starts below the tallest label.
    float tallest = 0.0f;
    // The row advances by whole points: the height of the tallest label on it is truncated first,
    // then the next row is placed that far below 0.
    for (eng::LabelTTF* label : labels) {
        if (label->getPosition().y == rows[0]) tallest = std::max(tallest, std::trunc(label->getContentSize().height));
    }
    EXPECT_FLOAT_EQ(rows[1], -tallest);
    // The long word was broken, and the text after the break is on a row of its own.
    EXPECT_EQ(labels.back()->getString(), "end");
    EXPECT_FLOAT_EQ(labels.back()->getPosition().x, 0.0f);
    bool broken = false;
    // One label has to begin with the long word's start, and the count below allows "Super" in a
    // single label, so the rest of the word is carried on and not repeated.
    for (eng::LabelTTF* label : labels) broken |= label->getString().find("Supercal") == 0;
    EXPECT_TRUE(broken);
    EXPECT_EQ(std::count_if(labels.begin(), labels.end(),
                            [](eng::LabelTTF* l) { return l->getString().find("Super") != std::string::npos; }),
              1);
}

TEST_F(GameMarkupLayoutTest, AHostileSizeFromOutsideGivesALabelOfTheLargestClampedSize) {
    // The first size is 1000 * 2^32, far above what 32 bits hold; cut down to its low 32 bits it
    // would turn into 0 and not into something large. The second is negative, so the pair tries
    // both ends of the clamp.
    const char* markup = "<font size=\"4294967296000\">Huge</font><font size=\"-9\">tiny</font>";
    HCommonFun::addHtmlLabelInNodeW(root_, 0, 5, eng::Point(), markup, 10.0f, 0);
    HCommonFun::addHtmlLabelWithImageInNodeW(root_, 0, 6, eng::Point(), markup, 2000.0f, 0);
    for (int tag : {5, 6}) {
        std::vector<eng::LabelTTF*> labels = labelsOf(root_->getChildByTag(tag));
        ASSERT_EQ(textsOf(labels), (std::vector<std::string>{"Huge", "tiny"})) << tag;
        // A label's font size is twice the markup size, hence the factor 2 on both limits.
        EXPECT_FLOAT_EQ(labels[0]->getFontSize(), 2.0f * HStringEx::kMaxMarkupFontSize) << tag;
        EXPECT_FLOAT_EQ(labels[1]->getFontSize(), 2.0f * HStringEx::kMinMarkupFontSize) << tag;
        // The bound is twice the label's own font size, so the label's height is held down as well
        // as the size it reports.
        EXPECT_LT(labels[0]->getContentSize().height, 4.0f * HStringEx::kMaxMarkupFontSize) << tag;
    }
}

TEST_F(GameMarkupLayoutTest, TitleAndOneLabelPerRunLayouts) {
    // Type 1: a bold centred title, then the body on the next line.
    HCommonFun::addHtmlLabelInNodeW(root_, 0, 4, eng::Point(), "<font>Title</font><font>Body text</font>", 300, 20,
                                    HtmlColor(), 1);
    std::vector<eng::LabelTTF*> labels = labelsOf(root_->getChildByTag(4));
    ASSERT_EQ(textsOf(labels), (std::vector<std::string>{"Title", "Body text"}));
    EXPECT_EQ(labels[0]->getFontName(), "Arial-Bold");
    // Half of the 300 point width, the middle on which the title is centred.
    EXPECT_FLOAT_EQ(labels[0]->getPosition().x, 150.0f);
    EXPECT_LT(labels[1]->getPosition().y, 0.0f);

    // Type 2: each run its own wrapped label, stacked; "<br>" runs skipped.
    const eng::Size size = HCommonFun::addHtmlLabelInNodeW(
        root_, 0, 4, eng::Point(), "<font>First</font><br><font>Second one</font>", 300, 20, HtmlColor(), 2);
    // Fetched again because the second layout reuses tag 4 and replaces the labels; the pointers
    // from the first layout must not be used any more.
    labels = labelsOf(root_->getChildByTag(4));
    ASSERT_EQ(textsOf(labels), (std::vector<std::string>{"First", "Second one"}));
    EXPECT_FLOAT_EQ(labels[0]->getPosition().y, 0.0f);
    EXPECT_FLOAT_EQ(labels[1]->getPosition().y, -std::trunc(labels[0]->getContentSize().height));
    // Each height is truncated before adding, not the sum: two labels of 23.6 would give 46, not
    // 47.
    EXPECT_FLOAT_EQ(size.height, std::trunc(labels[0]->getContentSize().height) +
                                     std::trunc(labels[1]->getContentSize().height));
}

TEST_F(GameMarkupLayoutTest, PicturesComeOnlyFromShippedMarkupAndKeepTheirText) {
    const std::string pic = picture("star.png", 16, 16);
    // The marker sits inside a run, so that run has to come out as text, picture and text. The
    // empty run in front must add no label.
    const std::string markup = "<font></font><font>before[image(" + pic + ")]after</font><font>next</font>";

    eng::Node* label = HCommonFun::addHtmlLabelWithImageInNodeW(root_, 0, 9, eng::Point(), markup.c_str(), 340, 24,
                                                                HtmlColor(), 0, true);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(textsOf(labelsOf(label)), (std::vector<std::string>{"before", "after", "next"}));
    ASSERT_EQ(NodeQuery::findAllOf<eng::Sprite>(label).size(), 1u);
    // The 16 point high picture is drawn 29 points high, a scale of 1.8125.
    EXPECT_FLOAT_EQ(NodeQuery::findFirst<eng::Sprite>(label)->getScaleY(), 29.0f / 16.0f);

    // Text from elsewhere shows the marker as text and loads nothing.
    label = HCommonFun::addHtmlLabelWithImageInNodeW(root_, 0, 9, eng::Point(), markup.c_str(), 340, 24,
                                                     HtmlColor(), 0, false);
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(NodeQuery::findAllOf<eng::Sprite>(label).empty());
    const std::vector<std::string> texts = textsOf(labelsOf(label));
    ASSERT_FALSE(texts.empty());
    std::string all;
    // The long path may be wrapped over several labels, so the pieces are joined before comparing;
    // what matters is that no character is lost.
    for (const std::string& t : texts) all += t;
    EXPECT_EQ(all, "before[image(" + pic + ")]afternext");
    EXPECT_EQ(root_->getChildByTag(9)->getChildrenCount(), 1u);  // the container was emptied first

    // Here a missing parent gives null, unlike addHtmlLabelInNodeW, which still measures without
    // one. Empty markup gives null too, so callers have to check the result before using it.
    EXPECT_EQ(HCommonFun::addHtmlLabelWithImageInNodeW(nullptr, 0, 9, eng::Point(), markup.c_str(), 340, 24), nullptr);
    EXPECT_EQ(HCommonFun::addHtmlLabelWithImageInNodeW(root_, 0, 9, eng::Point(), "", 340, 24), nullptr);
}

}  // namespace
