#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Game/Command/Objects/HMainContextCommand.h"
#include "Game/Command/Social/HFriendCommand.h"
#include "Game/CommonUI/Dialogs/QivAlertView.h"
#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/Config/Settings/HConfig.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/Model/Objects/ThingTable.h"
#include "Game/Model/Objects/ThingTableProxy.h"
#include "Game/Model/Shop/HActivityProxy.h"
#include "Game/Model/Shop/HTimedActivityProxy.h"
#include "Game/Model/Social/GuildProxy.h"
#include "Game/Model/Social/HFriendVo.h"
#include "Game/Model/Social/HFriendsProxy.h"
#include "Game/View/Hall/HGameHallLayer.h"
#include "Game/View/Hall/HGameHallMediator.h"
#include "Game/View/Hall/HGameToolbarLayer.h"
#include "Game/View/Shop/HTimedActivityLayer.h"
#include "Game/View/Social/HFriendCell.h"
#include "Game/View/Social/HFriendLayer.h"
#include "Game/View/Social/HFriendMediator.h"
#include "Game/View/Social/HFriendRequestLayer.h"
#include "Net/HSocketProxy.h"
#include "Update/CCAppConfig.h"
#include "engine/base/Clock.h"
#include "engine/base/String.h"
#include "engine/platform/FileUtils.h"
#include "engine/text/LabelTTF.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/MenuItemToggle.h"
#include "facade/Facade.h"
#include "game/Command/Social/FriendFixture.h"
#include "game/View/Hall/HallFixture.h"
#include "support/FixtureGameServer.h"
#include "support/FrameStepper.h"
#include "support/LabelQuery.h"
#include "support/MessageBuilder.h"
#include "support/NodeQuery.h"
#include "support/NotificationRecorder.h"
#include "support/ScreenPicture.h"
#include "support/SentRequests.h"
#include "support/TestGameApp.h"

using friendtest::ListEntry;
using friendtest::reply;
using friendtest::request;
using testsupport::FixtureGameServer;
using testsupport::LabelQuery;
using testsupport::MessageBuilder;
using testsupport::NodeQuery;

namespace {

constexpr uint32_t kHeroUid = 0x80000010u;

struct Text {
    const char* key;
    const char* text;
};
const Text kTexts[] = {{"Online", "Online"},
                       {"Offline", "Offline"},
                       {"Level2", "Lv"},
                       {"LastOnline", "Last seen"},
                       {"DeleteFriend", "Delete this friend?"},
                       {"InputFriendNick", "Friend's nick"},
                       {"InputUnlawful", "Not allowed"},
                       {"Soldier", "Warrior"},
                       {"Ranger", "Ranger"},
                       {"Master", "Mage"},
                       {"Pastor", "Priest"}};

// A suggestion as reply 41 carries it.
MessageBuilder& suggestion(MessageBuilder& message, int id, const std::string& name, uint8_t level,
                           uint8_t reason) {
    return message.i32(id).eucText(name, 32).u8(level).u8(0).u8(reason).u8(1);
}

MessageBuilder status(int id, const std::string& name, uint16_t online) {
    return reply(33)
        .u16(200)
        .i32(0)
        .i32(id)
        .eucText(name, 32)
        .i32(0)
        .u16(online)
        .u8(0)
        .u8(0)
        .u8(0)
        .i32(0)
        .u8(4)
        .u8(0)
        .u16(0)
        .u8(1);
}

// The server's date text of a moment `days` before the test clock.
std::string daysAgo(int days) {
    const std::time_t when = static_cast<std::time_t>(eng::Clock::seconds()) - days * 86400;
    const std::tm parts = eng::Clock::localTime(when);
    char text[80];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", parts.tm_year + 1900, parts.tm_mon + 1,
                  parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec);
    return text;
}

}  // namespace

// The friend screen with its mediator as start-up makes it, the friend command and proxy, a log-in of
// the hero Kai (actor id 7) at the loopback fixture server; the texts of the screen's keys and the
// pictures of its backgrounds and cells (tabs and buttons left to their labelled placeholders).
class GameFriendScreen : public HallFixture {
protected:
    void SetUp() override {
        HallFixture::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(
            execSql("INSERT INTO StringRes VALUES ('30508', 'Added', ''), ('30509', ' is online', ''), "
                    "('30510', ' is offline', ''), ('30515', 'Refused', ''), ('30002', 'same level', ''), "
                    "('30003', 'same guild', ''), ('30004', 'nearby', ''), ('30005', 'new', ''), ('30006', "
                    "'active', ''), "
                    "('40034', 'Suggested: %1', '');"));
        const std::string path = pictures() + "/LocalizedString.plist";
        std::stringstream old;
        old << std::ifstream(path).rdbuf();
        std::string plist = old.str();
        std::string keys;
        for (const Text& t : kTexts)
            keys += std::string("<key>") + t.key + "</key><string>" + t.text + "</string>\n";
        plist.insert(plist.rfind("</dict>"), keys);
        std::ofstream(path) << plist;
        eng::FileUtils::getInstance()->purgeCachedEntries();
        HLocalizedStringGetter::reset();
        writePicture(pictures() + "/friends_background.jpg", 960, 640, 50);
        writePicture(pictures() + "/friends_icon_cell.png", 460, 112, 120);
        writePicture(pictures() + "/friends_icon_frame.png", 76, 76, 200);
        writePicture(pictures() + "/friends_icon_male.png", 64, 64, 160);
        writePicture(pictures() + "/friends_icon_famale.png", 64, 64, 230);
        writePicture(pictures() + "/FrameEffect.png", 30, 30, 250);
        writePicture(pictures() + "/tower_alert_background.png", 440, 260, 70);
        writePicture(pictures() + "/Character_account_inputFrame.png", 40, 40, 210);

        app_ = std::make_unique<testsupport::TestGameApp>();
        app_->setConfigDataCenter(centre_);
        mvc::Facade* facade = mvc::Facade::getInstance();
        socket_ = new HSocketProxy();
        facade->registerProxy(socket_);
        facade->registerProxy(new ThingTableProxy());
        facade->registerProxy(new HFriendsProxy());
        facade->registerCommand(HMainContextCommand::PRIVATE_NAME, &contextCommand_);
        facade->registerCommand(HMainContextCommand::PUBLIC_NAME, &contextCommand_);
        facade->registerCommand("FRIEND_SC_EVENT", &friendCommand_);
        facade->registerCommand("FRIEND_CS_EVENT", &friendCommand_);
        screen_ = addScreenWithMediator<HFriendLayer, HFriendMediator>(0);
    }
    void TearDown() override {
        for (const std::string& failure : server_.failures())
            ADD_FAILURE() << "fixture server: " << failure;
        if (socket_) socket_->doClosed();
        mvc::Facade::destroyInstance();
        HConfig::destroyInstance();
        ThingTable::getInstance()->clear();
        app_.reset();
        HallFixture::TearDown();
    }

    // The log-in and the hero's arrival (a man of job 1, level 12), then what `script` adds.
    void logIn(const std::function<void(FixtureGameServer&)>& script = nullptr) {
        server_.loginHandshake({{"Kai", 7, {0, 0, 0}}});
        std::string record(Hero::kPrivateRecordSize, '\0');
        record[4] = 7;
        record.replace(8, 3, "Kai");
        record[25] = 1;
        server_.sendFrame(MessageBuilder::message(5, 1).u32(kHeroUid).u16(1).u16(0).raw(record).bytes());
        if (script) script(server_);
        server_.start();
        HConfig::getInstance()->SetServerIP("127.0.0.1", server_.port());
        socket_->setLoginTimeout(1.0e6f);
        socket_->connect();
        ASSERT_TRUE(testsupport::FrameStepper().waitFor([this] {
            app_->pump();
            return Hero::getInstance()->getUID() == kHeroUid;
        })) << ::testing::PrintToString(server_.failures());
        setProps({{33, 11}, {34, 1}});
        // The log-in's own frames are not the test's.
        ASSERT_TRUE(server_.waitForFrames(loginFrames()));
        seen_ = server_.frameCount();
    }
    // The log-in's four frames, and what the hero's arrival makes the screens send.
    virtual std::size_t loginFrames() const { return 4; }
    // Steps frames until `done`, pumping the connection; false after the wall-clock bound.
    bool waitFor(const std::function<bool()>& done) {
        return testsupport::FrameStepper().waitFor([&] {
            app_->pump();
            return done();
        });
    }
    std::vector<std::string> sent(std::size_t count) {
        testsupport::sent::pumpUntil([this] { app_->pump(); },
                                     [&] { return server_.frameCount() >= seen_ + count; });
        return testsupport::sent::since(server_, seen_);
    }
    ::testing::AssertionResult nothingSent() {
        return testsupport::sent::nothingBeforeMarker(socket_, server_, seen_);
    }
    HFriendsProxy* friends() const {
        return dynamic_cast<HFriendsProxy*>(mvc::Facade::getInstance()->retrieveProxy(HFriendsProxy::NAME));
    }
    std::size_t filedFriends() const {
        eng::Array* group = friends()->getFriendVosOfGroup(1);
        return group ? group->count() : 0;
    }

    void open() {
        mvc::Facade::getInstance()->sendNotification("FRIEND_CS_EVENT", nullptr, "0");
        run(0.1f);
    }
    // Each list entry after the invitation as "<name> <level text> <status>".
    std::vector<std::string> shown() const {
        std::vector<std::string> rows;
        eng::Array* list = screen_->getList();
        for (std::size_t i = 1; list && i < list->count(); ++i) {
            HFriendCell* cell = screen_->cellAt(static_cast<int>(i));
            if (!cell) {
                rows.push_back("(not drawn)");
                continue;
            }
            rows.push_back(LabelQuery::textOf(cell->getChildByTag(HFriendCell::kNameTag)) + " " +
                           LabelQuery::textOf(cell->getChildByTag(HFriendCell::kLevelTag)) + " " +
                           LabelQuery::textOf(cell->getChildByTag(HFriendCell::kStatusTag)));
        }
        return rows;
    }
    void tapTab(int tag) {
        ASSERT_NE(nullptr, screen_->getTabView());
        eng::Node* toggle = screen_->getTabView()->toggleForTag(tag);
        ASSERT_NE(nullptr, toggle);
        touch.tap(NodeQuery::worldPosition(toggle));
        run(0.1f);
    }
    void tapButton(int action) {
        eng::Node* menu = NodeQuery::findByTag(screen_, HFriendLayer::kButtonMenuTag);
        ASSERT_NE(nullptr, menu);
        eng::Node* button = menu->getChildByTag(action);
        ASSERT_NE(nullptr, button) << "no button " << action;
        touch.tap(NodeQuery::worldPosition(button));
        run(0.1f);
    }
    void tapCell(int index) {
        eng::Node* holder = screen_->getPageView()->getCellAtIndex(index);
        ASSERT_NE(nullptr, holder);
        touch.tap(NodeQuery::worldPosition(holder));
        run(0.1f);
    }
    QivAlertView* alert() const { return NodeQuery::findFirst<QivAlertView>(root()); }
    // Types `nick` into the open alert's box (when it has one) and taps OK or cancel.
    void answerAlert(bool ok, const std::string& nick = std::string()) {
        QivAlertView* box = alert();
        ASSERT_NE(nullptr, box);
        if (auto* input = NodeQuery::findFirst<eng::EditBox>(box)) input->setText(nick);
        const int tag = ok ? box->m_mainTag : box->m_secondTag;
        eng::Node* button = NodeQuery::find(
            box, [tag](eng::Node* n) { return n->getTag() == tag && dynamic_cast<eng::MenuItemSprite*>(n); });
        ASSERT_NE(nullptr, button);
        touch.tap(NodeQuery::worldPosition(button));
        run(0.1f);
        EXPECT_EQ(nullptr, alert()) << "the alert stays";
    }

    std::unique_ptr<testsupport::TestGameApp> app_;
    FixtureGameServer server_;
    HSocketProxy* socket_ = nullptr;
    HMainContextCommand contextCommand_;
    HFriendCommand friendCommand_;
    HFriendLayer* screen_ = nullptr;
    std::size_t seen_ = 0;
};

// Aya (online), Bo (offline, seen 10 days ago), Cy (online, seen 2 days ago) in group 1, Dan in group 3.
MessageBuilder fourFriends() {
    MessageBuilder list = friendtest::friendList(200, "", "", "", 4);
    list << ListEntry{11, "Aya", 1, 1, 0, 0, 0, 0, 9, 0, 0, 0, ""}
         << ListEntry{12, "Bo", 1, 0, 0, 0, 0, 0, 19, 0, 0, 1, daysAgo(10)}
         << ListEntry{13, "Cy", 1, 1, 0, 0, 0, 0, 29, 0, 0, 1, daysAgo(2)}
         << ListEntry{14, "Dan", 3, 1, 0, 0, 0, 0, 39, 0, 0, 1, ""};
    return list;
}

TEST_F(GameFriendScreen, TheFriendTabListsGroupOneDeletesTheSelectedFriendAndFollowsTheServer) {
    const MessageBuilder deleteBo = request(23).i32(12);
    const MessageBuilder addEve = request(38).text("Eve", 32).i32(1);
    logIn([&](FixtureGameServer& server) {
        server.sendFrame(fourFriends().bytes());
        // After the delete: Aya goes offline; after the add: Eve is added.
        server.expectFrame(deleteBo.bytes()).sendFrame(status(11, "Aya", 0).bytes());
        server.expectFrame(addEve.bytes())
            .sendFrame(reply(6).u16(200).i32(0).i32(15).i32(1).u8(0).u8(0).eucText("Eve", 32).bytes());
    });
    ASSERT_TRUE(waitFor([&] { return filedFriends() == 3; }));
    open();
    ASSERT_TRUE(screen_->isShowUI());
    EXPECT_EQ(HFriendLayer::kTabFriends, screen_->getTabView()->getSelectTab());
    EXPECT_EQ(HFriendLayer::kNoSelection, screen_->getSelectedIndex());
    EXPECT_EQ("Lv12", LabelQuery::textOf(screen_->getChildByTag(HFriendLayer::kLevelTag)));
    EXPECT_EQ("Kai", LabelQuery::textOf(screen_->getChildByTag(HFriendLayer::kNameTag)));
    EXPECT_EQ("Warrior", LabelQuery::textOf(screen_->getChildByTag(HFriendLayer::kJobTag)));
    // The invitation first; a later online friend goes just after it; Dan's group is not shown.
    ASSERT_NE(nullptr, screen_->cellAt(0));
    EXPECT_TRUE(screen_->cellAt(0)->isInvitation());
    EXPECT_EQ((std::vector<std::string>{"Cy 29Lv Online", "Aya 9Lv Online", "Bo 19Lv Offline"}), shown());
    // The last log-in as a date; red once it is more than a week old.
    HFriendCell* bo = screen_->cellAt(3);
    eng::Node* seen = bo->getChildByTag(HFriendCell::kLastOnlineTag);
    ASSERT_NE(nullptr, seen);
    EXPECT_EQ(0u, LabelQuery::textOf(seen).find("Last seen\n"));
    EXPECT_EQ(eng::Color3B(231, 0, 0), LabelQuery::displayedColorOf(seen));
    EXPECT_EQ(eng::Color3B(255, 246, 0),
              LabelQuery::displayedColorOf(screen_->cellAt(1)->getChildByTag(HFriendCell::kLastOnlineTag)));
    EXPECT_EQ(nullptr, screen_->cellAt(2)->getChildByTag(HFriendCell::kLastOnlineTag));

    // A cell's chat button opens a whisper to that friend.
    {
        testsupport::NotificationRecorder chats({"ShowHChatLayer_E"}, "TestFriendChats");
        eng::Node* chatMenu = screen_->cellAt(2)->getChildByTag(HFriendCell::kChatMenuTag);
        ASSERT_NE(nullptr, chatMenu);
        ASSERT_GT(chatMenu->getChildrenCount(), 0u);
        touch.tap(
            NodeQuery::worldPosition(static_cast<eng::Node*>(chatMenu->getChildren()->objectAtIndex(0))));
        ASSERT_EQ(1u, chats.count("ShowHChatLayer_E"));
        EXPECT_EQ("1", chats.entries()[0].type);
        EXPECT_EQ("Aya", chats.entries()[0].bodyText);
        EXPECT_EQ(HFriendLayer::kNoSelection, screen_->getSelectedIndex()) << "the button does not select";
    }
    // Delete with nothing selected does nothing.
    tapButton(HFriendLayer::kActionDelete);
    EXPECT_EQ(nullptr, alert());
    // A tap selects Bo; delete asks first, OK sends the delete and the cell goes.
    tapCell(3);
    EXPECT_EQ(3, screen_->getSelectedIndex());
    EXPECT_NE(nullptr, bo->getChildByTag(HFriendCell::kSelectedFrameTag));
    testsupport::ScreenPicture::save("friend-list");
    tapButton(HFriendLayer::kActionDelete);
    ASSERT_NE(nullptr, alert());
    EXPECT_NE(nullptr, LabelQuery::findLabel(alert(), "Delete this friend?"));
    EXPECT_EQ(HFriendLayer::kSelectionCleared, screen_->getSelectedIndex());
    testsupport::ScreenPicture::save("friend-delete");
    answerAlert(true);
    EXPECT_EQ(std::vector<std::string>{deleteBo.bytes()}, sent(1));
    EXPECT_EQ(HFriendLayer::kSelectionCleared, screen_->getSelectedIndex());
    // Aya's status arrives: she goes offline but keeps her place until the tab is built again.
    ASSERT_TRUE(waitFor([&] {
        return shown() == std::vector<std::string>{"Cy 29Lv Online", "Aya 9Lv Offline"};
    })) << ::testing::PrintToString(shown());

    // Add by nick: the alert's text goes to the server; the friend added gets a cell at the end.
    tapButton(HFriendLayer::kActionAdd);
    ASSERT_NE(nullptr, alert());
    EXPECT_NE(nullptr, LabelQuery::findLabel(alert(), "Friend's nick"));
    testsupport::ScreenPicture::save("friend-nick");
    answerAlert(true, "Eve");
    EXPECT_EQ(std::vector<std::string>{addEve.bytes()}, sent(1));
    ASSERT_TRUE(waitFor([&] { return shown().size() == 3; }));
    EXPECT_EQ("Eve 0Lv Offline", shown().back());
    // The command asks the new friend's status.
    EXPECT_EQ(std::vector<std::string>{request(32).i32(15).bytes()}, sent(1));
    // A banned word is refused when the editing ends: the box is emptied and OK sends nothing.
    ASSERT_TRUE(execSql("INSERT INTO keywords (keywords_param1) VALUES ('darn');"));
    tapButton(HFriendLayer::kActionAdd);
    auto* box = alert() ? NodeQuery::findFirst<eng::EditBox>(alert()) : nullptr;
    ASSERT_NE(nullptr, box);
    EXPECT_EQ(HFriendLayer::kNickMaxLength, box->getMaxLength());
    {
        testsupport::NotificationRecorder toasts({"FLOAT_MESSAGE"}, "TestFriendToasts");
        box->setText("darnit");
        ASSERT_TRUE(box->openKeyboard());
        box->closeKeyboard();
        EXPECT_EQ("", box->getText());
        ASSERT_EQ(1u, toasts.count("FLOAT_MESSAGE"));
        EXPECT_EQ("Not allowed", toasts.entries()[0].bodyText);
    }
    answerAlert(true, box->getText());
    // Cancel and an empty nick send nothing.
    tapButton(HFriendLayer::kActionAdd);
    answerAlert(false, "Zed");
    tapButton(HFriendLayer::kActionAdd);
    answerAlert(true, "");
    EXPECT_TRUE(nothingSent());

    // The close button closes the screen; results that arrive then change only the proxy.
    eng::Node* close = NodeQuery::findByTag(screen_, HFriendLayer::kCloseMenuTag);
    ASSERT_NE(nullptr, close);
    ASSERT_GT(close->getChildrenCount(), 0u);
    touch.tap(NodeQuery::worldPosition(static_cast<eng::Node*>(close->getChildren()->objectAtIndex(0))));
    run(0.1f);
    EXPECT_FALSE(screen_->isShowUI());
    EXPECT_EQ(nullptr, screen_->getList());
}

TEST_F(GameFriendScreen, TheSuggestionTabAsksOnceAfterTheFriendTabAndHoldsNoticesNotFriends) {
    const MessageBuilder ask = request(42);
    MessageBuilder players = reply(41).u16(200).i32(0).u8(2);
    suggestion(players, 11, "Fay", 5, 1);
    suggestion(players, 32, "Gus", 6, 9);
    const MessageBuilder addFay = request(38).text("Fay", 32).i32(1);
    logIn([&](FixtureGameServer& server) {
        server.sendFrame(fourFriends().bytes());
        // Then, while the suggestions are shown, a status, an addition and a removal of friend 11, whose
        // id Fay's notice carries too.
        server.expectFrame(ask.bytes())
            .sendFrames({players.bytes(), status(11, "Aya", 0).bytes(),
                         reply(6).u16(200).i32(0).i32(15).i32(1).u8(0).u8(0).eucText("Eve", 32).bytes(),
                         reply(8).u16(200).i32(0).i32(11).bytes()});
        server.expectFrame(request(32).i32(15).bytes()).expectFrame(addFay.bytes()).expectFrame(ask.bytes());
        server.expectFrame(ask.bytes());
    });
    ASSERT_TRUE(waitFor([&] { return filedFriends() == 3; }));
    open();
    tapTab(HFriendLayer::kTabOnline);
    EXPECT_TRUE(screen_->isOnLineTabView());
    EXPECT_EQ(std::vector<std::string>{ask.bytes()}, sent(1));
    // The suggestions replace the friends; each level shows one more; the friend results leave them be.
    ASSERT_TRUE(waitFor([&] { return !friends()->findFriendVoOfID(11) && friends()->findFriendVoOfID(15); }));
    EXPECT_EQ(std::vector<std::string>{request(32).i32(15).bytes()}, sent(1));
    EXPECT_EQ((std::vector<std::string>{"Fay 6Lv Online", "Gus 7Lv Online"}), shown());
    EXPECT_EQ(3u, screen_->getList()->count());
    ASSERT_NE(nullptr, screen_->getPageView());
    EXPECT_EQ(3u, screen_->getPageView()->getChildrenCell()->count());

    // Adding with nothing selected does nothing; a selected suggestion is asked for and leaves.
    tapButton(HFriendLayer::kActionAddSuggested);
    tapCell(1);
    EXPECT_EQ(1, screen_->getSelectedIndex());
    testsupport::ScreenPicture::save("friend-suggestions");
    tapButton(HFriendLayer::kActionAddSuggested);
    EXPECT_EQ(std::vector<std::string>{addFay.bytes()}, sent(1));
    EXPECT_EQ((std::vector<std::string>{"Gus 7Lv Online"}), shown());
    EXPECT_EQ(HFriendLayer::kSelectionCleared, screen_->getSelectedIndex());
    // Next empties the pages and asks again.
    tapButton(HFriendLayer::kActionNext);
    EXPECT_EQ(std::vector<std::string>{ask.bytes()}, sent(1));
    EXPECT_EQ(0u, screen_->getPageView()->getChildrenCell()->count());
    EXPECT_EQ(HFriendLayer::kNoSelection, screen_->getSelectedIndex());

    // Back on the friend tab the list is built again from the proxy: Aya is gone, Eve came.
    tapTab(HFriendLayer::kTabFriends);
    EXPECT_FALSE(screen_->isOnLineTabView());
    EXPECT_EQ((std::vector<std::string>{"Cy 29Lv Online", "Bo 19Lv Offline", "Eve 0Lv Offline"}), shown());
    // The suggestion tab asks again after the friend tab.
    tapTab(HFriendLayer::kTabOnline);
    EXPECT_EQ(std::vector<std::string>{ask.bytes()}, sent(1));
    EXPECT_TRUE(shown().empty());
}

TEST(GameFriendDates, TheDateOfTheLastLogInIsReadWithinTheText) {
    struct Case {
        const char* text;
        const char* date;
    };
    const Case cases[] = {
        {"2014-03-05 10:00:00", "2014-3-5"},
        {"2014-12-31 23:59:59", "2014-12-31"},
        {"", ""},
        {"2014", "0-0-0"},
        {"2014-03", "2014-0-0"},
        {"2014-03-05", "2014-3-0"},
        // Fields shorter than their width are read from the start of the text or of the field.
        {"14-3-5 1", "14-3-5"},
        {"-3-5 1", "0-3-5"},
        {"--", "0-0-0"},
        {"--5 1", "0-0-5"},
        // Longer fields keep their last digits.
        {"120145-1203-2405 1", "145-3-5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.date, ConvertTimeToString(c.text)) << "'" << c.text << "'";
    EXPECT_EQ("", ConvertTimeToString(nullptr));
}

// The hall with its mediator on top of the friend screen's fixture: the friend requests the server
// sends reach the hall's notice icon and its request window.
class GameFriendHall : public GameFriendScreen {
protected:
    void SetUp() override {
        GameFriendScreen::SetUp();
        if (HasFatalFailure()) return;
        writePicture(pictures() + "/GameHallUI_haoyoushenqing.png", 70, 70, 80);
        writePicture(pictures() + "/GuildHall_members_bg.jpg", 900, 600, 60);
        CCAppConfig::shareAppConfig()->setPlatformUrl(nullptr);
        mvc::Facade* facade = mvc::Facade::getInstance();
        facade->registerProxy(new HTimedActivityProxy());
        facade->registerProxy(new HActivityProxy());
        facade->registerProxy(new GuildProxy());
        hall_ = HGameHallLayer::create();
        root()->addChild(hall_, -1);
        mediator_ = new HGameHallMediator(hall_);
        hall_->setDelegate(mediator_);
        facade->registerMediator(mediator_);
    }
    void TearDown() override {
        if (hall_) {
            hall_->stopAllActions();
            mvc::Facade::getInstance()->sendNotification("RemoveHGameHallLayer_E");
            hall_->setDelegate(nullptr);
        }
        GameFriendScreen::TearDown();
        CCAppConfig::shareAppConfig()->setPlatformUrl(nullptr);
    }
    // The hall answers the hero's arrival with the lucky-draw request.
    std::size_t loginFrames() const override { return 5; }
    HFriendRequestLayer* requests() const {
        return dynamic_cast<HFriendRequestLayer*>(
            root()->getChildByTag(HGameHallMediator::kFriendRequestTag));
    }
    HGameHallLayer* hall_ = nullptr;
    HGameHallMediator* mediator_ = nullptr;
};

TEST_F(GameFriendHall, TheServersFriendRequestsAreAnsweredInTheHallsWindow) {
    const MessageBuilder acceptIda = request(48).text("Ida", 32).i32(1);
    const MessageBuilder rejectHal = request(48).text("Hal", 32).i32(0);
    const std::string luckyDraw = MessageBuilder::message(5, 20).u8(0).bytes();
    // The requests come after the hall's first request.
    logIn([&](FixtureGameServer& server) {
        server.expectFrame(luckyDraw).sendFrame(
            reply(47).u16(0).i32(0).i32(2).eucText("Hal", 17).eucText("Ida", 17).bytes());
    });
    EXPECT_EQ(luckyDraw, server_.frames().back());
    ASSERT_TRUE(
        waitFor([&] { return mediator_->getNoticeList() && mediator_->getNoticeList()->count() == 2; }));
    // The notice icon opens the window.
    auto* bar = static_cast<HGameToolbarLayer*>(hall_->getChildByTag(HGameHallLayer::kActivityBarTag));
    ASSERT_NE(nullptr, bar);
    ASSERT_NE(nullptr, bar->getCell(19));
    touch.tap(NodeQuery::worldPosition(bar->getCell(19)));
    HFriendRequestLayer* popup = requests();
    ASSERT_NE(nullptr, popup);
    std::vector<FriendRequestCell*> cells = NodeQuery::findAllOf<FriendRequestCell>(popup);
    ASSERT_EQ(2u, cells.size());
    touch.tap(NodeQuery::worldPosition(cells[1]));
    testsupport::ScreenPicture::save("friend-hall-requests");
    eng::Node* menu = popup->getChildByTag(HFriendRequestLayer::kMenuTag);
    ASSERT_NE(nullptr, menu);
    touch.tap(NodeQuery::worldPosition(menu->getChildByTag(HFriendRequestLayer::kAcceptTag)));
    EXPECT_EQ(std::vector<std::string>{acceptIda.bytes()}, sent(1));
    touch.tap(NodeQuery::worldPosition(cells[0]));
    touch.tap(NodeQuery::worldPosition(menu->getChildByTag(HFriendRequestLayer::kRejectTag)));
    EXPECT_EQ(std::vector<std::string>{rejectHal.bytes()}, sent(1));
    EXPECT_TRUE(NodeQuery::findAllOf<FriendRequestCell>(popup).empty());
    EXPECT_EQ(0u, mediator_->getNoticeList()->count());
}

TEST_F(GameFriendHall, TheInvitationCellOpensTheTimedActivityWindowOnItsFirstRow) {
    logIn();
    open();
    tapCell(0);
    auto* window =
        dynamic_cast<HTimedActivityLayer*>(root()->getChildByTag(HGameHallMediator::kTimedActivityWindowTag));
    ASSERT_NE(nullptr, window);
    EXPECT_TRUE(window->getOpenFirstRow());
    EXPECT_EQ(HFriendLayer::kNoSelection, screen_->getSelectedIndex());
}
