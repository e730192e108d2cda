/*
 * Exercises the engine's string object: reading numbers and booleans, formatted creation,
 * comparison and equality. The tests do not release the strings they create; the fixture drains
 * the autorelease pool after each test, so a string pointer must not be used beyond its test.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/String.h"

namespace {

using eng::String;

class EngineString : public ::testing::Test {
protected:
    void TearDown() override { eng::AutoreleasePool::getInstance()->drain(); }
};

TEST_F(EngineString, NumberAndBoolValues) {
    struct Case {
        const char* text;
        int intValue;
        double doubleValue;
        bool boolValue;
    };
    // Numbers are read from the leading part of the text, with 0 when there is none, and integers
    // stop at the limits of int. Only empty text, "0" and "false" in exactly that spelling are
    // false: "0.0" and "00" are true although their number is 0.
    const Case cases[] = {
        {"", 0, 0.0, false},
        {"0", 0, 0.0, false},
        {"false", 0, 0.0, false},
        {"False", 0, 0.0, true},
        {"true", 0, 0.0, true},
        {"1", 1, 1.0, true},
        {"0.0", 0, 0.0, true},
        {"00", 0, 0.0, true},
        {" 42", 42, 42.0, true},
        {"12abc", 12, 12.0, true},
        {"-7.5", -7, -7.5, true},
        {"abc", 0, 0.0, true},
        {"99999999999", 2147483647, 99999999999.0, true},
        {"-99999999999", -2147483647 - 1, -99999999999.0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        String* s = String::create(c.text);
        EXPECT_EQ(s->intValue(), c.intValue);
        EXPECT_DOUBLE_EQ(s->doubleValue(), c.doubleValue);
        EXPECT_FLOAT_EQ(s->floatValue(), static_cast<float>(c.doubleValue));
        EXPECT_EQ(s->boolValue(), c.boolValue);
    }
}

TEST_F(EngineString, FormatIsNeverTruncated) {
    std::string longText(10000, 'x');
    String* s = String::createWithFormat("<%s|%d>", longText.c_str(), 7);
    // The four extra characters are "<", "|", "7" and ">".
    EXPECT_EQ(s->length(), longText.size() + 4);
    EXPECT_EQ(s->str(), "<" + longText + "|7>");
    EXPECT_STREQ(String::createWithFormat("%s", "")->getCString(), "");
}

TEST_F(EngineString, CompareAndEquality) {
    String* b = String::create("b");
    EXPECT_LT(b->compare("c"), 0);
    EXPECT_EQ(b->compare("b"), 0);
    EXPECT_GT(b->compare("a"), 0);
    EXPECT_GT(b->compare("\x01"), 0);

    EXPECT_TRUE(b->isEqual(String::create("b")));
    EXPECT_FALSE(b->isEqual(String::create("B")));
    EXPECT_FALSE(b->isEqual(nullptr));

    // Text with an embedded NUL compares by its full length.
    std::string withNul("a\0b", 3);
    // The explicit length keeps the byte after the NUL. A strcmp would stop there and call this
    // text equal to "a".
    EXPECT_EQ(String::create(withNul)->length(), 3u);
    EXPECT_FALSE(String::create(withNul)->isEqual(String::create("a")));
}

}  // namespace
