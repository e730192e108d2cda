/*
 * Sends notifications through the global facade to an HGameHallMediator, or calls its delegate
 * methods directly, and checks what goes out in return and what changes in the hall it drives.
 * Outgoing notifications are caught in two ways: a recorder keeps names, types and string bodies,
 * and ZoneListener reads bodies that point to an int. Tests that need the hall on screen begin
 * with ShowHGameHallLayer_E, which also registers the idle-tip mediator. The facade outlives each
 * test, so TearDown unregisters and deletes what was put there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/View/Hall/HGameHallLayer.h"
#include "Game/View/Hall/HGameHallMediator.h"
#include "Game/View/Hall/HHallParts.h"
#include "Game/View/Hall/HIdleTipMediator.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/base/ScopedRetain.h"
#include "Game/CommonUI/Base/HBaseLayer.h"
#include "Game/View/Hall/HBannerLayer.h"
#include "Net/ByteArray.h"
#include "Game/Model/Objects/ThingActionVO.h"
#include "Game/View/Hall/HGamePVPInviteLayer.h"
#include "engine/base/String.h"
#include "support/MessageBuilder.h"
#include "facade/Facade.h"
#include "facade/Mediator.h"
#include "facade/Notification.h"
#include "game/View/Hall/HallFixture.h"
#include "support/LabelQuery.h"
#include "support/NodeQuery.h"
#include "support/NotificationRecorder.h"
#include "support/ScreenPicture.h"

using testsupport::LabelQuery;
using testsupport::NodeQuery;
using testsupport::NotificationRecorder;

namespace {

// Reads the int behind the bodies that are pointers to int while they are delivered.
class ZoneListener : public mvc::Mediator {
public:
    ZoneListener() : mvc::Mediator("TestZoneListener") {}
    std::vector<std::string> listNotificationInterests() override {
        return {"REQ_ENTER_ZONE", "ShowSettingLayer_E", "UpdateSettingEnergy_E"};
    }
    // The value is copied out at once, since the pointer may refer to a variable that is gone
    // after delivery. A null body is noted as -1, which sets it apart from the values expected
    // here. The two setting notifications share one list.
    void handleNotification(mvc::Notification* n) override {
        const int value = n->getBody() ? *static_cast<int*>(n->getBody()) : -1;
        if (n->getName() == "REQ_ENTER_ZONE") zones.push_back(value);
        else energies.push_back(value);
    }
    std::vector<int> zones;
    std::vector<int> energies;
};

// The names the recorder listens for. REQ_ENTER_ZONE is left out, because ZoneListener reads its
// body.
const std::vector<std::string> kOpened = {
    "TOWER_CS_EVENT", "CASTLE_OPEN", "ShowHPortLayer_E", "FUSIONROOM_CS_EVENT", "ShowHWorldMapLayer_E",
    "ShowHSmithStoreLayer_E", "ShowHCardLayer_E", "ShowHCharacterLayer_E", "ShowHContestLayer_E",
    "ShowHMailLayer_E", "PRESTIGE_CS_EVENT", "ShowHShopLayer_E", "FRIEND_CS_EVENT", "ShowHTaskLayer_E",
    "ShowHChatLayer_E", "ShowHFigureDisLayer_E", "ShowHVipLayer_E", "ShowHGuildHall_E",
    "ShowHEnergyLayer_E", "RemoveHLoginLayer_E", "RemoveHGuildHall_E"};

// The mediator is both the hall's delegate and a listener at the facade, so a test can reach it
// from either side.
class GameHallMediator : public HallFixture {
protected:
    void SetUp() override {
        HallFixture::SetUp();
        if (HasFatalFailure()) return;
        hall_ = HGameHallLayer::create();
        root()->addChild(hall_, 0);
        mediator_ = new HGameHallMediator(hall_);
        hall_->setDelegate(mediator_);
        mvc::Facade::getInstance()->registerMediator(mediator_);
        zones_ = new ZoneListener();
        mvc::Facade::getInstance()->registerMediator(zones_);
    }
    void TearDown() override {
        auto* f = mvc::Facade::getInstance();
        // removeMediator hands the object back and the test deletes it. The idle-tip mediator is
        // registered only while the hall is entered, so it is asked for first.
        delete f->removeMediator("TestZoneListener");
        if (f->hasMediator(HIdleTipMediator::NAME)) delete f->removeMediator(HIdleTipMediator::NAME);
        delete f->removeMediator(HGameHallMediator::NAME);
        hall_->removeUI();
        HallFixture::TearDown();
    }
    void send(const char* name, void* body = nullptr, const char* type = "") {
        mvc::Facade::getInstance()->sendNotification(name, body, type);
    }
    // The count kept for a button id, read from the hall's dictionary and not from the drawn
    // badge. No entry, or one that is no Integer, reads as 0. The cast selects the lookup by
    // integer key.
    int stored(int id) {
        auto* value = dynamic_cast<eng::Integer*>(hall_->getTaskNumDic()->objectForKey(static_cast<intptr_t>(id)));
        return value ? value->getValue() : 0;
    }

    HGameHallLayer* hall_ = nullptr;
    HGameHallMediator* mediator_ = nullptr;
    ZoneListener* zones_ = nullptr;
};

// Walks every id from 99 to 111, so that ids without a feature are covered too: thirteen choices
// give six openings, in this order, and two zone requests.
TEST_F(GameHallMediator, BuildingChoicesOpenTheirFeatures) {
    NotificationRecorder recorder(kOpened, "TestHallOpened");
    for (int id = 99; id <= 111; ++id) mediator_->onBuildMenu(id);
    EXPECT_EQ((std::vector<std::string>{"TOWER_CS_EVENT", "CASTLE_OPEN", "ShowHPortLayer_E", "FUSIONROOM_CS_EVENT",
                                        "ShowHWorldMapLayer_E", "ShowHSmithStoreLayer_E"}),
              recorder.names());
    EXPECT_EQ("0", recorder.entries()[0].type);
    EXPECT_EQ("0", recorder.entries()[3].type);
    EXPECT_EQ((std::vector<int>{1, 2}), zones_->zones);
}

// Twenty-seven ids in a row give fourteen openings, compared in order, so a choice that opens too
// much or nothing shifts the list.
TEST_F(GameHallMediator, ToolbarChoicesOpenTheirFeatures) {
    NotificationRecorder recorder(kOpened, "TestHallOpened");
    for (int id = 99; id <= 125; ++id) mediator_->onToolbarMenu(id);
    EXPECT_EQ((std::vector<std::string>{"ShowHCardLayer_E", "ShowHCharacterLayer_E", "ShowHContestLayer_E",
                                        "ShowHMailLayer_E", "PRESTIGE_CS_EVENT", "ShowHShopLayer_E",
                                        "FRIEND_CS_EVENT", "ShowHTaskLayer_E", "ShowHChatLayer_E",
                                        "ShowHWorldMapLayer_E", "ShowHWorldMapLayer_E", "ShowHFigureDisLayer_E",
                                        "ShowHVipLayer_E", "ShowHGuildHall_E"}),
              recorder.names());
    const auto& e = recorder.entries();
    EXPECT_EQ("0", e[4].type);
    EXPECT_EQ("0", e[6].type);
    // Two choices open the world map and differ in the body: the first carries no string, the
    // second the text "2".
    EXPECT_FALSE(e[9].bodyIsString);
    ASSERT_TRUE(e[10].bodyIsString);
    EXPECT_EQ("2", e[10].bodyText);
    // Here zone 2 is asked for before zone 1, the reverse of the order among the building ids.
    EXPECT_EQ((std::vector<int>{2, 1}), zones_->zones);
    // One setting notification went out, with 0 behind its body; no energy has been announced in
    // this test.
    EXPECT_EQ(std::vector<int>{0}, zones_->energies);
    recorder.clear();
    mediator_->onBuyEnergy();
    mediator_->onRechargeListLayer();
    mediator_->onChat();
    EXPECT_EQ((std::vector<std::string>{"ShowHEnergyLayer_E", "ShowHVipLayer_E", "ShowHChatLayer_E"}),
              recorder.names());
}

// Entering sends the removal of the login and guild-hall screens and registers the idle-tip
// mediator; leaving takes that mediator away again.
TEST_F(GameHallMediator, EnteringAndLeavingTheHall) {
    NotificationRecorder recorder(kOpened, "TestHallOpened");
    send("ShowHGameHallLayer_E");
    EXPECT_TRUE(hall_->isShowUI());
    EXPECT_EQ((std::vector<std::string>{"RemoveHLoginLayer_E", "RemoveHGuildHall_E"}), recorder.names());
    EXPECT_TRUE(mvc::Facade::getInstance()->hasMediator(HIdleTipMediator::NAME));
    testsupport::ScreenPicture::save("hall");
    send("RemoveHGameHallLayer_E");
    EXPECT_FALSE(hall_->isShowUI());
    EXPECT_FALSE(mvc::Facade::getInstance()->hasMediator(HIdleTipMediator::NAME));
    // Entering again makes a new idle-tip mediator.
    send("ShowHGameHallLayer_E");
    EXPECT_TRUE(mvc::Facade::getInstance()->hasMediator(HIdleTipMediator::NAME));
}

TEST_F(GameHallMediator, BadgesAndEnergyAreClearedOnLogOut) {
    send("ShowHGameHallLayer_E");
    eng::Dictionary* energy = eng::Dictionary::create();
    energy->setObject(eng::Integer::create(37), "CurrentEnergy");
    energy->setObject(eng::Integer::create(80), "DayEnergy");
    send("Notify_ShowEnergySmallView", energy);
    // A notification without a body must be passed over. Had it been handed on, the listener would
    // hold a second value after 37.
    send("Notify_ShowEnergySmallView");
    EXPECT_EQ(std::vector<int>{37}, zones_->energies);
    EXPECT_EQ(80, mediator_->getDayEnergy());

    // Three chat notices are sent, of which two count.
    send("ADD_CHAT");
    send("ADD_CHAT_ANNOUNCE", nullptr, "WorldAnnounce");
    send("ADD_CHAT_ANNOUNCE", nullptr, "GuildAnnounce");
    EXPECT_EQ(2, stored(109));
    EXPECT_EQ("2", LabelQuery::allTexts(NodeQuery::byTagPath(hall_, {109, 109, hallparts::kBadgeTag})).at(0));
    send("MAIL_NEW_SIGN_MSG", eng::Integer::create(4));
    EXPECT_EQ(4, stored(103));
    // Leaving without the log-out flag keeps the badges.
    send("RemoveHGameHallLayer_E");
    EXPECT_EQ(4, stored(103));
    send("ShowHGameHallLayer_E");
    // The log-out closes the hall by itself and clears stored counts, energy and unread chat
    // together. Without the last, the next chat line would continue the old count instead of
    // giving 1.
    send("LOGOUT_CLEARDATA");
    EXPECT_FALSE(hall_->isShowUI());
    EXPECT_EQ(0, stored(103));
    EXPECT_EQ(0, stored(109));
    EXPECT_EQ(0, mediator_->getCurrentEnergy());
    EXPECT_EQ(0, mediator_->getUnreadChat());
    // The next account's first chat line counts from one.
    send("ShowHGameHallLayer_E");
    send("ADD_CHAT");
    EXPECT_EQ(1, stored(109));
    // Closing the chat takes its count back to 0.
    send("RemoveHChatLayer_E");
    EXPECT_EQ(0, stored(109));
}

TEST_F(GameHallMediator, LevelUpWithAndWithoutItsLevelRecord) {
    // The row is for level value 5, so the first level-up finds its record.
    execSql("INSERT INTO ActorLevelInfo VALUES ('5', '100', '500', '2', '25', '7', '9');");
    send("ShowHGameHallLayer_E");
    eng::Node* root = HBaseLayer::getRootNode();
    setProps({{33, 5}, {3, 140}});
    int level = 5;
    // The body points to a local variable. The checks right after rely on delivery being finished
    // when send returns.
    send("ACTOR_UPGRADE", &level);
    EXPECT_NE(nullptr, root->getChildByTag(55));
    testsupport::ScreenPicture::save("level-up");
    // Removed so that the null check below cannot meet the effect of the first level-up.
    root->removeChildByTag(55, true);
    // No record for level value 18: the effect is left out, the prestige badge still comes.
    setProps({{33, 18}});
    level = 18;
    send("ACTOR_UPGRADE", &level);
    EXPECT_EQ(nullptr, root->getChildByTag(55));
    EXPECT_EQ(1, stored(105));
}

// The count in the message is only an upper limit: 1000000 with two entries gives two pages, 3
// with one entry gives one page, and 0 or -1 makes no banner at all.
TEST_F(GameHallMediator, BannerListCountBoundedByTheMessage) {
    send("ShowHGameHallLayer_E");
    struct Case {
        int count;
        int entries;
        int pages;
    };
    for (const Case& c : {Case{2, 2, 2}, Case{1000000, 2, 2}, Case{3, 1, 1}, Case{0, 1, 0}, Case{-1, 1, 0}}) {
        SCOPED_TRACE(c.count);
        // Clears the banner of the round before, which the cases that expect none would otherwise
        // find.
        hall_->removeChildByTag(HGameHallLayer::kBannerTag, true);
        testsupport::MessageBuilder message;
        message.i32(c.count);
        for (int i = 0; i < c.entries; ++i)
            message.eucText("http://banners.test/b" + std::to_string(i) + ".png", 256).i32(1001 + i).i32(4);
        std::string bytes = message.bytes();
        // A cut-off entry at the end is not read.
        bytes += std::string(100, 'x');
        // The address is taken after the last append, because a growing string may move its
        // buffer. bytes lives until the end of the round, past the delivery.
        ByteArray body(&bytes[0], static_cast<int>(bytes.size()), true);
        send("ShowBanner_E", &body);
        auto* banner = dynamic_cast<HBannerLayer*>(hall_->getChildByTag(HGameHallLayer::kBannerTag));
        if (c.pages == 0) {
            EXPECT_EQ(nullptr, banner);
            continue;
        }
        ASSERT_NE(nullptr, banner);
        EXPECT_EQ(c.pages, banner->getPageCount());
        // The interval is the 4 written as the last number of each entry.
        EXPECT_FLOAT_EQ(4.0f, banner->getPageInterval());
    }
}

// Follows the invitation through being covered, replaced, shown, timed out and dropped. The popup
// hangs under root() by its tag even while it waits unseen, so finding it does not mean that it is
// shown; isShowUI tells that.
TEST_F(GameHallMediator, InvitationWaitsUnderAScreenAndIsDroppedOnLogOut) {
    send("ShowHGameHallLayer_E");
    HBaseLayer* cover = HBaseLayer::create();
    cover->setScreenType(1);
    root()->addChild(cover, 20);
    cover->showUI();
    auto invite = [this] {
        RoomInviteVo* vo = RoomInviteVo::create();
        vo->setInviteActorName(eng::String::create("Rin"));
        send("RoomInvite_ZoneMsg", vo);
        return dynamic_cast<HGamePVPInviteLayer*>(root()->getChildByTag(630123));
    };
    auto popup = [this] { return dynamic_cast<HGamePVPInviteLayer*>(root()->getChildByTag(630123)); };

    // Shown when the covering screen goes within 25 s.
    HGamePVPInviteLayer* first = invite();
    ASSERT_NE(nullptr, first);
    run(10.0f);
    EXPECT_FALSE(first->isShowUI());
    EXPECT_GT(mediator_->getInviteWait(), 9.0f);
    // A second invitation replaces the first and restarts the wait. The first is held, so that the second
    // cannot be made in its memory.
    const eng::ScopedRetain keepFirst(first);
    HGamePVPInviteLayer* second = invite();
    EXPECT_NE(first, second);
    EXPECT_LT(mediator_->getInviteWait(), 1.0f);
    // These 20 s stay under the limit of 25 only because the wait was restarted. Counted from the
    // first invitation it would be 30 s, and the popup would be gone.
    run(20.0f);
    ASSERT_EQ(second, popup());
    cover->removeUI();
    run(0.1f);
    EXPECT_TRUE(second->isShowUI());
    testsupport::ScreenPicture::save("invitation");
    EXPECT_FLOAT_EQ(0.0f, mediator_->getInviteWait());
    // Closes the popup, so that the next invitation starts without an open one.
    second->OnExit(nullptr);

    // Dropped after 25 s under the screen.
    cover->showUI();
    ASSERT_NE(nullptr, invite());
    run(26.0f);
    EXPECT_EQ(nullptr, popup());

    // A log-out drops a waiting invitation and its wait.
    ASSERT_NE(nullptr, invite());
    run(1.0f);
    send("LOGOUT_CLEARDATA");
    EXPECT_EQ(nullptr, popup());
    EXPECT_FLOAT_EQ(0.0f, mediator_->getInviteWait());
    // One more second shows that the wait has stopped and was not merely set back to 0.
    run(1.0f);
    EXPECT_FLOAT_EQ(0.0f, mediator_->getInviteWait());
    cover->removeUI();
}

// Both notifications put off their badge update as a tagged action on the hall. The task
// notification is sent before and after DataChange, so that a replaced action would be noticed in
// either order.
TEST_F(GameHallMediator, TaskAndPrestigeBadgesWaitUnderTheirOwnTags) {
    send("ShowHGameHallLayer_E");
    setLevel(20);
    send("CC_TASK_UPDATE");
    send("DataChange");
    send("CC_TASK_UPDATE");
    // Neither cancels the other.
    EXPECT_NE(nullptr, hall_->getActionByTag(HGameHallMediator::kTaskBadgeTag));
    EXPECT_NE(nullptr, hall_->getActionByTag(HGameHallMediator::kPrestigeBadgeTag));
    // Puts in a count of 3, so that the 0 at the end has to come from the delayed prestige update
    // and cannot be the starting value.
    hall_->onUpdateMenuTask(105, 3, true);
    run(0.2f);
    EXPECT_EQ(nullptr, hall_->getActionByTag(HGameHallMediator::kTaskBadgeTag));
    EXPECT_EQ(nullptr, hall_->getActionByTag(HGameHallMediator::kPrestigeBadgeTag));
    // No reputation rows: no claimable prize.
    EXPECT_EQ(0, stored(105));
}

}  // namespace
