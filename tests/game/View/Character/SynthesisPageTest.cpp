/*
 * Drives the synthesis page of the smith store with simulated touches and server replies, then
 * compares the piece boxes, labels, toasts and sent bytes with fixed values. The fixture fills the
 * equipment and the bag before the store opens, finds the page among the store's children and
 * takes the opening messages out of the way, so a test starts with one known list and nothing
 * pending. In that list box 0 is the equipped sword 11, and the bag's 12, 13 and 14 follow in
 * location order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/CommonUI/Items/CItemViewBox.h"
#include "Game/Model/Objects/IContainerGoods.h"
#include "Game/View/Character/HSmithStoreLayer.h"
#include "Game/View/Character/HSmithStoreMediator.h"
#include "Game/View/Character/SmithyHechengLayer.h"
#include "engine/base/Integer.h"
#include "engine/text/LabelTTF.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/MenuItemToggle.h"
#include "facade/Facade.h"
#include "game/View/Character/SmithyFixture.h"
#include "support/NotificationRecorder.h"
#include "support/ScreenPicture.h"

namespace smithy {
namespace {

using testsupport::MessageBuilder;

class GameSmithySynthesis : public SmithyFixture {
protected:
    void SetUp() override {
        SmithyFixture::SetUp();
        // Made before the store opens, so the tests can compare the whole list of toasts and not
        // just the latest one.
        toasts_.reset(new testsupport::NotificationRecorder({"FLOAT_MESSAGE"}, "ToastRecorder"));
        addTo(equipment(), 11, kSword, 0, 1, 0, 3);
        addToBag(12, kSword, 0);
        addToBag(13, kSword, 1);
        addToBag(14, kGreatSword, 2);
        // Uid 15 is created but added to neither the equipment nor the bag here; a later reply
        // names it as the result.
        makeGoodsThing(15, kGreatSword);
        frame_ = addScreenWithMediator<HSmithStoreLayer, HSmithStoreMediator>(10);
        mvc::Facade::getInstance()->sendNotification("ShowHSmithStoreLayer_E", eng::Integer::create(1));
        frame();
        // The page is found by its type among the frame's direct children. If there is none, page_
        // stays null and the assertion ends SetUp, which also keeps the test body from running.
        for (eng::Ref* child : *frame_->getChildren())
            if (auto* page = dynamic_cast<SmithyHechengLayer*>(child)) page_ = page;
        ASSERT_NE(page_, nullptr);
        ASSERT_TRUE(page_->isShowUI());
        // Takes the two messages sent while the page opened; otherwise the check of the tip's
        // report below would meet them first.
        sent(2);
        touch.tap(eng::Point(480, 320));  // the one-time tip, reported as seen when it closes
        frame();
        EXPECT_EQ(sent(1), (std::vector<std::string>{MessageBuilder::message(5, 5).u16(4336).i32(0x400).bytes()}));
    }
    // Undoes SetUp in reverse: the recorder goes while the base fixture still stands.
    void TearDown() override {
        toasts_.reset();
        SmithyFixture::TearDown();
    }
    void tapListBox(int index) {
        touch.tap(centreOf(page_->equipmentList()->boxAt(index)));
        frames(2);
    }
    // One uid per compound box in box order, with 0 for an empty box, so a single comparison
    // covers both what was placed and what stayed free.
    std::vector<unsigned int> pieces() const {
        std::vector<unsigned int> uids;
        for (int i = 0; i < 4; ++i) {
            IContainerGoods* goods = HViewBoxContainerBoxLayer::goodsOf(page_->compoundBox(i));
            uids.push_back(goods ? goods->GetUID() : 0);
        }
        return uids;
    }
    std::string label(int tag) const {
        auto* text = dynamic_cast<eng::LabelTTF*>(page_->getChildByTag(tag));
        return text ? text->getString() : "<none>";
    }
    std::vector<std::string> toastTexts() const {
        std::vector<std::string> texts;
        for (const auto& entry : toasts_->entries()) texts.push_back(entry.bodyText);
        return texts;
    }

    HSmithStoreLayer* frame_ = nullptr;
    SmithyHechengLayer* page_ = nullptr;
    std::unique_ptr<testsupport::NotificationRecorder> toasts_;
};

TEST_F(GameSmithySynthesis, APieceFillsInItsKinAndTheRequestGoesOutByteForByte) {
    tapListBox(0);
    // The tapped sword takes box 0 and the two other swords follow. Uid 14 is a great sword,
    // another kind, so the fourth box stays empty.
    EXPECT_EQ(pieces(), (std::vector<unsigned int>{11, 12, 13, 0}));
    // Two pieces beyond the first at 2500 each: 50 %; the result box shows the next equipment.
    EXPECT_EQ(label(SmithyHechengLayer::kRateTag), "50.0%");
    EXPECT_EQ(page_->resultBox()->GetItemGoodsID(), kGreatSword);
    press(page_->toggle(SmithyHechengLayer::kSuccessToggleTag));
    EXPECT_TRUE(page_->successOption());
    EXPECT_EQ(label(SmithyHechengLayer::kSuccessCostTag), "20");
    EXPECT_EQ(label(SmithyHechengLayer::kRateTag), "65.0%");
    // Fill material needs a VIP level above 3.
    press(page_->toggle(SmithyHechengLayer::kFillToggleTag));
    // The press did not stick: the refused option reads as off, which is why the request below
    // ends in 0.
    EXPECT_FALSE(page_->fillOption());
    EXPECT_EQ(toastTexts().back(), "T30518");
    frames(3);
    testsupport::ScreenPicture::save("synthesis");
    press(page_->compoundButton());
    const std::vector<std::string> got = sent(1);
    ASSERT_EQ(got.size(), 1u);
    // The four i32 values are the boxes in order, with -1 where pieces() reports 0. The last two
    // bytes are the options: success on gives 1, fill off gives 0.
    EXPECT_EQ(hex(got[0]), hex(MessageBuilder::message(5, 5).u16(4163).u16(3).i32(11).i32(12).i32(13).i32(-1)
                                   .u8(1).u8(0).bytes()));
    EXPECT_FALSE(page_->compoundButton()->isEnabled());
}

TEST_F(GameSmithySynthesis, EveryResultResetsThePageAndAFailureLooksNothingUp) {
    tapListBox(0);
    // A failure naming an unknown uid, a success naming an unknown uid, then a success of the great sword.
    ASSERT_TRUE(serverSends({workSkill(3).i32(0).i32(99)}, [&] { return toasts_->entries().size() >= 1; }));
    EXPECT_EQ(toastTexts(), (std::vector<std::string>{"T30260!"}));
    EXPECT_EQ(pieces(), (std::vector<unsigned int>{0, 0, 0, 0}));
    tapListBox(0);
    EXPECT_EQ(pieces(), (std::vector<unsigned int>{11, 12, 13, 0}));
    // Both replies go out together, and the wait ends at the second toast overall. The exact list
    // below then shows that the success naming uid 99 added no toast of its own.
    ASSERT_TRUE(serverSends({workSkill(3).i32(1).i32(99), workSkill(3).i32(1).i32(15)},
                            [&] { return toasts_->entries().size() >= 2; }));
    EXPECT_EQ(toastTexts(), (std::vector<std::string>{"T30260!", "T30456Great sword"}));
    EXPECT_EQ(pieces(), (std::vector<unsigned int>{0, 0, 0, 0}));
    EXPECT_EQ(label(SmithyHechengLayer::kPromptTag), "T30459");
    EXPECT_FALSE(page_->compoundButton()->isEnabled());
    // The page takes new pieces again.
    tapListBox(1);
    EXPECT_EQ(pieces()[0], 12u);
}

TEST_F(GameSmithySynthesis, PriceTablesAreHeldToTheirEndsAndTheLastOfALineIsRefused) {
    EXPECT_EQ(SmithyHechengLayer::successPrice(2, 1), 10);
    EXPECT_EQ(SmithyHechengLayer::successPrice(5, 3), 1500);
    // A first argument of 6 uses the same row as 5: 1500 / 3 and 1000 / 2 are both 500 per unit.
    // In the same way fillPrice(9) equals fillPrice(6), and negative arguments fall back to the
    // first entry.
    EXPECT_EQ(SmithyHechengLayer::successPrice(6, 2), 1000);
    EXPECT_EQ(SmithyHechengLayer::successPrice(-1, 2), 2);
    EXPECT_EQ(SmithyHechengLayer::fillPrice(3), 400);
    EXPECT_EQ(SmithyHechengLayer::fillPrice(6), 800000);
    EXPECT_EQ(SmithyHechengLayer::fillPrice(9), 800000);
    EXPECT_EQ(SmithyHechengLayer::fillPrice(-4), 0);
    // The great sword has no next equipment.
    tapListBox(3);
    EXPECT_EQ(pieces(), (std::vector<unsigned int>{0, 0, 0, 0}));
    EXPECT_EQ(toasts_->entries().size(), 1u);
    // One piece alone: no rate, the button stays disabled; touching its box takes it out again.
    tapListBox(1);
    // The tapped piece leads, so tapping box 1 gives 12 first and then the other swords in list
    // order.
    ASSERT_EQ(pieces(), (std::vector<unsigned int>{12, 11, 13, 0}));
    touch.tap(centreOf(page_->compoundBox(2)));
    touch.tap(centreOf(page_->compoundBox(1)));
    frames(2);
    EXPECT_EQ(pieces(), (std::vector<unsigned int>{12, 0, 0, 0}));
    // Only pieces beyond the first count, at 2500 each: with 12 alone that is 0 x 2500, hence
    // 0.0%.
    EXPECT_EQ(label(SmithyHechengLayer::kRateTag), "0.0%");
    EXPECT_FALSE(page_->compoundButton()->isEnabled());
}

}  // namespace
}  // namespace smithy
