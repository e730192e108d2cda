/*
 * Drives the reputation screen through taps and reads back what it shows. A test stages
 * reputations with credit(), opens the screen with show(), then compares the table through rows()
 * and the detail panel through info(). The table's selection decides which reputation the panel
 * describes, and the chosen tab decides which rows the table has. Prizes are claimed by a request
 * to the server, and the panel changes after new data and a "DataChange" notification. Where a
 * test shows the screen a second time, it sends PRESTIGE_CS_EVENT with type "1" first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game/Config/Core/CDataCenter.h"
#include "Game/Model/Hall/HPrestigeInfo.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/Teach/HTipTeachLayer.h"
#include "Game/View/Hall/HPrestigeInfoView.h"
#include "Game/View/Hall/HPrestigeLayer.h"
#include "Game/View/Hall/HPrestigeMediator.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/graphics/Sprite.h"
#include "engine/platform/UserDefault.h"
#include "engine/text/LabelTTF.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/MenuItemToggle.h"
#include "facade/Facade.h"
#include "game/View/Hall/CampaignFixture.h"
#include "game/View/Hall/PrestigeFixture.h"
#include "support/LabelQuery.h"
#include "support/NodeQuery.h"
#include "support/ScreenPicture.h"
#include "support/SentRequests.h"

namespace {

using campaign::MessageBuilder;
using testsupport::LabelQuery;
using testsupport::NodeQuery;
using Names = std::vector<std::string>;

class GamePrestige : public prestige::PrestigeFixture {};

// The arguments of credit() are the reputation's key, its points, its level and the highest prize
// level already taken. Keys 11 to 16 land in the race section here and key 2 in the job section.
TEST_F(GamePrestige, TheTableListsTheReputationsWithPointsAndEachTabShowsItsRows) {
    credit(11, 300, 3, 0);   // Human
    credit(12, 0, 0, 0);     // Undead: no points, no row
    credit(13, 500, 5, 5);   // Beast
    credit(16, 100, 1, 0);   // Elf
    credit(2, 1250, 10, 0);  // Ranger
    show();
    // There is one inner list for each section, without its header. Key 12 has 0 points and must
    // be missing, so three of the four races remain.
    EXPECT_EQ(rows(), (std::vector<Names>{{"Human", "Beast", "Elf"}, {"Ranger"}}));
    EXPECT_EQ(layer_->getSelectedSection(), 0);
    // Row 0 of a section is its header, so the first reputation of section 0 is row 1.
    EXPECT_EQ(layer_->getSelectedRow(), 1);
    ASSERT_NE(nullptr, info());
    EXPECT_EQ(info()->getInfo()->name, "Human");
    run(0.2f);
    // The progress panel's title does not lie on the tab's title.
    eng::Node* tabTitle = info()->getChildByTag(HPrestigeInfoView::kTitleTag);
    eng::Node* panel = info()->getChildByTag(HPrestigeInfoView::kProgressTag);
    ASSERT_NE(nullptr, tabTitle);
    ASSERT_NE(nullptr, panel);
    eng::Node* panelTitle = panel->getChildByTag(HPrestigeInfoView::kPanelTitleTag);
    ASSERT_NE(nullptr, panelTitle);
    EXPECT_FALSE(testsupport::NodeQuery::worldBoundingBox(tabTitle).intersectsRect(
        testsupport::NodeQuery::worldBoundingBox(panelTitle)));
    testsupport::ScreenPicture::save("prestige-info");

    // A row selects itself; the selected row again and a header of the selected first row do nothing.
    tapCentre(row(1, 1));
    EXPECT_EQ(info()->getInfo()->name, "Ranger");
    EXPECT_EQ(layer_->getSelectedSection(), 1);
    tapCentre(row(1, 1));
    EXPECT_EQ(info()->getInfo()->name, "Ranger");
    // Ranger in section 1 is selected at this point, so tapping the header of section 0 moves the
    // selection to that section's first reputation, which is Human in row 1.
    tapCentre(row(0, 0));
    EXPECT_EQ(info()->getInfo()->name, "Human");
    EXPECT_EQ(layer_->getSelectedRow(), 1);

    // Obtain: the races 0, 1, 5 and 6 only; no job section.
    tapTab(1);
    EXPECT_EQ(layer_->getCurrentTab(), 1);
    // A race's index is its key less 11: Human is 0, Beast 2 and Elf 5. Beast is therefore left
    // out, and the outer list has one entry because the job section is gone.
    EXPECT_EQ(rows(), (std::vector<Names>{{"Human", "Elf"}}));
    EXPECT_EQ(layer_->currentView()->getInfo()->name, "Human");
    testsupport::ScreenPicture::save("prestige-obtain");
    // Shop: the races with a shop record.
    tapTab(2);
    EXPECT_EQ(rows(), (std::vector<Names>{{"Human"}}));
    // The whole list is compared, so the name must have been recorded exactly once by now, after
    // three tabs were visited.
    EXPECT_EQ(pages_->names(), Names{"PRESTIGE_VIEW_SELECTPAGE"});
    testsupport::ScreenPicture::save("prestige-shop");
    // Back on the information tab every row is back, in race order.
    tapTab(0);
    EXPECT_EQ(rows(), (std::vector<Names>{{"Human", "Beast", "Elf"}, {"Ranger"}}));

    // The lambda asks for both the tag and the menu item type, so a node that carries the tag
    // without being a menu item is passed over. When nothing has the tag, a null pointer is handed
    // on.
    tapCentre(NodeQuery::findByTag(layer_, HPrestigeLayer::kCloseTag) ?
              static_cast<eng::Node*>(NodeQuery::find(layer_, [](eng::Node* n) {
                  return n->getTag() == HPrestigeLayer::kCloseTag && dynamic_cast<eng::MenuItem*>(n);
              })) : nullptr);
    EXPECT_FALSE(layer_->isShowUI());
}

// With no reputation credited, the sections and the panel still exist, but the selection is null
// and the panel has no children. Code that reads the selected reputation has to cope with that
// null.
TEST_F(GamePrestige, AHeroWithoutReputationSeesTwoEmptySections) {
    show();
    EXPECT_EQ(rows(), (std::vector<Names>{{}, {}}));
    EXPECT_EQ(nullptr, layer_->selectedInfo());
    ASSERT_NE(nullptr, info());
    EXPECT_EQ(nullptr, info()->getInfo());
    EXPECT_EQ(info()->getChildrenCount(), 0u);
    // A header of an empty section does nothing.
    tapCentre(row(0, 0));
    EXPECT_EQ(nullptr, layer_->selectedInfo());
    tapTab(1);
    // The Obtain tab has a single section, so one empty inner list is expected instead of the two
    // above.
    EXPECT_EQ(rows(), (std::vector<Names>{{}}));
}

TEST_F(GamePrestige, IconsOfUnknownIndexesFallBackToTheFirstPicture) {
    struct Case {
        int index;
        const char* name;
    };
    // Index 14 is the highest one here with a name of its own. 15 is one past it, and with -1 and
    // 1000 it covers both ends of the range, where the name of index 0 is used.
    for (const Case& c : {Case{0, "human"}, Case{10, "tbemo"}, Case{11, "warrior"}, Case{14, "priest"},
                          Case{15, "human"}, Case{-1, "human"}, Case{1000, "human"}}) {
        SCOPED_TRACE(c.index);
        EXPECT_STREQ(HPrestigeLayer::iconName(c.index), c.name);
        // The icon itself must also be created for an index out of range, so callers get a node
        // and not null.
        EXPECT_NE(nullptr, HPrestigeLayer::iconForPhyleOrOcc(c.index, eng::Size(), "T"));
    }
}

// The progress text is the points gained since the level began over the points the level needs. At
// level 10, 1250 points give 250/1000 and a bar of 0.25, so that level begins at 1000. The dodge
// bonus grows by 0.1% a level: level 16 gives 1.6%.
TEST_F(GamePrestige, TheInformationTabShowsProgressBonusesAndTheQualityLine) {
    struct Case {
        int key;
        int points;
        int level;
        const char* progress;
        float bar;  // -1: no bar
        // Whether the second bonus line is there; the table expects it for races and not for the
        // job.
        bool breakOut;
        const char* dodge;
        bool qualityLine;
    };
    // The cases cover the edges: no bar at the highest level, a fresh level at 0/100, and 3000
    // points at level 15, where the text reads 600/100 but the bar stops at 1.0 instead of growing
    // to 6.0.
    const Case cases[] = {
        {2, 1250, 10, "250/1000", 0.25f, false, "Dodge +1.0%", false},  // job: one bonus line
        {11, 1250, 10, "250/1000", 0.25f, true, "Dodge +1.0%", false},  // race: two
        {11, 9000, 50, "Highest level", -1, true, "Dodge +5.0%", false},
        {11, 50, 0, "50/100", 0.5f, true, "Dodge +0.0%", false},
        {11, 3000, 15, "600/100", 1.0f, true, "Dodge +1.5%", false},
        {11, 2500, 16, "0/100", 0.0f, true, "Dodge +1.6%", true},
        {11, 5400, 45, "0/100", 0.0f, true, "Dodge +4.5%", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.key) + " level " + std::to_string(c.level));
        // Reputations of the case before must go first. Otherwise the job of the first case would
        // still be listed beside the race of the second.
        CDataCenter::GetInstance()->clear();
        credit(c.key, c.points, c.level, 0);
        show();
        ASSERT_NE(nullptr, info());
        // A job alone: the race section comes first and is empty, so the job row is picked by hand.
        if (!info()->getInfo()) tapCentre(row(1, 1));
        ASSERT_NE(nullptr, info()->getInfo());
        EXPECT_EQ(textTagged(info(), HPrestigeInfoView::kProgressLabelTag), c.progress);
        eng::Node* panel = info()->getChildByTag(HPrestigeInfoView::kProgressTag);
        ASSERT_NE(nullptr, panel);
        eng::Node* bar = panel->getChildByTag(HPrestigeInfoView::kBarTag);
        // A negative value in the table means that the bar node must be absent, not merely empty;
        // an empty bar is expected as 0.0.
        if (c.bar < 0) {
            EXPECT_EQ(nullptr, bar);
        } else {
            ASSERT_NE(nullptr, bar);
            // The fill is the bar's horizontal scale, so 0.25 is a quarter of the full width.
            EXPECT_FLOAT_EQ(bar->getScaleX(), c.bar);
        }
        EXPECT_EQ(textTagged(info(), HPrestigeInfoView::kDodgeTag), c.dodge);
        EXPECT_EQ(NodeQuery::findByTag(info(), HPrestigeInfoView::kBreakOutTag) != nullptr, c.breakOut);
        eng::Node* quality = NodeQuery::findByTag(info(), HPrestigeInfoView::kQualityLineTag);
        EXPECT_EQ(quality != nullptr, c.qualityLine);
        if (quality) {
            // Level 16 can be written out because it is the one case in the table that expects a
            // quality line.
            EXPECT_NE(nullptr, LabelQuery::findByText(quality, HPrestigeInfoView::qualitFromLevel(16)));
        }
        // Sent before the next case calls show() again.
        mvc::Facade::getInstance()->sendNotification("PRESTIGE_CS_EVENT", nullptr, "1");
    }
    // Levels 15 and 16 lie on the two sides of a quality boundary: 15 is still "Common" and 16 is
    // already "Good".
    EXPECT_EQ(HPrestigeInfoView::qualitFromLevel(16), "Good");
    EXPECT_EQ(HPrestigeInfoView::qualitFromLevel(15), "Common");
    EXPECT_EQ(HPrestigeInfoView::qualitFromLevel(40), "Guardian");
}

// Prizes lie five levels apart, from 0 to 50. The next one is the first above the highest taken,
// and it can be claimed once the reputation's level reaches it. A claim alone doesn't mark a prize
// as taken; the stored value has to change first.
TEST_F(GamePrestige, LevelPrizesAreTakenOnlyWhenTheServerSaysSo) {
    credit(11, 2300, 14, 10);
    show();
    HPrestigeInfoView* view = info();
    ASSERT_NE(nullptr, view);
    // The highest prize taken is 10, so the prizes at 0, 5 and 10 all count as taken.
    for (int level : {0, 5, 10}) {
        SCOPED_TRACE(level);
        ASSERT_NE(nullptr, view->cellOfLevel(level));
        EXPECT_TRUE(view->cellOfLevel(level)->isTaken());
    }
    ASSERT_NE(nullptr, view->cellOfLevel(15)->claimButton());
    // Prize 15 is next and so has a button, but level 14 is one short, which leaves it disabled.
    EXPECT_FALSE(view->cellOfLevel(15)->claimButton()->isEnabled());
    // Prize 20 isn't next while 15 is open, so it has no button at all.
    EXPECT_EQ(nullptr, view->cellOfLevel(20)->claimButton());
    EXPECT_FALSE(dynamic_cast<HPTableViewCell*>(row(0, 1))->hasPrizeMark());

    // At level 15 the prize can be taken: the row shows the mark.
    mvc::Facade::getInstance()->sendNotification("PRESTIGE_CS_EVENT", nullptr, "1");
    credit(11, 2400, 15, 10);
    show();
    // The view is fetched again after each showing or data change, so the checks don't rely on an
    // earlier view having survived.
    view = info();
    EXPECT_TRUE(dynamic_cast<HPTableViewCell*>(row(0, 1))->hasPrizeMark());
    eng::MenuItemSprite* claim = view->cellOfLevel(15)->claimButton();
    ASSERT_TRUE(claim && claim->isEnabled());
    run(0.2f);
    testsupport::ScreenPicture::save("prestige-prizes");
    tapCentre(claim);
    // The first tap disables the button, so this second one must not produce another request. The
    // comparison below expects exactly one.
    tapCentre(claim);
    // The request carries the reputation's key, 11, and the level of the claimed prize, 15, each
    // as a single byte.
    EXPECT_EQ(sent(1), Names{MessageBuilder::message(5, 5).u16(4365).u8(11).u8(15).bytes()});
    EXPECT_FALSE(view->cellOfLevel(15)->isTaken());
    EXPECT_FALSE(claim->isEnabled());
    // Data of another kind changes nothing yet.
    send("DataChange");
    view = info();
    EXPECT_FALSE(view->cellOfLevel(15)->isTaken());
    // The server's row: prize 15 taken; 20 is next and out of reach; the row's mark goes.
    credit(11, 2400, 15, 15);
    send("DataChange");
    view = info();
    EXPECT_TRUE(view->cellOfLevel(15)->isTaken());
    EXPECT_TRUE(view->cellOfLevel(20)->isNext());
    // Being next isn't enough to be claimable: the reputation's level is 15 and this prize needs
    // 20.
    EXPECT_FALSE(view->cellOfLevel(20)->canTake());
    EXPECT_FALSE(dynamic_cast<HPTableViewCell*>(row(0, 1))->hasPrizeMark());
    // The refresh must not repeat the claim.
    EXPECT_TRUE(nothingSent());
}

// A highest prize of 0 means that prize 0 is already taken and 5 is next. The test also covers the
// other end of the list, where no prize follows 50.
TEST_F(GamePrestige, WithoutARowPrizeZeroIsTakenAndTheLastPrizeHasNoNext) {
    // A job reputation the hero has points in but no prize taken.
    credit(1, 100, 1, 0);
    show();
    tapCentre(row(1, 1));
    HPrestigeInfoView* view = info();
    ASSERT_NE(nullptr, view);
    EXPECT_TRUE(view->cellOfLevel(0)->isTaken());
    EXPECT_TRUE(view->cellOfLevel(5)->isNext());
    EXPECT_FALSE(view->cellOfLevel(5)->canTake());
    // Prizes 0 to 25 in the first column, 30 to 50 in the second.
    EXPECT_FLOAT_EQ(view->cellOfLevel(0)->getPositionX(), view->cellOfLevel(25)->getPositionX());
    EXPECT_GT(view->cellOfLevel(30)->getPositionX(), view->cellOfLevel(25)->getPositionX());
    // The second column starts at the same height as the first, so prize 30 stands beside prize 0.
    EXPECT_FLOAT_EQ(view->cellOfLevel(30)->getPositionY(), view->cellOfLevel(0)->getPositionY());
    mvc::Facade::getInstance()->sendNotification("PRESTIGE_CS_EVENT", nullptr, "1");

    // The last prize: taking it leaves no next prize, and the mark goes.
    credit(1, 9000, 50, 45);
    // Prize 45 is taken and the level is 50, so the last prize is next and within reach.
    show();
    tapCentre(row(1, 1));
    view = info();
    EXPECT_TRUE(dynamic_cast<HPTableViewCell*>(row(1, 1))->hasPrizeMark());
    tapCentre(view->cellOfLevel(50)->claimButton());
    EXPECT_EQ(sent(1), Names{MessageBuilder::message(5, 5).u16(4365).u8(1).u8(50).bytes()});
    credit(1, 9000, 50, 50);
    send("DataChange");
    EXPECT_TRUE(info()->cellOfLevel(50)->isTaken());
    // The last cell has no successor, so code that moves on to the next prize must accept null
    // here.
    EXPECT_EQ(nullptr, info()->cellOfLevel(50)->getNextCell());
    EXPECT_FALSE(dynamic_cast<HPTableViewCell*>(row(1, 1))->hasPrizeMark());
}


// Each tab's one-time tip reads over the screen when the tab is first chosen; its tap reports it seen.
TEST_F(GamePrestige, EachTabShowsItsTipOnceOverTheScreen) {
    // The tips must count as unseen before the screen is shown, or a flag left from earlier would
    // keep them away.
    for (int tip : {13, 14, 15}) tipteach::setSeen(tip, false);
    ASSERT_TRUE(tipteach::addTexts());
    credit(11, 300, 3, 0);
    show();
    run(0.2f);
    const std::string teachFlag = MessageBuilder::message(5, 5).u16(4336).bytes();
    struct Case {
        int tab;
        int text;
        uint32_t reported;
    };
    // The reported value gains one bit a tip and keeps the earlier ones: 0x200000 is bit 21,
    // 0x600000 is bits 21 and 22, and 0xE00000 is bits 21 to 23. The order of the cases therefore
    // matters.
    for (const Case& c : {Case{0, 10137, 0x200000}, Case{1, 10138, 0x600000}, Case{2, 10139, 0xE00000}}) {
        SCOPED_TRACE(c.tab);
        // show() already opens tab 0, so its tip appears without a tap.
        if (c.tab > 0) {
            tapTab(c.tab);
            run(0.2f);
        }
        eng::Node* tip = layer_->getChildByTag(HTipTeachLayer::kTag);
        ASSERT_NE(nullptr, tip);
        EXPECT_NE(nullptr, LabelQuery::findByText(tip, tipteach::text(c.text)));
        testsupport::ScreenPicture::save("tip-tab-" + std::to_string(c.tab));
        touch.tap(eng::Point(480, 320));
        run(0.05f);
        EXPECT_EQ(nullptr, layer_->getChildByTag(HTipTeachLayer::kTag));
        // Frames are picked by the start they share with a tip report, so other requests caused by
        // the tab don't disturb the check. The comparison then demands a single report with the
        // full value.
        std::vector<std::string> flags;
        for (const std::string& frame : testsupport::sent::beforeMarker(proxy_, server_, seen_))
            if (frame.compare(0, teachFlag.size(), teachFlag) == 0) flags.push_back(frame);
        EXPECT_EQ(flags, (Names{MessageBuilder::message(5, 5).u16(4336).u32(c.reported).bytes()}));
    }
    // Tab 2 is current here, so both taps really change the tab, and neither may bring a tip back.
    for (int tab : {0, 1}) {
        tapTab(tab);
        run(0.2f);
        EXPECT_EQ(nullptr, layer_->getChildByTag(HTipTeachLayer::kTag)) << tab;
    }
}

}  // namespace
