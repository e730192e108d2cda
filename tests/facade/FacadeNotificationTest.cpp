/*
 * Checks how a notification's type text is turned into an integer.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "facade/Notification.h"

namespace {

// Leading spaces and a sign are accepted, and reading stops at the first other character: "42abc"
// gives 42, "0x10" gives 0. Values out of range are clamped to INT_MAX or INT_MIN.
TEST(FacadeNotification, TypeTextReadsAsDecimal) {
    struct Case {
        const char* type;
        int expected;
    };
    const Case cases[] = {
        {"", 0},
        {"0", 0},
        {"7", 7},
        {"-12", -12},
        {"+4", 4},
        {"42abc", 42},
        {"abc", 0},
        {"  5", 5},
        {"99999999999", INT_MAX},
        {"-99999999999", INT_MIN},
        {"0x10", 0},
    };
    for (const Case& c : cases) {
        const mvc::Notification note("N", nullptr, c.type);
        EXPECT_EQ(note.getTypeInt(), c.expected) << "type \"" << c.type << "\"";
    }
    EXPECT_EQ(mvc::Notification("N").getTypeInt(), 0);  // no type given
}

}  // namespace
