#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/CommonUI/HCommonFun.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"

namespace {

// Nested arrays written back as brace text: strings as they are, arrays as (a,b).
std::string describe(const eng::Ref* object) {
    if (auto* text = dynamic_cast<const eng::String*>(object)) return text->str();
    auto* array = dynamic_cast<const eng::Array*>(object);
    if (!array) return "?";
    std::string out = "(";
    for (std::size_t i = 0; i < array->count(); ++i)
        out += (i ? "," : "") + describe(array->objectAtIndex(i));
    return out + ")";
}

class GameCommonFunTest : public ::testing::Test {
protected:
    void TearDown() override { eng::AutoreleasePool::getInstance()->drain(); }
};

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
    EXPECT_EQ(HCommonFun::hSplit("", ",")->count(), 1u);
    EXPECT_EQ(HCommonFun::hSplit("a,b", "")->count(), 1u);
}

TEST_F(GameCommonFunTest, BraceGroupsAreReducedInnermostFirst) {
    struct Case {
        const char* text;
        const char* result;
    };
    const Case cases[] = {
        {"{1,2,3}", "(1,2,3)"},
        {"{1,2}{3,4}", "(1,2,3,4)"},
        {"{5}", "(5)"},
        {"{}", "()"},
        {"{a, b}", "(a, b)"},
        // Groups two levels in become arrays; the outer group's empty pieces take them back in order.
        {"{{{1,2},{3,4}}}", "(((1,2),(3,4)))"},
        {"{{{1,2},{3,4}},{{5,6}}}", "(((1,2),(3,4)),((5,6)))"},
        // One level in: the groups wait for an outer level that never comes; the empty pieces stay.
        {"{{1,2},{3,4}}", "(,)"},
        {"plain", "()"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        eng::LogCapture capture;
        eng::Array* result = HCommonFun::CCArrayFromString(c.text);
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(describe(result), c.result);
        EXPECT_EQ(capture.count(), 0u);
    }
    // One empty piece for {}.
    EXPECT_EQ(HCommonFun::CCArrayFromString("{}")->count(), 1u);
}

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
    EXPECT_EQ(HCommonFun::CCArrayFromString(nullptr)->count(), 0u);
}

}  // namespace
