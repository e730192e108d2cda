#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game/Command/Social/HMailCommand.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/Model/Objects/PerCharacterProxies.h"
#include "Game/Model/Social/HMailProxy.h"
#include "Game/Model/Social/MailVO.h"
#include "Game/Teach/HTipTeachLayer.h"
#include "Game/View/Cards/HCardSprite.h"
#include "Game/View/Hall/HGameHallLayer.h"
#include "Game/View/Hall/HGameHallMediator.h"
#include "Game/View/Hall/HIdleTipMediator.h"
#include "Game/View/Social/HMailLayer.h"
#include "Game/View/Social/HMailMediator.h"
#include "Game/View/Social/HMailTableCell.h"
#include "Net/ByteArray.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/ui/MenuItemSprite.h"
#include "facade/Facade.h"
#include "game/Command/Social/MailFixture.h"
#include "game/View/Cards/FusionRoomFixture.h"
#include "support/LabelQuery.h"
#include "support/NodeQuery.h"
#include "support/ScreenPicture.h"
#include "support/SentRequests.h"

namespace {

using mailtest::page;
using mailtest::pageRequest;
using mailtest::Record;
using mailtest::reply;
using mailtest::request;
using testsupport::LabelQuery;
using testsupport::MessageBuilder;
using testsupport::NodeQuery;

std::string repeatedEmpty(int count) {
    std::string columns;
    for (int i = 0; i < count; ++i)
        columns += ", ''";
    return columns;
}

const char* const kTexts[][2] = {
    {"EmailTitle2", "Title"},  {"SendName", "From"},      {"ReceiveAttachments", "Take"},
    {"DeleteEmail", "Delete"}, {"EmailTitle", "Subject"}, {"EmailAddressee", "To"},
    {"SendEmail", "Send"},
};

// The deck screen fixture (cards 7101 and up, a connected socket at the fixture server) with the mail
// proxy and command bound as at start-up and the mailbox with its mediator; the hero is "Kai". The
// server's replies reach the command as the socket proxy delivers (5, 13).
class GameMailScreen : public cardtest::DeckScreenFixture {
protected:
    void SetUp() override {
        DeckScreenFixture::SetUp();
        if (HasFatalFailure()) return;
        std::string rows;
        rows += "INSERT INTO StringRes VALUES ('30551', 'Keeper', ''), ('30552', 'Herald', '');";
        for (int id : {30535, 30536, 30537, 30538, 30539, 30541, 30542, 30543})
            rows += "INSERT INTO StringRes VALUES ('" + std::to_string(id) + "', 't" + std::to_string(id) +
                    "', '');";
        // One banned word in the keyword table's first column of 21.
        rows += "INSERT INTO keywords VALUES ('curse'" + repeatedEmpty(20) + ");";
        ASSERT_TRUE(execSql(rows));
        ASSERT_TRUE(cardtest::addLocalizedTexts(pictures(), kTexts));
        Hero::getInstance()->setName("Kai");
        mvc::Facade* facade = mvc::Facade::getInstance();
        facade->registerProxy(new HMailProxy());
        for (const char* name :
             {"MAIL_MSG", "MAIL_CS_REQUEST_PAGE_MSG", "MAIL_CS_REQUEST_DELETE_MSG",
              "MAIL_CS_REQUEST_GETGOODS_MSG", "MAIL_CS_REQUEST_READ_MSG", "MAIL_CS_REQUEST_SEND_MAIL"})
            facade->registerCommand(name, &command_);
        mail_ = addScreenWithMediator<HMailLayer, HMailMediator>(2);
    }
    void TearDown() override {
        if (mail_) mail_->removeUI();
        retired_.clear();
        DeckScreenFixture::TearDown();
    }

    void receive(const MessageBuilder& message) {
        std::string bytes = message.bytes();
        ByteArray buffer(bytes.data(), static_cast<int>(bytes.size()), false);
        buffer.setPosition(4);
        mvc::Facade::getInstance()->sendNotification("MAIL_MSG", &buffer);
        run(0.05f);
        dismissTips();
    }
    // The one-time tips take the first touch; taken away unseen.
    void dismissTips() {
        std::vector<eng::Node*> tips;
        for (eng::Ref* child : *mail_->getChildren())
            if (auto* tip = dynamic_cast<HTipTeachLayer*>(child)) tips.push_back(tip);
        for (eng::Node* tip : tips)
            tip->removeFromParentAndCleanup(true);
    }
    void open() {
        mvc::Facade::getInstance()->sendNotification("ShowHMailLayer_E");
        run(0.05f);
        dismissTips();
    }
    void close() {
        tapOn(mail_->getButton(HMailLayer::kCloseTag));
        run(0.05f);
    }
    HMailTableCell* cell(unsigned int row) const {
        return dynamic_cast<HMailTableCell*>(mail_->getTable()->cellAtIndex(row));
    }
    // The shown rows: the title of each mail, "-" for an empty row.
    std::vector<std::string> rows() const {
        std::vector<std::string> shown;
        for (unsigned int i = 0; i < 6; ++i) {
            HMailTableCell* row = cell(i);
            shown.push_back(!row ? "?" : row->getMail() ? row->getMail()->getTitle()->str() : "-");
        }
        return shown;
    }
    void tapRow(unsigned int row) {
        ASSERT_NE(nullptr, cell(row));
        touch.tap(NodeQuery::worldPosition(cell(row)));
        app_->pump();
        run(0.05f);
    }
    void tap(int tag) {
        eng::MenuItemSprite* button = mail_->getButton(tag);
        ASSERT_NE(nullptr, button) << tag;
        tapOn(button);
        run(0.05f);
        dismissTips();
    }
    bool enabled(int tag) const {
        eng::MenuItemSprite* button = mail_->getButton(tag);
        return button && button->isEnabled();
    }
    std::vector<std::string> hexes(const std::vector<std::string>& messages) {
        std::vector<std::string> shown;
        for (const std::string& message : messages)
            shown.push_back(testsupport::hex(message));
        return shown;
    }
    HMailProxy* proxy() const { return HMailCommand::getMailProxy(); }

    HMailLayer* mail_ = nullptr;
    HMailCommand command_;
    std::vector<std::unique_ptr<mvc::Proxy>> retired_;
};

const std::vector<Record> kBox = {
    {41, "System", "prize", 2, "A card for you", 7101, 0, 0},
    {42, "Bo", "hello", 0, "How are you?", 0, 0, 0},
    {43, "Keeper", "old", 1, "", 0, 25, 1},
};

TEST_F(GameMailScreen, TheFirstOpeningFetchesAndLaterOpeningsShowTheProxy) {
    open();
    EXPECT_EQ(hexes({pageRequest(0)}), hexes(sent(1)));
    // Nothing before the page: six empty rows.
    EXPECT_EQ(std::vector<std::string>(6, "-"), rows());
    receive(page(3, 0, kBox));
    run(0.05f);
    // The unread tab first: two mails and four empty rows.
    EXPECT_EQ((std::vector<std::string>{"prize", "hello", "-", "-", "-", "-"}), rows());
    EXPECT_STREQ("mail_icon_system_n.png", HMailTableCell::iconOf(cell(0)->getMail()));
    testsupport::ScreenPicture::save("unread");
    tap(HMailLayer::kTabAll);
    EXPECT_EQ((std::vector<std::string>{"prize", "hello", "old", "-", "-", "-"}), rows());
    EXPECT_STREQ("mail_icon_attchment_r.png", HMailTableCell::iconOf(cell(2)->getMail()));
    testsupport::ScreenPicture::save("all");
    close();
    EXPECT_FALSE(mail_->isShowUI());
    open();
    EXPECT_EQ((std::vector<std::string>{"prize", "hello", "-", "-", "-", "-"}), rows());
    EXPECT_TRUE(nothingSent());
}

TEST_F(GameMailScreen, ACharacterSwitchOrALogOutFetchesAgainAndShowsNoOldMail) {
    open();
    sent(1);
    receive(page(3, 0, kBox));
    close();
    const struct {
        const char* name;
        std::function<void()> leave;
    } cases[] = {
        {"character switch",
         [this] {
             PerCharacterProxies::registerFresh(mvc::Facade::getInstance(),
                                                [this](mvc::Proxy* old) { retired_.emplace_back(old); });
         }},
        {"log-out", [] { mvc::Facade::getInstance()->sendNotification("LOGOUT_CLEARDATA"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.leave();
        open();
        EXPECT_EQ(hexes({pageRequest(0)}), hexes(sent(1)));
        EXPECT_EQ(std::vector<std::string>(6, "-"), rows());
        receive(page(1, 0, {{51, "Mo", "fresh"}}));
        run(0.05f);
        EXPECT_EQ((std::vector<std::string>{"fresh", "-", "-", "-", "-", "-"}), rows());
        close();
    }
    EXPECT_TRUE(nothingSent());
}

TEST_F(GameMailScreen, OpeningAMailReadsItOnceAndShowsItsAttachment) {
    open();
    sent(1);
    receive(page(4, 0,
                 {kBox[0],
                  kBox[1],
                  {44, "System", "lost card", 2, "", 9999, 0, 0},
                  {45, "Herald", "goods", 16, "", 0, 300, 0}}));
    tap(HMailLayer::kTabAll);
    tapRow(0);
    EXPECT_EQ(41, mail_->getOpenMailId());
    EXPECT_EQ(hexes({request(4, 41)}), hexes(sent(1)));
    EXPECT_NE(nullptr, LabelQuery::findByText(mail_->getPanel(), "Title: prize"));
    EXPECT_NE(nullptr, LabelQuery::findByText(mail_->getPanel(), "From: System"));
    EXPECT_NE(nullptr, LabelQuery::findByText(mail_->getPanel(), "A card for you"));
    EXPECT_NE(nullptr, dynamic_cast<HCardSprite*>(mail_->getPanel()->getChildByTag(HMailLayer::kItemTag)));
    EXPECT_TRUE(enabled(HMailLayer::kTakeTag));
    EXPECT_FALSE(enabled(HMailLayer::kDeleteTag));
    EXPECT_STREQ("mail_icon_system_r.png", HMailTableCell::iconOf(cell(0)->getMail()));
    testsupport::ScreenPicture::save("card-attachment");
    tapRow(0);
    EXPECT_TRUE(nothingSent());

    // A player's mail: nothing to take.
    tapRow(1);
    EXPECT_EQ(hexes({request(4, 42)}), hexes(sent(1)));
    EXPECT_FALSE(enabled(HMailLayer::kTakeTag));
    EXPECT_TRUE(enabled(HMailLayer::kDeleteTag));
    // A card id the data does not know: no widget.
    tapRow(2);
    sent(1);
    EXPECT_EQ(nullptr, mail_->getPanel()->getChildByTag(HMailLayer::kItemTag));
    // Currency: its picture and amount.
    tapRow(3);
    sent(1);
    EXPECT_NE(nullptr, mail_->getPanel()->getChildByTag(HMailLayer::kCurrencyTag));
    EXPECT_EQ("300", LabelQuery::textOf(mail_->getPanel()->getChildByTag(HMailLayer::kAmountTag)));
    testsupport::ScreenPicture::save("currency");
}

TEST_F(GameMailScreen, TakingAndDeletingSelectTheNextMailWithoutReadingIt) {
    open();
    sent(1);
    receive(page(3, 0, kBox));
    tapRow(0);
    sent(1);
    tap(HMailLayer::kTakeTag);
    EXPECT_EQ(hexes({request(2, 41)}), hexes(sent(1)));
    receive(reply(2).i32(41));
    run(0.05f);
    EXPECT_FALSE(enabled(HMailLayer::kTakeTag));
    EXPECT_TRUE(enabled(HMailLayer::kDeleteTag));
    for (int tag : {HMailLayer::kItemTag, HMailLayer::kCurrencyTag, HMailLayer::kAmountTag})
        EXPECT_EQ(nullptr, mail_->getPanel()->getChildByTag(tag)) << tag;

    tap(HMailLayer::kDeleteTag);
    EXPECT_FALSE(enabled(HMailLayer::kDeleteTag));
    EXPECT_EQ(hexes({request(1, 41)}), hexes(sent(1)));
    receive(reply(1).i32(41));
    run(0.05f);
    // The unread tab kept mail 41 (read while shown); now "hello" leads and is shown, still unread.
    EXPECT_EQ("hello", rows()[0]);
    EXPECT_EQ(42, mail_->getOpenMailId());
    EXPECT_NE(nullptr, LabelQuery::findByText(mail_->getPanel(), "Title: hello"));
    EXPECT_FALSE(proxy()->mailOf(42)->isRead());
    EXPECT_TRUE(nothingSent());
    testsupport::ScreenPicture::save("after-delete");
    // The player's tap reads it.
    tapRow(0);
    EXPECT_EQ(hexes({request(4, 42)}), hexes(sent(1)));
}

TEST_F(GameMailScreen, WritingChecksTheFormBeforeSending) {
    const std::string title32(32, 't');
    const std::string content256(256, 'c');
    const struct {
        const char* name;
        std::string to, title, content;
        std::string toast;  // empty: sent
    } cases[] = {
        {"no recipient", "", "hi", "text", "t30535"},
        {"to oneself, however well written", "Kai", "hi", "text", "t30543"},
        {"no title", "Bo", "", "text", "t30536"},
        {"title of 33 bytes", "Bo", title32 + "t", "text", "t30537"},
        {"a banned title", "Bo", "a curse here", "text", "t30541"},
        {"no content", "Bo", "hi", "", "t30538"},
        {"content of 257 bytes", "Bo", "hi", content256 + "c", "t30539"},
        {"banned content", "Bo", "hi", "you curse", "t30542"},
        {"title of 32 bytes", "Bo", title32, "text", ""},
        {"content of 256 bytes", "Bo", "hi", content256, ""},
    };
    open();
    sent(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tap(HMailLayer::kWriteButtonTag);
        ASSERT_TRUE(mail_->isWriteMode());
        ASSERT_NE(nullptr, mail_->getTitleInput());
        mail_->getRecipientInput()->setText(c.to);
        mail_->getTitleInput()->setText(c.title);
        mail_->getContentInput()->setText(c.content);
        if (std::string(c.name) == "title of 32 bytes") testsupport::ScreenPicture::save("write");
        toasts().clear();
        tap(HMailLayer::kSendTag);
        if (c.toast.empty()) {
            EXPECT_TRUE(toasts().empty());
            // The fields keep their closing zero on the wire: 31 and 255 bytes of text at most.
            EXPECT_EQ(hexes({MessageBuilder::message(5, 13)
                                 .i32(6)
                                 .text(c.to, 32)
                                 .text(c.title.substr(0, 31), 32)
                                 .text(c.content.substr(0, 255), 256)
                                 .bytes()}),
                      hexes(sent(1)));
            EXPECT_EQ(nullptr, mail_->getPanel()->getChildByTag(HMailLayer::kWriteTag));
        } else {
            EXPECT_EQ(std::vector<std::string>{c.toast}, toasts());
            EXPECT_TRUE(nothingSent());
        }
    }
}

}  // namespace

namespace {

TEST_F(GameMailScreen, ANewMailNoticeSetsTheHallsMailBadgeAndFetchesTheFirstPage) {
    HGameHallLayer* hall = HGameHallLayer::create();
    root()->addChild(hall, 0);
    auto* hallMediator = new HGameHallMediator(hall);
    hall->setDelegate(hallMediator);
    mvc::Facade::getInstance()->registerMediator(hallMediator);
    mvc::Facade::getInstance()->sendNotification("ShowHGameHallLayer_E");
    run(0.05f);
    // What the hall asks for when shown is not the mail's.
    sentUpToMarker();
    const auto badge = [hall] {
        auto* value =
            dynamic_cast<eng::Integer*>(hall->getTaskNumDic()->objectForKey(static_cast<intptr_t>(103)));
        return value ? value->getValue() : 0;
    };
    receive(reply(3).i32(1).i32(2));
    EXPECT_EQ(2, badge());
    EXPECT_EQ(hexes({pageRequest(0)}), hexes(sent(1)));
    receive(page(2, 0, {kBox[0], kBox[1]}));
    open();
    // The box was read already: the opening shows it without asking again.
    EXPECT_EQ((std::vector<std::string>{"prize", "hello", "-", "-", "-", "-"}), rows());
    testsupport::ScreenPicture::save("over-hall");
    receive(reply(3).i32(0).i32(0));
    EXPECT_EQ(0, badge());
    EXPECT_TRUE(nothingSent());
    close();
    mvc::Facade* facade = mvc::Facade::getInstance();
    if (facade->hasMediator(HIdleTipMediator::NAME)) delete facade->removeMediator(HIdleTipMediator::NAME);
    delete facade->removeMediator(HGameHallMediator::NAME);
    hall->removeUI();
}

}  // namespace
