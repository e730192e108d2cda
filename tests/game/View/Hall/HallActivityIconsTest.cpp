/*
 * Runs the hall's mediator and layer against a scripted game server and checks the activity icons,
 * the windows behind them, the notices and the requests that go out. Notifications and server
 * messages reach the mediator, which holds the icon records while the activity bar draws cells for
 * them; taps and direct calls go back through the mediator to the facade or the socket. The
 * fixtures build on one another, from a plain log-in to timed activities, their windows and their
 * prize rules. The server's script must be complete before the server starts, and seen_ must keep
 * step with the frames received, because the request checks count from it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Game/Command/Shop/HTimedActivityCommand.h"
#include "Game/Command/Social/GuildCommand.h"
#include "Game/CommonUI/Base/HBaseLayer.h"
#include "Game/Config/Settings/HConfig.h"
#include "Game/Model/Hall/HActivityIconVO.h"
#include "Game/Model/Objects/ArrayVO.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/Model/Objects/ThingActionVO.h"
#include "Game/Model/Rooms/JingjisaiProxy.h"
#include "Game/Model/Shop/ActivityMsgToServer.h"
#include "Game/Model/Shop/HActivityProxy.h"
#include "Game/Model/Shop/HTimedActivityProxy.h"
#include "Game/Model/Shop/LunpanVO.h"
#include "Game/Model/Shop/TimeActivity.h"
#include "Game/Model/Social/GuildProxy.h"
#include "Game/Model/Social/NoticeBoxVO.h"
#include "Game/View/Hall/HActiveLayer.h"
#include "Game/View/Hall/HGameHallLayer.h"
#include "Game/View/Hall/HGameHallMediator.h"
#include "Game/View/Hall/HGameToolbarLayer.h"
#include "Game/View/Hall/HHallParts.h"
#include "Game/View/Login/HLoadResourceLayer.h"
#include "Game/View/Rooms/HAthleticsContestMediator.h"
#include "Game/View/Shop/HFirstRechargePrizeLayer.h"
#include "Game/View/Shop/HGameOnlinePrizeLayer.h"
#include "Game/View/Shop/HTimedActivityLayer.h"
#include "Game/View/Social/HFriendRequestLayer.h"
#include "Net/ByteArray.h"
#include "Net/HSocketProxy.h"
#include "Platform/AccountRequest.h"
#include "Update/CCAppConfig.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "engine/platform/Image.h"
#include "engine/ui/MenuItem.h"
#include "facade/Facade.h"
#include "facade/Mediator.h"
#include "facade/Notification.h"
#include "game/View/Hall/HallFixture.h"
#include "support/FixtureGameServer.h"
#include "support/FixtureHttpServer.h"
#include "support/FrameStepper.h"
#include "support/LabelQuery.h"
#include "support/MessageBuilder.h"
#include "support/NodeQuery.h"
#include "support/NotificationRecorder.h"
#include "support/PlatformRecorder.h"
#include "support/ScreenPicture.h"
#include "support/SentRequests.h"
#include "support/TempDir.h"
#include "support/TestGameApp.h"

using testsupport::FixtureGameServer;
using testsupport::LabelQuery;
using testsupport::MessageBuilder;
using testsupport::NodeQuery;
using testsupport::NotificationRecorder;

namespace {

// Hands each named notification to a handler while it is delivered (for bodies that live only then).
class Listener : public mvc::Mediator {
public:
    // The fixed mediator name is the key by which a test takes the listener out of the facade and
    // deletes it. Handlers hold references to the test's locals, so a listener has to be removed
    // before those end.
    Listener(std::vector<std::string> names, std::function<void(mvc::Notification*)> handler)
        : mvc::Mediator("TestHallIconListener"), names_(std::move(names)), handler_(std::move(handler)) {}
    std::vector<std::string> listNotificationInterests() override { return names_; }
    void handleNotification(mvc::Notification* n) override { handler_(n); }

private:
    std::vector<std::string> names_;
    std::function<void(mvc::Notification*)> handler_;
};

struct IconPicture {
    const char* name;
    unsigned char grey;
};
// The eleven grey levels all differ, so the icons can be told apart in a saved picture.
const IconPicture kIconPictures[] = {
    {"GameHallUI_Online_zxjl.png", 230}, {"GameHallUI_Online_hyjl.png", 200},
    {"GameHallUI_Online_xucj.png", 170}, {"GameHallUI_sccz.png", 140},
    {"GameHallUI_ghyq.png", 110},        {"GameHallUI_haoyoushenqing.png", 80},
    {"GameHallUI_wuxingsai.png", 250},   {"GameHallUI_BOSSrukou.png", 60},
    {"fanpai_box_close.png", 150},       {"timed_icon.png", 190},
    {"GameHallUI_Online_xshd.png", 100}};

// The hall with its mediator after a log-in at the fixture game server, with the timed-activity, activity,
// guild and socket proxies; the hall's icons have pictures of their own. The script logs "Kai" in; a test
// may give another.
class GameHallIcons : public HallFixture {
protected:
    // The order matters: the pictures exist before the hall is created, the proxies are registered
    // before the mediator, and script() fills the server before it starts. script() is virtual, so
    // a derived fixture's version is the one that runs here.
    void SetUp() override {
        HallFixture::SetUp();
        if (HasFatalFailure()) return;
        for (const IconPicture& p : kIconPictures) writePicture(pictures() + "/" + p.name, 70, 70, p.grey);
        // Writes eight frames, tubiaoguangxiao_000.png to tubiaoguangxiao_007.png, a little larger
        // than the 70-pixel icons.
        for (int i = 0; i < 8; ++i)
            writePicture(pictures() + "/tubiaoguangxiao_00" + std::to_string(i) + ".png", 76, 76, 255);
        app_.reset(new testsupport::TestGameApp());
        app_->setConfigDataCenter(centre_);
        // The configuration object is shared and outlives the test, so its platform address is
        // cleared here and again in TearDown.
        CCAppConfig::shareAppConfig()->setPlatformUrl(nullptr);
        auto* f = mvc::Facade::getInstance();
        socket_ = new HSocketProxy();
        f->registerProxy(socket_);
        timed_ = new HTimedActivityProxy();
        f->registerProxy(timed_);
        activities_ = new HActivityProxy();
        f->registerProxy(activities_);
        guild_ = new GuildProxy();
        f->registerProxy(guild_);
        hall_ = HGameHallLayer::create();
        root()->addChild(hall_, 0);
        mediator_ = new HGameHallMediator(hall_);
        hall_->setDelegate(mediator_);
        f->registerMediator(mediator_);
        script(server_);
        server_.start();
        logIn();
    }
    // Takes the parts apart before anything is destroyed: the hall's actions stop, the hall is
    // left through its own notification, and the delegates are cleared. The layers still hang on
    // the root until the base TearDown, so they must not keep a pointer to a mediator that goes
    // with the facade. The null checks cover a SetUp that stopped early.
    void TearDown() override {
        if (hall_) {
            hall_->stopAllActions();
            // Leaves as the game does: the idle-tip mediator before the hall it lives on.
            send("RemoveHGameHallLayer_E");
            hall_->setDelegate(nullptr);
        }
        // A prize window left open by a test has the mediator as its delegate. It sits on the root
        // rather than on the hall, so it is looked up there.
        if (eng::Node* window = root() ? root()->getChildByTag(HGameHallMediator::kOnlinePrizeTag) : nullptr)
            static_cast<HGameOnlinePrizeLayer*>(window)->setDelegate(nullptr);
        if (socket_) socket_->doClosed();
        mvc::Facade::destroyInstance();
        HConfig::destroyInstance();
        CCAppConfig::shareAppConfig()->setPlatformUrl(nullptr);
        app_.reset();
        HallFixture::TearDown();
    }
    // A derived fixture may call this first and append its own frames, or write a whole script of
    // its own.
    virtual void script(FixtureGameServer& server) { server.loginHandshake({{"Kai", 7, {0, 0, 0}}}); }
    // Connects, pumps the application until the socket reports the log-in, then waits for the four
    // frames of the log-in and counts them as seen, so the next sent() starts after them. The
    // count is relative to seen_, which lets a second log-in in the same test use this too. The
    // assertions end this helper alone, so a caller that goes on must check HasFatalFailure().
    void logIn() {
        HConfig::getInstance()->SetServerIP("127.0.0.1", server_.port());
        // A million seconds is far beyond the game time that tests step through, about two minutes
        // in the online-prize test, so stepping cannot reach the timeout.
        socket_->setLoginTimeout(1.0e6f);
        socket_->connect();
        ASSERT_TRUE(
            testsupport::sent::pumpUntil([this] { app_->pump(); }, [this] { return socket_->isLoggedIn(); }))
            << ::testing::PrintToString(server_.failures());
        ASSERT_TRUE(server_.waitForFrames(seen_ + 4));
        seen_ = server_.frameCount();
    }
    // The client's frames since the last call, waiting for at least `atLeast`.
    std::vector<std::string> sent(std::size_t atLeast = 0) {
        // With atLeast at 0 the condition holds at once, and frames still on their way are not
        // waited for. A wait that runs out is not reported here; it shows up in the caller's
        // comparison as missing frames.
        testsupport::sent::pumpUntil([this] { app_->pump(); },
                                     [&] { return server_.frameCount() >= seen_ + atLeast; });
        return testsupport::sent::since(server_, seen_);
    }
    // Success when nothing was sent since the last call: a marker request sent now is the next frame.
    ::testing::AssertionResult nothingSent() {
        // Frames on one connection arrive in order, so a request sent earlier would reach the
        // server ahead of the marker. This gives an answer without waiting out a period of
        // silence.
        return testsupport::sent::nothingBeforeMarker(socket_, server_, seen_);
    }
    // Entering the hall as the hero's record does after a log-in; the entry's lucky-draw request is taken.
    void enter() {
        send("ShowHGameHallLayer_E");
        EXPECT_EQ(std::vector<std::string>{MessageBuilder::message(5, 20).u8(0).bytes()}, sent(1));
    }
    void send(const char* name, void* body = nullptr, const char* type = "") {
        mvc::Facade::getInstance()->sendNotification(name, body, type);
    }
    // The one time given is used for both of the record's times, so a counted icon starts with its
    // whole countdown ahead of it.
    void addIcon(int id, const char* picture, float seconds = 0) {
        send("AddGameHallActivityIcon_E", HActivityIconVO::create(id, picture, seconds, seconds));
    }
    // The body is the address of the parameter, so it is valid only while this call delivers it.
    void removeIcon(int id) { send("RemoveGameHallActivityIcon_E", &id); }
    HGameToolbarLayer* bar() {
        return static_cast<HGameToolbarLayer*>(hall_->getChildByTag(HGameHallLayer::kActivityBarTag));
    }
    // Null when the bar does not exist, when the icon is not held, and also when it is held but
    // the bar has no room for it.
    eng::MenuItem* cell(int id) { return bar() ? static_cast<eng::MenuItem*>(bar()->getCell(id)) : nullptr; }
    // A missing cell reads as not glinting, and likewise as not locked below. A false result alone
    // therefore does not show that the icon is there.
    bool glints(int id) { return cell(id) && cell(id)->getChildByTag(HGameHallLayer::kGlintTag); }
    bool locked(int id) { return cell(id) && cell(id)->getChildByTag(HGameHallLayer::kLevelLockTag); }
    // Gives the ids in the order of the mediator's array, including icons the bar has no room to
    // draw. Compare with cell(), which sees drawn icons.
    std::vector<int> held() {
        std::vector<int> ids;
        if (eng::Array* icons = mediator_->getActivityIconArray())
            for (eng::Ref* entry : *icons) ids.push_back(static_cast<HActivityIconVO*>(entry)->id);
        return ids;
    }
    // The first entry is the head notice, which decides the icon shown: type 4 brings icon 19, and
    // type 1 brings icon 17.
    std::vector<int> noticeTypes() {
        std::vector<int> types;
        for (eng::Ref* entry : *mediator_->getNoticeList()) types.push_back(static_cast<NoticeBoxVO*>(entry)->getType());
        return types;
    }
    // Sends a touch to the cell's place on the screen instead of calling the mediator, so a
    // disabled cell or a modal window above it has its effect.
    void tapIcon(int id) {
        ASSERT_NE(nullptr, cell(id));
        touch.tap(NodeQuery::worldPosition(cell(id)));
    }
    // A missing entry and an entry that is not an integer both read as 0, the same as a cleared
    // counter.
    int stored(int id) {
        auto* value = dynamic_cast<eng::Integer*>(hall_->getTaskNumDic()->objectForKey(static_cast<intptr_t>(id)));
        return value ? value->getValue() : 0;
    }
    // Fills the first four values in the order week's points, weekly boxes taken, day's points,
    // day's prizes taken; the initializer leaves any others at zero.
    static ActorActiveVO record(int weekPoints, int weekBoxes, int dayPoints, int dayPrizes) {
        ActorActiveVO vo{};
        vo.values[0] = weekPoints;
        vo.values[1] = weekBoxes;
        vo.values[2] = dayPoints;
        vo.values[3] = dayPrizes;
        return vo;
    }
    // The first entry is in minutes, while the icon's record holds seconds: 2 becomes 120.
    static ArrayVO* onlinePrize(int minutes, int parameter) {
        ArrayVO* values = ArrayVO::create();
        values->Add(minutes);
        values->Add(parameter);
        return values;
    }

    std::unique_ptr<testsupport::TestGameApp> app_;
    FixtureGameServer server_;
    HSocketProxy* socket_ = nullptr;
    HTimedActivityProxy* timed_ = nullptr;
    HActivityProxy* activities_ = nullptr;
    GuildProxy* guild_ = nullptr;
    HGameHallLayer* hall_ = nullptr;
    HGameHallMediator* mediator_ = nullptr;
    // Number of client frames already accounted for. A test that sends a marker by hand has to add
    // one itself, or the marker turns up in its next sent().
    std::size_t seen_ = 0;
};

TEST_F(GameHallIcons, EnteringAddsTheTwoIconsLockedByLevelAndTheFirstRechargeIcon) {
    // Level 12 is below both thresholds, 13 for the lucky draw and 17 for the activity degree, so
    // both icons start locked.
    setLevel(12);
    enter();
    EXPECT_EQ((std::vector<int>{11, 13}), held());
    ASSERT_NE(nullptr, cell(11));
    ASSERT_NE(nullptr, cell(13));
    EXPECT_TRUE(locked(11));
    EXPECT_TRUE(locked(13));
    EXPECT_FALSE(cell(13)->isEnabled());
    EXPECT_EQ("Lv.13\n open", LabelQuery::textOf(cell(13)->getChildByTag(HGameHallLayer::kLevelLockTag)));
    EXPECT_EQ("Lv.17\n open", LabelQuery::textOf(cell(11)->getChildByTag(HGameHallLayer::kLevelLockTag)));
    // The first-recharge check comes a second later.
    run(0.9f);
    EXPECT_EQ(nullptr, cell(16));
    run(0.2f);
    EXPECT_NE(nullptr, cell(16));
    // Level 13 opens the lucky draw, 17 the activity degree.
    setLevel(13);
    int level = 12;
    // The hero is already at 13 while the body still says 12. Icon 13 opens all the same, so the
    // body as it stands cannot be what is compared with the threshold.
    send("ACTOR_UPGRADE", &level);
    EXPECT_FALSE(locked(13));
    EXPECT_TRUE(cell(13)->isEnabled());
    EXPECT_TRUE(locked(11));
    setLevel(17);
    level = 16;
    send("ACTOR_UPGRADE", &level);
    EXPECT_FALSE(locked(11));
    // A recharge removes the icon on the next property change.
    setProps({{106, 1}});
    // The change names property 62, not the 106 that was just set: a change of another property is
    // enough to have the recharge looked at again.
    ThingPropChangeVO change{static_cast<IThing*>(Hero::getInstance()), 62, 0};
    send("THING_PROP_CHANGE", &change);
    EXPECT_EQ(nullptr, cell(16));
    EXPECT_EQ((std::vector<int>{11, 13}), held());
    // The largest level value the server can send opens both.
    setProps({{33, 2147483647}});
    // An int has no room above this value, so adding one to the level before comparing would
    // overflow.
    level = 2147483647;
    send("ACTOR_UPGRADE", &level);
    EXPECT_FALSE(locked(11));
    EXPECT_FALSE(locked(13));
}

TEST_F(GameHallIcons, TheFirstRechargePopupGoesBeforeEveryClickAndAfterTheIdleTip) {
    enter();
    // Calls the handler of icon 16 directly, which works straight after entering, before the icon
    // itself appears a second later. The z-order of 10 is checked at each opening.
    auto popup = [this] {
        mediator_->onActivityToolbar(16);
        auto* shown = dynamic_cast<HFirstRechargePrizeLayer*>(root()->getChildByTag(HGameHallMediator::kFirstRechargeTag));
        ASSERT_NE(nullptr, shown);
        EXPECT_TRUE(shown->isShowUI());
        EXPECT_EQ(10, shown->getZOrder());
    };
    auto present = [this] { return root()->getChildByTag(HGameHallMediator::kFirstRechargeTag) != nullptr; };
    // A second click replaces the popup: one at a time.
    popup();
    popup();
    EXPECT_EQ(1u, NodeQuery::findAllOf<HFirstRechargePrizeLayer>(root()).size());
    // Five different ways to click. Even 99, an id for which this test adds no icon, has to take
    // the popup away.
    const std::vector<std::function<void()>> clicks = {
        [this] { mediator_->onBuildMenu(105); },      [this] { mediator_->onToolbarMenu(104); },
        [this] { mediator_->onActivityToolbar(99); }, [this] { mediator_->onBuyEnergy(); },
        [this] { mediator_->onRechargeListLayer(); },
    };
    for (std::size_t i = 0; i < clicks.size(); ++i) {
        SCOPED_TRACE(i);
        popup();
        clicks[i]();
        EXPECT_FALSE(present());
    }
    popup();
    send("RemoveHIdleTip_E");
    // Unlike the clicks above, which remove the popup before they return, this removal is delayed:
    // the popup is still there right after the notification and gone within 0.15 s.
    EXPECT_TRUE(present());
    run(0.15f);
    EXPECT_FALSE(present());
    // After a recharge its icon opens nothing.
    setProps({{106, 1}});
    mediator_->onActivityToolbar(16);
    EXPECT_FALSE(present());
}

TEST_F(GameHallIcons, AnIconAddedTwiceKeepsItsPictureAndCountsWithTheNewRecord) {
    enter();
    addIcon(15, "timed_icon.png", 50);
    eng::Node* first = cell(15);
    addIcon(15, "GameHallUI_sccz.png", 10);
    // The second add keeps the cell node but takes over the new record's time: 10 s less the one
    // second run below leaves 9, where the first record would leave 49.
    EXPECT_EQ(first, cell(15));
    const std::vector<int> ids = held();
    ASSERT_EQ(1, std::count(ids.begin(), ids.end(), 15));
    run(1.0f);
    EXPECT_NEAR(9.0f, mediator_->getActivityIcon(15)->secondsLeft, 0.1f);
    // With the first-recharge icon the bar holds six; the next held icon shows once a cell frees.
    for (int id : {21, 22, 17, 19}) addIcon(id, "GameHallUI_wuxingsai.png");
    // Eight icons are held, and the bar draws the first six: 11, 13, 15, 16, 21 and 22. Removing
    // 21 lets 17 in and removing 22 lets 19 in, following the held order. Icon 16 is among them
    // because the second run above reached the first-recharge check.
    EXPECT_EQ((std::vector<int>{11, 13, 15, 16, 21, 22, 17, 19}), held());
    EXPECT_EQ(6, bar()->getCellCount());
    EXPECT_EQ(nullptr, cell(17));
    removeIcon(21);
    EXPECT_NE(nullptr, cell(17));
    EXPECT_EQ(nullptr, cell(19));
    EXPECT_EQ(nullptr, mediator_->getActivityIcon(21));
    EXPECT_EQ(6, bar()->getCellCount());
    removeIcon(22);
    EXPECT_NE(nullptr, cell(19));
}

TEST_F(GameHallIcons, OnlinePrizeCountsDownGlintsAndOpensItsWindow) {
    enter();
    send("ONLINE_PRIZE", onlinePrize(2, 5));
    HActivityIconVO* icon = mediator_->getActivityIcon(10);
    ASSERT_NE(nullptr, icon);
    EXPECT_FLOAT_EQ(120.0f, icon->totalSeconds);
    EXPECT_EQ(5, icon->parameter);
    run(1.05f);
    // 120 s less 1.05 s is 118.95 s, shown as 01:58: the fraction is cut off, not rounded up.
    EXPECT_EQ("01:58", LabelQuery::textOf(cell(10)->getChildByTag(HGameHallLayer::kCountdownTag)));
    EXPECT_FALSE(cell(10)->isEnabled());
    EXPECT_FALSE(glints(10));
    // A tap while it counts down opens nothing.
    tapIcon(10);
    EXPECT_EQ(nullptr, root()->getChildByTag(HGameHallMediator::kOnlinePrizeTag));
    // Half-second frames through the rest of the countdown.
    testsupport::FrameStepper(0.5f).seconds(119.0f);
    // 1.05 s and 119 s make 120.05 s, just past the end of the countdown.
    EXPECT_TRUE(cell(10)->isEnabled());
    EXPECT_TRUE(glints(10));
    EXPECT_FALSE(cell(10)->getChildByTag(HGameHallLayer::kCountdownTag)->isVisible());
    tapIcon(10);
    auto* window = dynamic_cast<HGameOnlinePrizeLayer*>(root()->getChildByTag(HGameHallMediator::kOnlinePrizeTag));
    ASSERT_NE(nullptr, window);
    EXPECT_TRUE(window->isShowUI());
    EXPECT_EQ(kFanPaiOnlineTime, window->getMenuId());
    // The mediator serves several windows through separate delegate interfaces; the cast names the
    // one whose address the window should hold.
    EXPECT_EQ(static_cast<HGameOnlinePrizeLayerDelegate*>(mediator_), window->getDelegate());
    // Turning a box asks the server and takes the icon away.
    window->getDelegate()->OnOpenBox(kFanPaiOnlineTime, 2);
    EXPECT_EQ(std::vector<std::string>{MessageBuilder::message(5, 5).u16(4344).i32(2).bytes()}, sent(1));
    EXPECT_EQ(nullptr, mediator_->getActivityIcon(10));
    EXPECT_EQ(nullptr, cell(10));
    // Turning a box takes the icon away but leaves the window open, so the test closes it.
    window->OnExit();
}

TEST_F(GameHallIcons, OnlinePrizeResultOpensOnlyTheBoxesPresent) {
    enter();
    // Without the window nothing happens.
    send("ONLINE_PRIZE_RESULT", ArrayVO::create());
    // Zero minutes make the prize due at once, so a short run is enough before the tap.
    send("ONLINE_PRIZE", onlinePrize(0, 0));
    run(0.1f);
    tapIcon(10);
    auto* window = dynamic_cast<HGameOnlinePrizeLayer*>(root()->getChildByTag(HGameHallMediator::kOnlinePrizeTag));
    ASSERT_NE(nullptr, window);
    // Builds a result of an integer followed by a list with one entry for each box. An entry for
    // which box() gives null is left out, which would move the later ones down by one place.
    auto result = [](std::function<eng::Ref*(int)> box, int boxes) {
        ArrayVO* values = ArrayVO::create();
        values->Add(1);
        eng::Array* list = eng::Array::create();
        for (int i = 0; i < boxes; ++i)
            if (eng::Ref* entry = box(i)) list->addObject(entry);
        values->Add(list);
        return values;
    };
    // Three integers made from the index: box 2 gives 20, 21 and 22.
    auto triple = [](int i) -> eng::Ref* {
        ArrayVO* entry = ArrayVO::create();
        for (int k = 0; k < 3; ++k) entry->Add(i * 10 + k);
        return entry;
    };
    // No list, an integer in its place, and a list too short: no crash, only the boxes given open.
    send("ONLINE_PRIZE_RESULT", ArrayVO::create());
    // Two integers, so the second place is filled but holds no list.
    ArrayVO* noList = ArrayVO::create();
    noList->Add(1);
    noList->Add(2);
    send("ONLINE_PRIZE_RESULT", noList);
    for (int i = 0; i < HGameOnlinePrizeLayer::kBoxCount; ++i) EXPECT_FALSE(window->isBoxOpen(i));
    send("ONLINE_PRIZE_RESULT", result(triple, 2));
    EXPECT_TRUE(window->isBoxOpen(0));
    EXPECT_TRUE(window->isBoxOpen(1));
    EXPECT_FALSE(window->isBoxOpen(2));
    window->OnExit();

    // Fifteen entries of which two are not three integers: those boxes stay closed.
    tapIcon(10);
    window = dynamic_cast<HGameOnlinePrizeLayer*>(root()->getChildByTag(HGameHallMediator::kOnlinePrizeTag));
    ASSERT_NE(nullptr, window);
    // Entry 3 has two integers instead of three, and entry 5 is no array at all. The loop below
    // still expects boxes 4 and 6 onwards to open, so a bad entry must not stop those after it.
    send("ONLINE_PRIZE_RESULT", result(
                                    [&](int i) -> eng::Ref* {
                                        if (i == 3) {
                                            ArrayVO* shortEntry = ArrayVO::create();
                                            shortEntry->Add(1);
                                            shortEntry->Add(2);
                                            return shortEntry;
                                        }
                                        if (i == 5) return eng::Integer::create(9);
                                        return triple(i);
                                    },
                                    15));
    for (int i = 0; i < HGameOnlinePrizeLayer::kBoxCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(i != 3 && i != 5, window->isBoxOpen(i));
    }
    testsupport::ScreenPicture::save("online-prize");
    window->OnExit();
}

TEST_F(GameHallIcons, ActivityDegreeGlintByPointsAndPrizesTaken) {
    setLevel(20);
    enter();
    struct Case {
        int week, boxes, day, prizes;
        bool glint;
    };
    // On the weekly side, 350 points with no box taken glint and with one taken do not; 600 points
    // bring the second box, and 349 fall one short of the first. The rows with zero weekly points
    // test the daily side alone.
    const Case cases[] = {
        {350, 0, 0, 0, true},   {350, 1, 0, 0, false}, {600, 1, 0, 0, true},  {600, 2, 95, 4, false},
        {0, 0, 55, 1, false},   {0, 0, 55, 2, true},   {0, 0, 10, 0, true},   {0, 0, 10, 1, false},
        {349, 0, 90, 3, false}, {0, 0, 89, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.week << " " << c.boxes << " " << c.day << " " << c.prizes);
        ActorActiveVO vo = record(c.week, c.boxes, c.day, c.prizes);
        send("UPDATE_ACTOR_ACTIVE", &vo);
        run(1.0f / 60);
        EXPECT_EQ(c.glint, mediator_->getActivityGlint());
        EXPECT_EQ(c.glint, glints(11));
    }
    // The record is a copy; no body drops it.
    ASSERT_NE(nullptr, mediator_->getActiveVO());
    // 89 is from the last row, whose own record ended with the loop.
    EXPECT_EQ(89, mediator_->getActiveVO()->values[2]);
    send("UPDATE_ACTOR_ACTIVE");
    EXPECT_EQ(nullptr, mediator_->getActiveVO());
    EXPECT_FALSE(mediator_->getActivityGlint());
}

TEST_F(GameHallIcons, ActivityDegreeCallbacksAskTheServer) {
    enter();
    // Without a record neither prize is asked for.
    mediator_->onPrize();
    mediator_->OnOpenBox(kFanPaiWeeklyActivity, 1);
    EXPECT_TRUE(nothingSent());
    ActorActiveVO vo = record(600, 1, 75, 2);
    send("UPDATE_ACTOR_ACTIVE", &vo);
    mediator_->onPrize();
    mediator_->OnOpenBox(kFanPaiWeeklyActivity, 4);
    // Both requests follow from the held record. The daily one sends 2 and then 3, one more than
    // the two prizes taken. The weekly one sends 3, then 2, one more than the single box taken,
    // and then the box that was turned, 4.
    EXPECT_EQ((std::vector<std::string>{MessageBuilder::message(5, 5).u16(4393).u8(2).u8(3).bytes(),
                                        MessageBuilder::message(5, 5).u16(4393).u8(3).u8(2).u8(4).bytes()}),
              sent(2));
    // A weekly box opens the prize window in its weekly mode.
    mediator_->onBox(1);
    auto* window = dynamic_cast<HGameOnlinePrizeLayer*>(root()->getChildByTag(HGameHallMediator::kOnlinePrizeTag));
    ASSERT_NE(nullptr, window);
    EXPECT_EQ(kFanPaiWeeklyActivity, window->getMenuId());
    window->OnExit();
    // Icon 11 opens the panel on the root, drawn from the held record, and announces it; a new record
    // redraws the open panel.
    NotificationRecorder shown({"ShowGameActive_E"}, "TestActiveShown");
    mediator_->onActivityToolbar(11);
    EXPECT_EQ(1u, shown.count("ShowGameActive_E"));
    auto* panel = dynamic_cast<HActiveLayer*>(root()->getChildByTag(HActiveLayer::kRootTag));
    ASSERT_NE(nullptr, panel);
    // The panel hangs on the root and points back to the mediator, so the test takes it off itself
    // at the end.
    EXPECT_EQ(static_cast<HActiveLayerDelegate*>(mediator_), panel->getDelegate());
    EXPECT_EQ("600", LabelQuery::textOf(panel->recordNode()->getChildByTag(HActiveLayer::kWeekPointsTag)));
    ActorActiveVO next = record(420, 1, 75, 2);
    send("UPDATE_ACTOR_ACTIVE", &next);
    EXPECT_EQ("420", LabelQuery::textOf(panel->recordNode()->getChildByTag(HActiveLayer::kWeekPointsTag)));
    panel->removeFromParentAndCleanup(true);
}

TEST_F(GameHallIcons, ActivityItemsOpenTheirPlaces) {
    enter();
    std::vector<int> zones;
    // The body points to an integer that may last no longer than the delivery, so the listener
    // copies the value.
    auto* listener = new Listener({"REQ_ENTER_ZONE"}, [&](mvc::Notification* n) {
        zones.push_back(*static_cast<int*>(n->getBody()));
    });
    mvc::Facade::getInstance()->registerMediator(listener);
    NotificationRecorder opened({"ShowHPortLayer_E", "TOWER_CS_EVENT", "ShowHShopLayer_E", "FUSIONROOM_CS_EVENT",
                                 "CASTLE_OPEN"},
                                "TestItemPlaces");
    // Port and fusion room not built yet: their items open nothing.
    for (int kind = 0; kind <= 15; ++kind) mediator_->onOpenTask(kind);
    // Sixteen kinds are tried, and these four notifications are what the recorder hears. The zone
    // requests go to the listener and are compared on their own.
    EXPECT_EQ((std::vector<std::string>{"TOWER_CS_EVENT", "ShowHShopLayer_E", "ShowHShopLayer_E", "CASTLE_OPEN"}),
              opened.names());
    EXPECT_EQ("0", opened.entries()[0].type);
    EXPECT_EQ((std::vector<int>{1, 2}), zones);
    opened.clear();
    setProps({{97, 1}, {95, 2}});
    // With both properties set, kind 1 opens the port and kinds 8, 9 and 10 lead to the fusion
    // room. The same four kinds opened nothing above.
    for (int kind : {1, 8, 9, 10}) mediator_->onOpenTask(kind);
    EXPECT_EQ((std::vector<std::string>{"ShowHPortLayer_E", "FUSIONROOM_CS_EVENT", "FUSIONROOM_CS_EVENT",
                                        "FUSIONROOM_CS_EVENT"}),
              opened.names());
    delete mvc::Facade::getInstance()->removeMediator("TestHallIconListener");
}

TEST_F(GameHallIcons, LuckyDrawGlintsWhileDrawsOrTheSignInAreLeft) {
    // Level 20 is above the icon's threshold of 13, so the tap at the end meets an unlocked icon.
    setLevel(20);
    enter();
    struct Case {
        int free, gold;
        bool signedToday;
        bool glint;
    };
    // One reason is enough: a free draw, a gold draw or a sign-in not yet made. The last row takes
    // away all three.
    for (const Case& c : {Case{1, 0, true, true}, Case{0, 2, true, true}, Case{0, 0, false, true},
                          Case{0, 0, true, false}}) {
        SCOPED_TRACE(testing::Message() << c.free << " " << c.gold << " " << c.signedToday);
        send("LUNPAN_GET_INFO_MSG", LunpanVO::create(c.free, c.gold, c.signedToday));
        run(1.0f / 60);
        EXPECT_EQ(c.glint, glints(13));
    }
    NotificationRecorder opened({"LUCKYDRAW_VIEW_OPEN"}, "TestLuckyDraw");
    tapIcon(13);
    EXPECT_EQ(1u, opened.count("LUCKYDRAW_VIEW_OPEN"));
}

// The hall with the timed-activity command: the activities are fed with the server's messages as the
// socket routes them, and the claims go out to the fixture server.
class GameHallTimedIcons : public GameHallIcons {
protected:
    // The base SetUp has built the timed proxy and logged in by now, so new rows take effect
    // through createTemplets(), which has to follow them. addRows() sits between the two so that a
    // derived fixture's rows are there in time.
    void SetUp() override {
        GameHallIcons::SetUp();
        if (HasFatalFailure()) return;
        // 901 open card packs (5 then 10), 902 a discount (skipped), 903 timed packs of the shop.
        ASSERT_TRUE(execSql(
            "INSERT INTO timeActivity (timeActivity_templeID, timeActivity_clientType, timeActivity_targets) VALUES "
            "('901', '1', '{{1,5,{(2,3001)}},{1,10}}'), ('902', '50', ''), ('903', '19', '');"));
        addRows();
        // The prototypes of the rows just added.
        timed_->createTemplets();
        auto* f = mvc::Facade::getInstance();
        // The facade is given the address of a fixture member for both notifications. TearDown
        // destroys the facade before that member ends.
        f->registerCommand("ACTIVITY_MSG", &command_);
        f->registerCommand("ACTIVITY_GAIN_PRIZE", &command_);
    }
    // More configuration rows, before the prototypes are built.
    virtual void addRows() {}
    // A server message (5, 19) through the socket's routing.
    void recv(const MessageBuilder& message) {
        // Hands the message straight to the socket's receive routine, so its effects can be
        // checked without pumping the application or waiting for the server.
        std::string bytes = message.bytes();
        socket_->onRecv(bytes.data(), static_cast<int>(bytes.size()));
    }
    // Builds the common start of these messages: a 16-bit template, a 32-bit activity id and a
    // status byte. With status 5 the caller appends the progress; 10 closes the activity. The
    // template comes before the id here, the reverse of addActivity().
    static MessageBuilder activity(int templet, int id, int status) {
        return MessageBuilder::message(5, 19)
            .u16(static_cast<uint16_t>(templet))
            .i32(id)
            .u8(static_cast<uint8_t>(status));
    }
    // The activity's status, then its progress: step and packs opened (901), step (905, raids) or the day's
    // state (904, log-in days).
    void addActivity(int id, int templet, int step, int reached, int status = 1) {
        // The status goes first, so the activity is known before its progress arrives. Template
        // 904 carries one more integer ahead of the value in `reached`, and 902 and 903 get no
        // progress message.
        recv(activity(templet, id, status));
        if (templet == 904)
            recv(activity(templet, id, 5).u8(static_cast<uint8_t>(step)).u8(0).i32(0).i32(reached));
        else if (templet == 901 || templet == 905)
            recv(activity(templet, id, 5).u8(static_cast<uint8_t>(step)).u8(0).i32(reached));
    }

    HTimedActivityCommand command_;
};

TEST_F(GameHallTimedIcons, TheCheckWaitsUnderItsOwnTagAndGlintsForAPrize) {
    setLevel(20);
    enter();
    addIcon(15, "timed_icon.png");
    // The first target of 901 is 5 packs, so 4 leave the glint off, and the 5 sent further down
    // turn it on.
    addActivity(1, 901, 0, 4);
    addActivity(2, 902, 0, 0);
    // Each request is followed by a wait before the check runs. DataChange comes between two
    // requests to show that the badge's own wait and this one can be pending together.
    send("HTimedActivityUpdate_E");
    send("DataChange");
    send("HTimedActivityUpdate_E");
    // The prestige badge does not cancel the check.
    EXPECT_NE(nullptr, hall_->getActionByTag(HGameHallMediator::kTimedActivityTag));
    EXPECT_NE(nullptr, hall_->getActionByTag(HGameHallMediator::kPrestigeBadgeTag));
    run(0.2f);
    EXPECT_FALSE(mediator_->getTimedActivityGlint());
    addActivity(1, 901, 0, 5);
    send("HTimedActivityUpdate_E");
    // The prize is there, but the check has not run yet: the flag changes within the next 0.2 s,
    // not with the notification.
    EXPECT_FALSE(mediator_->getTimedActivityGlint());
    run(0.2f);
    EXPECT_TRUE(mediator_->getTimedActivityGlint());
    EXPECT_TRUE(glints(15));
    // Past its last step the activity has nothing left; a removal checks at once.
    addActivity(1, 901, 2, 50);
    int id = 1;
    send("HTimedActivityRemove_E", &id);
    EXPECT_FALSE(mediator_->getTimedActivityGlint());
    run(1.0f / 60);
    EXPECT_FALSE(glints(15));
    // The check the progress message asked for.
    run(0.2f);
    // A binding refresh is no check.
    send("HTimedActivityUpdate_E", eng::String::create("BIND_FIENDID"));
    EXPECT_EQ(nullptr, hall_->getActionByTag(HGameHallMediator::kTimedActivityTag));
    // Toolbar 114 (the timed-activity window) runs the check at once.
    addActivity(1, 901, 1, 10);
    // Step 1 with 10 packs meets the second target, which is 10, so a check made now has to find a
    // prize.
    mediator_->onToolbarMenu(114);
    EXPECT_TRUE(mediator_->getTimedActivityGlint());
    // An ended activity (status 0) is not looked at.
    addActivity(1, 901, 0, 9, 0);
    // 9 packs would pass the first target of 5, so the ended status is what keeps the glint off.
    send("HTimedActivityUpdate_E");
    run(0.2f);
    EXPECT_FALSE(mediator_->getTimedActivityGlint());
}

TEST_F(GameHallTimedIcons, TheFirstTimedPopupRunsOncePastTheTutorialAndOutsideARoom) {
    // During the tutorial no popup is planned.
    setProps({{86, 25}});
    enter();
    EXPECT_EQ(nullptr, hall_->getActionByTag(HGameHallMediator::kFirstTimedPopupTag));
    // Inside a PVP room (in-hall flag 0) it is spent without opening.
    setProps({{86, 0x100 | 26}});
    // Property 86 at 25 still counts as the tutorial, while 26 with bit 0x100 set above it lets
    // the popup be planned.
    addActivity(1, 901, 0, 0);
    HConfig::getInstance()->setInHall(0);
    // Adding an icon is what plans the popup, with its own tag on the hall, so it can be found and
    // can wait beside other delayed actions.
    addIcon(15, "timed_icon.png");
    ASSERT_NE(nullptr, hall_->getActionByTag(HGameHallMediator::kFirstTimedPopupTag));
    EXPECT_TRUE(mediator_->isFirstPopupPending());
    // The removal of the first-recharge popup does not cancel it.
    send("RemoveHIdleTip_E");
    EXPECT_NE(nullptr, hall_->getActionByTag(HGameHallMediator::kRemoveFirstRechargeTag));
    EXPECT_NE(nullptr, hall_->getActionByTag(HGameHallMediator::kFirstTimedPopupTag));
    run(0.2f);
    EXPECT_FALSE(mediator_->isFirstPopupPending());
    EXPECT_FALSE(mediator_->getTimedActivityGlint());
    HConfig::getInstance()->setInHall(1);
    // The hall is open again and another icon arrives, yet nothing is planned: the one chance was
    // used up inside the room.
    addIcon(21, "GameHallUI_wuxingsai.png");
    EXPECT_EQ(nullptr, hall_->getActionByTag(HGameHallMediator::kFirstTimedPopupTag));
}

TEST_F(GameHallTimedIcons, OpenActivitiesAndPrizeClaims) {
    EXPECT_EQ(0, timed_->isTimedActivityOpen());
    addActivity(3, 903, 0, 0);
    // Timed packs live in the shop.
    EXPECT_EQ(0, timed_->isTimedActivityOpen());
    addActivity(1, 901, 0, 0);
    EXPECT_EQ(1, timed_->isTimedActivityOpen());

    // Holds plain values copied during delivery, so they can be compared after the messages
    // themselves have changed or gone.
    struct Claim {
        int templet, activity, cmd;
        std::string payload;
        bool hasPayload;
    };
    std::vector<Claim> claims;
    // The command may keep a claim past its delivery: each keeps its own payload.
    std::vector<ActivityMsgToServer*> kept;
    auto* listener = new Listener({"ACTIVITY_GAIN_PRIZE"}, [&](mvc::Notification* n) {
        // The body arrives as an untyped pointer to eng::Ref, so it goes back to that type first
        // and then down to the message. A direct cast would be wrong if the two addresses
        // differed.
        auto* message = static_cast<ActivityMsgToServer*>(static_cast<eng::Ref*>(n->getBody()));
        Claim claim{message->getTempletID(), message->getActID(), message->getCmd(), "", message->getBuf() != nullptr};
        // The written bytes are those before the payload's position.
        if (ByteArray* buf = message->getBuf()) {
            // The position after writing marks the end of the payload, so the copy covers just
            // those bytes. "6/4" means the value 6 in four bytes.
            ByteArray written(buf->getBuffer(), buf->getPosition(), false);
            claim.payload = std::to_string(written.readInt()) + "/" + std::to_string(buf->getPosition());
        }
        claims.push_back(claim);
        // Retained so that it outlives the delivery; the loop further down releases it after
        // reading the payload again.
        message->retain();
        kept.push_back(message);
    });
    mvc::Facade::getInstance()->registerMediator(listener);
    // Of the four calls here three become claims. A plain prize with 0 goes without a payload, one
    // with 6 carries it, and a card prize carries its 0 as well. Activity 99 is not known and
    // gives no claim.
    mediator_->onGainPrize(1, 0);
    mediator_->onGainPrize(1, 6);
    mediator_->onGainCardPrize(1, 0);
    mediator_->onGainPrize(99, 6);
    ASSERT_EQ(3u, claims.size());
    EXPECT_EQ(901, claims[0].templet);
    EXPECT_EQ(1, claims[0].activity);
    EXPECT_EQ(7, claims[0].cmd);
    EXPECT_FALSE(claims[0].hasPayload);
    EXPECT_EQ("6/4", claims[1].payload);
    EXPECT_EQ("0/4", claims[2].payload);
    mediator_->onGainCardPrize(1, 77);
    ASSERT_EQ(4u, kept.size());
    // Reads the payloads again after a later claim was made. A buffer shared between claims would
    // give 77 throughout; instead 6, 0 and 77 are still there. The first claim has none, so four
    // messages give three values.
    std::vector<int> later;
    for (ActivityMsgToServer* message : kept) {
        if (ByteArray* buf = message->getBuf()) {
            buf->setPosition(0);
            later.push_back(buf->readInt());
        }
        message->release();
    }
    EXPECT_EQ((std::vector<int>{6, 0, 77}), later);
    delete mvc::Facade::getInstance()->removeMediator("TestHallIconListener");
    // The command sent each claim, its payload included.
    const MessageBuilder claim = MessageBuilder::message(5, 19).u16(901).i32(1).u8(7);
    // Each payload is added to a copy of the common start, so the four frames share the template,
    // the id and the command, 7.
    EXPECT_EQ((std::vector<std::string>{claim.bytes(), MessageBuilder(claim).i32(6).bytes(),
                                        MessageBuilder(claim).i32(0).bytes(),
                                        MessageBuilder(claim).i32(77).bytes()}),
              sent(4));

    mediator_->onBindInvFrendId(4242);
    EXPECT_EQ(std::vector<std::string>{MessageBuilder::message(8, 45).u16(0).i32(0).i32(4242).bytes()}, sent(1));
}

TEST_F(GameHallIcons, NoticesShowTheHeadAndGuildClicksDropOnlyAGuildNotice) {
    enter();
    send("ADD_NOTICE_MESSAGE", NoticeBoxVO::create(NoticeBoxVO::kFriendRequest, "Aya"));
    send("ADD_NOTICE_MESSAGE", NoticeBoxVO::create(NoticeBoxVO::kGuildInvitation, "Bo"));
    send("ADD_NOTICE_MESSAGE", NoticeBoxVO::create(3, "Cid"));
    // The friend request is at the head, so icon 19 shows and the guild icon does not, although an
    // invitation waits behind it.
    EXPECT_NE(nullptr, cell(19));
    EXPECT_EQ(nullptr, cell(17));
    EXPECT_EQ((std::vector<int>{4, 1, 3}), noticeTypes());
    // A guild click while a friend notice is at the head keeps the list.
    mediator_->onActivityToolbar(17);
    EXPECT_EQ((std::vector<int>{4, 1, 3}), noticeTypes());

    // Answering the friend request tells the server's friend command and shows the next notice.
    std::vector<std::string> answers;
    // An answer is an array with the name first and 1 or 0 second; the notification's type says
    // which friend command it is. The listener joins the three into one string, such as
    // "12:Aya:1".
    auto* listener = new Listener({"FRIEND_CS_EVENT"}, [&](mvc::Notification* n) {
        auto* answer = static_cast<ArrayVO*>(static_cast<eng::Ref*>(n->getBody()));
        auto* name = dynamic_cast<eng::String*>(answer->getObject(0));
        answers.push_back(n->getType() + ":" + (name ? name->getCString() : "?") + ":" +
                          std::to_string(answer->getInt(1)));
    });
    mvc::Facade::getInstance()->registerMediator(listener);
    mediator_->onAccectFriend(static_cast<NoticeBoxVO*>(mediator_->getNoticeList()->objectAtIndex(0)));
    EXPECT_EQ(std::vector<std::string>{"12:Aya:1"}, answers);
    EXPECT_EQ(nullptr, cell(19));
    EXPECT_NE(nullptr, cell(17));
    EXPECT_EQ((std::vector<int>{1, 3}), noticeTypes());

    // With applications the guild's list opens; the head guild notice goes and the next shows nothing.
    NotificationRecorder guild({"GUILD_SC_SHOWNOTICEBOX"}, "TestGuildNotices");
    eng::Array* applications = eng::Array::create();
    applications->addObject(NoticeBoxVO::create(NoticeBoxVO::kGuildJoinRequest, "Dan"));
    guild_->setListForApplyFor(applications);
    // The icon hands the guild proxy's own list to the notification and drops the type 1 notice
    // from the head, which leaves type 3.
    tapIcon(17);
    EXPECT_EQ(1u, guild.count("GUILD_SC_SHOWNOTICEBOX"));
    EXPECT_EQ(applications, guild.entries()[0].body);
    EXPECT_EQ(std::vector<int>{3}, noticeTypes());
    EXPECT_NE(nullptr, cell(17));
    // Without applications the icon goes.
    guild_->setListForApplyFor(nullptr);
    // The head is of type 3 now, so this click drops no notice; the list is unchanged afterwards.
    mediator_->onActivityToolbar(17);
    EXPECT_EQ(nullptr, cell(17));
    EXPECT_EQ(std::vector<int>{3}, noticeTypes());

    // A rejection answers 0; a reconnection empties the list.
    send("ADD_NOTICE_MESSAGE", NoticeBoxVO::create(NoticeBoxVO::kFriendRequest, "Eve"));
    // Index 1 is Eve's request, as the type 3 notice still stands at the head.
    mediator_->onRejectFriend(static_cast<NoticeBoxVO*>(mediator_->getNoticeList()->objectAtIndex(1)));
    EXPECT_EQ("12:Eve:0", answers.back());
    EXPECT_EQ(std::vector<int>{3}, noticeTypes());
    send("CONNECT_RECONNECT");
    EXPECT_TRUE(noticeTypes().empty());
    delete mvc::Facade::getInstance()->removeMediator("TestHallIconListener");
}

TEST_F(GameHallIcons, ContestAndWorldBossIconsEnterTheirZones) {
    enter();
    // Puts a record with the given state into the proxy, asks for the icon and reports whether
    // icon 21 is there. The state is stored under integer keys.
    auto activity = [this](int id, std::vector<std::pair<int, int>> state) {
        ActivityVO* vo = ActivityVO::create();
        vo->setID(id);
        for (const auto& entry : state)
            vo->getActivityDic()->setObject(eng::Integer::create(entry.second), static_cast<intptr_t>(entry.first));
        activities_->setActivity(id, vo);
        send("FiveStarContest_Show", eng::Integer::create(id));
        return cell(21) != nullptr;
    };
    // A 3 under key 1 shows the icon and a 2 does not. A 3 under key 2 hides it despite key 1,
    // while a 0 there does not. The false right after the first true also shows that the icon is
    // taken away again, not merely left out.
    EXPECT_TRUE(activity(5, {{1, 3}}));
    EXPECT_FALSE(activity(5, {{1, 2}}));
    EXPECT_FALSE(activity(5, {{2, 3}, {1, 3}}));
    EXPECT_FALSE(activity(5, {}));
    // No record was set for 77, so the request finds nothing to show.
    send("FiveStarContest_Show", eng::Integer::create(77));
    EXPECT_EQ(nullptr, cell(21));
    EXPECT_TRUE(activity(6, {{1, 3}, {2, 0}}));
    send("WorldBossIcon_Show", eng::Integer::create(1));
    EXPECT_NE(nullptr, cell(22));

    std::vector<int> zones;
    auto* listener = new Listener({"REQ_ENTER_ZONE"}, [&](mvc::Notification* n) {
        zones.push_back(*static_cast<int*>(n->getBody()));
    });
    mvc::Facade::getInstance()->registerMediator(listener);
    tapIcon(21);
    tapIcon(22);
    EXPECT_EQ((std::vector<int>{4, 6}), zones);
    send("WorldBossIcon_Show", eng::Integer::create(0));
    EXPECT_EQ(nullptr, cell(22));
    delete mvc::Facade::getInstance()->removeMediator("TestHallIconListener");
}

TEST_F(GameHallIcons, Picture) {
    // Level 14 lies between the two thresholds, so the picture has the lucky draw open and the
    // activity degree locked.
    setLevel(14);
    setProps({{34, 1}, {62, 1200}, {84, 300}});
    testsupport::ScreenPicture::begin();
    enter();
    send("ONLINE_PRIZE", onlinePrize(3, 0));
    send("LUNPAN_GET_INFO_MSG", LunpanVO::create(1, 0, true));
    send("ADD_NOTICE_MESSAGE", NoticeBoxVO::create(NoticeBoxVO::kGuildInvitation, "Bo"));
    send("WorldBossIcon_Show", eng::Integer::create(1));
    run(1.2f);
    // The entry brings 11 and 13, the run of more than a second 16, and the notifications 10, 17
    // and 22: six icons, which just fill the bar.
    EXPECT_EQ(6, bar()->getCellCount());
    testsupport::ScreenPicture::save("hall-icons");
}

// ---- The announcement page, against the fixture HTTP server ----

TEST_F(GameHallIcons, AnnouncementPageOpensWhenTheStateSaysSo) {
    testsupport::TempDir served;
    testsupport::FixtureHttpServer http(served.path());
    testsupport::ScopedPlatformRecorder platform;
    enter();
    // The state is asked for over HTTP and comes back later, so frames are stepped until the hall
    // reports no request running. Checking before that could miss a page about to open.
    auto settle = [this] {
        EXPECT_TRUE(
            testsupport::FrameStepper().waitFor([this] { return hall_->announceRequests().running() == 0; }));
    };
    // The page address is the first entry and the address of the state service the second, which
    // is left out when empty.
    auto announce = [this](const std::string& page, const std::string& api) {
        eng::Array* urls = eng::Array::create();
        urls->addObject(eng::String::create(page));
        if (!api.empty()) urls->addObject(eng::String::create(api));
        send("ShowAnnounceWeb_E", urls);
    };
    // The hall is given just the folder, such as /closed; the file name ClientAPI.aspx is added on
    // the client's side.
    http.setBody("/closed/ClientAPI.aspx", R"({"NoticeState":0})", "application/json");
    http.setBody("/open/ClientAPI.aspx", R"({"NoticeState":1})", "application/json");
    announce("http://pages.test/closed", http.url("/closed"));
    announce("http://pages.test/nothing", "");
    settle();
    // Neither a state of 0 nor a missing service address opens the page.
    EXPECT_EQ(0, platform->count("displayWebView"));
    announce("http://pages.test/news", http.url("/open"));
    settle();
    EXPECT_EQ(1, platform->count("displayWebView"));
    ASSERT_EQ(1, platform->count("updateURL"));
    EXPECT_EQ("http://pages.test/news", platform->callsOf("updateURL")[0].args.at(0));
}

// Toolbar 117 puts the resource download screen on the root node; 124 opens the guide page only while the
// hall is shown and an address is set.
TEST_F(GameHallIcons, DownloadScreenAndGuidePageFromTheToolbar) {
    testsupport::ScopedPlatformRecorder platform;
    enter();
    mediator_->onToolbarMenu(117);
    // Finds the screen by its type among the children of the root.
    HLoadResourceLayer* screen = nullptr;
    for (eng::Ref* child : *root()->getChildren())
        if (auto* found = dynamic_cast<HLoadResourceLayer*>(child)) screen = found;
    ASSERT_NE(nullptr, screen);
    EXPECT_EQ(101, screen->getZOrder());
    EXPECT_TRUE(screen->isShowUI());
    screen->removeUI();
    screen->removeFromParentAndCleanup(true);

    HConfig* config = HConfig::getInstance();
    // The address lives in the shared configuration, so it is kept here and put back at the end of
    // the test.
    const std::string kept = config->getGuidePageURL();
    config->setGuidePageURL("");
    mediator_->onToolbarMenu(124);
    EXPECT_EQ(0, platform->count("displayWebView"));
    config->setGuidePageURL("http://pages.test/guide");
    mediator_->onToolbarMenu(124);
    EXPECT_EQ(1, platform->count("displayWebView"));
    ASSERT_EQ(1, platform->count("updateURL"));
    EXPECT_EQ("http://pages.test/guide", platform->callsOf("updateURL")[0].args.at(0));
    hall_->removeUI();
    mediator_->onToolbarMenu(124);
    EXPECT_EQ(1, platform->count("displayWebView"));
    config->setGuidePageURL(kept.c_str());
}

// ---- Log-out and the next account ----

class GameHallIconsTwoAccounts : public GameHallIcons {
protected:
    // Kai's session sends the entry's lucky-draw request and the free-box request; then Mei logs in.
    void script(FixtureGameServer& server) override {
        // The server waits for two requests before it closes the first connection, so the test's
        // first session has to send exactly that many. The second log-in comes over a new
        // connection.
        server.loginHandshake({{"Kai", 7, {0, 0, 0}}})
            .expectFrames(2)
            .closeConnection()
            .accept()
            .loginHandshake({{"Mei", 8, {0, 0, 0}}});
    }
};

TEST_F(GameHallIconsTwoAccounts, NothingOfTheFirstAccountReachesTheSecond) {
    setLevel(20);
    enter();
    // From here on the test fills the stores that the log-out has to clear: energy, chat and mail
    // counts, the activity record, draw information, icons and notices. The checks after the
    // log-out would mean little on stores that were empty from the start.
    eng::Dictionary* energy = eng::Dictionary::create();
    energy->setObject(eng::Integer::create(37), "CurrentEnergy");
    energy->setObject(eng::Integer::create(80), "DayEnergy");
    send("Notify_ShowEnergySmallView", energy);
    send("ADD_CHAT");
    send("MAIL_NEW_SIGN_MSG", eng::Integer::create(4));
    send("ONLINE_PRIZE", onlinePrize(0, 0));
    ActorActiveVO vo = record(350, 0, 0, 0);
    send("UPDATE_ACTOR_ACTIVE", &vo);
    send("LUNPAN_GET_INFO_MSG", LunpanVO::create(2, 0, false));
    send("ADD_NOTICE_MESSAGE", NoticeBoxVO::create(NoticeBoxVO::kGuildInvitation, "Bo"));
    run(0.1f);
    EXPECT_TRUE(glints(11));
    EXPECT_TRUE(glints(13));
    mediator_->OnOpenBox(kFanPaiOnlineTime, 0);
    // This is the second and last request of the first session.
    EXPECT_EQ(1u, sent(1).size());
    // Turning the box took icon 10 away, so it is added again, now with five minutes to go: the
    // log-out meets a countdown still running.
    send("ONLINE_PRIZE", onlinePrize(5, 0));

    // The server's log-out path: the hall goes, then the account's data.
    socket_->onLogOut();
    EXPECT_FALSE(hall_->isShowUI());
    EXPECT_EQ(0, mediator_->getCurrentEnergy());
    EXPECT_EQ(0, mediator_->getDayEnergy());
    EXPECT_EQ(0, mediator_->getUnreadChat());
    EXPECT_EQ(0, stored(103));
    EXPECT_EQ(0, stored(109));
    EXPECT_EQ(nullptr, mediator_->getActiveVO());
    EXPECT_TRUE(held().empty());
    EXPECT_TRUE(noticeTypes().empty());
    EXPECT_FALSE(mediator_->getLuckyDrawGlint());
    EXPECT_FALSE(mediator_->getActivityGlint());

    // Mei logs in and enters: only the entry's icons, nothing glints, the badges count afresh.
    logIn();
    // logIn() asserts inside a helper, which ends the helper but not this test.
    if (HasFatalFailure()) return;
    enter();
    // Long enough for the first-recharge check a second after entering, which brings icon 16 into
    // the list below.
    run(1.1f);
    EXPECT_EQ((std::vector<int>{11, 13, 16}), held());
    EXPECT_EQ(nullptr, cell(10));
    EXPECT_EQ(nullptr, cell(17));
    EXPECT_FALSE(glints(11));
    EXPECT_FALSE(glints(13));
    send("ADD_CHAT");
    // The chat count in entry 109 starts from 1 again instead of going on from the first
    // account's, and the mail count in 103 stays at 0.
    EXPECT_EQ(1, stored(109));
    EXPECT_EQ(0, stored(103));
    EXPECT_TRUE(server_.failures().empty()) << ::testing::PrintToString(server_.failures());
}

}  // namespace

// ---- The windows behind the icons ----

// The timed activities of GameHallTimedIcons with names (901 "Pack rush", 904 "Forge week", 905 "Tower
// climb"), and pictures for the windows.
class GameHallWindows : public GameHallTimedIcons {
protected:
    // Called from the base SetUp before the prototypes are built, so the new names and templates
    // are in them.
    void addRows() override {
        ASSERT_TRUE(execSql(
            "UPDATE timeActivity SET timeActivity_name = 'Pack rush' WHERE timeActivity_templeID = '901';"
            "INSERT INTO timeActivity (timeActivity_templeID, timeActivity_clientType, timeActivity_name, "
            "timeActivity_targets) VALUES ('904', '9', 'Forge week', ''), ('905', '6', 'Tower climb', '');"));
    }
    // The pictures are written after the base SetUp, which is early enough because the tests open
    // their windows later.
    void SetUp() override {
        GameHallTimedIcons::SetUp();
        if (HasFatalFailure()) return;
        // Opaque, so that what lies below does not show through.
        struct Picture {
            const char* name;
            int width, height;
            uint8_t r, g, b;
        };
        const Picture windows[] = {
            {"LimitTimeActivity_Bg.jpg", 960, 640, 40, 30, 60},
            {"LimitTimeActivity_ajhuodong_1.png", 266, 76, 150, 90, 40},
            {"LimitTimeActivity_ajhuodong_2.png", 266, 76, 80, 60, 100},
            {"Prestige_lingqutishi.png", 30, 30, 230, 40, 40},
            {"GameHallUI_shouchongdi.png", 620, 420, 120, 40, 50},
            {"tower_button_close.png", 44, 44, 200, 200, 200},
            {"GuildHall_members_bg.jpg", 940, 620, 50, 40, 30},
            {"friends_icon_cell.png", 450, 130, 90, 75, 55},
            {"friends_icon_frame.png", 100, 100, 180, 150, 90},
            {"friends_icon_famale.png", 86, 86, 200, 140, 150},
            {"deck_btn_sure.png", 140, 54, 60, 150, 60},
            {"deck_btn_cancel.png", 140, 54, 160, 60, 60},
            {"FrameEffect.png", 30, 30, 250, 230, 120},
        };
        for (const Picture& p : windows) {
            // Four bytes for each pixel: 960 by 640 needs 2457600. Widening before the
            // multiplication keeps it out of int arithmetic.
            std::vector<uint8_t> rgba(static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height) * 4u);
            for (std::size_t i = 0; i < rgba.size(); i += 4) {
                rgba[i] = p.r;
                rgba[i + 1] = p.g;
                rgba[i + 2] = p.b;
                rgba[i + 3] = 255;
            }
            eng::Image* image = eng::Image::create();
            ASSERT_TRUE(image->initWithRawData(p.width, p.height, rgba.data()));
            ASSERT_TRUE(image->saveToFile(pictures() + "/" + p.name));
        }
    }
    // Null when no window is on the root, which the tests also use to show that one was closed.
    HTimedActivityLayer* timedWindow() {
        return dynamic_cast<HTimedActivityLayer*>(root()->getChildByTag(HGameHallMediator::kTimedActivityWindowTag));
    }
    static std::vector<int> listed(HTimedActivityLayer* window) {
        std::vector<int> ids;
        if (eng::Array* activities = window->getActivityArray())
            for (eng::Ref* entry : *activities)
                ids.push_back(static_cast<ITimeActivity*>(entry)->getActivityID());
        return ids;
    }
    static HTimedActivityTableCell* row(HTimedActivityLayer* window, unsigned int index) {
        return dynamic_cast<HTimedActivityTableCell*>(window->getTable()->cellAtIndex(index));
    }
    // A missing row gives "?", so a comparison fails with a readable text instead of following a
    // null pointer.
    static std::string title(HTimedActivityTableCell* cell) {
        return cell ? LabelQuery::textOf(cell->getChildByTag(HTimedActivityTableCell::kTitleTag)) : "?";
    }
    HFriendRequestLayer* requests() {
        return dynamic_cast<HFriendRequestLayer*>(root()->getChildByTag(HGameHallMediator::kFriendRequestTag));
    }
    // The assertion ends this helper alone; the test goes on without the tap.
    void tapButton(eng::Node* button) {
        ASSERT_NE(nullptr, button);
        touch.tap(NodeQuery::worldPosition(button));
    }
};

TEST_F(GameHallWindows, TheTimedActivityWindowListsTheOpenActivitiesAndFollowsTheNotifications) {
    setLevel(20);
    enter();
    addIcon(15, "timed_icon.png");
    // 1 has a prize ready; 2 is a discount and 3 a shop pack, neither listed; 5 has ended.
    addActivity(1, 901, 0, 5);
    addActivity(2, 902, 0, 0);
    addActivity(3, 903, 0, 0);
    addActivity(4, 904, 0, 0);
    addActivity(5, 905, 0, 0, 0);
    // The count of visible windows is shared by the whole process, so it is compared with its
    // value before the opening and not with a fixed number.
    const int before = HBaseLayer::getVisibleFullScreenWnds();
    tapIcon(15);
    HTimedActivityLayer* window = timedWindow();
    ASSERT_NE(nullptr, window);
    EXPECT_TRUE(window->isShowUI());
    EXPECT_TRUE(window->isFullScreen());
    EXPECT_EQ(before + 1, HBaseLayer::getVisibleFullScreenWnds());
    EXPECT_EQ(static_cast<HTimedActivityLayerDelegate*>(mediator_), window->getDelegate());
    EXPECT_FALSE(window->getOpenSecondRow());
    EXPECT_FALSE(window->getOpenFirstRow());
    EXPECT_EQ((std::vector<int>{1, 4}), listed(window));
    EXPECT_EQ("Pack rush", title(row(window, 0)));
    EXPECT_EQ("Forge week", title(row(window, 1)));
    // Five packs meet the first target of activity 1. Activity 4 was sent with a day's state of 0,
    // so it has nothing to collect.
    EXPECT_TRUE(row(window, 0)->getHaveGet());
    EXPECT_FALSE(row(window, 1)->getHaveGet());
    // The row with the prize is selected; a tap selects another.
    EXPECT_EQ(0, window->getSelectedRow());
    EXPECT_TRUE(row(window, 0)->isSelected());
    touch.tap(NodeQuery::worldPosition(row(window, 1)));
    EXPECT_EQ(1, window->getSelectedRow());
    EXPECT_TRUE(row(window, 1)->isSelected());
    EXPECT_FALSE(row(window, 0)->isSelected());

    // An activity's change (the timed activity's own update) reaches the window 0.1 s later; the row stays.
    addActivity(5, 905, 1, 0, 2);
    // Step 1 asks for 10 packs, so 5 are now too few and row 0 loses its mark. Activity 5 came
    // back just above with status 2, which counts as open, and with step 1, which gives its row a
    // prize.
    addActivity(1, 901, 1, 5);
    TimeActivity::create(1)->updateUserData();
    EXPECT_EQ((std::vector<int>{1, 4}), listed(window));
    run(0.15f);
    EXPECT_EQ((std::vector<int>{1, 4, 5}), listed(window));
    EXPECT_FALSE(row(window, 0)->getHaveGet());
    EXPECT_TRUE(row(window, 2)->getHaveGet());
    EXPECT_EQ(1, window->getSelectedRow());
    testsupport::ScreenPicture::save("timed-activity");

    // A removal takes the row at once, and the selection stays on a row that exists.
    recv(activity(904, 4, 0));
    EXPECT_EQ((std::vector<int>{1, 5}), listed(window));
    EXPECT_EQ("Tower climb", title(row(window, 1)));
    recv(activity(905, 5, 10));
    EXPECT_EQ(std::vector<int>{1}, listed(window));
    // Row 1 was selected and is gone, so the selection falls back to the one row left.
    EXPECT_EQ(0, window->getSelectedRow());

    // A binding refresh redraws the rows without a check.
    HTimedActivityTableCell* drawn = row(window, 0);
    AbstractTimeActivity::updateBindInviteFriend();
    EXPECT_EQ(nullptr, hall_->getActionByTag(HGameHallMediator::kTimedActivityTag));
    // A different cell object shows that the row was built anew. The old pointer is compared but
    // not followed, since that cell may be gone.
    EXPECT_NE(drawn, row(window, 0));
    EXPECT_EQ("Pack rush", title(row(window, 0)));

    // The close button takes the window off the stack; later notifications find none.
    tapButton(window->getChildByTag(HTimedActivityLayer::kCloseMenuTag)->getChildByTag(HTimedActivityLayer::kCloseTag));
    EXPECT_EQ(nullptr, timedWindow());
    EXPECT_EQ(before, HBaseLayer::getVisibleFullScreenWnds());
    int gone = 5;
    send("HTimedActivityRemove_E", &gone);
    AbstractTimeActivity::updateBindInviteFriend();
    send("HTimedActivityUpdate_E");
    run(0.15f);
    EXPECT_EQ(nullptr, timedWindow());
}

TEST_F(GameHallWindows, TheToolbarOpensTheTimedWindowOnItsSecondRowOnce) {
    setLevel(20);
    enter();
    addActivity(1, 901, 0, 5);
    addActivity(4, 904, 0, 0);
    addActivity(5, 905, 0, 0);
    mediator_->onToolbarMenu(114);
    HTimedActivityLayer* window = timedWindow();
    ASSERT_NE(nullptr, window);
    EXPECT_TRUE(window->getOpenSecondRow());
    EXPECT_FALSE(window->getOpenFirstRow());
    // Row 1 although row 0 has the prize.
    EXPECT_EQ(1, window->getSelectedRow());
    // Opening again replaces the window; the icon's opening has no start flag and, without a prize
    // ready, takes row 2.
    addActivity(1, 901, 1, 5);
    mediator_->onActivityToolbar(15);
    EXPECT_EQ(1u, NodeQuery::findAllOf<HTimedActivityLayer>(root()).size());
    // The opening replaced the earlier window, so the pointer has to be fetched again before it is
    // used.
    window = timedWindow();
    ASSERT_NE(nullptr, window);
    EXPECT_FALSE(window->getOpenSecondRow());
    EXPECT_EQ(2, window->getSelectedRow());
    window->onExitMenu(nullptr);
    // An empty list selects nothing until a row comes.
    for (int id : {1, 4, 5}) timed_->deleteActivity(id);
    mediator_->onToolbarMenu(114);
    window = timedWindow();
    ASSERT_NE(nullptr, window);
    // -1 stands for no selection.
    EXPECT_EQ(-1, window->getSelectedRow());
    addActivity(4, 904, 0, 0);
    send("HTimedActivityUpdate_E");
    run(0.15f);
    EXPECT_EQ(std::vector<int>{4}, listed(window));
    // The toolbar asked for the second row, which a list of one does not have, so the first is
    // taken.
    EXPECT_EQ(0, window->getSelectedRow());
    window->onExitMenu(nullptr);
}

TEST_F(GameHallWindows, TheFirstRechargePopupOpensFromItsIconAndClosesWithItsButton) {
    enter();
    // The icon comes a second after entering, and this test goes through a real tap, so it has to
    // wait for it.
    run(1.1f);
    tapIcon(16);
    auto* popup = dynamic_cast<HFirstRechargePrizeLayer*>(root()->getChildByTag(HGameHallMediator::kFirstRechargeTag));
    ASSERT_NE(nullptr, popup);
    EXPECT_TRUE(popup->isShowUI());
    EXPECT_TRUE(popup->isModeDialog());
    ASSERT_NE(nullptr, popup->getChildByTag(HFirstRechargePrizeLayer::kBackgroundTag));
    testsupport::ScreenPicture::save("first-recharge");
    // Modal: a tap on the hall's toolbar behind it opens nothing.
    NotificationRecorder opened({"ShowHCardLayer_E", "ShowHCharacterLayer_E", "ShowHShopLayer_E", "ShowHVipLayer_E"},
                                "TestRechargeTaps");
    touch.tap(eng::Point(480.0f, 40.0f));
    EXPECT_TRUE(opened.names().empty());
    EXPECT_NE(nullptr, root()->getChildByTag(HGameHallMediator::kFirstRechargeTag));
    tapButton(popup->getChildByTag(HFirstRechargePrizeLayer::kCloseMenuTag)
                  ->getChildByTag(HFirstRechargePrizeLayer::kCloseTag));
    EXPECT_EQ(nullptr, root()->getChildByTag(HGameHallMediator::kFirstRechargeTag));
    // The removal 0.1 s after the idle tip takes a popup opened meanwhile.
    tapIcon(16);
    ASSERT_NE(nullptr, root()->getChildByTag(HGameHallMediator::kFirstRechargeTag));
    send("RemoveHIdleTip_E");
    run(0.15f);
    EXPECT_EQ(nullptr, root()->getChildByTag(HGameHallMediator::kFirstRechargeTag));
}

TEST_F(GameHallWindows, TheFriendRequestPopupAnswersTheSelectedRequest) {
    enter();
    send("ADD_NOTICE_MESSAGE", NoticeBoxVO::create(NoticeBoxVO::kFriendRequest, "Aya"));
    send("ADD_NOTICE_MESSAGE", NoticeBoxVO::create(NoticeBoxVO::kGuildInvitation, "Bo"));
    send("ADD_NOTICE_MESSAGE", NoticeBoxVO::create(NoticeBoxVO::kFriendRequest, "<b>Eve</b>"));
    std::vector<std::string> answers;
    auto* listener = new Listener({"FRIEND_CS_EVENT"}, [&](mvc::Notification* n) {
        auto* answer = dynamic_cast<ArrayVO*>(static_cast<eng::Ref*>(n->getBody()));
        auto* name = answer ? dynamic_cast<eng::String*>(answer->getObject(0)) : nullptr;
        answers.push_back(n->getType() + ":" + (name ? name->getCString() : "?") + ":" +
                          std::to_string(answer ? answer->getInt(1) : -1));
    });
    mvc::Facade::getInstance()->registerMediator(listener);
    // Like the full-screen count, this is a shared total, so the popup is checked as one more and
    // later as back to the start.
    const int windows = HBaseLayer::getWndVisibleCount();
    tapIcon(19);
    HFriendRequestLayer* popup = requests();
    ASSERT_NE(nullptr, popup);
    EXPECT_TRUE(popup->isShowUI());
    EXPECT_EQ(10, popup->getZOrder());
    EXPECT_EQ(windows + 1, HBaseLayer::getWndVisibleCount());
    EXPECT_EQ(static_cast<HFriendRequestLayerDelegate*>(mediator_), popup->getDelegate());
    EXPECT_EQ("Friend request", LabelQuery::textOf(popup->getChildByTag(HFriendRequestLayer::kTitleTag)));
    // One cell for each friend request, the guild invitation left out; names are shown as they are.
    std::vector<FriendRequestCell*> cells = NodeQuery::findAllOf<FriendRequestCell>(popup);
    // Three notices were sent, and the invitation between the two friend requests has no cell.
    ASSERT_EQ(2u, cells.size());
    auto nameOf = [](FriendRequestCell* cell) {
        return LabelQuery::textOf(NodeQuery::findByTag(cell, HFriendRequestLayer::kCellNameTag));
    };
    EXPECT_EQ("Aya", nameOf(cells[0]));
    EXPECT_EQ("<b>Eve</b>", nameOf(cells[1]));
    EXPECT_EQ(" wants to be your friend.",
              LabelQuery::textOf(NodeQuery::findByTag(cells[0], HFriendRequestLayer::kCellTextTag)));
    eng::Node* menu = popup->getChildByTag(HFriendRequestLayer::kMenuTag);
    ASSERT_NE(nullptr, menu);

    // Accept with nothing selected does nothing.
    tapButton(menu->getChildByTag(HFriendRequestLayer::kAcceptTag));
    EXPECT_TRUE(answers.empty());
    // A tap selects a request; accept answers it with 1 and its cell goes.
    touch.tap(NodeQuery::worldPosition(cells[0]));
    EXPECT_EQ(cells[0], popup->getSelectedCell());
    EXPECT_NE(nullptr, cells[0]->getChildByTag(HFriendRequestLayer::kSelectedFrameTag));
    testsupport::ScreenPicture::save("friend-requests");
    tapButton(menu->getChildByTag(HFriendRequestLayer::kAcceptTag));
    EXPECT_EQ(std::vector<std::string>{"12:Aya:1"}, answers);
    EXPECT_EQ(nullptr, popup->getSelectedCell());
    // The accepted request's cell is gone, so the cells are gathered again instead of using the
    // old pointers.
    cells = NodeQuery::findAllOf<FriendRequestCell>(popup);
    ASSERT_EQ(1u, cells.size());
    // The invitation moves to the head, and Eve's request stays behind it.
    EXPECT_EQ((std::vector<int>{1, 4}), noticeTypes());
    // The guild invitation is the head notice now.
    EXPECT_EQ(nullptr, cell(19));
    EXPECT_NE(nullptr, cell(17));
    // Reject answers 0.
    touch.tap(NodeQuery::worldPosition(cells[0]));
    // The popup still answers Eve's request, although icon 19 has already given way to the guild
    // icon.
    tapButton(menu->getChildByTag(HFriendRequestLayer::kRejectTag));
    EXPECT_EQ("12:<b>Eve</b>:0", answers.back());
    EXPECT_EQ(2u, answers.size());
    EXPECT_TRUE(NodeQuery::findAllOf<FriendRequestCell>(popup).empty());
    EXPECT_EQ(std::vector<int>{1}, noticeTypes());
    // The close button takes the popup and its count.
    tapButton(menu->getChildByTag(HFriendRequestLayer::kCloseTag));
    EXPECT_EQ(nullptr, requests());
    EXPECT_EQ(windows, HBaseLayer::getWndVisibleCount());
    delete mvc::Facade::getInstance()->removeMediator("TestHallIconListener");
}

TEST_F(GameHallWindows, TheWindowsAreEmptyBeforeTheyAreShown) {
    HTimedActivityLayer* window = HTimedActivityLayer::create();
    ASSERT_NE(nullptr, window);
    EXPECT_TRUE(window->isFullScreen());
    // The window has no list at all yet, which differs from an empty one: an activity added in
    // this state is dropped.
    EXPECT_FALSE(window->hasActivityArray());
    EXPECT_EQ(-1, window->getSelectedRow());
    EXPECT_TRUE(window->getGiftKey().empty());
    EXPECT_FALSE(window->getOpenSecondRow());
    EXPECT_FALSE(window->getOpenFirstRow());
    // Without a list nothing is kept and nothing is drawn.
    window->addActivity(TimeActivity::create(1));
    window->updateActivityTable();
    EXPECT_EQ(nullptr, window->getActivityArray());

    HFriendRequestLayer* popup = HFriendRequestLayer::create();
    ASSERT_NE(nullptr, popup);
    EXPECT_EQ(1, popup->getScreenType());
    EXPECT_EQ(nullptr, popup->getSelectedCell());
    EXPECT_EQ(0.0f, popup->getCellSize().width);
    // The cell size is still zero, and the call gives null instead of a cell.
    EXPECT_EQ(nullptr, popup->addFriendCell(NoticeBoxVO::create(NoticeBoxVO::kFriendRequest, "Aya")));
    EXPECT_NE(nullptr, HFirstRechargePrizeLayer::create());
}

TEST_F(GameHallIcons, ArenaEntryAsksTheSeasonAndLeavingDropsTheArenaContest) {
    enter();
    // Without the arena proxy nothing is asked.
    mediator_->onToolbarMenu(120);
    EXPECT_TRUE(nothingSent());
    auto* f = mvc::Facade::getInstance();
    // The proxy is what differs between the two calls: with it registered, the same button sends a
    // request.
    f->registerProxy(new JingjisaiProxy());
    mediator_->onToolbarMenu(120);
    EXPECT_EQ(std::vector<std::string>{MessageBuilder::message(5, 5).u16(4531).u8(0).bytes()}, sent(1));
    // The layer is null, as this test just needs the mediator to be registered under its name.
    f->registerMediator(new HAthleticsContestMediator(nullptr));
    // TearDown sends this once more, so leaving the hall twice has to work.
    send("RemoveHGameHallLayer_E");
    EXPECT_FALSE(f->hasMediator(HAthleticsContestMediator::NAME));
}

TEST_F(GameHallWindows, TheFirstTimedPopupOpensTheWindowOnce) {
    setProps({{86, 26}});
    // With the in-hall flag at 1 the popup opens its window, where 0 would use up the chance
    // without one.
    HConfig::getInstance()->setInHall(1);
    addActivity(1, 901, 0, 0);
    // The entry's icons plan the popup, so there is no window right after it and one within 0.15
    // s.
    enter();
    EXPECT_EQ(nullptr, timedWindow());
    run(0.15f);
    HTimedActivityLayer* window = timedWindow();
    ASSERT_NE(nullptr, window);
    EXPECT_TRUE(window->isShowUI());
    EXPECT_EQ(std::vector<int>{1}, listed(window));
    window->onExitMenu(nullptr);
    addIcon(21, "GameHallUI_wuxingsai.png");
    run(0.15f);
    EXPECT_EQ(nullptr, timedWindow());
}

// ---- The timed activities as the server sends them ----

// After the hall's entry, the server opens activity 1 of template 901 with its prize ready once it sees the
// marker.
class GameHallTimedWire : public GameHallTimedIcons {
protected:
    void script(FixtureGameServer& server) override {
        // Keeps the log-in of the base script and appends to it. The entry's lucky-draw request
        // must arrive before the marker, because the server checks its expected frames in order.
        GameHallTimedIcons::script(server);
        server.expectFrame(MessageBuilder::message(5, 20).u8(0).bytes())
            .expectFrame(testsupport::sent::marker())
            .sendFrames({activity(901, 1, 1).bytes(), activity(901, 1, 5).u8(0).u8(0).i32(5).bytes()});
    }
};

TEST_F(GameHallTimedWire, TheServersActivityBringsTheIconAndItsGlintAndItsClosingTakesThem) {
    setLevel(20);
    enter();
    EXPECT_EQ(nullptr, cell(15));
    testsupport::sent::sendMarker(socket_);
    // The marker does not go through sent(), so it is counted here by hand.
    ++seen_;
    // The condition also pumps the application, so received messages are handled while the frames
    // advance; the delayed check for a prize needs both.
    ASSERT_TRUE(testsupport::FrameStepper().waitFor([this] {
        app_->pump();
        return glints(15);
    })) << ::testing::PrintToString(server_.failures());
    EXPECT_TRUE(server_.failures().empty());
    EXPECT_TRUE(mediator_->getTimedActivityGlint());
    ASSERT_NE(nullptr, mediator_->getActivityIcon(15));
    // The test adds no icon itself: the picture shows that the server's message brought it.
    EXPECT_EQ("GameHallUI_Online_xshd.png", mediator_->getActivityIcon(15)->picture);
    run(1.0f / 60);
    testsupport::ScreenPicture::save("hall-timed-icon-glint");
    // The prize taken, the server moves the activity to its next target: the glint goes, the icon stays.
    recv(activity(901, 1, 5).u8(1).u8(0).i32(5));
    // Step 1 asks for 10 packs and 5 were opened, so the next check finds no prize.
    run(0.2f);
    EXPECT_FALSE(mediator_->getTimedActivityGlint());
    EXPECT_FALSE(glints(15));
    EXPECT_NE(nullptr, cell(15));
    // Closed, the activity and its icon go.
    recv(activity(901, 1, 10));
    EXPECT_EQ(nullptr, timed_->getActivity(1));
    EXPECT_EQ(nullptr, cell(15));
    // A null cell could also mean that the bar had no room, so the held ids are checked too.
    const std::vector<int> icons = held();
    EXPECT_EQ(0, std::count(icons.begin(), icons.end(), 15));
}

// One template per kind with a prize rule, and one without (925).
class GameHallPrizeRules : public GameHallWindows {
protected:
    // The base rows come first, since the windows still need their names. Templates 922 and 923
    // have the same targets and differ in the last column: 1 makes the targets wait for one
    // another, 0 does not.
    void addRows() override {
        GameHallWindows::addRows();
        ASSERT_TRUE(execSql(
            "INSERT INTO timeActivity (timeActivity_templeID, timeActivity_clientType, timeActivity_name, "
            "timeActivity_targets, timeActivity_before) VALUES "
            "('911', '1', 'Packs', '{{1,5,{(2,3001)}},{1,10}}', '0'), ('912', '2', 'Quality', '{{2,3}}', "
            "'0'),"
            "('913', '3', 'Level', '{{3,10}}', '0'), ('914', '4', 'King', '', '0'), ('916', '6', 'Raids', "
            "'', '0'),"
            "('918', '8', 'Tower', '{{8,5,{(2,3001)}},{8,10}}', '0'), ('919', '8', 'Bare tower', '', '0'),"
            "('920', '9', 'Days', '', '0'), ('921', '16', 'Gold', '{{16,100}}', '0'),"
            "('922', '17', 'In order', '{{17,3001,2,{(2,3001)}},{17,3002,3}}', '1'),"
            "('923', '17', 'Any order', '{{17,3001,2,{(2,3001)}},{17,3002,3}}', '0'),"
            "('924', '22', 'Log-in', '', '0'), ('925', '14', 'Badges', '{{14,31}}', '0');"));
    }
};

// The hall's glint and the list's mark ask one rule: the icon never glints while the list shows no mark.
TEST_F(GameHallPrizeRules, TheGlintAndTheListMarkFollowEachKindsRule) {
    setLevel(20);
    enter();
    struct Case {
        const char* what;
        int templet;
        MessageBuilder progress;
        bool ready;
    };
    // Sets the two top bits, 0xC0000000. The literal is unsigned, so the shift into the highest
    // bit is well defined.
    const uint32_t taken = 3u << 30;
    // After the step byte comes a count of words: packs send 0 and then a single total, king cards
    // and the ordered targets send that many words. In the ordered kinds the low bits hold the
    // amount reached, so (1 << 16) | 2 meets the first target's 2 and (1 << 16) | 3 the second's
    // 3, while 0x8000 marks a target as taken. "Packs short" is 9 against the second target's 10.
    const Case cases[] = {
        {"packs reached", 911, MessageBuilder().u8(0).u8(0).i32(5), true},
        {"packs short", 911, MessageBuilder().u8(1).u8(0).i32(9), false},
        {"packs past the last target", 911, MessageBuilder().u8(2).u8(0).i32(99), false},
        {"quality equal", 912, MessageBuilder().u8(0).u8(0).i32(3), true},
        {"quality above", 912, MessageBuilder().u8(0).u8(0).i32(4), false},
        {"equipment level", 913, MessageBuilder().u8(0).u8(0).i32(12), true},
        {"king cards: a card word", 914, MessageBuilder().u8(0).u8(2).u32(0).u32(7), true},
        {"king cards: four finished", 914, MessageBuilder().u8(0).u8(1).u32(4), true},
        {"king cards: four finished and taken", 914, MessageBuilder().u8(0).u8(1).u32(taken | 4u), false},
        {"raids at step 1", 916, MessageBuilder().u8(1).u8(0).i32(0), true},
        {"raids at step 0", 916, MessageBuilder().u8(0).u8(0).i32(1), false},
        {"tower floor reached", 918, MessageBuilder().u8(1).u8(0).i32(10), true},
        {"tower every target done", 918, MessageBuilder().u8(2).u8(0).i32(99), false},
        {"tower without targets", 919, MessageBuilder().u8(0).u8(0).i32(99), false},
        {"log-in day", 920, MessageBuilder().u8(0).u8(0).i32(0).i32(1), true},
        {"log-in day not yet", 920, MessageBuilder().u8(0).u8(0).i32(1).i32(0), false},
        {"gold spent", 921, MessageBuilder().u8(0).u8(0).i32(100), true},
        {"no gold spent", 921, MessageBuilder().u8(0).u8(0).i32(0), false},
        {"in order: the first target is ready", 922, MessageBuilder().u8(0).u8(2).i32((1 << 16) | 2).i32(0),
         true},
        {"in order: the second waits for the first", 922,
         MessageBuilder().u8(0).u8(2).i32(0).i32((1 << 16) | 3), false},
        {"any order: the second is ready", 923, MessageBuilder().u8(0).u8(2).i32(0).i32((1 << 16) | 3), true},
        {"any order: taken", 923, MessageBuilder().u8(0).u8(1).i32((1 << 16) | 0x8000 | 5), false},
        {"log-in reward", 924, MessageBuilder().i32(1).i32(0), true},
        {"log-in reward taken", 924, MessageBuilder().i32(2).i32(0), false},
        {"pack badges never", 925, MessageBuilder().u8(0).u8(1).u32((31u << 16) | 3u), false},
    };
    int id = 200;
    bool pictured = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Ids run from 201 and are not used twice, so the progress of one case cannot reach the
        // next.
        ++id;
        recv(activity(c.templet, id, 1));
        recv(activity(c.templet, id, 5).raw(c.progress.bytes()));
        mediator_->onActivityToolbar(15);
        HTimedActivityLayer* window = timedWindow();
        ASSERT_NE(nullptr, window);
        ASSERT_EQ(std::vector<int>{id}, listed(window));
        // Opening the window runs the check at once, so the flag can be read without stepping
        // time.
        EXPECT_EQ(c.ready, mediator_->getTimedActivityGlint());
        ASSERT_NE(nullptr, row(window, 0));
        EXPECT_EQ(c.ready, row(window, 0)->getHaveGet());
        if (c.ready && !pictured) {
            testsupport::ScreenPicture::save("timed-activity-ready");
            pictured = true;
        }
        window->onExitMenu(nullptr);
        // Closes the activity, because the next case expects its own id alone in the list.
        recv(activity(c.templet, id, 10));
    }
}

// Toolbar 114 opens the window on row 1, the friend screen's invitation cell on row 0, the icon on the
// first row with a prize; each request serves one opening.
TEST_F(GameHallWindows, EachEntryOpensTheTimedWindowOnItsOwnRowOnce) {
    setLevel(20);
    enter();
    // Three rows; the third has its prize ready.
    addActivity(1, 901, 0, 0);
    addActivity(4, 904, 0, 0);
    // Step 1 of template 905 has a prize ready, which makes row 2 the one taken when no row was
    // asked for.
    addActivity(5, 905, 1, 0);
    struct Case {
        const char* what;
        std::function<void()> open;
        bool secondRow, firstRow;
        int selected;
    };
    const Case cases[] = {
        {"toolbar", [this] { mediator_->onToolbarMenu(114); }, true, false, 1},
        {"friend screen",
         [this] {
             // The request for the first row is noted in one call and used up by the next opening.
             mediator_->setPendingOpenFirstRow();
             mediator_->onShowTimedActivityUI();
         },
         false, true, 0},
        {"icon", [this] { mediator_->onActivityToolbar(15); }, false, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.open();
        HTimedActivityLayer* window = timedWindow();
        ASSERT_NE(nullptr, window);
        EXPECT_EQ(c.secondRow, window->getOpenSecondRow());
        EXPECT_EQ(c.firstRow, window->getOpenFirstRow());
        EXPECT_EQ(c.selected, window->getSelectedRow());
        if (c.firstRow) testsupport::ScreenPicture::save("timed-activity-from-friends");
        // The request is spent: opened again, the window takes the row with the prize.
        mediator_->onShowTimedActivityUI();
        // Opening again replaced the window, so the earlier pointer is no longer used.
        window = timedWindow();
        ASSERT_NE(nullptr, window);
        EXPECT_FALSE(window->getOpenSecondRow());
        EXPECT_FALSE(window->getOpenFirstRow());
        EXPECT_EQ(2, window->getSelectedRow());
        window->onExitMenu(nullptr);
    }
    // With a single row every entry takes row 0.
    recv(activity(904, 4, 10));
    recv(activity(905, 5, 10));
    // Activity 1 alone is left, without a prize. The toolbar's row 1 no longer exists, and the
    // selection stays within the list.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.open();
        ASSERT_NE(nullptr, timedWindow());
        EXPECT_EQ(0, timedWindow()->getSelectedRow());
        timedWindow()->onExitMenu(nullptr);
    }
}

// ---- Guild notices as the server sends them ----

// After the hall's entry, the server invites the hero into a guild twice with one id, then an applicant
// asks to join, once it sees the marker.
class GameHallGuildNotices : public GameHallIcons {
protected:
    void script(FixtureGameServer& server) override {
        GameHallIcons::script(server);
        // Starts with 1 for an invitation, then the inviter, the id 55, the invited hero and the
        // guild, with the names in fields of 32. Two calls differ in the inviter alone, so the
        // second counts as a repeat.
        auto invitation = [](const char* inviter) {
            return MessageBuilder::message(5, 18)
                .u8(1)
                .text(inviter, 32)
                .i32(55)
                .text("Kai", 32)
                .text("Wolves", 32);
        };
        // The server holds the notices back until the marker, which gives the test time to enter
        // the hall. The third message starts with 2, a request to join, and has its own order of
        // fields.
        server.expectFrame(MessageBuilder::message(5, 20).u8(0).bytes())
            .expectFrame(testsupport::sent::marker())
            .sendFrames({invitation("Ryo").bytes(), invitation("Sho").bytes(),
                         MessageBuilder::message(5, 18)
                             .u8(2)
                             .text("Lions", 32)
                             .text("Aki", 32)
                             .i32(66)
                             .u8(9)
                             .u8(2)
                             .bytes()});
    }
    GuildCommand command_;
};

TEST_F(GameHallGuildNotices, TheGuildsNoticesShowTheIconAndItsTapOpensTheProxysList) {
    // Registered before the marker goes out, as the fixture sets up no command for guild messages
    // and they would otherwise go unhandled.
    mvc::Facade::getInstance()->registerCommand("CLAN_MSG", &command_);
    setLevel(20);
    enter();
    EXPECT_EQ(nullptr, cell(17));
    testsupport::sent::sendMarker(socket_);
    ++seen_;
    ASSERT_TRUE(testsupport::FrameStepper().waitFor([this] {
        app_->pump();
        // Three messages are sent but two is the final count, because the repeated invitation is
        // not listed.
        return guild_->getListForApplyFor()->count() == 2;
    })) << ::testing::PrintToString(server_.failures());
    run(0.2f);
    ASSERT_NE(nullptr, cell(17));
    // The repeated invitation was neither listed nor announced.
    EXPECT_EQ((std::vector<int>{1, 2}), noticeTypes());
    testsupport::ScreenPicture::save("hall-guild-notice-icon");
    NotificationRecorder opened({"GUILD_SC_SHOWNOTICEBOX"}, "TestGuildNotices");
    tapIcon(17);
    ASSERT_EQ(1u, opened.count("GUILD_SC_SHOWNOTICEBOX"));
    auto* list = static_cast<const eng::Array*>(opened.entries()[0].body);
    // The notification carries the proxy's own list, not a copy.
    ASSERT_EQ(guild_->getListForApplyFor(), list);
    ASSERT_EQ(2u, list->count());
    // The first inviter is the one kept; the repeat from Sho did not replace the entry.
    EXPECT_EQ("Ryo", static_cast<NoticeBoxVO*>(list->objectAtIndex(0))->getName());
    EXPECT_EQ("Aki", static_cast<NoticeBoxVO*>(list->objectAtIndex(1))->getName());
}

