#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

#include "Game/CommonUI/Text/HTextField.h"
#include "Game/CommonUI/Text/HTextFieldImplAndroid.h"
#include "Game/CommonUI/Text/HXmlParse.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/scene/IMEDispatcher.h"
#include "engine/text/LabelTTF.h"
#include "engine/ui/Scale9Sprite.h"
#include "support/ScreenPicture.h"
#include "game/CommonUI/ViewsFixture.h"

namespace commonui {
namespace {

// A 400 x 200 field centred at (480, 320) over a placeholder background (missing pictures are placeholders in screen tests).
class GameTextFieldTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        field_ = HTextField::create(eng::Size(400.0f, 200.0f), eng::Scale9Sprite::create("field_bg.png"));
        ASSERT_NE(field_, nullptr);
        field_->setPosition(eng::Point(480.0f, 320.0f));
        root()->addChild(field_);
    }
    eng::IMEDispatcher* ime() const { return eng::IMEDispatcher::getInstance(); }
    void tapField() { touch.tap(eng::Point(480.0f, 320.0f)); }

    HTextField* field_ = nullptr;
};

TEST_F(GameTextFieldTest, TappingOpensTheKeyboardAndEnterEndsTheInputWithoutStoringTheNewline) {
    EXPECT_FALSE(view()->isIMEKeyboardOpen());
    tapField();
    EXPECT_TRUE(view()->isIMEKeyboardOpen());
    EXPECT_EQ(ime()->getAttachedDelegate(), field_->getImpl());
    ime()->dispatchInsertText("a");
    ime()->dispatchInsertText("b");
    EXPECT_EQ(ime()->getContentText(), "ab");
    ime()->dispatchReturn();
    EXPECT_EQ(field_->getText(), "ab");
    EXPECT_FALSE(view()->isIMEKeyboardOpen());
    ime()->dispatchInsertText("c");
    EXPECT_EQ(field_->getText(), "ab");

    // Text after a newline in one input is dropped with the newline.
    tapField();
    ime()->dispatchInsertText(std::string("x\ny"));
    EXPECT_EQ(field_->getText(), "abx");
    EXPECT_FALSE(ime()->hasAttachedDelegate());

    // A second tap while the keyboard is open closes it.
    tapField();
    EXPECT_TRUE(view()->isIMEKeyboardOpen());
    tapField();
    EXPECT_FALSE(view()->isIMEKeyboardOpen());
}

TEST_F(GameTextFieldTest, BackspaceRemovesWholeCharactersAndTheByteLimitCutsAtACharacterBoundary) {
    tapField();
    ime()->dispatchInsertText("a\xE2\x82\xAC");  // a€
    ime()->dispatchDeleteBackward();
    EXPECT_EQ(field_->getText(), "a");
    ime()->dispatchDeleteBackward();
    ime()->dispatchDeleteBackward();
    EXPECT_EQ(field_->getText(), "");

    field_->setMaxBytes(5);
    ime()->dispatchInsertText("ab");
    ime()->dispatchInsertText("\xE2\x82\xAC\xE2\x82\xAC");  // two € of three bytes: only one fits
    EXPECT_EQ(field_->getText(), "ab\xE2\x82\xAC");
    ime()->dispatchInsertText("c");
    EXPECT_EQ(field_->getText(), "ab\xE2\x82\xAC");

    field_->setFont("Arial", 30);
    EXPECT_FLOAT_EQ(field_->getImpl()->getLabel()->getFontSize(), 24.0f);
    field_->setText("set");
    EXPECT_EQ(field_->getText(), "set");
}

TEST_F(GameTextFieldTest, ClosingTheScreenWithTheKeyboardOpenDetachesTheField) {
    tapField();
    ASSERT_TRUE(ime()->hasAttachedDelegate());
    testsupport::ScreenPicture::save("editing");
    root()->removeChild(field_, true);
    field_ = nullptr;
    eng::AutoreleasePool::getInstance()->drain();
    EXPECT_FALSE(ime()->hasAttachedDelegate());
    EXPECT_FALSE(view()->isIMEKeyboardOpen());
    ime()->dispatchInsertText("late");  // reaches nobody
}

std::map<std::string, std::string> read(HXmlParse* reader) {
    std::map<std::string, std::string> out;
    if (!reader) return out;
    eng::Dictionary* dict = reader->getDictionary();
    for (const std::string& key : dict->allKeys()) {
        auto* value = dynamic_cast<eng::String*>(dict->objectForKey(key));
        out[key] = value ? value->getCString() : "<not a string>";
    }
    return out;
}

TEST(GameXmlParseTest, FlatDocumentsBecomeNameToText) {
    eng::LogCapture quiet;
    using Map = std::map<std::string, std::string>;
    struct Case {
        const char* what;
        const char* xml;
        Map expected;
    };
    const Case cases[] = {
        {"indented", "<root>\n  <name>vuld</name>\n  <port>8000</port>\n</root>\n",
         {{"name", "vuld"}, {"port", "8000"}}},
        {"chunked", "<root><a>one<!-- x -->two</a><b>x<![CDATA[y]]>z</b></root>", {{"a", "onetwo"}, {"b", "xyz"}}},
        {"a repeated name keeps the last", "<r><a>1</a><a>2</a></r>", {{"a", "2"}}},
        {"text after a child's end", "<r><a>1</a>tail</r>", {{"a", "1"}}},
        {"whitespace only", "<r><a>  \n\t</a></r>", {}},
        {"text of the root", "<r>top<a>1</a></r>", {{"r", "top"}, {"a", "1"}}},
        {"not well-formed", "<r><a>1</r>", {}},
        {"empty", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HXmlParse* reader = HXmlParse::parserWithData(c.xml);
        ASSERT_NE(reader, nullptr);
        EXPECT_EQ(read(reader), c.expected);
    }
    EXPECT_NE(HXmlParse::parserWithData(nullptr), nullptr);
    eng::AutoreleasePool::getInstance()->drain();
}

TEST_F(GameTextFieldTest, XmlReaderReadsAFile) {
    const std::string path = writablePath() + "flat.xml";
    std::ofstream(path) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<config>\n\t<ip>127.0.0.1</ip>\n</config>\n";
    EXPECT_EQ(read(HXmlParse::parserWithFile(path.c_str())), (std::map<std::string, std::string>{{"ip", "127.0.0.1"}}));
    eng::LogCapture quiet;
    EXPECT_TRUE(read(HXmlParse::parserWithFile((writablePath() + "missing.xml").c_str())).empty());
}

}  // namespace
}  // namespace commonui
