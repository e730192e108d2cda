/*
 * Checks which events SAXParser sends to its delegator, in which order, and that a failed parse
 * sends none. Recorder turns each callback into a line of text, so a whole document can be
 * compared with a list. Input reaches the parser either as a pointer with a length, through
 * parseText, or as a file name looked up through the FileUtils search paths. Failures must return
 * false and log one line each.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/platform/SAXParser.h"
#include "support/TempDir.h"

namespace {

using eng::SAXParser;

// Turns every event into one line of text.
class Recorder : public eng::SAXDelegator {
public:
    void startElement(void* ctx, const char* name, const char** atts) override {
        contexts.push_back(ctx);
        std::string line = std::string("start ") + name;
        // A null list gets its own mark, so the expected lines also prove that an element without
        // attributes is given an empty list and not a null pointer.
        if (!atts) {
            line += " (null atts)";
        } else {
            // Names and values alternate in one list that ends with a null name, hence the step of
            // two: id, 7, label, a<b, null becomes "id=7 label=a<b".
            for (int i = 0; atts[i]; i += 2)
                line += std::string(" ") + atts[i] + "=" + atts[i + 1];
        }
        events.push_back(line);
    }
    void endElement(void* ctx, const char* name) override {
        contexts.push_back(ctx);
        events.push_back(std::string("end ") + name);
    }
    // The text is taken by its length, so no closing zero is relied on. The brackets show where
    // one text event ends and make spaces at its edges visible.
    void textHandler(void* ctx, const char* s, int len) override {
        contexts.push_back(ctx);
        events.push_back("text [" + std::string(s, static_cast<std::size_t>(len)) + "]");
    }

    std::vector<std::string> events;
    // Holds one entry per event, so the test can check that each callback was handed the parser
    // itself.
    std::vector<void*> contexts;
};

// Uses the overload that takes the document itself; the one that takes a std::string expects a
// file name.
bool parseText(SAXParser& parser, const std::string& text) {
    return parser.parse(text.data(), text.size());
}

TEST(EngineSaxParser, ReportsEventsInDocumentOrder) {
    const std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!-- settings -->\n"
        "<root version=\"2\">\n"
        "    <name>Tom &amp; Jerry</name>\n"
        "    <empty/>\n"
        "    <item id=\"7\" label=\"a&lt;b\">x<b>bold</b>y</item>\n"
        "    <raw><![CDATA[<kept>]]></raw>\n"
        "    <jp>日本語</jp>\n"
        "</root>\n";
    Recorder recorder;
    SAXParser parser;
    ASSERT_TRUE(parser.init("UTF-8"));
    parser.setDelegator(&recorder);
    ASSERT_TRUE(parseText(parser, xml));
    // The declaration, the comment and the indentation between elements give no events. An entity
    // does not split a text, but a child element does: x, bold and y arrive separately. The
    // self-closed element gives both a start and an end.
    const std::vector<std::string> expected = {
        "start root version=2",
        "start name",
        "text [Tom & Jerry]",
        "end name",
        "start empty",
        "end empty",
        "start item id=7 label=a<b",
        "text [x]",
        "start b",
        "text [bold]",
        "end b",
        "text [y]",
        "end item",
        "start raw",
        "text [<kept>]",
        "end raw",
        "start jp",
        "text [日本語]",
        "end jp",
        "end root",
    };
    EXPECT_EQ(recorder.events, expected);
    for (void* ctx : recorder.contexts)
        EXPECT_EQ(ctx, &parser);
}

TEST(EngineSaxParser, BrokenXmlGivesFalseOneLogLineAndNoEvents) {
    const char* const cases[] = {
        "",
        "   \n",
        "not xml at all",
        "<?xml version=\"1.0\"?>",
        "<root><a>text</a>",
        "<root><a>text</b></root>",
        "<root><a x=1/></root>",
        "<root><a x=\"1\"",
    };
    for (const char* text : cases) {
        // Several cases go wrong only after the root has opened, so an empty event list shows that
        // nothing is sent before the whole text has been accepted.
        Recorder recorder;
        SAXParser parser;
        parser.setDelegator(&recorder);
        eng::LogCapture capture;
        EXPECT_FALSE(parseText(parser, text)) << "[" << text << "]";
        EXPECT_EQ(capture.count(), 1u) << "[" << text << "]";
        EXPECT_TRUE(recorder.events.empty()) << "[" << text << "]";
    }
}

TEST(EngineSaxParser, ReadsFilesThroughSearchPaths) {
    testsupport::TempDir dir;
    ASSERT_TRUE(dir.write("data/flat.xml", "<doc><k>v</k></doc>"));
    eng::FileUtils* files = eng::FileUtils::getInstance();
    // The search paths belong to the shared FileUtils, so they are saved here and put back at the
    // end; otherwise later tests would search this temporary folder.
    const std::vector<std::string> savedPaths = files->getSearchPaths();
    files->setSearchPaths({dir.file("data")});

    Recorder recorder;
    SAXParser parser;
    parser.setDelegator(&recorder);
    EXPECT_TRUE(parser.parse(std::string("flat.xml")));
    EXPECT_EQ(recorder.events,
              (std::vector<std::string>{"start doc", "start k", "text [v]", "end k", "end doc"}));

    // Emptied so that the last check on events sees only what the failing files below might send.
    recorder.events.clear();
    {
        eng::LogCapture capture;
        EXPECT_FALSE(parser.parse(std::string("missing.xml")));
        EXPECT_FALSE(parser.parse(dir.file("missing.xml")));
        EXPECT_EQ(capture.count(), 2u);
    }
    ASSERT_TRUE(dir.write("data/empty.xml", ""));
    {
        // This file is found but has no content, and it fails in the same way as a missing one.
        eng::LogCapture capture;
        EXPECT_FALSE(parser.parse(std::string("empty.xml")));
        EXPECT_EQ(capture.count(), 1u);
    }
    EXPECT_TRUE(recorder.events.empty());
    files->setSearchPaths(savedPaths);
}

TEST(EngineSaxParser, RefusesToRunWithoutDelegatorOrOtherEncoding) {
    SAXParser parser;
    EXPECT_TRUE(parser.init("utf-8"));
    EXPECT_FALSE(parser.init("GB2312"));
    EXPECT_FALSE(parser.init(nullptr));

    // Starts after the init calls, so the 2 lines belong to the parse calls: one with text but no
    // delegator, one with a null pointer and a length of 4.
    eng::LogCapture capture;
    EXPECT_FALSE(parseText(parser, "<a/>"));
    EXPECT_FALSE(parser.parse(nullptr, 4));
    EXPECT_EQ(capture.count(), 2u);
}

}  // namespace
