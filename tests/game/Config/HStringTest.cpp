/*
 * Runs the parsers for list and key-value cells over tables of sample texts and compares the
 * results with expected pieces. The helpers texts() and entries() turn engine containers into
 * standard ones, so that a whole result is compared at once. The parsers return pooled objects,
 * which the fixture releases after each test.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Game/Config/Core/HString.h"
#include "Game/Config/Core/QivBaseInfo.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

namespace {

using Pieces = std::vector<std::string>;

// The array must not be null and must hold only eng::String objects, as the cast is unchecked.
Pieces texts(const eng::Array* array) {
    Pieces pieces;
    for (eng::Ref* object : *array)
        pieces.push_back(static_cast<eng::String*>(object)->str());
    return pieces;
}

// The sorted map makes the comparison independent of the order in which the dictionary is
// iterated.
std::map<std::string, std::string> entries(const eng::Dictionary* dictionary) {
    std::map<std::string, std::string> result;
    for (const auto& element : *dictionary)
        result[element.textKey] = static_cast<eng::String*>(element.object)->str();
    return result;
}

class GameConfigCellTest : public ::testing::Test {
protected:
    void TearDown() override { eng::AutoreleasePool::getInstance()->drain(); }
};

// The skip value is the number of characters trimmed at each end: 1 for bracketed cells, 0 for
// plain ones.
struct SplitCase {
    const char* text;
    const char* separator;
    int skip;
    Pieces pieces;
};

// An empty piece between separators is kept but one at the end is not: "{1,,2}" gives three pieces
// and "{1,2,}" gives two. With "}," as separator and a trim of 1, the middle group keeps 2 - 1 = 1
// byte of it, which is how "{3,4}" gets its closing brace back.
TEST_F(GameConfigCellTest, SplitsAtASeparatorWithEdgeTrim) {
    const SplitCase cases[] = {
        // bracketed lists: one character dropped at each end, whatever it is
        {"{1,2,3}", ",", 1, {"1", "2", "3"}},
        {"{}", ",", 1, {}},
        {"{5}", ",", 1, {"5"}},
        {"{1,,2}", ",", 1, {"1", "", "2"}},
        {"{1,2,}", ",", 1, {"1", "2"}},
        {"", ",", 1, {}},
        {"x", ",", 1, {}},
        {"[12,34]", ",", 1, {"12", "34"}},
        // groups keep their own closing bracket
        {"((10,1001),(50,1002))", "),", 1, {"(10,1001)", "(50,1002)"}},
        {"{{1,2},{3,4},{5,6}}", "},", 1, {"{1,2}", "{3,4}", "{5,6}"}},
        {"{{1,{2}},{3,{4}}}", "}},", 1, {"{1,{2}}", "{3,{4}}"}},
        // plain lists: inner pieces keep their trailing separator (a piece after the first runs
        // m - k bytes past the next separator, so with no trim it keeps it; number readers skip it)
        {"1,2,3", ",", 0, {"1", "2,", "3"}},
        {"7", ",", 0, {"7"}},
        {"", ",", 0, {}},
        {"1,", ",", 0, {"1"}},
        // key and value
        {"key=value", "=", 0, {"key", "value"}},
        {"a=b=c", "=", 0, {"a", "b=", "c"}},
        // the first separator-length bytes are never a match
        {",a", ",", 0, {",a"}},
        // an empty separator matches nowhere
        {"{1,2}", "", 1, {"1,2"}},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " at \"" + c.separator + "\" trim " + std::to_string(c.skip));
        // The static form and the member form, which reads the object's own text, must give the
        // same pieces.
        EXPECT_EQ(texts(HString::componentsSeparatedByRangeStr(c.text, c.separator, c.skip)), c.pieces);
        EXPECT_EQ(texts(HString::create(c.text)->componentsSeparatedByRangeStr(c.separator, c.skip)),
                  c.pieces);
    }
}

// Only commas at the outer level split; an inner group stays whole with its braces, however deep
// it is. So "{3,{4,{5,6}},{7,8}}" gives "3", "{4,{5,6}}" and "{7,8}".
TEST_F(GameConfigCellTest, SplitsNestedLists) {
    const std::pair<const char*, Pieces> cases[] = {
        {"{5,{1,2}}", {"5", "{1,2}"}},
        {"{1,2,{3,4},{5,6}}", {"1", "2", "{3,4}", "{5,6}"}},
        {"{10,20,{1,2,3},{4,5},{6}}", {"10", "20", "{1,2,3}", "{4,5}", "{6}"}},
        {"{3,{4,{5,6}},{7,8}}", {"3", "{4,{5,6}}", "{7,8}"}},
        {"", {}},
        {"{", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        EXPECT_EQ(texts(HString::QivComplexComponentsSeparated(c.first)), c.second);
        EXPECT_EQ(texts(HString::create(c.first)->QivComplexComponentsSeparated()), c.second);
    }
    // Texts no reader passes must still come back without a crash.
    for (const char* odd : {"{1,2}", "{}", "}", ",", "{,}", "{{1,2},{3,4}}", "{1,{", "{1,}"}) {
        SCOPED_TRACE(odd);
        // Only a non-null result is required; which pieces these texts give is left open.
        EXPECT_NE(HString::QivComplexComponentsSeparated(odd), nullptr);
    }
}

// Blanks around keys and values are dropped, and a repeated key keeps its last value, so a=1
// followed by a=3 reads 3. The closing x in several cells takes the place of the unread last
// piece, so that the pair before it counts.
TEST_F(GameConfigCellTest, ReadsKeyValueLists) {
    using Entries = std::map<std::string, std::string>;
    const std::pair<const char*, Entries> cases[] = {
        {"{a=1;b=2;x}", {{"a", "1"}, {"b", "2"}}},
        // the piece after the last ";" is never read as a pair
        {"{a=1;b=2}", {{"a", "1"}}},
        // pairs each ended by ";" are all read
        {"{a=1;b=2;}", {{"a", "1"}, {"b", "2"}}},
        {"{level=2;}", {{"level", "2"}}},
        {"{a=1;;}", {{"a", "1"}}},
        {"{ a = 1 ; b = 2 ;x}", {{"a", "1"}, {"b", "2"}}},
        {"{a=1;a=3;x}", {{"a", "3"}}},
        // a piece without "=" gives no pair
        {"{a=1;junk;b=2;x}", {{"a", "1"}, {"b", "2"}}},
        {"", {}},
        {"{}", {}},
        {"{;}", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        eng::Dictionary* properties = QivBaseInfo::propertyListFromStringsFileFormat(c.first);
        // Must stop here on null, because entries() dereferences the dictionary.
        ASSERT_NE(properties, nullptr);
        EXPECT_EQ(entries(properties), c.second);
    }
    // A null text gives an empty dictionary, whereas the blank trimmer tested below answers null
    // with null.
    EXPECT_EQ(QivBaseInfo::propertyListFromStringsFileFormat(nullptr)->count(), 0u);
}

// Only the last run between spaces survives, so "ab cd " becomes "cd". A text of nothing but
// spaces comes back unchanged, and tabs do not count as blanks.
TEST_F(GameConfigCellTest, TrimsBlanksToTheLastRun) {
    const std::pair<const char*, const char*> cases[] = {
        {"  ab  ", "ab"}, {"ab", "ab"}, {"ab cd ", "cd"}, {"   ", "   "}, {"", ""}, {"\tx\t", "\tx\t"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("[") + c.first + "]");
        eng::String* trimmed = QivBaseInfo::deleteBlankSpaceOfString(c.first);
        ASSERT_NE(trimmed, nullptr);
        EXPECT_EQ(trimmed->str(), c.second);
    }
    EXPECT_EQ(QivBaseInfo::deleteBlankSpaceOfString(nullptr), nullptr);
}

TEST_F(GameConfigCellTest, HStringIsOneCountedString) {
    HString* text = HString::create("{1,2}");
    // The object is already in the autorelease pool with a count of 1, so a caller that wants to
    // keep it must retain it.
    EXPECT_EQ(text->retainCount(), 1u);
    EXPECT_TRUE(eng::AutoreleasePool::getInstance()->contains(static_cast<eng::String*>(text)));
    eng::Array* holder = eng::Array::create();
    holder->addObject(static_cast<eng::String*>(text));
    // The array retained it through the eng::String pointer and the HString pointer sees the new
    // count, so both share one counter.
    EXPECT_EQ(text->retainCount(), 2u);
    EXPECT_EQ(text->str(), "{1,2}");
    // The text starts with a brace, not a digit, so it reads as 0.
    EXPECT_EQ(text->intValue(), 0);
}

}  // namespace
