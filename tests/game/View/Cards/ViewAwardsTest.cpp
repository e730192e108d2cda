/*
 * Tests the album's award screen: the list of groups and nodes, the four prize tiers of the
 * selected node, and the claim request to the server. Each test opens the screen by notification,
 * and two of them first set the hero's cards through owned(). Taps go through the table or the
 * claim buttons, and the resulting frames are read from a local server. After a claim the screen
 * waits for UpdateHViewAwardsLayer_E, which makes it read the taken tiers again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Config/Album/CardIndexInfo.h"
#include "Game/Config/Settings/HConfig.h"
#include "Game/View/Cards/HViewAwardsLayer.h"
#include "Game/View/Cards/HViewAwardsMediator.h"
#include "Net/HSocketProxy.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/text/LabelTTF.h"
#include "engine/ui/MenuItemSprite.h"
#include "facade/Facade.h"
#include "game/View/Cards/AlbumFixture.h"
#include "support/FixtureGameServer.h"
#include "support/MessageBuilder.h"
#include "support/ScreenPicture.h"
#include "support/SentRequests.h"

namespace cardtest {
namespace {

using testsupport::MessageBuilder;

// The application object comes from AlbumFixture; this class adds the award layer, the socket
// proxy and the server. SetUp connects at once, so every test starts with a working connection and
// with seen_ already set.
class GameViewAwards : public AlbumFixture {
protected:
    void SetUp() override {
        AlbumFixture::SetUp();
        writePicture(pictures() + "/ViewAwardsbackground.jpg", 960, 640, 40);
        writePicture(pictures() + "/ViewAwards_table_section_n.png", 210, 60, 110);
        writePicture(pictures() + "/ViewAwards_table_section_s.png", 210, 60, 160);
        writePicture(pictures() + "/ViewAwards_table_section.png", 210, 60, 70);
        writePicture(pictures() + "/ViewAwards_table_cell_n.png", 200, 58, 90);
        writePicture(pictures() + "/ViewAwards_table_cell_s.png", 200, 58, 140);
        writePicture(pictures() + "/tujiantiao.png", 400, 24, 200);
        writePicture(pictures() + "/tujianjianglidi_2.png", 320, 200, 80);
        writePicture(pictures() + "/ViewAwards_lingqubaochou.png", 110, 44, 220);
        writePicture(pictures() + "/tujianyilingqu.png", 110, 60, 250);
        layer_ = addScreenWithMediator<HViewAwardsLayer, HViewAwardsMediator>(0);
        socket_ = new HSocketProxy();
        mvc::Facade::getInstance()->registerProxy(socket_);
        server_.accept();
        ASSERT_TRUE(testsupport::sent::connect(socket_, server_, seen_, [this] { app_->pump(); }));
    }
    void TearDown() override {
        layer_->removeUI();
        // The facade hands the proxy back and it is deleted here, before the base fixture is torn
        // down, because the proxy works with the application that the base provides.
        delete mvc::Facade::getInstance()->removeProxy(HSocketProxy::NAME);
        HConfig::destroyInstance();
        AlbumFixture::TearDown();
    }
    std::vector<std::string> sent(std::size_t count) { return testsupport::sent::since(server_, seen_, count); }
    // Success when nothing was sent since the last call: a marker request sent now is the next frame.
    ::testing::AssertionResult nothingSent() {
        return testsupport::sent::nothingBeforeMarker(socket_, server_, seen_);
    }
    // Asks for the screen of one album version by notification, with the number as text. The 0.3
    // seconds let the opening movement finish, so that positions are final and taps land where
    // worldOf() points.
    void open(int version) {
        mvc::Facade::getInstance()->sendNotification("ShowHViewAwardsLayer_E",
                                                     eng::String::create(std::to_string(version)), "");
        run(0.3f);
    }
    HPrizeView* prize() const { return layer_->getPrizeView(); }
    // Gives false both for a disabled button and for a tier that has none. Where the difference
    // matters, the tests also compare claimButton() with null.
    bool enabled(int tier) const {
        eng::MenuItemSprite* button = prize()->claimButton(tier);
        return button && button->isEnabled();
    }
    static eng::Point worldOf(eng::Node* node) { return node->convertToWorldSpaceAR(eng::Point(0.0f, 0.0f)); }
    HViewAwardsLayer* layer_ = nullptr;
    HSocketProxy* socket_ = nullptr;
    testsupport::FixtureGameServer server_;
    std::size_t seen_ = 0;
};

// Walks the list from opening to choosing another node. The first group holds two nodes and the
// second none. Node rows count from 1, so Knights is row 1 and Mages row 2 of section 0.
TEST_F(GameViewAwards, GroupsListTheirNodesAndTheFirstNodeIsShown) {
    owned({1, 3});
    open(0);
    ASSERT_TRUE(layer_->isShowUI());
    EXPECT_FLOAT_EQ(layer_->getPositionX(), 0.0f);
    auto* title = dynamic_cast<eng::LabelTTF*>(layer_->getChildByTag(kViewAwardsRootTitleTag));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), "Classic");
    ASSERT_EQ(layer_->getheadcell()->count(), 2u);
    ASSERT_EQ(layer_->modelsOf(0)->count(), 2u);  // Knights and Mages
    EXPECT_EQ(layer_->modelsOf(1)->count(), 0u);
    auto* empty = static_cast<HViewAwardsTableHeader*>(layer_->getheadcell()->objectAtIndex(1));
    EXPECT_TRUE(empty->isEmpty());
    EXPECT_EQ(layer_->getSelectedSection(), 0);
    EXPECT_EQ(layer_->getSelectedRow(), 1);
    ASSERT_NE(prize()->getAwardsModel(), nullptr);
    EXPECT_EQ(prize()->getAwardsModel()->getCardIndex()->getIndex(), 1010100);
    // 2 of Knights' 13 slots: 15 %, under the first tier.
    auto* percent = dynamic_cast<eng::LabelTTF*>(prize()->getChildByTag(kPrizeBarLabelTag));
    ASSERT_NE(percent, nullptr);
    // 2 / 13 is 15.38 percent, and the label drops the fraction.
    EXPECT_EQ(percent->getString(), "15%");
    // A tier that is not reached keeps its panel and its button, with the button disabled. Only a
    // taken tier loses the button.
    for (int tier = 0; tier < 4; ++tier) {
        ASSERT_NE(prize()->tierPanel(tier), nullptr);
        EXPECT_NE(prize()->claimButton(tier), nullptr);
        EXPECT_FALSE(enabled(tier));
    }
    testsupport::ScreenPicture::save("awards");

    // The empty group's header does nothing; the second row selects Mages.
    touch.tap(worldOf(empty));
    run(0.1f);
    EXPECT_EQ(layer_->getSelectedRow(), 1);
    EXPECT_EQ(prize()->getAwardsModel()->getCardIndex()->getIndex(), 1010100);
    HTableCell* mages = layer_->getTable()->cellAtIndexPath(HIndexPath(0, 2));
    ASSERT_NE(mages, nullptr);
    touch.tap(worldOf(mages));
    run(0.1f);
    EXPECT_EQ(layer_->getSelectedRow(), 2);
    EXPECT_EQ(prize()->getAwardsModel()->getCardIndex()->getIndex(), 1010200);
}

// Tiers are claimed in order. At 92 percent tier 2 is reached as well, but its button stays
// disabled until tier 1 is taken.
TEST_F(GameViewAwards, OnlyTheNextTierCanBeClaimedAndADoubleTapClaimsOnce) {
    owned({1, 2, 3, 4, 5, 6, 7});  // 12 of 13: 92 %
    taken({0});
    open(0);
    EXPECT_EQ(prize()->claimButton(0), nullptr);
    EXPECT_NE(prize()->tierPanel(0)->getChildByTag(kPrizeStampTag), nullptr);
    EXPECT_TRUE(enabled(1));
    EXPECT_FALSE(enabled(2));  // reached too, but not the next
    EXPECT_FALSE(enabled(3));
    testsupport::ScreenPicture::save("claimable");

    // The position is read once before the first tap, so both taps hit the same spot whatever the
    // first one does to the button.
    const eng::Point at = worldOf(prize()->claimButton(1));
    touch.tap(at);
    touch.tap(at);
    run(0.1f);
    // The request names the node, 1010100 for Knights, and carries no tier number.
    EXPECT_EQ(sent(1), std::vector<std::string>{MessageBuilder::message(5, 5).u16(4399).i32(1010100).bytes()});
    // Together with the line above this proves the single claim: one frame was read, and the
    // marker follows it directly.
    EXPECT_TRUE(nothingSent());
    // The tier is not marked as taken yet. The button is only disabled, and it stays so until an
    // update arrives.
    EXPECT_FALSE(enabled(1));
    EXPECT_TRUE(prize()->isClaimPending());

    // The server's update: tier 1 taken, tier 2 is next.
    taken({0, 1});
    // taken() only changes the stored state; this notification makes the open screen redraw from
    // it and ends the waiting claim.
    mvc::Facade::getInstance()->sendNotification("UpdateHViewAwardsLayer_E");
    EXPECT_FALSE(prize()->isClaimPending());
    EXPECT_EQ(prize()->claimButton(1), nullptr);
    EXPECT_TRUE(enabled(2));

    // Every tier taken: stamps and no button.
    taken({0, 1, 2, 3});
    mvc::Facade::getInstance()->sendNotification("UpdateHViewAwardsLayer_E");
    for (int tier = 0; tier < 4; ++tier) {
        EXPECT_EQ(prize()->claimButton(tier), nullptr);
        // The stamp's tag is the base tag plus the tier number, so tier 0 is found under the base
        // tag itself.
        EXPECT_NE(prize()->tierPanel(tier)->getChildByTag(kPrizeStampTag + tier), nullptr);
    }
}

// In version 2 the nodes that share an award collapse into a single row, shown here under the name
// Twin B. The rest of the test checks what closing gives up.
TEST_F(GameViewAwards, NodesOfOneAwardShowAsOneRowAndClosingReleasesTheShowing) {
    open(2);
    ASSERT_EQ(layer_->modelsOf(0)->count(), 1u);
    auto* model = static_cast<HViewAwardsModel*>(layer_->modelsOf(0)->objectAtIndex(0));
    EXPECT_EQ(model->getViewAwardsName()->str(), "Twin B");

    eng::Array* heads = layer_->getheadcell();
    // The extra reference keeps the array alive after the layer has let go of it, so its count can
    // still be read. Since that reference is part of the number taken next, a drop of exactly one
    // means the layer released its own hold once.
    heads->retain();
    const unsigned int before = heads->retainCount();
    layer_->onClose(nullptr);
    // Closing also takes time, so the state is checked after the movement has run.
    run(0.3f);
    EXPECT_FALSE(layer_->isShowUI());
    EXPECT_EQ(layer_->getheadcell(), nullptr);
    EXPECT_EQ(layer_->getViewAwardss(), nullptr);
    EXPECT_EQ(heads->retainCount(), before - 1);
    heads->release();

    // An update while closed changes nothing.
    mvc::Facade::getInstance()->sendNotification("UpdateHViewAwardsLayer_E");
    EXPECT_FALSE(layer_->isShowUI());
    // No children means the update built nothing behind the closed screen.
    EXPECT_EQ(layer_->getChildrenCount(), 0u);
    // A version that does not exist opens nothing.
    open(9);
    EXPECT_FALSE(layer_->isShowUI());
}

}  // namespace
}  // namespace cardtest
