/*
 * Checks how ConfigQuery turns a printf-like format, a table name and a list of values into a
 * statement with ? marks and a matching list of bound parameters. The first %s becomes the table
 * name, and later placeholders take the values from left to right. One table of cases covers
 * formats that are accepted, the other those that are refused, where the query must end up invalid
 * and empty. No database is involved.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Config/Core/ConfigQuery.h"
#include "engine/base/Log.h"

namespace {

// A bound value written as text for comparison: i:5 for an integer, t:5 for a text.
std::vector<std::string> describe(const std::vector<SqlParam>& params) {
    std::vector<std::string> out;
    for (const SqlParam& p : params)
        out.push_back(p.kind == SqlParam::Kind::Integer ? "i:" + std::to_string(p.integer) : "t:" + p.text);
    return out;
}

TEST(GameConfigQueryTest, TurnsEveryValueIntoABoundParameter) {
    // The arrays behind args live as long as the table because the cases are initialised in place.
    // A Case copied out of it would refer to values that are gone.
    struct Case {
        const char* format;
        const char* table;
        std::initializer_list<SqlParam> args;
        const char* statement;
        std::vector<std::string> params;
    };
    // Quotes decide the bound type: '%d' with 12 becomes the text t:12, while a bare %d with 7
    // becomes the integer i:7. The quotes vanish with the placeholder, and %% becomes a single %.
    const Case cases[] = {
        {"select * from %s", "Card", {}, "select * from Card", {}},
        {"select * from %s where Area_ID = '%d' ",
         "Area",
         {12},
         "select * from Area where Area_ID = ? ",
         {"t:12"}},
        {"select * from %s where a = '%d' and b = '%d'",
         "T",
         {-3, 0},
         "select * from T where a = ? and b = ?",
         {"t:-3", "t:0"}},
        {"select * from %s where name = '%s'",
         "T",
         {"O'Brien"},
         "select * from T where name = ?",
         {"t:O'Brien"}},
        {"select * from %s where TaskDes_ID = %d",
         "TaskDes",
         {7},
         "select * from TaskDes where TaskDes_ID = ?",
         {"i:7"}},
        {"select * from %s where %d >= CAST(lo AS int) and %d <= CAST(hi AS int)",
         "Town",
         {5, 5},
         "select * from Town where ? >= CAST(lo AS int) and ? <= CAST(hi AS int)",
         {"i:5", "i:5"}},
        {"select * from %s where (cast(id as int) %% 1000000) = 0",
         "Idx",
         {},
         "select * from Idx where (cast(id as int) % 1000000) = 0",
         {}},
        // quoted texts without placeholders stay as they are
        {"select * from %s where kind = 'card' and x = '%d'",
         "T",
         {1},
         "select * from T where kind = 'card' and x = ?",
         {"t:1"}},
        {"select * from %s where w like 'a%%'", "T", {}, "select * from T where w like 'a%'", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        ConfigQuery query(c.format, c.table, c.args);
        ASSERT_TRUE(query.isValid());
        EXPECT_EQ(query.statement(), c.statement);
        // describe puts the kind before the value, so the text 5 and the integer 5 do not compare
        // as equal.
        EXPECT_EQ(describe(query.params()), c.params);
    }
}

TEST(GameConfigQueryTest, RefusesFormatsItCannotBindSafely) {
    struct Case {
        const char* format;
        const char* table;
        std::initializer_list<SqlParam> args;
    };
    // Count and type must both match: '%d' refuses the text "1" just as '%s' refuses the number 1,
    // with no conversion.
    const Case cases[] = {
        {nullptr, "T", {}},
        {"select * from %s where a = '%d'", "T", {}},       // too few values
        {"select * from %s where a = '%d'", "T", {1, 2}},   // too many values
        {"select * from %s where a = '%d'", "T", {"1"}},    // text for a number
        {"select * from %s where a = '%s'", "T", {1}},      // number for a text
        {"select * from %s where a = '%s%%'", "T", {"x"}},  // placeholder inside a longer quote
        {"select * from %s where a = 'x%d'", "T", {1}},     // the same
        {"select * from %s where a = %f", "T", {1}},        // unsupported conversion
        {"select * from %s where a = %s", "T", {"x"}},      // bare text placeholder
        {"select * from %s where a = 'open", "T", {}},      // unterminated quote
        {"select * from %s", "T; drop table T", {}},        // table names are identifiers
        {"select * from %s", nullptr, {}},
        {"select * from %s where a = %", "T", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format ? c.format : "(null)");
        // A fresh capture for each case keeps messages from earlier cases out of the count.
        eng::LogCapture capture;
        ConfigQuery query(c.format, c.table, c.args);
        EXPECT_FALSE(query.isValid());
        // A refused format leaves no half-built statement or parameters behind.
        EXPECT_TRUE(query.statement().empty());
        EXPECT_TRUE(query.params().empty());
        // A refusal logs exactly one message. For a null format the number of messages is left
        // unchecked.
        if (c.format) {
            EXPECT_EQ(capture.count(), 1u);
        }
    }
}

}  // namespace
