#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/CommonUI/Items/CItemViewBox.h"
#include "Game/Model/Objects/IContainer.h"
#include "Game/Model/Objects/IContainerGoods.h"
#include "Game/View/Character/HSmithStoreLayer.h"
#include "Game/View/Character/HSmithStoreMediator.h"
#include "Game/View/Character/SmithyQiangHuaLayer.h"
#include "Game/View/Character/SmithyQianghuaBuyStoneLayer.h"
#include "Game/View/Character/SmithyQianghuaBuyStoneMediator.h"
#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "engine/text/LabelTTF.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "facade/Facade.h"
#include "game/View/Character/SmithyFixture.h"
#include "support/LabelQuery.h"
#include "support/NotificationRecorder.h"
#include "support/ScreenPicture.h"

namespace smithy {
namespace {

using testsupport::MessageBuilder;

class GameSmithyStrengthen : public SmithyFixture {
protected:
    void SetUp() override {
        SmithyFixture::SetUp();
        toasts_.reset(new testsupport::NotificationRecorder({"FLOAT_MESSAGE"}, "ToastRecorder"));
        addTo(equipment(), 11, kSword, 0, 1, 0, 3);
        addToBag(21, kStone2, 0, 2);
        addToBag(22, kSword, 1, 1, 0, 19);
        addToBag(23, kGreatSword, 2, 1, 0, 22);
        addStones();
        frame_ = addScreenWithMediator<HSmithStoreLayer, HSmithStoreMediator>(10);
        popup_ = addScreenWithMediator<SmithyQianghuaBuyStoneLayer, SmithyQianghuaBuyStoneMediator>(20);
        mvc::Facade::getInstance()->sendNotification("ShowHSmithStoreLayer_E");
        frame();
        page_ = dynamic_cast<SmithyQiangHuaLayer*>(findPage());
        ASSERT_NE(page_, nullptr);
        ASSERT_TRUE(page_->isShowUI());
        // Building opened the two containers.
        EXPECT_EQ(sent(2), (std::vector<std::string>{MessageBuilder::message(5, 7).u16(5).i32(902).bytes(),
                                                     MessageBuilder::message(5, 7).u16(5).i32(901).bytes()}));
        // The one-time tip goes with the first touch and is reported as seen.
        touch.tap(eng::Point(480, 320));
        frame();
        EXPECT_EQ(sent(1), (std::vector<std::string>{MessageBuilder::message(5, 5).u16(4336).i32(0x800).bytes()}));
    }
    void TearDown() override {
        toasts_.reset();
        SmithyFixture::TearDown();
    }
    // More bag goods before the page is built.
    virtual void addStones() {}
    eng::Node* findPage() const {
        for (eng::Ref* child : *frame_->getChildren())
            if (auto* page = dynamic_cast<SmithyQiangHuaLayer*>(child)) return page;
        return nullptr;
    }
    void tapListBox(HViewBoxContainerBoxLayer* list, int index) {
        touch.tap(centreOf(list->boxAt(index)));
        frames(2);
    }
    std::string label(int tag) const {
        auto* text = dynamic_cast<eng::LabelTTF*>(page_->getChildByTag(tag));
        return text ? text->getString() : "<none>";
    }
    // The uid each stuff box shows, 0 for none.
    std::vector<unsigned int> stuff() const {
        std::vector<unsigned int> uids;
        for (int i = 0; i < 3; ++i) {
            IContainerGoods* goods = HViewBoxContainerBoxLayer::goodsOf(page_->stuffBox(i));
            uids.push_back(goods ? goods->GetUID() : 0);
        }
        return uids;
    }
    eng::MenuItem* toggle(int tag) const {
        return dynamic_cast<eng::MenuItem*>(page_->getChildByTag(SmithyQiangHuaLayer::kMenuTag)->getChildByTag(tag));
    }
    std::vector<std::string> toastTexts() const {
        std::vector<std::string> texts;
        for (const auto& entry : toasts_->entries()) texts.push_back(entry.bodyText);
        return texts;
    }

    HSmithStoreLayer* frame_ = nullptr;
    SmithyQianghuaBuyStoneLayer* popup_ = nullptr;
    SmithyQiangHuaLayer* page_ = nullptr;
    std::unique_ptr<testsupport::NotificationRecorder> toasts_;
};

TEST_F(GameSmithyStrengthen, PlacingEquipmentChoosesStonesAndTheRequestGoesOutByteForByte) {
    // The lists: the equipped sword first (marked), then the bag's equipment; the stones below.
    EXPECT_EQ(HViewBoxContainerBoxLayer::goodsOf(page_->equipmentList()->boxAt(0))->GetUID(), 11u);
    EXPECT_EQ(HViewBoxContainerBoxLayer::goodsOf(page_->materialsList()->boxAt(0))->GetUID(), 21u);
    EXPECT_FALSE(page_->strengthenButton()->isEnabled());
    tapListBox(page_->equipmentList(), 0);
    ASSERT_NE(page_->placedGoods(), nullptr);
    EXPECT_EQ(page_->placedGoods()->GetUID(), 11u);
    // One stack of two rank-2 stones at 2500 each: both boxes it can fill, 50 %.
    EXPECT_EQ(stuff(), (std::vector<unsigned int>{21, 21, 0}));
    EXPECT_EQ(label(SmithyQiangHuaLayer::kRateTag), "50.0%");
    // The caption of the current level and the level itself read apart.
    auto* caption = dynamic_cast<eng::LabelTTF*>(page_->getChildByTag(261));
    auto* level = dynamic_cast<eng::LabelTTF*>(page_->getChildByTag(262));
    ASSERT_NE(caption, nullptr);
    ASSERT_NE(level, nullptr);
    EXPECT_LT(caption->getPositionX() + static_cast<float>(caption->getLayout().width), level->getPositionX());
    EXPECT_EQ(label(SmithyQiangHuaLayer::kSuccessCostTag), "2");
    EXPECT_EQ(label(SmithyQiangHuaLayer::kPreventCostTag), "2");
    EXPECT_TRUE(page_->strengthenButton()->isEnabled());
    // A third tap on the stack finds no room for a third unit.
    tapListBox(page_->materialsList(), 0);
    EXPECT_EQ(stuff(), (std::vector<unsigned int>{21, 21, 0}));
    press(toggle(SmithyQiangHuaLayer::kSuccessToggleTag));
    EXPECT_TRUE(page_->successOption());
    EXPECT_EQ(label(SmithyQiangHuaLayer::kRateTag), "65.0%");
    frames(3);
    testsupport::ScreenPicture::save("strengthen");
    press(page_->strengthenButton());
    const std::vector<std::string> got = sent(1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(hex(got[0]), hex(MessageBuilder::message(5, 5).u16(4163).u16(1).i32(11).i32(21).i32(21).i32(-1)
                                   .u8(1).u8(0).bytes()));
    EXPECT_FALSE(page_->strengthenButton()->isEnabled());
}

TEST_F(GameSmithyStrengthen, RepliesShowTheirTextsAndResetTheStones) {
    tapListBox(page_->equipmentList(), 0);
    ASSERT_TRUE(serverSends({workSkill(1).i32(2).i32(0), workSkill(1).i32(5).i32(0), workSkill(1).i32(0).i32(1),
                             workSkill(1).i32(0).i32(2), workSkill(1).i32(0).i32(3), workSkill(1).i32(0).i32(9),
                             workSkill(1).i32(0)},
                            [&] { return toasts_->entries().size() >= 5; }));
    frames(2);
    EXPECT_EQ(toastTexts(), (std::vector<std::string>{"T30461", "T30463", "T304643", "T30465", "T30466"}));
    // After each result the stones were chosen again and the rate recomputed.
    EXPECT_EQ(stuff(), (std::vector<unsigned int>{21, 21, 0}));
    EXPECT_EQ(label(SmithyQiangHuaLayer::kRateTag), "50.0%");
    EXPECT_TRUE(page_->strengthenButton()->isEnabled());
}

TEST_F(GameSmithyStrengthen, TheCostTablesAreHeldToTheirEnds) {
    EXPECT_EQ(SmithyQiangHuaLayer::costIndex(-1), 0);
    EXPECT_EQ(SmithyQiangHuaLayer::costIndex(19), 19);
    EXPECT_EQ(SmithyQiangHuaLayer::costIndex(22), 19);
    // The sword at its maximum (19) cannot be placed.
    tapListBox(page_->equipmentList(), 1);
    EXPECT_EQ(page_->placedGoods(), nullptr);
    ASSERT_EQ(toasts_->entries().size(), 1u);
    // Level 22 of 25: the costs of the last row, 50 and 100 gold.
    tapListBox(page_->equipmentList(), 2);
    ASSERT_NE(page_->placedGoods(), nullptr);
    EXPECT_EQ(page_->placedGoods()->GetUID(), 23u);
    EXPECT_EQ(label(SmithyQiangHuaLayer::kSuccessCostTag), "50");
    EXPECT_EQ(label(SmithyQiangHuaLayer::kPreventCostTag), "100");
    // Level 22 has no strengthen record: no rate, the button stays disabled.
    EXPECT_EQ(label(SmithyQiangHuaLayer::kRateTag), "0.0%");
    EXPECT_FALSE(page_->strengthenButton()->isEnabled());
    press(toggle(SmithyQiangHuaLayer::kSuccessToggleTag));
    press(toggle(SmithyQiangHuaLayer::kPreventToggleTag));
    EXPECT_EQ(page_->getOptionCost(), 150);
    // The sword at level 3 with both options costs 2 + 2: with 3 gold it is refused with text 30449.
    tapListBox(page_->equipmentList(), 0);
    EXPECT_EQ(page_->getOptionCost(), 4);
    setProp(62, 3);
    press(page_->strengthenButton());
    EXPECT_EQ(toastTexts().back(), "T30449");
    EXPECT_TRUE(nothingSent());
}

TEST_F(GameSmithyStrengthen, TheListsFollowTheBagAndRemovalsMatchByUid) {
    makeGoodsThing(24, kStone1, 3);
    makeGoodsThing(25, kSword, 1);
    // A stone and a sword arrive, the stone stack at 0 is emptied, and a slot outside the bag is skipped.
    ASSERT_TRUE(serverSends({containerSlot(kBagId, 24, 5), containerSlot(kBagId, 25, 6),
                             containerSlot(kBagId, 0xFFFFFFFFu, 0), containerSlot(kBagId, 25, 31)},
                            [&] { return bag()->GetGoodsByLocation(0) == nullptr; }));
    frames(2);
    EXPECT_EQ(HViewBoxContainerBoxLayer::goodsOf(page_->materialsList()->boxAt(0)), nullptr);
    EXPECT_EQ(HViewBoxContainerBoxLayer::goodsOf(page_->materialsList()->boxAt(1))->GetUID(), 24u);
    EXPECT_EQ(HViewBoxContainerBoxLayer::goodsOf(page_->equipmentList()->boxAt(3))->GetUID(), 25u);
    // The buy button opens the stone popup with the placed equipment's level (3: the first offer).
    tapListBox(page_->equipmentList(), 0);
    press(page_->getChildByTag(SmithyQiangHuaLayer::kMenuTag)->getChildByTag(SmithyQiangHuaLayer::kBuyButtonTag));
    EXPECT_TRUE(popup_->isShowUI());
    ASSERT_NE(popup_->getSelectedBox(), nullptr);
    EXPECT_EQ(popup_->getUnitPrice(), 5);
}

// Stacks besides the rank-2 stack 21 (two units at bag location 0), placed from location 5 on. Placing the
// sword (level 3) chooses stones by rank and by stack; then the materials list boxes tapped in turn place
// one unit each.
struct StoneCase {
    const char* what;
    std::vector<std::pair<unsigned int, unsigned int>> stacks;  // goods id, units
    std::vector<unsigned int> chosen;                           // the stuff boxes after placing the sword
    std::vector<int> taps;                                      // materials list boxes tapped after that
    std::vector<unsigned int> placed;                           // the stuff boxes after the taps
    const char* rate;
    const char* base;  // the base term of the breakdown
};

void PrintTo(const StoneCase& c, std::ostream* os) { *os << c.what; }

class GameSmithyStrengthenStones : public GameSmithyStrengthen, public testing::WithParamInterface<StoneCase> {
protected:
    void addStones() override {
        unsigned int uid = 24;
        int location = 5;
        for (const auto& stack : GetParam().stacks) addToBag(uid++, stack.first, location++, stack.second);
    }
};

TEST_P(GameSmithyStrengthenStones, StonesAreChosenAndPlacedPerStack) {
    const StoneCase& c = GetParam();
    tapListBox(page_->equipmentList(), 0);
    ASSERT_NE(page_->placedGoods(), nullptr);
    EXPECT_EQ(stuff(), c.chosen);
    for (int box : c.taps) tapListBox(page_->materialsList(), box);
    EXPECT_EQ(stuff(), c.placed);
    EXPECT_EQ(label(SmithyQiangHuaLayer::kRateTag), c.rate);
    // The breakdown opens on the rate's caption.
    touch.tap(centreOf(page_->getChildByTag(SmithyQiangHuaLayer::kSuccessLabelTag)));
    frames(2);
    const std::string base = std::string("1: ") + HLocalizedStringGetter::getStringByKey("BaseValue") + " +" + c.base + "%";
    EXPECT_NE(testsupport::LabelQuery::findLabel(page_, base), nullptr) << base;
    testsupport::ScreenPicture::save("stones");
}

INSTANTIATE_TEST_SUITE_P(
    Stacks, GameSmithyStrengthenStones,
    testing::Values(
        StoneCase{"a second stack of the rank adds its units", {{kStone2, 1}}, {21, 21, 24}, {}, {21, 21, 24}, "75.0%",
                  "75.0"},
        StoneCase{"a larger last stack does not lend its units to the first", {{kStone2, 3}}, {21, 21, 24}, {},
                  {21, 21, 24}, "75.0%", "75.0"},
        StoneCase{"a stone sum of 12 000 holds the base at 100",
                  {{kStone4, 2}, {kStone1, 1}, {kStone3, 1}, {kStone1, 1}},
                  {0, 0, 0},
                  {1, 1},
                  {24, 24, 0},
                  "100.0%",
                  "100.0"},
        StoneCase{"five stacks choose nothing; taps place a unit each while the stack has one",
                  {{kStone1, 1}, {kStone3, 1}, {kStone4, 1}, {kStone1, 1}},
                  {0, 0, 0},
                  {0, 0, 0, 1},
                  {21, 21, 24},
                  "60.0%",
                  "60.0"}),
    [](const testing::TestParamInfo<StoneCase>& info) { return "Case" + std::to_string(info.index); });

}  // namespace
}  // namespace smithy
