/*
 * Checks the stone purchase popup from the preselected offer to the trade request it sends. A
 * strengthen level passed as the notification body picks the offer; touches or SetBuyNum then
 * change the quantity, and the labels must show price times quantity. The offers come from the
 * fixture's table (70 at price 5, 71 at 20, 72 at 60), and some tests rewrite that table or the
 * hero's gold to reach the limits.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "Game/CommonUI/Items/CItemViewBox.h"
#include "Game/Config/Shop/TradecityInfo.h"
#include "Game/View/Character/SmithyQianghuaBuyStoneLayer.h"
#include "Game/View/Character/SmithyQianghuaBuyStoneMediator.h"
#include "engine/graphics/Sprite.h"
#include "engine/text/LabelTTF.h"
#include "facade/Facade.h"
#include "game/View/Character/SmithyFixture.h"
#include "support/MessageBuilder.h"
#include "support/ScreenPicture.h"

namespace smithy {
namespace {

class GameStoneBuy : public SmithyFixture {
protected:
    void SetUp() override {
        SmithyFixture::SetUp();
        popup_ = addScreenWithMediator<SmithyQianghuaBuyStoneLayer, SmithyQianghuaBuyStoneMediator>(20);
    }
    // The body is a raw pointer to the caller's variable, which must stay alive during the call.
    // Null is accepted and stands for no level.
    void open(int* level) {
        mvc::Facade::getInstance()->sendNotification("ShowSmithyQianghuaBuyStone_E", level);
        frame();
    }
    // Returns 0 when no box is selected, which cannot be mistaken for an offer, as the sell ids
    // start at 70.
    int selectedSellId() const {
        CItemViewBox* box = popup_->getSelectedBox();
        return box ? static_cast<TradecityInfo*>(box->GetData())->m_sellID : 0;
    }
    std::string label(int tag) const {
        auto* text = dynamic_cast<eng::LabelTTF*>(popup_->getChildByTag(tag));
        return text ? text->getString() : "<none>";
    }
    SmithyQianghuaBuyStoneLayer* popup_ = nullptr;
};

TEST_F(GameStoneBuy, TheLevelPreselectsAnOfferAndAGoodsTypeLeavesAGap) {
    struct Case {
        int level;
        int sellId;
    };
    // The expected offer rises with the level up to 14; level 16 and the negative level both end
    // at the first offer, 70.
    for (const Case& c : {Case{-1, 70}, Case{4, 70}, Case{7, 71}, Case{10, 72}, Case{14, 72}, Case{16, 70}}) {
        int level = c.level;
        open(&level);
        EXPECT_EQ(selectedSellId(), c.sellId) << "level " << c.level;
        popup_->removeUI();
    }
    int level = 7;
    open(&level);
    // Sorted by sort index: 70, 71, 72, then offer 73 of goods type 2 without a box.
    EXPECT_NE(popup_->getChildByTag(350), nullptr);
    // Box tags are 350 plus the place in the sorted list, so 352 is offer 72. Offer 73 would have
    // 353.
    EXPECT_NE(popup_->getChildByTag(352), nullptr);
    EXPECT_EQ(popup_->getChildByTag(353), nullptr);
    EXPECT_FLOAT_EQ(popup_->getChildByTag(351)->getPosition().x - popup_->getChildByTag(350)->getPosition().x, 100.0f);
    EXPECT_EQ(label(SmithyQianghuaBuyStoneLayer::kTotalTag), "20");
    frames(60);
    testsupport::ScreenPicture::save("stones");
    // A touch on another offer selects it.
    touch.tap(centreOf(popup_->getChildByTag(352)));
    EXPECT_EQ(selectedSellId(), 72);
    EXPECT_EQ(label(SmithyQianghuaBuyStoneLayer::kTotalTag), "60");
}

TEST_F(GameStoneBuy, APreselectedOfferWithoutABoxFallsBackToTheFirstBox) {
    // Leaves 71 as the sole offer with a box. Level 12 lies between 10 and 14, which both
    // preselect 72, so the popup has to fall back to 71.
    ASSERT_TRUE(database()->exec("UPDATE tradecityconfig SET tradecityconfig_goodsType = '2' "
                                 "WHERE tradecityconfig_sellID IN ('70', '72');"));
    int level = 12;
    open(&level);
    EXPECT_EQ(popup_->getChildByTag(352), nullptr);
    EXPECT_EQ(selectedSellId(), 71);
    // Now no offer gets a box, and reopening must pick up the changed table and select nothing.
    ASSERT_TRUE(database()->exec("UPDATE tradecityconfig SET tradecityconfig_goodsType = '2';"));
    popup_->removeUI();
    open(&level);
    EXPECT_EQ(popup_->getSelectedBox(), nullptr);
    // Buying without an offer only closes.
    popup_->OnBuy(nullptr);
    EXPECT_FALSE(popup_->isShowUI());
    EXPECT_TRUE(nothingSent());
}

TEST_F(GameStoneBuy, HoldingPlusStepsAtOnceThenRepeatsAndMinusStopsAtOne) {
    // Without a level, offer 70 at price 5 is selected. The fixture's 1000 gold would pay for 200,
    // so the gold cap does not interfere with the counting here.
    open(nullptr);
    const eng::Point plus = centreOf(popup_->plusPicture());
    // The touch itself makes the first step, 1 to 2. Nothing more happens by 0.25 s, the next step
    // has come by 0.35 s, and two more follow by 0.55 s, giving 5.
    touch.begin(0, plus);
    EXPECT_EQ(popup_->getQuantity(), 2);
    run(0.25f);
    EXPECT_EQ(popup_->getQuantity(), 2);
    run(0.1f);
    EXPECT_EQ(popup_->getQuantity(), 3);
    run(0.2f);
    EXPECT_EQ(popup_->getQuantity(), 5);
    touch.end(0, plus);
    run(0.5f);
    EXPECT_EQ(popup_->getQuantity(), 5);
    EXPECT_EQ(label(SmithyQianghuaBuyStoneLayer::kQuantityTag), "5");
    EXPECT_EQ(label(SmithyQianghuaBuyStoneLayer::kTotalTag), "25");
    const eng::Point minus = centreOf(popup_->minusPicture());
    touch.begin(0, minus);
    // Going from 5 to 1 takes four steps, and two seconds is far longer than that needs at the
    // pace seen above, so the hold also presses against the lower bound.
    run(2.0f);
    touch.end(0, minus);
    EXPECT_EQ(popup_->getQuantity(), 1);
}

TEST_F(GameStoneBuy, TheQuantityIsCappedByGoldAndByTheField) {
    int level = 7;  // price 20
    setProp(62, 1000);
    open(&level);
    popup_->SetBuyNum(INT_MAX);
    // 1000 gold / price 20 = 50.
    EXPECT_EQ(popup_->getQuantity(), 50);
    EXPECT_EQ(label(SmithyQianghuaBuyStoneLayer::kTotalTag), "1000");
    // Zero and negative amounts are ignored rather than raised to 1, so the 50 stays.
    popup_->SetBuyNum(0);
    popup_->SetBuyNum(-3);
    EXPECT_EQ(popup_->getQuantity(), 50);
    // Gold below one stone: the quantity stays at 1.
    setProp(62, 3);
    // 3 / 20 is 0 in whole numbers, and the minimum of 1 wins over the gold cap.
    popup_->SetBuyNum(7);
    EXPECT_EQ(popup_->getQuantity(), 1);
    // Gold beyond what the total field holds: held to INT_MAX / price, so the total still fits.
    setProp(62, INT_MAX);
    popup_->SetBuyNum(INT_MAX);
    // INT_MAX / 20 is 107374182, which makes a total of 2147483640, just 7 below INT_MAX.
    EXPECT_EQ(popup_->getQuantity(), INT_MAX / 20);
    EXPECT_EQ(label(SmithyQianghuaBuyStoneLayer::kTotalTag), std::to_string((INT_MAX / 20) * 20));
    // Buying sends the trade request with the offer and the quantity, then closes.
    popup_->SetBuyNum(3);
    press(popup_->getChildByTag(SmithyQianghuaBuyStoneLayer::kMenuTag)->getChildByTag(
        SmithyQianghuaBuyStoneLayer::kBuyTag));
    const std::vector<std::string> got = sent(1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(hex(got[0]), hex(testsupport::MessageBuilder::message(5, 6).u16(1).i32(71).i32(3).bytes()));
    EXPECT_FALSE(popup_->isShowUI());
}

}  // namespace
}  // namespace smithy
