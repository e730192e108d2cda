/*
 * Puts a working chat screen on top of the hall fixture, feeds it server records and drives it by
 * taps. Set-up writes the texts and pictures, then registers the proxy, the command and a
 * recorder, and last builds the screen that uses them. The builders return raw record bytes, which
 * receive() sends through the facade as RECV_CHAT; what the player sends comes back as SEND_CHAT
 * and ends up in sent_. The tap helpers look their nodes up at call time, so the window has to be
 * open.
 */
#include "game/View/Social/ChatScreenFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "Game/Command/Social/HChatCommand.h"
#include "Game/CommonUI/Dialogs/QivAlertView.h"
#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/Model/Social/HChatProxy.h"
#include "Game/View/Social/HChatMediator.h"
#include "Game/View/Social/HChatModel.h"
#include "Game/View/Social/HChatTableCell.h"
#include "Net/ByteArray.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/MenuItemToggle.h"
#include "facade/Facade.h"
#include "facade/Mediator.h"
#include "facade/Notification.h"
#include "support/LabelQuery.h"
#include "support/MessageBuilder.h"
#include "support/NodeQuery.h"
#include "support/PictureFiles.h"

using testsupport::LabelQuery;
using testsupport::MessageBuilder;
using testsupport::NodeQuery;

namespace chattest {

namespace {

constexpr const char* kSendRecorder = "TestChatSendRecorder";

class SendRecorder : public mvc::Mediator {
public:
    explicit SendRecorder(std::vector<SentLine>* out) : mvc::Mediator(kSendRecorder), out_(out) {}
    std::vector<std::string> listNotificationInterests() override { return {"SEND_CHAT"}; }
    // The body is copied into strings here because the recorder keeps no hold on it after
    // delivery. A null target becomes "(none)", since a std::string can't be built from a null
    // pointer; a null body records nothing.
    void handleNotification(mvc::Notification* n) override {
        auto* line = static_cast<SendChatVO*>(n->getBody());
        if (line) out_->push_back({line->channel, line->text, line->target ? line->target : "(none)"});
    }

private:
    std::vector<SentLine>* out_;
};

const char* const kKeys[] = {"JoinGuildLabel", "BroadcastLabel", "InputPlayerNick", "InputUnlawful",
                             "Player"};

}  // namespace

void ChatScreenFixture::SetUp() {
    HallFixture::SetUp();
    // A failed ASSERT in the base only returns from the base's SetUp, so it is checked here before
    // going on.
    if (HasFatalFailure()) return;
    ASSERT_TRUE(execSql(
        "INSERT INTO StringRes VALUES ('30017', 'System', ''), ('30480', 'Whisper ch', ''), "
        "('30481', 'Two', ''), ('30389', 'Speaker ch', ''), ('30482', 'Current', ''), ('30147', 'Guild ch', "
        "''), "
        "('30483', 'Notice', ''), ('30484', 'Seven', ''), ('30426', 'W30426', ''), ('30427', 'W30427', ''), "
        "('30428', 'W30428', ''), ('30429', 'W30429', ''), ('30430', 'W30430', '');"));
    // The chat keys join the hall's texts.
    const std::string path = pictures() + "/LocalizedString.plist";
    std::stringstream old;
    old << std::ifstream(path).rdbuf();
    std::string plist = old.str();
    std::string keys =
        "<key>TellLabel</key><string>Tell</string>\n<key>CurrentLabel</key><string>Near</string>\n"
        "<key>Whisper</key><string>Tell</string>\n<key>Speaker</key><string>Loud</string>\n"
        "<key>Guild</key><string>Guild</string>\n";
    for (const char* key : kKeys)
        keys += std::string("<key>") + key + "</key><string>#" + key + "</string>\n";
    // rfind picks the last closing tag, so the new keys land inside the outermost dictionary even
    // when others are nested in it. Without that tag insert would throw std::out_of_range.
    plist.insert(plist.rfind("</dict>"), keys);
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the caches below are dropped.
    std::ofstream(path) << plist;
    eng::FileUtils::getInstance()->purgeCachedEntries();
    HLocalizedStringGetter::reset();

    ASSERT_TRUE(testsupport::writeFilledPng(pictures() + "/chat_background.jpg", 960, 640, 30, 40, 70, 255));
    writePicture(pictures() + "/chat_btn_background.png", 96, 44, 120);
    writePicture(pictures() + "/GameHall_tishidi.png", 720, 50, 90);
    writePicture(pictures() + "/FrameEffect.png", 30, 30, 90);
    writePicture(pictures() + "/tower_alert_background.png", 440, 260, 70);
    writePicture(pictures() + "/deck_btn_sure.png", 120, 48, 150);
    writePicture(pictures() + "/deck_btn_cancel.png", 120, 48, 110);
    writePicture(pictures() + "/Character_account_inputFrame.png", 40, 40, 210);

    mvc::Facade* facade = mvc::Facade::getInstance();
    proxy_ = new HChatProxy();
    facade->registerProxy(proxy_);
    command_ = new HChatCommand();
    facade->registerCommand("RECV_CHAT", command_);
    facade->registerMediator(new SendRecorder(&sent_));
    chat_ = addScreenWithMediator<HChatLayer, HChatMediator>(2);
    // As start-up leaves it: visible and shown, without a window.
    chat_->setVisible(true);
    chat_->showUI();
}

// Undoes SetUp with the screen first and the hall last. The facade hands back the mediators and
// the proxy to be deleted here; the command is deleted through command_, after its removal. chat_
// is null when SetUp stopped early.
void ChatScreenFixture::TearDown() {
    mvc::Facade* facade = mvc::Facade::getInstance();
    if (chat_) chat_->removeUI();
    delete facade->removeMediator(HChatMediator::NAME);
    delete facade->removeMediator(kSendRecorder);
    facade->removeCommand("RECV_CHAT");
    delete command_;
    delete facade->removeProxy(HChatProxy::NAME);
    HallFixture::TearDown();
}

// The buffer and its bytes live only until this call returns, so the record must be read during
// delivery. The tests rely on that too: they check the result right after receive().
void ChatScreenFixture::receive(const std::string& record) {
    std::string bytes = record;
    ByteArray buffer(bytes.data(), static_cast<int>(bytes.size()), false);
    mvc::Facade::getInstance()->sendNotification("RECV_CHAT", &buffer);
}

// Channel byte, then 40 bytes of sender data (4 + 32 + 2 + 2), then the text's length and the
// text. The length counts the closing zero: "hello all" has 9 characters and is sent as 10. As a
// 16-bit field it has room for texts up to 65534 bytes.
std::string ChatScreenFixture::common(int channel, const std::string& sender, const std::string& text) {
    return MessageBuilder()
        .u8(static_cast<uint8_t>(channel))
        .i32(501)
        .text(sender, 32)
        .u16(7)
        .u16(8)
        .u16(static_cast<uint16_t>(text.size() + 1))
        .raw(text)
        .u8(0)
        .bytes();
}

// Like common(), but the receiver has a 40-byte block of his own between the sender's block and
// the length. "psst" is sent with length 5.
std::string ChatScreenFixture::whisper(const std::string& sender, const std::string& receiver,
                                       const std::string& text) {
    return MessageBuilder()
        .u8(1)
        .i32(502)
        .text(sender, 32)
        .u16(7)
        .u16(8)
        .text(receiver, 32)
        .i32(0)
        .u16(0)
        .u16(0)
        .u16(static_cast<uint16_t>(text.size() + 1))
        .raw(text)
        .u8(0)
        .bytes();
}

// No sender: the 40 bytes that common() fills are zero. The kind byte stands before the length and
// isn't counted in it, so "notice" gives 7.
std::string ChatScreenFixture::system(const std::string& text, int kind) {
    return MessageBuilder()
        .u8(0)
        .raw(std::string(40, '\0'))
        .u8(static_cast<uint8_t>(kind))
        .u16(static_cast<uint16_t>(text.size() + 1))
        .raw(text)
        .u8(0)
        .bytes();
}

// Here the kind byte comes after the length and is counted with the closing zero, hence + 2:
// "Double gold tonight" has 19 characters and is sent as 21.
std::string ChatScreenFixture::customAnnouncement(const std::string& text) {
    return MessageBuilder()
        .u8(6)
        .raw(std::string(40, '\0'))
        .u16(static_cast<uint16_t>(text.size() + 2))
        .u8(10)
        .raw(text)
        .u8(0)
        .bytes();
}

// The wait lets the window finish sliding in. A test that checks where the window starts has to
// send the notification itself.
void ChatScreenFixture::open(void* body, const char* type) {
    mvc::Facade::getInstance()->sendNotification("ShowHChatLayer_E", body, type);
    run(0.2f);
}

eng::Point ChatScreenFixture::centreOf(eng::Node* node) {
    const eng::Size size = node->getContentSize();
    return node->convertToWorldSpace(eng::Point(size.width / 2.0f, size.height / 2.0f));
}

void ChatScreenFixture::closeByButton() {
    eng::Node* close = NodeQuery::byTagPath(chat_, {HChatLayer::kWindowTag, HChatLayer::kCloseTag});
    ASSERT_NE(nullptr, close);
    auto* menu = static_cast<eng::Menu*>(close);
    ASSERT_GT(menu->getChildrenCount(), 0u);
    touch.tap(centreOf(static_cast<eng::Node*>(menu->getChildren()->objectAtIndex(0))));
    run(0.4f);
}

void ChatScreenFixture::tapTab(int tag) {
    HTabView* bar = chat_->getTabBar();
    ASSERT_NE(nullptr, bar);
    eng::Node* toggle = bar->toggleForTag(tag);
    ASSERT_NE(nullptr, toggle);
    touch.tap(centreOf(toggle));
}

void ChatScreenFixture::tapSend() {
    eng::Node* send = NodeQuery::findByTag(chat_->getWindow(), HChatLayer::kSendTag);
    ASSERT_NE(nullptr, send);
    touch.tap(centreOf(send));
}

// Two taps: the first opens the pop-up, the second picks the item. Choosing the whisper leaves the
// nick alert open, to be answered with answerNickAlert().
void ChatScreenFixture::tapChannelItem(int item) {
    eng::Node* button = NodeQuery::byTagPath(chat_->getWindow(),
                                             {HChatLayer::kChannelMenuTag, HChatLayer::kChannelButtonTag});
    ASSERT_NE(nullptr, button);
    touch.tap(centreOf(button));
    run(0.2f);
    ASSERT_TRUE(chat_->isPopChannel());
    eng::Node* choice = NodeQuery::byTagPath(chat_->getWindow(), {HChatLayer::kPopMenuTag, item});
    ASSERT_NE(nullptr, choice);
    touch.tap(centreOf(choice));
    run(0.2f);
}

void ChatScreenFixture::tapFaceButton() {
    eng::Node* face = NodeQuery::findByTag(chat_->getWindow(), HChatLayer::kFaceButtonTag);
    ASSERT_NE(nullptr, face);
    touch.tap(centreOf(face));
}

void ChatScreenFixture::answerNickAlert(const std::string& nick, bool ok) {
    auto* alert = NodeQuery::findFirst<QivAlertView>(root());
    ASSERT_NE(nullptr, alert) << "no nick alert";
    EXPECT_NE(nullptr, LabelQuery::findLabel(alert, "#InputPlayerNick"));
    auto* box = NodeQuery::findFirst<eng::EditBox>(alert);
    ASSERT_NE(nullptr, box);
    box->setText(nick);
    const int tag = ok ? alert->m_mainTag : alert->m_secondTag;
    eng::Node* button = NodeQuery::find(alert, [tag](eng::Node* n) {
        return n->getTag() == tag && dynamic_cast<eng::MenuItemSprite*>(n) != nullptr;
    });
    ASSERT_NE(nullptr, button);
    touch.tap(centreOf(button));
    run(0.1f);
    EXPECT_EQ(nullptr, NodeQuery::findFirst<QivAlertView>(root())) << "the alert stays";
}

// Sorted by index because the container's child order need not follow the rows once cells are
// reused. Fetch the cells again after a scroll or a tab change: a cell may then hold another line.
std::vector<HChatTableCell*> ChatScreenFixture::cells() const {
    std::vector<HChatTableCell*> out;
    if (!chat_->getTable()) return out;
    out = NodeQuery::findAllOf<HChatTableCell>(chat_->getTable()->getContainer());
    std::sort(out.begin(), out.end(),
              [](HChatTableCell* a, HChatTableCell* b) { return a->getIdx() < b->getIdx(); });
    return out;
}

// Only drawn rows appear here, so a long list gives fewer lines than filtered(). The texts are
// joined without a gap: "[Current]Ann:" and "hello all" give "[Current]Ann:hello all".
std::vector<std::string> ChatScreenFixture::shownLines() const {
    std::vector<std::string> lines;
    for (HChatTableCell* cell : cells()) {
        std::string all;
        for (const std::string& text : LabelQuery::allTexts(cell))
            all += text;
        lines.push_back(all);
    }
    return lines;
}

std::vector<std::string> ChatScreenFixture::filtered() const {
    std::vector<std::string> out;
    if (!chat_->getFilterResult()) return out;
    for (eng::Ref* object : *chat_->getFilterResult())
        out.push_back(static_cast<HChatModel*>(object)->getContentString()->str());
    return out;
}

}  // namespace chattest
