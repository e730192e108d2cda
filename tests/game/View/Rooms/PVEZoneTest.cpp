/*
 * Checks the dungeon list of the zone: which dungeons it shows, which are locked, what a tap
 * requests, the reward preview, the status bar and leaving. Hero properties and running activities
 * are set before the zone is entered, since the list is built on entry. A test that needs a second
 * list leaves with zone(2) and enters again. Requests are compared as whole messages, which also
 * fixes the difficulty index sent for a dungeon.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Config/Scenes/FuBensInfo.h"
#include "Game/Model/Character/HallBattleTarget.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/View/Rooms/HAbstractZoneMediator.h"
#include "Game/View/Rooms/HPVEZoneLayer.h"
#include "engine/base/Array.h"
#include "engine/base/ScopedRetain.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/ProgressTimer.h"
#include "facade/Facade.h"
#include "game/View/Rooms/PVEFixture.h"
#include "support/LabelQuery.h"
#include "support/ScreenPicture.h"

namespace pvetest {
namespace {

// Reads the list and its pages through the layer currently shown, so its helpers can be used again
// after the zone was left and entered anew.
class GamePVEZone : public PVEFixture {
protected:
    // The dungeon ids of the list, in order.
    std::vector<int> listed() const {
        // Stays empty when the zone or its array is absent, so a comparison fails with a readable
        // difference instead of a crash.
        std::vector<int> ids;
        HPVEZoneLayer* layer = zoneLayer();
        if (!layer || !layer->getEctypeInfoArray()) return ids;
        for (eng::Ref* object : *layer->getEctypeInfoArray())
            ids.push_back(static_cast<FuBensInfo*>(object)->m_iID);
        return ids;
    }
    // The page of the dungeon, drawn.
    PVEZoneCell* page(int dungeonId) {
        HPVEZoneLayer* layer = zoneLayer();
        std::vector<int> ids = listed();
        for (std::size_t i = 0; i < ids.size(); ++i)
            if (ids[i] == dungeonId) {
                // The page view counts pages from 1 but cells from 0. Goblin Caves at index 2 of
                // the list is page 3 and cell 2. The move is not animated, and the short run lets
                // the page be drawn before its cell is read.
                layer->getPageView()->didMoveToPage(static_cast<unsigned int>(i + 1), false);
                run(0.1f);
                return dynamic_cast<PVEZoneCell*>(layer->getPageView()->getCellAtIndex(static_cast<int>(i)));
            }
        // The dungeon is not in the list.
        return nullptr;
    }
    eng::Node* previewPanel() const {
        eng::Node* preview = zoneLayer()->getChildByTag(kPVEZonePreviewTag);
        return preview ? preview->getChildByTag(kPVEZonePreviewPanelTag) : nullptr;
    }
    int previewBoxes() const {
        // Boxes carry consecutive tags from kPVEZonePreviewBoxTag on, so the count ends at the
        // first tag that is absent. Two prizes are the tags +0 and +1. Without an open preview the
        // result is 0, so callers check the panel first.
        eng::Node* panel = previewPanel();
        int boxes = 0;
        while (panel && panel->getChildByTag(kPVEZonePreviewBoxTag + boxes))
            ++boxes;
        return boxes;
    }
    eng::Node* menuItem(int tag) const {
        return zoneLayer()->getChildByTag(kPVEZoneMenuTag)->getChildByTag(tag);
    }
    MessageBuilder createRoom(int dungeon, int difficulty) const {
        // The difficulty goes out as an index from 0 in a single byte, not as the number shown on
        // the page.
        return MessageBuilder::message(14, 3)
            .raw(roomName())
            .raw(std::string(32, '\0'))
            .u8(3)
            .i32(dungeon)
            .u8(static_cast<uint8_t>(difficulty))
            .u8(4);
    }
};

TEST_F(GamePVEZone, ListsOpenDungeonsByIdAndHiddenOnesOnlyDuringTheirActivity) {
    enterZone();
    ASSERT_NE(nullptr, zoneLayer());
    EXPECT_TRUE(zoneLayer()->isShowUI());
    // Dragon Spire is listed although the hero is below its level; only Frost Keep is absent,
    // because it is hidden outside its activity.
    EXPECT_EQ((std::vector<int>{3, 5, 7, 12, 20}), listed());
    testsupport::ScreenPicture::save("pve-zone-list");

    // Leaving and entering again during the activity lists Frost Keep; the activity that names no
    // dungeon before it is passed over.
    recv(zone(2));
    EXPECT_EQ(nullptr, zoneLayer());
    runActivities({901, 900});
    enterZone();
    EXPECT_EQ((std::vector<int>{3, 5, 7, 9, 12, 20}), listed());
}

TEST_F(GamePVEZone, DungeonsAboveTheHeroAreLockedAndGiveNoRoom) {
    struct Case {
        int level;  // stored, shown plus one
        bool locked;
    };
    // Stored 18 is shown as 19 and stays below the entry level 20; stored 19 is shown as 20 and
    // just reaches it.
    for (const Case& c : {Case{18, true}, Case{19, false}}) {
        SCOPED_TRACE(c.level);
        // Set before entering, so that the page is drawn with this level.
        Hero::getInstance()->setPropNum(33, c.level);
        enterZone();
        PVEZoneCell* spire = page(20);
        ASSERT_NE(nullptr, spire);
        EXPECT_EQ(c.locked, spire->getLocked());
        EXPECT_EQ(c.locked, spire->getChildByTag(kPVEZoneCellLockTag) != nullptr);
        if (c.locked) testsupport::ScreenPicture::save("pve-zone-locked");
        tapPage();
        if (c.locked)
            EXPECT_TRUE(nothingSent());
        else
            EXPECT_EQ(Names{createRoom(20, 0).bytes()}, sent(1));
        // Takes the list down, so that the next level gets a new one.
        recv(zone(2));
    }
}

TEST_F(GamePVEZone, TappingADungeonAsksForARoomAtItsFirstDifficultyWithAScene) {
    enterZone();
    // Old Mill, the first page.
    tapPage();
    EXPECT_EQ(Names{createRoom(3, 0).bytes()}, sent(1));
    EXPECT_EQ(3, zoneLayer()->getChosenDungeon());
    // Goblin Caves is shown at difficulty 2; the request names index 1, its first difficulty with a scene.
    ASSERT_NE(nullptr, page(7));
    tapPage();
    EXPECT_EQ(Names{createRoom(7, 1).bytes()}, sent(1));
    // The layer keeps the shown number 2, while the request above carried 2 - 1 = 1.
    EXPECT_EQ(2, zoneLayer()->getChosenDifficulty());
}

TEST_F(GamePVEZone, TheTaskLinkEntersItsDungeonOnArrival) {
    struct Case {
        int dungeon;
        bool asks;
    };
    // Dungeon 7 is in the list and 44 is not.
    for (const Case& c : {Case{7, true}, Case{44, false}}) {
        SCOPED_TRACE(c.dungeon);
        HallBattleTarget::m_iEntryFuBenID = c.dungeon;
        HallBattleTarget::m_iEntryMode = 2;
        // Entered by hand instead of with enterZone(), which would take the enter request out of
        // sent(); here it is compared together with the room request that follows it.
        sendPointer("REQ_ENTER_ZONE", 2);
        recv(zone(1).u16(2));
        // The link is used up on arrival even when its dungeon does not exist, so a later entry
        // does not follow it again.
        EXPECT_EQ(0, HallBattleTarget::m_iEntryFuBenID);
        const std::string enter = MessageBuilder::message(14, 1).u16(2).bytes();
        if (c.asks) {
            EXPECT_EQ((Names{enter, createRoom(7, 1).bytes()}), sent(2));
        } else {
            EXPECT_EQ(Names{enter}, sent(1));
            EXPECT_TRUE(nothingSent());
        }
        recv(zone(2));
    }
}

TEST_F(GamePVEZone, RewardPreviewShowsTheShownDifficultysPrizesOrNone) {
    struct Case {
        int dungeon;
        int boxes;
        const char* picture;
    };
    // Goblin Caves: preview 13 of three; Old Mill: preview 21; Empty Halls has no difficulty; Crypt's
    // preview list is empty.
    const Case cases[] = {{7, 2, "pve-zone-preview"}, {3, 1, nullptr}, {12, 0, nullptr}, {5, 0, nullptr}};
    enterZone();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dungeon);
        PVEZoneCell* cell = page(c.dungeon);
        ASSERT_NE(nullptr, cell);
        tapCentre(menuItem(kPVEZonePreviewButtonTag));
        // The panel must open even for a dungeon without prizes; otherwise a count of 0 would
        // prove nothing.
        ASSERT_NE(nullptr, previewPanel());
        EXPECT_EQ(c.boxes, previewBoxes());
        if (c.picture) testsupport::ScreenPicture::save(c.picture);
        // One at a time: a second press opens no second preview.
        zoneLayer()->onDropPrizeMenu(nullptr);
        // Counted by hand, since getChildByTag returns a single child and would hide a second
        // preview.
        int previews = 0;
        for (eng::Ref* child : *zoneLayer()->getChildren())
            if (static_cast<eng::Node*>(child)->getTag() == kPVEZonePreviewTag) ++previews;
        EXPECT_EQ(1, previews);
        // The open preview would block the one of the next case.
        zoneLayer()->getChildByTag(kPVEZonePreviewTag)->removeFromParentAndCleanup(true);
    }
    // A dungeon without difficulties has no difficulty badge at all (no "_-1" picture).
    EXPECT_EQ(nullptr, page(12)->getChildByTag(kPVEZoneCellBadgeTag));
    // The counterpart: the badge is absent above because of the dungeon, not because badges are
    // never drawn.
    EXPECT_NE(nullptr, page(7)->getChildByTag(kPVEZoneCellBadgeTag));
}

TEST_F(GamePVEZone, StatusBarShowsLargeExperienceAndEnergy) {
    // 30 000 000 x 100 does not fit in 32 bits.
    Hero::getInstance()->setPropNum(83, 30000000);
    enterZone();
    eng::Node* status = zoneLayer()->getChildByTag(kPVEZoneStatusTag);
    ASSERT_NE(nullptr, status);
    auto* exp = dynamic_cast<eng::ProgressTimer*>(status->getChildByTag(kPVEZoneExpBarTag));
    ASSERT_NE(nullptr, exp);
    EXPECT_FLOAT_EQ(75.0f, exp->getPercentage());
    zoneLayer()->onUpdateEnergy(30, 120);
    EXPECT_EQ("30/120", testsupport::LabelQuery::textOf(status->getChildByTag(kPVEZoneEnergyLabelTag)));
    auto* energy = dynamic_cast<eng::ProgressTimer*>(status->getChildByTag(kPVEZoneEnergyBarTag));
    ASSERT_NE(nullptr, energy);
    // 30 of 120 is a quarter; label and bar are both set by the one update call.
    EXPECT_FLOAT_EQ(25.0f, energy->getPercentage());
}

TEST_F(GamePVEZone, CloseAsksToLeaveAndTheReplyTakesTheListDown) {
    enterZone();
    HPVEZoneLayer* layer = zoneLayer();
    // The reply below removes the layer from its parent; without this hold the checks after it
    // could read a destroyed object.
    eng::ScopedRetain hold(layer);
    tapCentre(menuItem(kPVEZoneCloseButtonTag));
    EXPECT_EQ(Names{MessageBuilder::message(14, 2).bytes()}, sent(1));
    // The tap only asks. The list stays up until the server's reply.
    EXPECT_TRUE(layer->isShowUI());
    recv(zone(2));
    EXPECT_FALSE(layer->isShowUI());
    EXPECT_EQ(nullptr, layer->getParent());
    // The layer can outlive its mediator, as it does here, so it must not keep pointing to it.
    EXPECT_EQ(nullptr, layer->getDelegate());
    EXPECT_EQ(nullptr, zoneProxy());
}

}  // namespace
}  // namespace pvetest
