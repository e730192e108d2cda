/*
 * Checks the HCommonFun helpers that work on text and numbers and need no scene: splitting, nested
 * brace lists, UTF-8 stepping, rectangles, trimming and the angle between two points. Most tests
 * run a table of inputs through one helper. Array results are written back as bracket text, so a
 * whole nested result is compared as one string. For brace lists a log capture also tells
 * well-formed input from malformed input.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "support/EngineFixture.h"

namespace {

// Nested arrays written back as brace text: strings as they are, arrays as (a,b).
std::string describe(const eng::Ref* object) {
    // A null object fails both casts and comes out as "?", so a missing element shows up in the
    // comparison.
    if (auto* text = dynamic_cast<const eng::String*>(object)) return text->str();
    auto* array = dynamic_cast<const eng::Array*>(object);
    if (!array) return "?";
    // An empty array and an array holding one empty string both read "()", and one piece "a,b"
    // reads like two pieces. Where that matters, the tests check count() as well.
    std::string out = "(";
    for (std::size_t i = 0; i < array->count(); ++i)
        out += (i ? "," : "") + describe(array->objectAtIndex(i));
    return out + ")";
}

class GameCommonFunTest : public ::testing::Test {
protected:
    // The helpers return autoreleased objects. Draining after a test frees them, so no result may
    // be kept beyond the test that asked for it.
    void TearDown() override { eng::AutoreleasePool::getInstance()->drain(); }
};

// Unlike stringSplitToArray below, hSplit also keeps the empty piece after a trailing separator:
// "a,b," gives three pieces.
TEST_F(GameCommonFunTest, HSplitKeepsEveryEmptyPiece) {
    struct Case {
        const char* text;
        const char* separator;
        const char* pieces;
    };
    const Case cases[] = {
        {"a,b", ",", "(a,b)"}, {"a,,b", ",", "(a,,b)"}, {"a,b,", ",", "(a,b,)"},
        {",a", ",", "(,a)"},   {"", ",", "()"},                                // one empty piece
        {"abc", ",", "(abc)"}, {"a::b", "::", "(a,b)"}, {"a,b", "", "(a,b)"},  // no separator: the whole text
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        eng::Array* pieces = HCommonFun::hSplit(c.text, c.separator);
        EXPECT_EQ(describe(pieces), c.pieces);
    }
    // Both counts settle what the bracket text leaves open: empty text is one empty piece, and an
    // empty separator leaves "a,b" in one piece.
    EXPECT_EQ(HCommonFun::hSplit("", ",")->count(), 1u);
    EXPECT_EQ(HCommonFun::hSplit("a,b", "")->count(), 1u);
}

TEST_F(GameCommonFunTest, BraceGroupsAreReducedInnermostFirst) {
    struct Case {
        const char* text;
        const char* result;
    };
    // Groups side by side at the outermost level run together into one flat array, and blanks
    // inside a group are kept. Text without braces gives an empty array and is not an error.
    const Case cases[] = {
        {"{1,2,3}", "(1,2,3)"},
        {"{1,2}{3,4}", "(1,2,3,4)"},
        {"{5}", "(5)"},
        {"{}", "()"},
        {"{a, b}", "(a, b)"},
        // Groups two levels in become arrays; the outer group's empty pieces take them back in order.
        {"{{{1,2},{3,4}}}", "(((1,2),(3,4)))"},
        {"{{{1,2},{3,4}},{{5,6}}}", "(((1,2),(3,4)),((5,6)))"},
        // One level in: the groups are set aside for a later group deeper than the outer one, but the
        // outer group (depth 0) fills its empty pieces from the results, still empty: they stay empty.
        {"{{1,2},{3,4}}", "(,)"},
        {"plain", "()"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Made anew for each case and before the call, so it holds only what this parse logged.
        eng::LogCapture capture;
        eng::Array* result = HCommonFun::CCArrayFromString(c.text);
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(describe(result), c.result);
        EXPECT_EQ(capture.count(), 0u);
    }
    // One empty piece for {}.
    EXPECT_EQ(HCommonFun::CCArrayFromString("{}")->count(), 1u);
}

// Malformed text never gives null: the array holds the groups finished before the fault, and an
// error is logged. In "{1,2}{3" the first group survives; in "{{1}" the outer group never closes,
// so nothing does. "}{" has equal numbers of braces but in the wrong order.
TEST_F(GameCommonFunTest, UnpairedBracesAreLoggedAndKeepWhatWasBuilt) {
    struct Case {
        const char* text;
        const char* result;
    };
    const Case cases[] = {
        {"1,2}", "()"}, {"{1,2}3}", "(1,2)"}, {"{1,2}{3", "(1,2)"}, {"{{1}", "()"}, {"}{", "()"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        eng::LogCapture capture;
        eng::Array* result = HCommonFun::CCArrayFromString(c.text);
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(describe(result), c.result);
        EXPECT_TRUE(capture.contains("CCArrayFromString:Formal Error!"));
    }
    ASSERT_NE(HCommonFun::CCArrayFromString(nullptr), nullptr);
    // Null text gives an empty array as well, so callers can read the count without a check.
    EXPECT_EQ(HCommonFun::CCArrayFromString(nullptr)->count(), 0u);
}


// Width counts 1 for an ASCII byte, 2 for a whole multi-byte character whatever its length, and 2
// for a byte that belongs to no valid sequence.
TEST_F(GameCommonFunTest, Utf8TestFollowsRealSequenceLengths) {
    struct Case {
        const char* bytes;
        bool valid;
        int width;  // half-width units
    };
    // In "\xE3\x81" "A" the two stray bytes give 2 each and the letter 1, so 5. The literal is
    // split because a hex escape would otherwise take in the A as another digit.
    const Case cases[] = {
        {"", true, 0},
        {"ab", true, 2},
        {"ab\xE3\x81\x82", true, 4},             // two ASCII letters and a three-byte character
        {"\xC3\xA9", true, 2},                   // two bytes
        {"\xC4\x80", true, 2},                   // two bytes outside C2/C3
        {"\xF0\x9F\x98\x80", true, 2},           // four bytes
        {"a\xF0\x9F\x98\x80z", true, 4},
        {"\xE3\x81", false, 4},                  // cut off: each stray byte counts alone
        {"\xF0\x9F\x98", false, 6},
        {"\xE3\x81" "A", false, 5},              // good lead and second byte, bad last byte
        {"\xF0\x9F\x98" "A", false, 7},
        {"\xF0\x9F" "A\x80", false, 7},          // bad third of four
        {"\xC3", false, 2},
        {"\x80", false, 2},                      // continuation in lead position
        {"\xC0\xAF", false, 4},                  // overlong
        {"\xE0\x80\xAF", false, 6},              // overlong
        {"\xED\xA0\x80", false, 6},              // surrogate
        {"\xF4\x90\x80\x80", false, 8},          // above U+10FFFF
        {"\xF8\x88\x80\x80\x80", false, 10},
        {"\xC6\xFC\xCB\xDC", false, 8},          // EUC-JP
    };
    for (const Case& c : cases) {
        // Printed with escapes, as many of these byte strings are not valid text.
        SCOPED_TRACE(::testing::PrintToString(std::string(c.bytes)));
        // strlen gives the true length here because no case contains a zero byte.
        EXPECT_EQ(HCommonFun::isUTF8(c.bytes, std::strlen(c.bytes)), c.valid);
        EXPECT_EQ(HCommonFun::getLabelCharCount(c.bytes), c.width);
    }
    // The walk never reads past the length it is given.
    const char cut[] = {'a', '\xE3', '\x81', '\x82'};
    // The array has no terminator and the length stops one byte short of the end of the character,
    // so the text counts as cut off.
    EXPECT_FALSE(HCommonFun::isUTF8(cut, 3));
    // With two bytes left the three-byte lead is stepped over alone; with three the whole
    // character is taken. A length of 0 gives 0, so a loop on the step must stop at the end
    // itself.
    EXPECT_EQ(HCommonFun::utf8Step(cut + 1, 2), 1u);
    EXPECT_EQ(HCommonFun::utf8Step(cut + 1, 3), 3u);
    EXPECT_EQ(HCommonFun::utf8Step(cut, 0), 0u);
    // Null counts as valid only as empty text.
    EXPECT_TRUE(HCommonFun::isUTF8(nullptr, 0));
    EXPECT_FALSE(HCommonFun::isUTF8(nullptr, 1));
    EXPECT_EQ(HCommonFun::getLabelCharCount(static_cast<const char*>(nullptr)), 0);
}

TEST_F(GameCommonFunTest, RectanglesKeepTheirFractions) {
    struct Case {
        const char* text;
        float x, y, w, h;
    };
    // A field that is missing or not a plain finite decimal becomes 0 without moving the others.
    // Repeated blanks count as one, and a fifth number is ignored. In the last case the hex
    // number, the trailing letter and the overflow each give 0, while 1e2 is read as 100.
    const Case cases[] = {
        {"10 20 30", 10, 20, 30, 0},
        {"1.75 2 3 4", 1.75f, 2, 3, 4},
        {"12.50 -3.25 100.00 40.75", 12.5f, -3.25f, 100, 40.75f},
        {"", 0, 0, 0, 0},
        {"1 x 3 4", 1, 0, 3, 4},
        {"1  2", 1, 2, 0, 0},
        {"1 2 3 4 5", 1, 2, 3, 4},
        {"nan inf 3 4", 0, 0, 3, 4},
        {"0x10 1e2 2.5x 1e999", 0, 100, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const eng::Rect r = HCommonFun::CCRectFromString(eng::String::create(c.text));
        EXPECT_FLOAT_EQ(r.origin.x, c.x);
        EXPECT_FLOAT_EQ(r.origin.y, c.y);
        EXPECT_FLOAT_EQ(r.size.width, c.w);
        EXPECT_FLOAT_EQ(r.size.height, c.h);
    }
    const eng::Rect none = HCommonFun::CCRectFromString(static_cast<eng::String*>(nullptr));
    EXPECT_FLOAT_EQ(none.size.width, 0.0f);
}

// The splitter drops the empty piece after a trailing separator but keeps one in the middle:
// "a,b," gives two pieces and "a,,b" three.
TEST_F(GameCommonFunTest, SplittersAndTrimming) {
    struct Case {
        const char* text;
        const char* separator;
        const char* pieces;
    };
    const Case cases[] = {
        {"a,b,", ",", "(a,b)"}, {"a,,b", ",", "(a,,b)"}, {"", ",", "()"}, {",", ",", "()"},
        {"a", ",", "(a)"},      {"a::b::", "::", "(a,b)"}, {"a,b", "", "(a,b)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        eng::Array* pieces = HCommonFun::stringSplitToArray(eng::String::create(c.text), eng::String::create(c.separator));
        ASSERT_NE(pieces, nullptr);
        EXPECT_EQ(describe(pieces), c.pieces);
    }
    EXPECT_EQ(HCommonFun::stringSplitToArray(eng::String::create(""), eng::String::create(","))->count(), 1u);
    // Null for either the text or the separator returns null, not an empty array.
    EXPECT_EQ(HCommonFun::stringSplitToArray(nullptr, eng::String::create(",")), nullptr);
    EXPECT_EQ(HCommonFun::stringSplitToArray(eng::String::create("a"), nullptr), nullptr);

    std::string name = "[Guild] [x]";
    // The character is removed wherever it stands, not just at the ends, and this overload changes
    // the string in place.
    HCommonFun::trimStr(name, '[');
    HCommonFun::trimStr(name, ']');
    EXPECT_EQ(name, "Guild x");
    const std::string longText(600, 'a');
    // 1201 characters go in and 1200 come out, so long text is not cut.
    EXPECT_EQ(HCommonFun::trimStr(eng::String::create(longText + "b" + longText), 'b')->str(), longText + longText);
    EXPECT_EQ(HCommonFun::trimStr(nullptr, 'a'), nullptr);
}

TEST_F(GameCommonFunTest, RotationAlongTwoPoints) {
    struct Case {
        float dx, dy, degrees;
    };
    // Off the vertical the result is minus the arctangent of dy / dx, so (10, 10) gives -45 and
    // (-10, 10) gives 45. With dx at 0 there is no quotient: upward is -270, downward -90, and
    // equal points give 0.
    const Case cases[] = {{0, 10, -270}, {0, -10, -90}, {0, 0, 0}, {10, 0, 0}, {10, 10, -45}, {-10, 10, 45}};
    for (const Case& c : cases) {
        EXPECT_NEAR(HCommonFun::getHRotation(eng::Point(5, 5), eng::Point(5 + c.dx, 5 + c.dy)), c.degrees, 1e-4);
    }
}

}  // namespace
