/*
 * Plays the server and the player against the chat screen. Records go in through receive() or a
 * notification, and the checks follow a line from the proxy's list through the open tab's filter
 * to the drawn cells; lines going out are read from sent_. The first suite runs the chat by
 * itself, the second opens it from the hall and the battle board and runs it beside the ticker.
 * Steps within a test build on the channel, tab, input text and game time left by the steps
 * before, so their order matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "Game/CommonUI/Text/CCLinkLabel.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/Model/Social/HChatProxy.h"
#include "Game/View/Battle/HGameMapLayer.h"
#include "Game/View/Battle/HGameMapMediator.h"
#include "Game/View/Hall/HAnnouceMessageLayer.h"
#include "Game/View/Hall/HAnnouceMessageMediator.h"
#include "Game/View/Hall/HGameHallLayer.h"
#include "Game/View/Hall/HGameHallMediator.h"
#include "Game/View/Hall/HIdleTipMediator.h"
#include "Game/View/Social/HChatMediator.h"
#include "Game/View/Social/HChatModel.h"
#include "Game/View/Social/HChatTableCell.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "engine/graphics/Sprite.h"
#include "engine/text/LabelTTF.h"
#include "engine/ui/MenuItemToggle.h"
#include "facade/Facade.h"
#include "game/View/Social/ChatScreenFixture.h"
#include "support/LabelQuery.h"
#include "support/NodeQuery.h"
#include "support/NotificationRecorder.h"
#include "support/ScreenPicture.h"
#include "support/TestGameApp.h"

using testsupport::LabelQuery;
using testsupport::NodeQuery;
using testsupport::NotificationRecorder;

namespace {

class GameChatScreen : public chattest::ChatScreenFixture {
protected:
    // The VIP level in the hero's record.
    static void setVip(int level) {
        // Offset 77 isn't aligned for an int, so the bytes are copied rather than written through
        // an int pointer.
        std::memcpy(Hero::getInstance()->getProperty() + 77, &level, sizeof level);
    }
};

// Touches are traced by counting presses on a button below the chat: the count rises when the chat
// lets a tap through and stays when the chat takes it.
TEST_F(GameChatScreen, ShownAtStartUpItTakesNoTouchUntilOpenedAndAgainAfterClosing) {
    // A screen under the chat with a button where the chat's window will have its table.
    commonui::TestScreen* below = addScreen(0, false);
    below->buttonAt = eng::Point(480.0f, 300.0f);
    below->showUI();
    ASSERT_TRUE(chat_->isShowUI());
    EXPECT_FALSE(chat_->isModeDialog());
    EXPECT_FALSE(chat_->isChatWindowShown());
    touch.tap(eng::Point(480.0f, 300.0f));
    touch.tap(eng::Point(60.0f, 35.0f));
    EXPECT_EQ(1, below->presses) << "the chat screen built at start-up swallowed a touch";

    open();
    ASSERT_TRUE(chat_->isChatWindowShown());
    EXPECT_TRUE(chat_->isModeDialog());
    EXPECT_TRUE(HChatMediator::isChatOpen());
    touch.tap(eng::Point(480.0f, 300.0f));
    EXPECT_EQ(1, below->presses) << "the open window lets a touch through";

    NotificationRecorder removed({"RemoveHChatLayer_E"}, "TestChatRemoved");
    closeByButton();
    EXPECT_EQ(1u, removed.count("RemoveHChatLayer_E"));
    EXPECT_FALSE(HChatMediator::isChatOpen());
    EXPECT_FALSE(chat_->isChatWindowShown());
    EXPECT_FALSE(chat_->isModeDialog());
    touch.tap(eng::Point(480.0f, 300.0f));
    // 2 is the tap before opening plus this one; the tap on the open window added nothing.
    EXPECT_EQ(2, below->presses);

    // Opened again, it works as the first time.
    open();
    EXPECT_TRUE(chat_->isChatWindowShown());
    EXPECT_TRUE(chat_->isModeDialog());
}

TEST_F(GameChatScreen, TabsShowTheirChannelsAndWarningsShowOnTheOpenTab) {
    open();
    receive(common(4, "Ann", "hello all"));
    receive(whisper("Bob", "Kai", "psst"));
    receive(common(5, "Cid", "guild news"));
    receive(system("server restarts soon"));
    EXPECT_EQ((std::vector<std::string>{"hello all", "psst", "guild news", "server restarts soon"}),
              filtered());
    const std::vector<std::string> lines = shownLines();
    ASSERT_EQ(4u, lines.size());
    EXPECT_EQ("[Current]Ann:hello all", lines[0]);
    EXPECT_EQ("[Whisper ch]Bob:psst", lines[1]);
    EXPECT_EQ("[Guild ch]Cid:guild news", lines[2]);
    EXPECT_EQ("[System]:server restarts soon", lines[3]);
    // Each line in its channel's colour.
    EXPECT_EQ(HChatProxy::getCHANNEL_COLOR(1),
              LabelQuery::displayedColorOf(LabelQuery::findLabel(cells()[1], "psst")));
    EXPECT_EQ(HChatProxy::getCHANNEL_COLOR(5),
              LabelQuery::displayedColorOf(LabelQuery::findLabel(cells()[2], "[Guild ch]Cid:")));
    ASSERT_NE(nullptr, chat_->getTabBar()->getBackgroundSprite());
    EXPECT_EQ("chat_background.jpg", chat_->getTabBar()->getBackgroundName()->str());
    testsupport::ScreenPicture::save("tab-all");

    struct Case {
        int tab;
        std::vector<std::string> lines;
        const char* picture;
    };
    // The tab for all lines comes last: it is already open when the loop starts, so coming back to
    // it shows that switching away dropped nothing. Its picture is null because it was saved
    // above.
    const Case cases[] = {
        {HChatLayer::kTabWhisper, {"psst"}, "tab-whisper"},
        {HChatLayer::kTabGuild, {"guild news"}, "tab-guild"},
        {HChatLayer::kTabAll, {"hello all", "psst", "guild news", "server restarts soon"}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        tapTab(c.tab);
        EXPECT_EQ(c.tab, chat_->getCurrentTab());
        EXPECT_EQ(c.lines, filtered());
        EXPECT_EQ(c.lines.size(), shownLines().size());
        if (c.picture) testsupport::ScreenPicture::save(c.picture);
    }

    // On the guild tab a new whisper is kept but not shown; a warning is shown there too.
    tapTab(HChatLayer::kTabGuild);
    receive(whisper("Bob", "Kai", "again"));
    // A warning goes onto the tab that is open, even though it is no line of the guild channel.
    chat_->showWarnString("careful");
    EXPECT_EQ((std::vector<std::string>{"guild news", "careful"}), filtered());
    EXPECT_EQ("[System]:careful", shownLines().back());
    // After switching tabs the warning shows only on the first.
    tapTab(HChatLayer::kTabWhisper);
    EXPECT_EQ((std::vector<std::string>{"psst", "again"}), filtered());
    tapTab(HChatLayer::kTabAll);
    // Four lines from the start, the whisper "again" and the warning make 6; the warning came
    // last, so it stands at the end.
    EXPECT_EQ(6u, filtered().size());
    EXPECT_EQ("careful", filtered().back());
}

TEST_F(GameChatScreen, SendingChecksTheLimitTheChannelAndTheText) {
    ASSERT_TRUE(execSql("INSERT INTO keywords (keywords_param1) VALUES ('darn');"));
    open();
    testsupport::FrameStepper stepper;
    // The longest text accepted: 100 characters are sent, while 101 are refused and the input is
    // emptied.
    const std::string hundred(100, 'x');
    // One send and what must come of it. The rows aren't independent: a row starts with the
    // channel, the tab and the send time left by the one before.
    struct Case {
        int item;          // channel item chosen before; 0 keeps the current one
        std::string nick;  // answered in the nick alert choosing the whisper opens
        std::string typed;
        float waitBefore;  // seconds since the last send
        std::vector<chattest::SentLine> sent;
        std::string warning;  // the last line shown, when refused
        std::string inputAfter;
    };
    // The time limit lies between 3.0 and 4.1 seconds, so 4.1 passes it. The first row needs no
    // wait because nothing was sent before. Refusals differ in what they leave in the input: too
    // soon keeps the text, too long empties it. A row expects either a sent line or a warning, not
    // both.
    const std::vector<Case> cases = {
        {0, "", "hello", 0.0f, {{4, "hello", "(none)"}}, "", ""},
        // Three seconds later: too soon, the text stays.
        {0, "", "again", 3.0f, {}, "[System]:W30429", "again"},
        {0, "", "again", 4.1f, {{4, "again", "(none)"}}, "", ""},
        {0, "", hundred + "x", 4.1f, {}, "[System]:W30426", ""},
        {0, "", hundred, 4.1f, {{4, hundred, "(none)"}}, "", ""},
        {0, "", "", 4.1f, {}, "[System]:W30430", ""},
        // A banned word sends stars.
        {0, "", "oh darn it", 4.1f, {{4, "***", "(none)"}}, "", ""},
        // Whispers take the target from the input.
        {HChatLayer::kItemWhisper,
         "Ann",
         "Tell[Ann]:hi there",
         4.1f,
         {{1, "hi there", "Ann"}},
         "",
         "Tell[Ann]:"},
        {0, "", "Tell[Kai]:me", 4.1f, {}, "[System]:W30428", "Tell[Kai]:me"},
        {0, "", "hi Ann", 4.1f, {}, "[System]:W30427", "hi Ann"},
        // The speaker needs a VIP level or the speaker goods.
        {HChatLayer::kItemSpeaker, "", "loud", 4.1f, {}, "[System]:#BroadcastLabel", "loud"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        if (c.item) tapChannelItem(c.item);
        if (!c.nick.empty()) {
            // OK leaves the whisper prefix in the input. The row's text then replaces the whole
            // input, so it has to carry the prefix itself.
            answerNickAlert(c.nick, true);
            EXPECT_EQ("Tell[" + c.nick + "]:", chat_->getInput()->getText());
        }
        stepper.seconds(c.waitBefore);
        sent_.clear();
        chat_->getInput()->setText(c.typed);
        tapSend();
        EXPECT_EQ(c.sent.size(), sent_.size());
        // Bounded by both sizes: when they differ, the check above reports it and no entry past
        // the end is read.
        for (std::size_t i = 0; i < c.sent.size() && i < sent_.size(); ++i) {
            EXPECT_EQ(c.sent[i].channel, sent_[i].channel);
            EXPECT_EQ(c.sent[i].text, sent_[i].text);
            EXPECT_EQ(c.sent[i].target, sent_[i].target);
        }
        if (!c.warning.empty()) {
            EXPECT_EQ(c.warning, shownLines().back());
        }
        EXPECT_EQ(c.inputAfter, chat_->getInput()->getText());
    }
    // With VIP 1 the speaker line goes out; the guild needs a guild.
    setVip(1);
    sent_.clear();
    stepper.seconds(4.1f);
    chat_->getInput()->setText("loud");
    tapSend();
    ASSERT_EQ(1u, sent_.size());
    EXPECT_EQ(3, sent_[0].channel);

    // Created here so that it counts only the toasts from now on: the guild refusal is a toast,
    // not a line in the chat.
    NotificationRecorder toasts({"FLOAT_MESSAGE"}, "TestChatToasts");
    tapChannelItem(HChatLayer::kItemGuild);
    EXPECT_EQ(HChatLayer::kTabGuild, chat_->getCurrentTab());
    sent_.clear();
    stepper.seconds(4.1f);
    chat_->getInput()->setText("guild only");
    tapSend();
    EXPECT_TRUE(sent_.empty());
    ASSERT_EQ(1u, toasts.count("FLOAT_MESSAGE"));
    EXPECT_EQ("#JoinGuildLabel", toasts.entries()[0].bodyText);

    // A banned word typed into the box is refused when the editing ends.
    toasts.clear();
    // setText() alone doesn't run this check, as the row with "oh darn it" shows: it was sent as
    // stars. Opening and closing the keyboard ends an edit, and that refuses the text and empties
    // the box.
    chat_->getInput()->setText("darn you");
    ASSERT_TRUE(chat_->getInput()->openKeyboard());
    chat_->getInput()->closeKeyboard();
    EXPECT_EQ("", chat_->getInput()->getText());
    ASSERT_EQ(1u, toasts.count("FLOAT_MESSAGE"));
    EXPECT_EQ("#InputUnlawful", toasts.entries()[0].bodyText);
}

// Follows three ways into a whisper: a tap on a sender's name, the channel item with its nick
// alert, and a notification that carries the name.
TEST_F(GameChatScreen, WhispersStartFromANameInALineAndFromOtherScreens) {
    open();
    receive(common(4, "Ann", "who wants a duel"));
    std::vector<HChatTableCell*> shown = cells();
    ASSERT_EQ(1u, shown.size());
    CCLinkLabel* link = shown[0]->getSenderLink();
    ASSERT_NE(nullptr, link);
    // One tap has to move the item, the channel, the input prefix, the tab and the channel button
    // together, or the screen would show one channel and write to another.
    touch.tap(centreOf(link));
    EXPECT_EQ(HChatLayer::kItemWhisper, chat_->getCurrentItem());
    EXPECT_EQ(1, chat_->getCurrentChannel());
    EXPECT_EQ("Tell[Ann]:", chat_->getInput()->getText());
    EXPECT_EQ(HChatLayer::kTabWhisper, chat_->getCurrentTab());
    EXPECT_EQ(1u, static_cast<eng::MenuItemToggle*>(
                      NodeQuery::byTagPath(chat_->getWindow(),
                                           {HChatLayer::kChannelMenuTag, HChatLayer::kChannelButtonTag}))
                      ->getSelectedIndex())
        << "the channel button shows the whisper";
    // Choosing the whisper asks for a name; cancelled, the chat goes back to the current channel.
    tapChannelItem(HChatLayer::kItemWhisper);
    // The name is typed before the cancel, so an empty input shows that the name was dropped.
    answerNickAlert("Zed", false);
    EXPECT_EQ(HChatLayer::kItemCurrent, chat_->getCurrentItem());
    EXPECT_EQ("", chat_->getInput()->getText());
    EXPECT_EQ(HChatLayer::kTabAll, chat_->getCurrentTab());
    // A system line has no name to tap.
    receive(system("notice"));
    tapTab(HChatLayer::kTabAll);
    EXPECT_EQ(nullptr, cells().back()->getSenderLink());

    // A friend cell or a card's panel opens the chat on a whisper to that name.
    closeByButton();
    // Type "1" with a string body asks for a whisper to that name; without them the window just
    // opens.
    open(eng::String::create("Bob"), "1");
    EXPECT_EQ("Tell[Bob]:", chat_->getInput()->getText());
    EXPECT_EQ(HChatLayer::kTabWhisper, chat_->getCurrentTab());
    // From the map (integer 0) it enters from the top; from the hall from the left.
    closeByButton();
    // Sent directly because open() waits 0.2 seconds, after which the window has left its starting
    // place.
    mvc::Facade::getInstance()->sendNotification("ShowHChatLayer_E", eng::Integer::create(0));
    EXPECT_FLOAT_EQ(0.0f, chat_->getWindow()->getPositionX());
    EXPECT_GT(chat_->getWindow()->getPositionY(), 600.0f);
    closeByButton();
    mvc::Facade::getInstance()->sendNotification("ShowHChatLayer_E");
    EXPECT_LT(chat_->getWindow()->getPositionX(), -1000.0f);
    run(0.2f);
    EXPECT_FLOAT_EQ(0.0f, chat_->getWindow()->getPositionX());
}

TEST_F(GameChatScreen, EmoticonsArePickedIntoTheInputAndDrawnAsPictures) {
    open();
    tapFaceButton();
    // Looked up after the tap, and kept: the panel is hidden, not removed, so the pointer serves
    // for the later checks.
    eng::Node* panel = chat_->getWindow()->getChildByTag(HChatLayer::kFacePanelTag);
    ASSERT_NE(nullptr, panel);
    EXPECT_TRUE(chat_->isPopFace());
    eng::Node* menu = panel->getChildByTag(HChatLayer::kFaceMenuTag);
    ASSERT_NE(nullptr, menu);
    EXPECT_EQ(15u, menu->getChildrenCount());
    testsupport::ScreenPicture::save("emoticons");
    chat_->getInput()->setText("look ");
    touch.tap(centreOf(menu->getChildByTag(3)));
    EXPECT_EQ("look [EM03]", chat_->getInput()->getText());
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(chat_->isPopFace());
    // Open again, a touch elsewhere closes it.
    tapFaceButton();
    EXPECT_TRUE(panel->isVisible());
    touch.tap(eng::Point(480.0f, 600.0f));
    EXPECT_FALSE(panel->isVisible());

    // Split at the codes: "hi", the picture for EM03, then text again. EM15 yields no picture
    // here; its code stays text, in the two labels "there [EM" and "15]".
    receive(common(4, "Ann", "hi[EM03]there [EM15]"));
    HChatTableCell* cell = cells().back();
    std::vector<eng::Sprite*> faces = NodeQuery::findAllOf<eng::Sprite>(cell->getRow());
    ASSERT_EQ(1u, faces.size());
    eng::LabelTTF* hi = LabelQuery::findLabel(cell, "hi");
    eng::LabelTTF* there = LabelQuery::findLabel(cell, "there [EM");
    ASSERT_NE(nullptr, hi);
    ASSERT_NE(nullptr, there);
    EXPECT_NE(nullptr, LabelQuery::findLabel(cell, "15]"));
    // Picture between the two texts, 28 points wide.
    EXPECT_FLOAT_EQ(hi->getPositionX() + hi->getContentSize().width, faces[0]->getPositionX());
    EXPECT_FLOAT_EQ(faces[0]->getPositionX() + 28.0f, there->getPositionX());
    EXPECT_FLOAT_EQ(hi->getPositionY(), faces[0]->getPositionY());

    // The speaker hides the emoticon button.
    tapChannelItem(HChatLayer::kItemSpeaker);
    EXPECT_FALSE(NodeQuery::findByTag(chat_->getWindow(), HChatLayer::kFaceButtonTag)->isVisible());
    tapChannelItem(HChatLayer::kItemCurrent);
    EXPECT_TRUE(NodeQuery::findByTag(chat_->getWindow(), HChatLayer::kFaceButtonTag)->isVisible());
}

TEST_F(GameChatScreen, OneRowCellsShowTheFirstPieceAndDotsPastTheirLimit) {
    struct Case {
        std::string text;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {"hi[EM01]there", {"[Current]Ann:", "hi", "..."}},
        {"just words", {"[Current]Ann:", "just words"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        HChatTableCell* cell = HChatTableCell::create();
        cell->setContentSize(eng::Size(960.0f, 30.0f));
        cell->setOneRow(true, 1);
        cell->show(HChatLayer::makeLine(4, "Ann", c.text));
        // With a limit of one piece, "hi[EM01]there" keeps "hi" and puts "..." for the picture and
        // the text after it. "just words" is one piece and gets no dots.
        EXPECT_EQ(c.texts, LabelQuery::allTexts(cell));
        EXPECT_TRUE(NodeQuery::findAllOf<eng::Sprite>(cell).empty());
        // Not kept with the line: the table's full row is drawn afresh.
        EXPECT_EQ(nullptr, cell->getcontent()->getDrawnRow());
    }
}

TEST_F(GameChatScreen, LongLinesWrapIntoTallerRows) {
    open();
    std::string longText;
    // Ten words of 6 characters and twenty of 7, spaces included, make 200 characters, too wide
    // for one row of 960 points.
    for (int i = 0; i < 30; ++i)
        longText += "word" + std::to_string(i) + " ";
    receive(common(4, "Ann", "short"));
    receive(common(4, "Ann", longText));
    std::vector<HChatTableCell*> shown = cells();
    ASSERT_EQ(2u, shown.size());
    HChatModel* line = shown[1]->getcontent();
    EXPECT_FLOAT_EQ(30.0f, shown[0]->getcontent()->getHeight());
    // Two rows of 30 points at the least. The next check ties the cell to the same height, or rows
    // would overlap in the table.
    EXPECT_GE(line->getHeight(), 60.0f);
    EXPECT_FLOAT_EQ(line->getHeight(), shown[1]->getContentSize().height);
    // The second row starts at the left edge, 30 points under the first.
    std::vector<eng::LabelTTF*> labels = NodeQuery::findAllOf<eng::LabelTTF>(shown[1]->getRow());
    // Label 0 is the channel and name, label 1 the first piece of text, label 2 the start of the
    // second row.
    ASSERT_GE(labels.size(), 3u);
    EXPECT_FLOAT_EQ(labels[1]->getPositionY() - 30.0f, labels[2]->getPositionY());
    EXPECT_FLOAT_EQ(0.0f, labels[2]->getPositionX());
    for (eng::LabelTTF* label : labels)
        EXPECT_LE(label->getPositionX() + label->getContentSize().width, 960.0f) << label->getString();
    std::string joined;
    // Starts at 1 to leave out the name. The pieces have to add up to the exact text, so wrapping
    // may drop no space at a break.
    for (std::size_t i = 1; i < labels.size(); ++i)
        joined += labels[i]->getString();
    EXPECT_EQ(longText, joined);
    testsupport::ScreenPicture::save("wrapped");
}

// Cells recycled by a scroll of a screen or more, down and back, show the row of their own line, and the
// name in a reused cell whispers that line's sender.
TEST_F(GameChatScreen, ScrolledCellsShowTheirOwnLinesAndNames) {
    open();
    for (int i = 0; i < 60; ++i)
        receive(i % 4 == 3 ? system("notice " + std::to_string(i))
                           : common(4, "P" + std::to_string(i), "line " + std::to_string(i)));
    HTableView* table = chat_->getTable();
    ASSERT_NE(nullptr, table);
    const float moves[] = {486.0f, 486.0f, 700.0f, -486.0f, -1200.0f, 486.0f, 30.0f};
    for (float move : moves) {
        SCOPED_TRACE(move);
        eng::Point offset = table->getContentOffset();
        // Keeps y between the table's minimum offset and 0, so a move past an end stops at it: 700
        // from -300 would give 400 and becomes 0.
        offset.y = std::min(0.0f, std::max(table->minContainerOffset().y, offset.y + move));
        table->setContentOffset(offset);
        run(0.05f);
        const std::vector<HChatTableCell*> shown = cells();
        ASSERT_FALSE(shown.empty());
        const std::vector<std::string> texts = shownLines();
        for (std::size_t i = 0; i < shown.size(); ++i) {
            HChatModel* line = shown[i]->getcontent();
            ASSERT_NE(nullptr, line);
            // The line holds its drawn row, and the row is a child of one cell at a time. A cell
            // that kept the row of its former line, or lost its own to another cell, fails here.
            EXPECT_EQ(line->getDrawnRow(), shown[i]->getRow());
            ASSERT_NE(nullptr, shown[i]->getRow());
            EXPECT_EQ(shown[i], shown[i]->getRow()->getParent());
            const std::string sender = line->getSendName() ? line->getSendName()->str() : std::string();
            const std::string number = sender.empty() ? std::string() : sender.substr(1);
            if (!sender.empty()) {
                EXPECT_NE(std::string::npos, texts[i].find("line " + number)) << texts[i];
            }
            if (i > 0) {
                EXPECT_EQ(shown[i - 1]->getIdx() + 1, shown[i]->getIdx());
            }
        }
        // Every cell left in the container is in use.
        EXPECT_EQ(shown.size(), table->getContainer()->getChildrenCount());
    }
    HChatTableCell* named = nullptr;
    // The loop doesn't stop at the first match, so the last fitting row counts: the lowest one
    // whose name is centred above y = 100.
    for (HChatTableCell* cell : cells())
        if (cell->getSenderLink() && centreOf(cell->getSenderLink()).y > 100.0f) named = cell;
    ASSERT_NE(nullptr, named);
    // Copied before the tap: the tap switches to the whisper tab, and the cell may then hold
    // another line or none.
    const std::string sender = named->getcontent()->getSendName()->str();
    touch.tap(centreOf(named->getSenderLink()));
    EXPECT_EQ("Tell[" + sender + "]:", chat_->getInput()->getText());
    testsupport::ScreenPicture::save("scrolled");
}

TEST_F(GameChatScreen, PlayerMarkupStaysTextInTheChatAndOnTheTicker) {
    open();
    NotificationRecorder ticker({"SHOW_ANNOUNCEMENT"}, "TestChatTicker");
    const std::string markup = "<font color=\"#ff0000\" size=\"60\">FREE</font>";
    setVip(1);
    // Tags stand in both the name and the text, since both come from the player and both are
    // drawn.
    receive(common(3, "<b>Eve</b>", markup));
    HChatTableCell* cell = cells().back();
    EXPECT_NE(nullptr, LabelQuery::findLabel(cell, markup)) << "the line shows the text as typed";
    EXPECT_NE(nullptr, LabelQuery::findLabel(cell, "[Speaker ch]<b>Eve</b>:"));
    EXPECT_EQ(1u, ticker.count("SHOW_ANNOUNCEMENT"));
    // Lines and announcements that arrive while the window is closed are kept for its next opening.
    closeByButton();
    const std::size_t kept = proxy_->getchatList()->count();
    receive(common(4, "Ann", "while closed"));
    EXPECT_EQ(kept + 1, proxy_->getchatList()->count());
    mvc::Facade::getInstance()->sendNotification("ADD_CHAT_ANNOUNCE", eng::String::create("Guild up"),
                                                 "GuildAnnounce");
    ASSERT_EQ(kept + 2, proxy_->getchatList()->count());
    open();
    const std::vector<std::string> shown = shownLines();
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ("[Current]Ann:while closed", shown[shown.size() - 2]);
    EXPECT_EQ("[Guild ch]:Guild up", shown.back());
}

}  // namespace

namespace {

// The screens are optional: a test creates those it needs and stores them here, and TearDown skips
// what is still null.
class GameChatEntries : public chattest::ChatScreenFixture {
protected:
    // The extra screens go first, while the facade and the chat still exist, then the chat and the
    // hall fixture. The app goes last, so it outlives the screens built while it was there.
    void TearDown() override {
        mvc::Facade* facade = mvc::Facade::getInstance();
        if (hall_) {
            if (facade->hasMediator(HIdleTipMediator::NAME))
                delete facade->removeMediator(HIdleTipMediator::NAME);
            delete facade->removeMediator(HGameHallMediator::NAME);
            hall_->removeUI();
        }
        if (ticker_) {
            ticker_->removeUI();
            delete facade->removeMediator(HAnnouceMessageMediator::NAME);
        }
        chattest::ChatScreenFixture::TearDown();
        app_.reset();
    }
    // The badge count the hall keeps under key 109. No entry counts as 0, as does an entry that
    // isn't an Integer.
    int hallBadge() const {
        auto* value =
            dynamic_cast<eng::Integer*>(hall_->getTaskNumDic()->objectForKey(static_cast<intptr_t>(109)));
        return value ? value->getValue() : 0;
    }

    HGameHallLayer* hall_ = nullptr;
    HAnnouceMessageLayer* ticker_ = nullptr;
    std::unique_ptr<testsupport::TestGameApp> app_;
};

TEST_F(GameChatEntries, TheHallsChatButtonOpensTheChatAndItsBadgeCountsTheLinesMissed) {
    hall_ = addScreenWithMediator<HGameHallLayer, HGameHallMediator>(0);
    mvc::Facade::getInstance()->sendNotification("ShowHGameHallLayer_E");
    // Lines while the chat is closed: counted by the hall and kept for the chat's opening.
    receive(common(4, "Ann", "one"));
    receive(common(5, "Cid", "two"));
    // Each line goes two ways: the hall's count and the proxy's list both reach 2.
    EXPECT_EQ(2, hallBadge());
    EXPECT_EQ(2u, proxy_->getchatList()->count());

    eng::Node* button = NodeQuery::byTagPath(hall_, {109, 109});
    ASSERT_NE(nullptr, button);
    touch.tap(centreOf(button));
    EXPECT_TRUE(HChatMediator::isChatOpen());
    EXPECT_EQ(0, hallBadge());
    ASSERT_TRUE(chat_->isChatWindowShown());
    EXPECT_LT(chat_->getWindow()->getPositionX(), -1000.0f) << "from the hall it enters from the left";
    run(0.2f);
    EXPECT_FLOAT_EQ(0.0f, chat_->getWindow()->getPositionX());
    receive(common(4, "Ann", "now you see me"));
    EXPECT_EQ((std::vector<std::string>{"[Current]Ann:one", "[Guild ch]Cid:two", "[Current]Ann:now you see me"}),
              shownLines());
    testsupport::ScreenPicture::save("from-hall");
    closeByButton();
    // The line that came while the chat was open wasn't missed, so it isn't counted; the next one,
    // after the close, brings the badge to 1.
    EXPECT_EQ(0, hallBadge());
    // The hall's touches work again.
    receive(common(4, "Ann", "after"));
    EXPECT_EQ(1, hallBadge());
    touch.tap(centreOf(button));
    EXPECT_TRUE(HChatMediator::isChatOpen());
}

TEST_F(GameChatEntries, TheBattlesChatButtonOpensTheChatFromTheTop) {
    app_ = std::make_unique<testsupport::TestGameApp>();
    Hero::getInstance()->setPropNum(86, 13);
    HGameMapLayer* board = addScreenWithMediator<HGameMapLayer, HGameMapMediator>(1);
    mvc::Facade::getInstance()->sendNotification("ShowHGameMapLayer_E");
    eng::Node* button = board->getChatButton();
    ASSERT_NE(nullptr, button);
    receive(common(4, "Foe", "gg"));
    EXPECT_NE(nullptr, button->getActionByTag(HGameMapLayer::kShakeTag)) << "a line while closed shakes it";
    run(0.3f);
    touch.tap(button->convertToWorldSpace(
        eng::Point(button->getContentSize().width / 2.0f, button->getContentSize().height / 2.0f - 10.0f)));
    ASSERT_TRUE(chat_->isChatWindowShown());
    EXPECT_GT(chat_->getWindow()->getPositionY(), 600.0f) << "from the board it enters from the top";
    run(0.2f);
    EXPECT_FLOAT_EQ(0.0f, chat_->getWindow()->getPositionY());
    receive(common(4, "Foe", "well played"));
    // The chat is open now, so a new line may not start the shake again, and the earlier shake is
    // over too.
    EXPECT_EQ(nullptr, button->getActionByTag(HGameMapLayer::kShakeTag));
    EXPECT_EQ((std::vector<std::string>{"[Current]Foe:gg", "[Current]Foe:well played"}), shownLines());
    closeByButton();
    // The board has no member in this suite, so TearDown doesn't know of it and the test removes
    // it here.
    mvc::Facade::getInstance()->sendNotification("RemoveHGameMapLayer_E");
}

TEST_F(GameChatEntries, SpeakerLinesAndAnnouncementsRunOnTheTickerAsText) {
    ticker_ =
        addScreenWithMediator<HAnnouceMessageLayer, HAnnouceMessageMediator>(HAnnouceMessageLayer::kZOrder);
    open();
    const std::string markup = "<font color=\"#ff0000\" size=\"60\">FREE</font>";
    receive(common(3, "Eve", markup));
    ASSERT_NE(nullptr, ticker_->getLabel());
    std::string ticked;
    for (const std::string& text : LabelQuery::allTexts(ticker_->getLabel()))
        ticked += text;
    // The ticker's label may hold several texts; joined, they have to give the line with its
    // markup untouched.
    EXPECT_EQ("[Speaker ch]Eve:" + markup, ticked);
    // The markup asks for size 60, so a label of that size would mean the tags were obeyed.
    for (eng::LabelTTF* label : NodeQuery::findAllOf<eng::LabelTTF>(ticker_->getLabel()))
        EXPECT_NE(60.0f, label->getFontSize()) << "the player's markup was read";
    closeByButton();
    run(3.0f);
    testsupport::ScreenPicture::save("ticker-speaker");

    // The server's own text: on the ticker and, as a system line, in the chat.
    receive(customAnnouncement("Double gold tonight"));
    // Looks the label up on each call, since it may be gone or replaced between two passes; no
    // label gives an empty string.
    const auto tickerText = [this] {
        std::string all;
        if (ticker_->getLabel())
            for (const std::string& text : LabelQuery::allTexts(ticker_->getLabel()))
                all += text;
        return all;
    };
    // After the speaker line's pass (game time only: no other thread is involved).
    EXPECT_TRUE(
        testsupport::FrameStepper(0.25f).until([&] { return tickerText() == "Double gold tonight"; }, 240));
    run(3.0f);
    testsupport::ScreenPicture::save("ticker-announcement");
    open();
    // The record arrived while the window was closed, and as channel 6 it is filed as a system
    // line with its text unchanged.
    EXPECT_EQ("[System]:Double gold tonight", shownLines().back());

    // A speaker line runs on the ticker while the chat is closed too.
    closeByButton();
    receive(common(3, "Zed", "closed speaker"));
    EXPECT_TRUE(testsupport::FrameStepper(0.25f).until(
        [&] { return tickerText() == "[Speaker ch]Zed:closed speaker"; }, 240));
}

}  // namespace
