/*
 * Plays the server and the player against the dungeon room screen: replies are fed in with recv()
 * or the fixture's helpers, buttons are tapped, and the requests that come out are compared byte
 * for byte. The fixture enters the dungeon zone first, and a test then joins a room before it
 * touches the screen. Start and assistance presses change what the screen accepts next, so the
 * order of tap, request and reply matters in each test. Expected requests are taken with sent()
 * before nothingSent() can show that no further one followed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/CommonUI/Dialogs/QivAlertView.h"
#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/Model/Social/HFriendVo.h"
#include "Game/Model/Social/HFriendsProxy.h"
#include "Game/View/Rooms/HPVERoomLayer.h"
#include "Game/View/Rooms/HPVERoomMediator.h"
#include "Game/View/Rooms/HPVEZoneLayer.h"
#include "engine/base/ScopedRetain.h"
#include "engine/base/String.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/MenuItemToggle.h"
#include "facade/Facade.h"
#include "game/View/Rooms/PVEFixture.h"
#include "support/LabelQuery.h"
#include "support/NodeQuery.h"
#include "support/ScreenPicture.h"

namespace pvetest {
namespace {

using testsupport::LabelQuery;
using testsupport::NodeQuery;

class GamePVERoom : public PVEFixture {
protected:
    void SetUp() override {
        PVEFixture::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so it is asked for
        // here before the zone is entered on a half-built fixture.
        if (HasFatalFailure()) return;
        enterZone();
    }
    // Joins a room of the dungeon; the room screen is shown.
    void join(int dungeon, uint16_t roomId = 8) {
        joinRoom(roomId, dungeon);
        ASSERT_NE(nullptr, roomLayer());
        ASSERT_TRUE(roomLayer()->isShowUI());
    }
    // Joins the texts of the needs panel with single spaces, so one string covers both the wording
    // and the number of labels. A panel without texts gives an empty string, which is what Old
    // Mill expects.
    std::string needs() const {
        eng::Node* panel = roomLayer()->getChildByTag(kPVERoomNeedsTag);
        std::string line;
        for (const std::string& text : LabelQuery::allTexts(panel))
            line += (line.empty() ? "" : " ") + text;
        return line;
    }
    // These accessors look the screen up again on each call and keep no pointer, so they stay
    // right after a room is closed and another joined. They need a room screen to be present.
    eng::MenuItem* start() const { return roomLayer()->getStartButton(); }
    eng::MenuItemToggle* assistance() const { return roomLayer()->getAssistToggle(); }
    // Searches from the root, so the box is found wherever it hangs in the tree; null means that
    // no box is open.
    QivAlertView* alert() const { return NodeQuery::findFirst<QivAlertView>(root()); }
    eng::Node* matching() const { return roomLayer()->getChildByTag(kPVERoomMatchingTag); }
    static MessageBuilder charge(int dungeon, int ticket) {
        return MessageBuilder::message(5, 5).u16(4520).i32(dungeon).u8(static_cast<uint8_t>(ticket)).u8(0);
    }
    // The combat value follows from the id, 931 for friend 31, so no two friends of a test look
    // alike. Only the assistance and online flags are left to the caller, as these are what the
    // list is tested on.
    static HFriendVo* friendOf(int id, const std::string& name, bool assists, bool online) {
        HFriendVo* vo = HFriendVo::create();
        vo->setID(id);
        vo->setSzName(eng::String::create(name));
        vo->setGroup(1);
        vo->setAssist(assists ? 1 : 0);
        vo->setOnlineState(online ? 1 : 0);
        vo->setLevel(11);
        vo->setCombat(900 + id);
        return vo;
    }
};

TEST_F(GamePVERoom, ShowsTheDungeonItsIconAndWhatEnteringNeeds) {
    struct Case {
        int dungeon;
        const char* name;
        bool icon;
        std::string needs;
        bool startable;
        const char* picture;
    };
    // With no counter set, Goblin Caves has its three regular challenges and one extra, hence 4.
    const Case cases[] = {
        {7, "Goblin Caves", true, "Challenges left: 4", true, "pve-room"},
        // No "_s" in the picture name: no icon.
        {3, "Old Mill", false, "", true, nullptr},
        // A VIP dungeon for a hero without VIP.
        {5, "Crypt", true, "Needs VIP 1", false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        join(c.dungeon);
        EXPECT_EQ(c.name, LabelQuery::textOf(roomLayer()->getChildByTag(kPVERoomNameTag)));
        EXPECT_EQ(c.icon, roomLayer()->getChildByTag(kPVERoomIconTag) != nullptr);
        EXPECT_EQ(c.needs, needs());
        ASSERT_NE(nullptr, start());
        EXPECT_EQ(c.startable, start()->isEnabled());
        if (c.picture) testsupport::ScreenPicture::save(c.picture);
        // Leaves the room, so that the next dungeon is joined with no room screen left over.
        recv(zone(5));
        EXPECT_EQ(nullptr, roomLayer());
    }
}

TEST_F(GamePVERoom, ChallengeCountersAreTwoBitsPerDungeonSlot) {
    struct Case {
        int packed;
        int position;
        int counter;
    };
    // Position p occupies the two bits from 2 * (p - 1) up. Position 3 starts at bit 4, and
    // 0b110000 >> 4 is 3; position 2 reads bits 2 and 3, which are 0. Position 16 uses the top two
    // bits, sign bit included. The value -1 has all bits set, so a read outside the slots would
    // show up as something other than 0.
    const Case cases[] = {
        {0b110000, 3, 3},
        {0b110000, 2, 0},
        {static_cast<int>(0xC0000000u), 16, 3},
        // Outside the sixteen slots there is no counter.
        {-1, 0, 0},
        {-1, 17, 0},
        {-1, -4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        EXPECT_EQ(c.counter, HPVERoomLayer::counterAt(c.packed, c.position));
    }
    // Goblin Caves sits at position 3: three used of three, one extra left.
    challenges(0b110000);
    join(7);
    // Four in all less three used leaves 1. The panel now has the further text "10", which it
    // lacked while regular challenges were left.
    EXPECT_EQ(3, roomLayer()->getChallengeNub());
    EXPECT_EQ("Challenges left: 1 10", needs());
    EXPECT_TRUE(start()->isEnabled());
    // One bought as well: none left, no start.
    challenges(0b110000, 0b010000);
    // The counters changed while the screen was open, so the test calls the refresh itself. It has
    // to update the text and the button together: 4 - 3 used - 1 bought = 0.
    roomLayer()->onUpdateFuBenNubAndFuBenMengPiaoNub();
    EXPECT_EQ("Challenges left: 0 10", needs());
    EXPECT_FALSE(start()->isEnabled());
}

TEST_F(GamePVERoom, AFreeStartIsSentOncePerPressUntilTheRoomAnswers) {
    join(3);
    tapNode(start());
    EXPECT_EQ(Names{roomStart(1).bytes()}, sent(1));
    EXPECT_EQ(1, Hero::getInstance()->getJionBattleType());
    // A second tap before the room answers sends nothing.
    EXPECT_FALSE(start()->isEnabled());
    tapNode(start());
    EXPECT_TRUE(nothingSent());
    // The room's answer gives the start back.
    roomHeader(8, 3);
    // The reply names room 8, the default id of join(), so it is an answer for the room on screen.
    EXPECT_TRUE(start()->isEnabled());
    tapNode(start());
    EXPECT_EQ(Names{roomStart(1).bytes()}, sent(1));
}

TEST_F(GamePVERoom, AChargedStartAsksFirstAndChargesOnConfirmation) {
    // All three regular challenges are used, which is what makes this start a charged one.
    challenges(0b110000);
    join(7);
    tapNode(start());
    ASSERT_NE(nullptr, alert());
    // Looked up by key, so the test does not depend on the wording of the text.
    EXPECT_NE(nullptr, LabelQuery::findLabel(alert(), HLocalizedStringGetter::getStringByKey("NeedXiaoHao")));
    EXPECT_TRUE(nothingSent());
    testsupport::ScreenPicture::save("pve-room-confirm");
    // The tag alone could also match a node that is no button, so the type is checked as well.
    eng::Node* sure = NodeQuery::find(alert(), [this](eng::Node* node) {
        return dynamic_cast<eng::MenuItem*>(node) && node->getTag() == alert()->m_mainTag;
    });
    ASSERT_NE(nullptr, sure);
    tapNode(sure);
    // The charge has to go out before the start; the comparison covers the order too.
    EXPECT_EQ((Names{charge(7, 0).bytes(), roomStart(1).bytes()}), sent(2));
    run(0.1f);
    EXPECT_EQ(nullptr, alert());
    // The cancel button closes the box and sends nothing.
    roomContext();
    // The confirmed start had disabled the button, and the room context just received gives it
    // back. Without it this tap would open no box.
    tapNode(start());
    ASSERT_NE(nullptr, alert());
    eng::Node* cancel = NodeQuery::find(alert(), [this](eng::Node* node) {
        return dynamic_cast<eng::MenuItem*>(node) && node->getTag() == alert()->m_secondTag;
    });
    ASSERT_NE(nullptr, cancel);
    // Its own handler: without art the box is too small to keep the two buttons apart.
    alert()->onSure(cancel);
    run(0.1f);
    EXPECT_EQ(nullptr, alert());
    EXPECT_TRUE(nothingSent());
}

TEST_F(GamePVERoom, WithoutEnergyNothingStartsAndTheAssistanceToggleGoesBack) {
    // Slot 2 of the unsaved data is the hero's energy; the fixture had set it to 5.
    Hero::getInstance()->setNoSaveData(2, 0);
    join(3);
    tapNode(start());
    tapNode(assistance());
    EXPECT_EQ(0u, assistance()->getSelectedIndex());
    EXPECT_TRUE(nothingSent());
    const std::string tip = HLocalizedStringGetter::getStringByKey("BattleTip");
    // One message for each refused press, first the start and then the toggle.
    EXPECT_EQ((std::vector<std::string>{tip, tip}), toasts());
    // No request went out, so no answer would come to enable the button again; a refusal must
    // leave it enabled.
    EXPECT_TRUE(start()->isEnabled());
}

TEST_F(GamePVERoom, AssistanceMatchingRunsUntilTurnedOffOrTheRoomAnswers) {
    join(3);
    tapNode(assistance());
    EXPECT_EQ(Names{assist(1).bytes()}, sent(1));
    // Gives the panel time to unfold. A vertical scale of 1 is open and 0 is closed; the node
    // itself stays in the tree.
    run(0.2f);
    EXPECT_FLOAT_EQ(1.0f, matching()->getScaleY());
    EXPECT_FALSE(start()->isEnabled());
    testsupport::ScreenPicture::save("pve-room-matching");
    tapNode(assistance());
    // Operation 1 turns the matching on and 2 turns it off.
    EXPECT_EQ(Names{assist(2).bytes()}, sent(1));
    run(0.2f);
    EXPECT_FLOAT_EQ(0.0f, matching()->getScaleY());
    EXPECT_TRUE(start()->isEnabled());
    // On again; the room context ends the matching on the client.
    tapNode(assistance());
    EXPECT_EQ(Names{assist(1).bytes()}, sent(1));
    roomHeader(8, 3);
    run(0.2f);
    EXPECT_FLOAT_EQ(0.0f, matching()->getScaleY());
    // The toggle has to fall back with the panel, or the next press would mean off instead of on.
    EXPECT_EQ(0u, assistance()->getSelectedIndex());
    EXPECT_TRUE(start()->isEnabled());
}

TEST_F(GamePVERoom, FriendsWhoCanAssistAreListedAndChosen) {
    // Registered and filled before the join, because the table takes its friends when the room
    // screen reads the list, not on every reload.
    auto* friends = new HFriendsProxy();
    mvc::Facade::getInstance()->registerProxy(friends);
    friends->addFriend(friendOf(31, "Aki", true, true));
    friends->addFriend(friendOf(32, "Bo", false, true));
    friends->addFriend(friendOf(33, "Cem", true, false));
    join(3);
    HTableView* table = roomLayer()->getFriendTable();
    ASSERT_NE(nullptr, table);
    // Aki and Cem remain. The assistance flag decides, not the online state: Bo is online but does
    // not assist, Cem is offline and is still listed.
    EXPECT_EQ(2u, table->numberOfRows());
    ASSERT_NE(nullptr, table->cellAtIndex(1));
    EXPECT_NE(nullptr, LabelQuery::findLabel(table->cellAtIndex(0), "Aki"));
    EXPECT_NE(nullptr, LabelQuery::findLabel(table->cellAtIndex(1), "Cem"));
    testsupport::ScreenPicture::save("pve-room-friends");
    // A friend added later changes nothing until the list is read again: count and rows stay one list.
    friends->addFriend(friendOf(34, "Dana", true, true));
    table->reloadData();
    EXPECT_EQ(2u, table->numberOfRows());

    // Tapping Cem's row asks for Cem's help.
    eng::Node* cem = table->cellAtIndex(1);
    const eng::Size size = cem->getContentSize();
    // The tap takes world coordinates, so the middle of the cell is converted from the cell's own
    // space.
    touch.tap(cem->convertToWorldSpace(eng::Point(size.width / 2.0f, size.height / 2.0f)));
    EXPECT_EQ(Names{MessageBuilder::message(8, 49).u16(0).i32(0).i32(33).i32(0).bytes()}, sent(1));
    EXPECT_EQ(33, roomLayer()->getChosenFriend());

    // Cem comes online.
    HFriendVo* online = friendOf(33, "Cem", true, true);
    // This is a new object with Cem's id 33, not the one added above, so the row has to be found
    // by id.
    mvc::Facade::getInstance()->sendNotification("FRIEND_SC_EVENT", online, "5");
    EXPECT_NE(nullptr,
              LabelQuery::findLabel(table->cellAtIndex(1), HLocalizedStringGetter::getStringByKey("Online")));
}

// Member nodes are tagged with the player's UID, which can equal any tag of the screen. Inside a
// container of their own, a lookup or removal by UID cannot hit a label of the room.
TEST_F(GamePVERoom, MembersLiveInTheirOwnContainer) {
    join(3);
    // A member whose UID equals the tag of the dungeon name label.
    recv(zone(10).i32(1).u32(kPVERoomNameTag));
    eng::Node* members = roomLayer()->getChildByTag(kPVERoomMembersTag);
    ASSERT_NE(nullptr, members);
    EXPECT_NE(nullptr, members->getChildByTag(kPVERoomNameTag));
    recv(zone(11).i32(1).u32(kPVERoomNameTag));
    EXPECT_EQ(nullptr, members->getChildByTag(kPVERoomNameTag));
    EXPECT_EQ("Old Mill", LabelQuery::textOf(roomLayer()->getChildByTag(kPVERoomNameTag)));
}

TEST_F(GamePVERoom, ABattleRunsFromTheRoomAndComesBackToIt) {
    join(3);
    auto* mediator = dynamic_cast<HPVERoomMediator*>(roomMediatorOf());
    ASSERT_NE(nullptr, mediator);
    tapNode(start());
    EXPECT_EQ(Names{roomStart(1).bytes()}, sent(1));
    mvc::Facade::getInstance()->sendNotification("BATTLE_START");
    EXPECT_TRUE(mediator->getIsGameStart());
    // A room context during the battle is kept for its end.
    roomContext();
    // Rebuilding the screen in the middle of a battle is put off: the context only sets this flag,
    // and BATTLE_OUT below carries it out and clears it.
    EXPECT_TRUE(mediator->isResetPending());
    mvc::Facade::getInstance()->sendNotification("BATTLE_OUT");
    EXPECT_FALSE(mediator->getIsGameStart());
    EXPECT_FALSE(mediator->isResetPending());
    EXPECT_TRUE(roomLayer()->isShowUI());
    // The start sent before the battle had disabled the button, so the reset must also give it
    // back.
    EXPECT_TRUE(start()->isEnabled());
    testsupport::ScreenPicture::save("pve-room-after-battle");
    // Close asks to leave; the reply closes the room and the dungeon list is back.
    tapNode(roomLayer()->getChildByTag(kPVERoomMenuTag)->getChildByTag(kPVERoomCloseTag));
    EXPECT_EQ(Names{MessageBuilder::message(14, 5).bytes()}, sent(1));
    // The tap only asked to leave; the screen goes with this reply.
    recv(zone(5));
    EXPECT_EQ(nullptr, roomLayer());
    ASSERT_NE(nullptr, zoneLayer());
    EXPECT_TRUE(zoneLayer()->isShowUI());
}

}  // namespace
}  // namespace pvetest
