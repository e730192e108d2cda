/*
 * These tests drive the chat model from its line list and channel lookups through whisper parsing,
 * markup building and byte-limited cutting to a speaker line shown by the ticker layer. The
 * fixture gives each test its own facade, string table and registered proxy, and takes them down
 * again, so nothing carries over between tests. The parsing, colour and cutting checks call static
 * functions and loop over tables of cases. The last test uses the whole path: an announcement is
 * built, sent as a notification, taken up by the mediator and read back from the ticker's label.
 */
#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/Model/Social/ChatContentWrapper.h"
#include "Game/Model/Social/HAnnounceInfo.h"
#include "Game/Model/Social/HChatProxy.h"
#include "Game/View/Hall/HAnnouceMessageLayer.h"
#include "Game/View/Hall/HAnnouceMessageMediator.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/String.h"
#include "engine/platform/FileUtils.h"
#include "engine/text/LabelTTF.h"
#include "facade/Facade.h"
#include "game/Config/DataCentreFixture.h"
#include "support/EngineFixture.h"
#include "support/LabelQuery.h"

namespace {

class GameChatProxy : public testsupport::EngineFixture {
protected:
    // The facade goes first, so the proxy is registered on a fresh instance. The string table and
    // search paths are then ready before the localized texts are reset and the proxy is built.
    void SetUp() override {
        EngineFixture::SetUp();
        mvc::Facade::destroyInstance();
        eng::FileUtils* files = eng::FileUtils::getInstance();
        // A copy, taken before the DataCentre is built. The loop below adds these paths again, and
        // must not walk the list that addSearchPath changes.
        const std::vector<std::string> paths = files->getSearchPaths();
        centre_ = std::make_unique<gameconfig::DataCentre>(
            "INSERT INTO StringRes VALUES ('30017', 'System', '{0,0}');"
            "INSERT INTO StringRes VALUES ('30389', 'Speaker', '{0,0}');");
        // The localized texts of the build's resources.
        for (const std::string& path : paths)
            files->addSearchPath(path, false);
        HLocalizedStringGetter::reset();
        proxy_ = new HChatProxy();
        mvc::Facade::getInstance()->registerProxy(proxy_);
    }
    // Undoes SetUp from the top down. The facade lets go of its proxies and mediators first, and
    // the pool is drained while the database still exists. Closing the database earlier would let
    // those objects outlive it.
    void TearDown() override {
        mvc::Facade::destroyInstance();
        eng::AutoreleasePool::getInstance()->drain();
        centre_.reset();
        HLocalizedStringGetter::reset();
        EngineFixture::TearDown();
    }
    std::unique_ptr<gameconfig::DataCentre> centre_;
    HChatProxy* proxy_ = nullptr;
};

// Gives a null string a visible form, so a missing text fails a comparison instead of being
// dereferenced.
std::string str(const eng::String* text) {
    return text ? text->str() : "<null>";
}

std::string repeat(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

TEST_F(GameChatProxy, KeepsTheLastFiftyLines) {
    proxy_->addChat(nullptr);
    EXPECT_EQ(0u, proxy_->getchatList()->count());
    for (int i = 1; i <= 51; ++i)
        proxy_->addChat(eng::String::create("line " + std::to_string(i)));
    ASSERT_EQ(50u, proxy_->getchatList()->count());
    EXPECT_EQ("line 2", str(static_cast<eng::String*>(proxy_->getchatList()->objectAtIndex(0))));
    EXPECT_EQ("line 51", str(static_cast<eng::String*>(proxy_->getchatList()->objectAtIndex(49))));
}

TEST_F(GameChatProxy, ChannelNamesAndColours) {
    EXPECT_EQ(nullptr, proxy_->getChannelString());
    EXPECT_EQ("System", str(proxy_->getCHANNEL_STRING(0)));
    EXPECT_EQ("Speaker", str(proxy_->getCHANNEL_STRING(3)));
    // A missing text names only its own channel "Tip".
    EXPECT_EQ("Tip", str(proxy_->getCHANNEL_STRING(1)));
    // An index outside the channels gives null, unlike channel 1 above, which exists but has no
    // row and falls back to its own name.
    EXPECT_EQ(nullptr, proxy_->getCHANNEL_STRING(8));
    EXPECT_EQ(nullptr, proxy_->getCHANNEL_STRING(-1));
    EXPECT_EQ(eng::Color3B(250, 93, 255), HChatProxy::getCHANNEL_COLOR(1));
    EXPECT_EQ(eng::Color3B(0, 255, 0), HChatProxy::getCHANNEL_COLOR(6));
    // Colours are returned by value, so there is no null to signal a bad index; white stands in
    // for it.
    EXPECT_EQ(eng::Color3B(255, 255, 255), HChatProxy::getCHANNEL_COLOR(7));
    EXPECT_EQ(eng::Color3B(255, 255, 255), HChatProxy::getCHANNEL_COLOR(-3));
}

// A whisper reads as the prefix, "[", the name, "]:" and the message. The search for ":" starts
// after the prefix: in "Tell: [Mia]:hi" the prefix is 6 characters long, so the ":" at index 4 is
// passed over and the one at index 11 separates. Later colons belong to the message, as in "at
// 8:30".
TEST_F(GameChatProxy, WhisperTargetAndMessageFromTheInput) {
    struct Case {
        const char* input;
        const char* tell;
        int result;
        const char* target;
        const char* message;
    };
    const Case cases[] = {
        {"To[Mia]:hello", "To", 0, "Mia", "hello"},
        {"To[Mia]:at 8:30", "To", 0, "Mia", "at 8:30"},
        {"To[Mia]:", "To", 0, "Mia", ""},
        // A prefix holding ":" leaves the separator after it.
        {"Tell: [Mia]:hi", "Tell: ", 0, "Mia", "hi"},
        {"a:b[Mia]:hi", "a:b", 0, "Mia", "hi"},
        {"To[Kai]:hi", "To", HChatProxy::kWarnWhisperSelf, "", ""},
        {"hello", "To", HChatProxy::kWarnWhisperForm, "", ""},
        {"To[Mia] hello", "To", HChatProxy::kWarnWhisperForm, "", ""},
        // No room for a name between the prefix and the ":".
        {"To[:hi", "To", HChatProxy::kWarnWhisperForm, "", ""},
        {"To[]:hi", "To", HChatProxy::kWarnWhisperForm, "", ""},
        {"Tell:[", "Tell:", HChatProxy::kWarnWhisperForm, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        // Fresh strings for each case, so the empty values expected with a warning also show that
        // no half-parsed name or message is left behind.
        std::string target;
        std::string message;
        EXPECT_EQ(c.result, HChatProxy::splitWhisper(c.input, c.tell, "Kai", &target, &message));
        EXPECT_EQ(c.target, target);
        EXPECT_EQ(c.message, message);
    }
}

// The valid qualities are 0 to 5. Anything above takes the colour of 5 and anything below takes
// that of 0, so 99 gives "#e70000" and -1 gives "#ffffff".
TEST_F(GameChatProxy, QualityColoursStayWithinTheSix) {
    const struct {
        int quality;
        const char* colour;
    } cases[] = {{0, "#ffffff"}, {1, "#29e41b"},  {5, "#e70000"},
                 {6, "#e70000"}, {99, "#e70000"}, {-1, "#ffffff"}};
    for (const auto& c : cases)
        EXPECT_STREQ(c.colour, ChatContentWrapper::qualityColour(c.quality)) << c.quality;
}

// Player names and plain texts have their markup characters escaped, while addhtmlTxt passes its
// argument through unchanged. That makes addhtmlTxt unfit for text typed by a player. The add
// calls return the wrapper, so they can be chained.
TEST_F(GameChatProxy, MarkupEscapesEveryTextButServerMarkup) {
    ChatContentWrapper* markup = ChatContentWrapper::create();
    markup->addPlayer("<i>Mia</i>")->addhtmlTxt("<br/>")->addTxt("a & b", "#ffffff", 22);
    EXPECT_EQ(
        "<font color=\"#ffffff\" face=\"Heiti SC\" size=\"22\">Player</font>"
        "<font color=\"#aaffaa\" face=\"Heiti SC\" size=\"22\">&lt;i&gt;Mia&lt;/i&gt;</font>"
        "<br/>"
        "<font color=\"#ffffff\" face=\"Heiti SC\" size=\"22\">a &amp; b</font>",
        markup->str());
    // The test adds no record for this id, and the result tells the caller that nothing could be
    // named.
    EXPECT_FALSE(markup->addCard(424242));
    EXPECT_FALSE(markup->addFuben(424242));
}

// A piece is closed at the first character boundary at or past 50 bytes, so it can run slightly
// over. Three-byte characters reach 48 bytes after 16 and 51 after 17, which leaves 9 of the 60.
// An exact multiple such as 100 bytes leaves no empty piece at the end.
TEST_F(GameChatProxy, ServerTextsAreCutAtWholeCharacters) {
    const std::string ri = "\xE6\x97\xA5";        // three bytes
    const std::string clef = "\xF0\x9D\x84\x9E";  // four bytes
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::size_t> pieces;
    };
    const Case cases[] = {
        {"empty", "", {}},
        {"50 bytes", repeat("a", 50), {50}},
        {"51 bytes", repeat("a", 51), {50, 1}},
        {"100 bytes", repeat("a", 100), {50, 50}},
        {"three-byte characters", repeat(ri, 20), {51, 9}},
        {"four-byte characters", repeat(clef, 30), {52, 52, 16}},
        {"a character across the 50th byte", repeat("a", 49) + ri + "b", {52, 1}},
        {"a stray lead byte at the end", repeat("a", 50) + "\xE6", {50, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::string> pieces = HAnnounceInfo::cutServerText(c.text);
        std::vector<std::size_t> sizes;
        std::string joined;
        for (const std::string& piece : pieces) {
            sizes.push_back(piece.size());
            joined += piece;
        }
        EXPECT_EQ(c.pieces, sizes);
        // Joining the pieces must give back the input byte for byte, even when it ends in a stray
        // lead byte.
        EXPECT_EQ(c.text, joined);
    }
}

TEST_F(GameChatProxy, SpeakerLineRunsOnTheTickerAsTyped) {
    runScene();
    HAnnouceMessageLayer* ticker = HAnnouceMessageLayer::create();
    director()->getRunningScene()->addChild(ticker, 10);
    // The mediator must be registered before the notification is sent, since it connects
    // SHOW_ANNOUNCEMENT to this ticker.
    mvc::Facade::getInstance()->registerMediator(new HAnnouceMessageMediator(ticker));

    const std::string typed = "<font color=\"#ff0000\" size=\"96\">FREE</font> & 'more'";
    HAnnounceInfo* info = HAnnounceInfo::createSpeakerInfo("Speaker", "<b>Mia</b>", typed);
    EXPECT_EQ(0, info->getID());
    EXPECT_EQ(1, info->getRepeatCount());
    EXPECT_EQ(0, info->getInterval());
    EXPECT_EQ(0, info->getWaitTime());
    mvc::Facade::getInstance()->sendNotification("SHOW_ANNOUNCEMENT", info);
    eng::Node* label = ticker->getLabel();
    ASSERT_NE(nullptr, label);
    // The label may split its text over several nodes, so the pieces are joined before comparing.
    // The typed tags must appear as literal characters and not act as a font change.
    std::string shown;
    for (const std::string& text : testsupport::LabelQuery::allTexts(label))
        shown += text;
    EXPECT_EQ("[Speaker]<b>Mia</b>:" + typed, shown);
    ticker->removeUI();

    // Cut to 256 bytes at a whole character: 5 + 83 * 3 bytes, one more character would pass 256.
    const std::string ri = "\xE6\x97\xA5";
    HAnnounceInfo* longLine = HAnnounceInfo::createSpeakerInfo("S", "M", repeat(ri, 100));
    EXPECT_TRUE(longLine->isMarkup());
    // The content is markup, so its tags are stripped to leave the visible text: 5 + 249 = 254
    // bytes.
    EXPECT_EQ("[S]M:" + repeat(ri, 83),
              std::regex_replace(str(longLine->getContent()), std::regex("<[^>]*>"), ""));
}

}  // namespace
