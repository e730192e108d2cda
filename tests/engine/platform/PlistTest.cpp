/*
 * Checks eng::Plist in both directions: trees of engine objects are written as XML text, text is
 * parsed back into trees, and the two are compared with sameTree. Most calls run under an
 * eng::LogCapture, so the number of log lines is part of what is tested, not only the returned
 * value. The trees belong to the shared autorelease pool, which the fixture drains after each
 * test, so no tree may outlive the test that made it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Bool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Double.h"
#include "engine/base/Float.h"
#include "engine/base/Integer.h"
#include "engine/base/Log.h"
#include "engine/platform/Plist.h"
#include "engine/base/Set.h"
#include "engine/base/String.h"

namespace {

using eng::Array;
using eng::Dictionary;
using eng::Plist;
using eng::Ref;
using eng::String;

class EnginePlist : public ::testing::Test {
protected:
    // Nothing made by create() or parse is released by hand in these tests; this drain lets go of
    // what the pool still holds, whether the test passed or left early on an ASSERT.
    void TearDown() override { eng::AutoreleasePool::getInstance()->drain(); }
};

// Gives null for a null object as well as for one of another kind. sameTree tests the result, but
// tests that follow it directly depend on the parser having produced the right kind.
template <typename T>
T* as(Ref* object) {
    return dynamic_cast<T*>(object);
}

// Structural equality of two parsed trees.
::testing::AssertionResult sameTree(Ref* left, Ref* right, const std::string& path = "root") {
    // Puts the way down to the node in front of the reason. For the nested string in the round
    // trip test the path grows to root.list[3][0].level.
    auto differ = [&](const std::string& why) {
        return ::testing::AssertionFailure() << path << ": " << why;
    };
    // Two nulls count as equal. Past this line both pointers are set, so the branches below test
    // only the kind and the value.
    if (!left || !right) return left == right ? ::testing::AssertionSuccess() : differ("null on one side");
    // The left node picks the branch and the right one must cast to the same kind; otherwise b is
    // null and the nodes differ before any value is read.
    if (auto* a = as<String>(left)) {
        auto* b = as<String>(right);
        if (!b || a->str() != b->str()) return differ("strings differ");
    } else if (auto* a = as<eng::Integer>(left)) {
        auto* b = as<eng::Integer>(right);
        if (!b || a->getValue() != b->getValue()) return differ("integers differ");
    } else if (auto* a = as<eng::Double>(left)) {
        auto* b = as<eng::Double>(right);
        // Exact comparison with no tolerance: the written text must carry enough digits to bring
        // back the very same double.
        if (!b || a->getValue() != b->getValue()) return differ("reals differ");
    } else if (auto* a = as<eng::Bool>(left)) {
        auto* b = as<eng::Bool>(right);
        if (!b || a->getValue() != b->getValue()) return differ("bools differ");
    } else if (auto* a = as<Array>(left)) {
        auto* b = as<Array>(right);
        if (!b || a->count() != b->count()) return differ("arrays differ in size");
        for (std::size_t i = 0; i < a->count(); ++i) {
            auto result =
                sameTree(a->objectAtIndex(i), b->objectAtIndex(i), path + "[" + std::to_string(i) + "]");
            // The inner call has already named its own deeper path, so its failure is handed up
            // unchanged and the walk stops at the first difference.
            if (!result) return result;
        }
    } else if (auto* a = as<Dictionary>(left)) {
        auto* b = as<Dictionary>(right);
        // The keys are compared as ordered lists, so the same entries in another order count as a
        // difference. Once they match, each key in the loop below exists on both sides.
        if (!b || a->allKeys() != b->allKeys()) return differ("dictionary keys differ");
        for (const std::string& key : a->allKeys()) {
            auto result = sameTree(a->objectForKey(key), b->objectForKey(key), path + "." + key);
            if (!result) return result;
        }
    } else {
        // A kind without a branch fails even if both sides hold the same object, so a new plist
        // type needs a branch here before it can be compared.
        return differ("unexpected kind");
    }
    return ::testing::AssertionSuccess();
}

TEST_F(EnginePlist, RoundTripKeepsEveryKindAndAwkwardText) {
    Dictionary* root = Dictionary::create();
    root->setObject(String::create("plain"), "zeta");  // insertion order, not sorted
    // The value holds a CDATA end marker and an ampersand that already looks escaped. A writer
    // that wrapped text in CDATA as it stands, or left existing entities alone, would change it.
    // The key needs escaping too.
    root->setObject(String::create("a < b && c > \"d\" 'e' ]]> &amp;"), "<&\"key\">");
    root->setObject(String::create("日本語テキスト ✓ é"), "ключ");
    root->setObject(String::create("   "), "spaces");
    root->setObject(String::create("\n  lead and trail\t\n"), "edges");
    // An XML parser turns a raw carriage return, alone or before a line feed, into a line feed.
    // These come back intact only if the writer stores them in escaped form.
    root->setObject(String::create("line\r\nbreak\r"), "crlf");
    root->setObject(String::create(""), "");
    // The literal 2147483648 does not fit in a 32-bit int, so the lowest value is reached by
    // subtracting 1 from -2147483647.
    root->setObject(eng::Integer::create(-2147483647 - 1), "min");
    root->setObject(eng::Integer::create(2147483647), "max");
    root->setObject(eng::Double::create(0.1), "tenth");
    root->setObject(eng::Double::create(-1.5e300), "huge");
    // Rounds to the smallest positive double, which a reader that treats underflow as an error
    // would reject or turn into 0.
    root->setObject(eng::Double::create(5e-324), "tiny");
    root->setObject(eng::Bool::create(true), "yes");
    root->setObject(eng::Bool::create(false), "no");
    Array* list = Array::create();
    list->addObject(eng::Integer::create(1));
    // An empty array and an empty dictionary side by side show that a container without children
    // keeps its kind.
    list->addObject(Array::create());
    list->addObject(Dictionary::create());
    Dictionary* inner = Dictionary::create();
    inner->setObject(String::create("deep"), "level");
    Array* innerList = Array::create();
    innerList->addObject(inner);
    list->addObject(innerList);
    root->setObject(list, "list");

    std::string text = Plist::serialize(root);
    ASSERT_FALSE(text.empty());
    // With a start position of 0, rfind can match only at the very beginning, so a result of 0
    // means the text starts with this header.
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE plist", 0), 0u);
    EXPECT_NE(text.find("<plist version=\"1.0\">"), std::string::npos);

    eng::LogCapture capture;
    Ref* parsed = Plist::parse(text, "roundtrip.plist");
    EXPECT_EQ(capture.count(), 0u);
    EXPECT_TRUE(sameTree(root, parsed));
    // Writing the parsed tree again must give the same bytes, which also catches changes sameTree
    // cannot see, such as a number spelled in another way.
    EXPECT_EQ(Plist::serialize(parsed), text);
}

TEST_F(EnginePlist, ReadsHandWrittenText) {
    const char* text = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<!-- settings -->
<plist version="1.0">
  <dict>
    <key>name</key> <string>x&#233;&lt;</string>
    <key>count</key> <integer> 42 </integer>
    <key>scale</key> <real>1.25</real>
    <key>empty</key> <string/>
    <key>when</key> <date>2013-04-01T00:00:00Z</date>
    <key>blob</key> <data>AAEC</data>
    <key>count</key> <integer>43</integer>
    <key>cdata</key> <string><![CDATA[<raw & text>]]></string>
  </dict>
</plist>
)";
    eng::LogCapture capture;
    Dictionary* dictionary = Plist::parseDictionary(text, "hand.plist");
    EXPECT_EQ(capture.count(), 0u);
    // count occurs twice in the text but once in this list, at the place of its first appearance:
    // the second entry replaces the value and keeps the position.
    EXPECT_EQ(dictionary->allKeys(),
              (std::vector<std::string>{"name", "count", "scale", "empty", "when", "blob", "cdata"}));
    EXPECT_EQ(dictionary->valueForKey("name")->str(), "xé<");
    EXPECT_EQ(as<eng::Integer>(dictionary->objectForKey("count"))->getValue(), 43);  // last one wins
    EXPECT_EQ(as<eng::Double>(dictionary->objectForKey("scale"))->getValue(), 1.25);
    EXPECT_EQ(dictionary->valueForKey("empty")->str(), "");
    // Dates and data blocks have no object kind of their own here; they come back as strings
    // holding the text of the element, with the data left undecoded.
    EXPECT_EQ(dictionary->valueForKey("when")->str(), "2013-04-01T00:00:00Z");
    EXPECT_EQ(dictionary->valueForKey("blob")->str(), "AAEC");
    EXPECT_EQ(dictionary->valueForKey("cdata")->str(), "<raw & text>");
}

// Opens depth arrays and then closes them all, so a depth of 2 gives an array holding one empty
// array. The result is well-formed, which leaves its depth as the only reason to refuse it.
std::string nestedArrays(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += "<array>";
    for (int i = 0; i < depth; ++i)
        text += "</array>";
    return text;
}

TEST_F(EnginePlist, BrokenInputGivesNullAndOneLogLine) {
    // The cut cases are made from this valid text. Dropping the last 4 characters leaves half of
    // the closing plist tag, while find gives the start of a closing tag, so those cuts keep
    // everything before it.
    const std::string good =
        "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>a</key><array><integer>1</integer>"
        "</array></dict></plist>";
    // The text is a std::string because the binary case contains a zero byte; its length of 11 is
    // passed by hand, as a bare literal would end at that zero after 8 characters.
    struct Case {
        const char* name;
        std::string text;
    };
    const Case cases[] = {
        {"empty", ""},
        {"blank", " \n\t "},
        {"cut off in a tag", good.substr(0, good.size() - 4)},
        {"cut off after a value", good.substr(0, good.find("</array>"))},
        {"cut off before the root closes", good.substr(0, good.find("</plist>"))},
        {"not xml", "just some words"},
        {"json", "{\"a\": 1}"},
        {"binary", std::string("bplist00\0\x01\x02", 11)},
        {"wrong root", "<dict><key>a</key><string>b</string></dict>"},
        {"html", "<html><body>404</body></html>"},
        {"no value", "<plist version=\"1.0\"></plist>"},
        {"two values", "<plist><string>a</string><string>b</string></plist>"},
        {"unknown element", "<plist><dict><key>a</key><float>1</float></dict></plist>"},
        {"value without key", "<plist><dict><string>a</string></dict></plist>"},
        {"key without value", "<plist><dict><key>a</key></dict></plist>"},
        {"bad integer", "<plist><array><integer>12x</integer></array></plist>"},
        {"empty integer", "<plist><integer></integer></plist>"},
        {"bad real", "<plist><real>one</real></plist>"},
        {"mismatched tags", "<plist><array><string>a</array></string></plist>"},
        {"too deep", "<plist>" + nestedArrays(1000) + "</plist>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            eng::LogCapture capture;
            EXPECT_EQ(Plist::parse(c.text, "broken.plist"), nullptr);
            ASSERT_EQ(capture.count(), 1u);
            EXPECT_TRUE(capture.contains("broken.plist"));
        }
        {
            // A second capture keeps this count apart from the one above. For the same input
            // parseDictionary gives an empty dictionary instead of null, so its callers can use
            // the result without a check, and it too logs one line.
            eng::LogCapture capture;
            Dictionary* dictionary = Plist::parseDictionary(c.text, "broken.plist");
            ASSERT_NE(dictionary, nullptr);
            EXPECT_EQ(dictionary->count(), 0u);
            EXPECT_EQ(capture.count(), 1u);
        }
        // Drained once per case so that objects do not pile up over the whole table; dictionary is
        // out of scope by now and must not be used past this point.
        eng::AutoreleasePool::getInstance()->drain();
    }
}

TEST_F(EnginePlist, ParseDictionaryRefusesOtherRoots) {
    eng::LogCapture capture;
    // The text is a valid plist, so the one log line comes from the kind of the root and not from
    // a parse error.
    Dictionary* dictionary = Plist::parseDictionary("<plist><array><true/></array></plist>", "list.plist");
    EXPECT_EQ(dictionary->count(), 0u);
    EXPECT_EQ(capture.count(), 1u);
    EXPECT_TRUE(capture.contains("list.plist"));

    // parse itself accepts any root.
    Array* array = as<Array>(Plist::parse("<plist><array><true/></array></plist>", "list.plist"));
    ASSERT_NE(array, nullptr);
    EXPECT_TRUE(as<eng::Bool>(array->objectAtIndex(0))->getValue());
}

TEST_F(EnginePlist, IntegersPastIntRangeAreClamped) {
    eng::LogCapture capture;
    // The first number fits in 64 bits but not in an int, and the second does not even fit in 64
    // bits, so both ways of overflowing are covered. Each clamped number logs one line and the
    // parse still succeeds.
    Array* array = as<Array>(
        Plist::parse("<plist><array><integer>99999999999</integer><integer>-99999999999999999999</integer>"
                     "</array></plist>",
                     "big.plist"));
    ASSERT_NE(array, nullptr);
    EXPECT_EQ(as<eng::Integer>(array->objectAtIndex(0))->getValue(), 2147483647);
    EXPECT_EQ(as<eng::Integer>(array->objectAtIndex(1))->getValue(), -2147483647 - 1);
    EXPECT_EQ(capture.count(), 2u);
}

TEST_F(EnginePlist, SerializeWritesIntKeysAndRefusesOtherObjects) {
    Dictionary* numbered = Dictionary::create();
    // A Float comes back as a Double, and the int keys 7 and -1 come back as strings. 0.5 is exact
    // in both types, so it can be compared without a tolerance.
    numbered->setObject(eng::Float::create(0.5f), 7);
    numbered->setObject(String::create("b"), -1);
    Dictionary* back = as<Dictionary>(Plist::parse(Plist::serialize(numbered), "numbered.plist"));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->allKeys(), (std::vector<std::string>{"7", "-1"}));
    EXPECT_EQ(as<eng::Double>(back->objectForKey("7"))->getValue(), 0.5);

    Array* withSet = Array::create();
    withSet->addObject(eng::Set::create());
    Array* selfHolding = Array::create();
    selfHolding->addObject(selfHolding);
    // A missing root, a kind that cannot be written and a tree without end are all refused with
    // empty text and one log line. For the array that holds itself, this also means serialize must
    // return instead of recursing forever.
    const Ref* refused[] = {nullptr, withSet, selfHolding};
    for (const Ref* root : refused) {
        eng::LogCapture capture;
        EXPECT_EQ(Plist::serialize(root), "");
        EXPECT_EQ(capture.count(), 1u);
    }
    selfHolding->removeAllObjects();  // break the cycle
}

}  // namespace
