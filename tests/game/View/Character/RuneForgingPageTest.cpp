#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/CommonUI/Dialogs/QivAlertView.h"
#include "Game/Config/Goods/PeiFangInfo.h"
#include "Game/Model/Objects/CHeroPartPacket.h"
#include "Game/Model/Objects/Container.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/Model/Objects/IContainer.h"
#include "Game/Model/Objects/IContainerGoods.h"
#include "Game/View/Character/HSmithStoreLayer.h"
#include "Game/View/Character/HSmithStoreMediator.h"
#include "Game/View/Character/SmithyFuWenLayer.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/ui/MenuItem.h"
#include "facade/Facade.h"
#include "game/View/Character/SmithyFixture.h"
#include "Game/CommonUI/Items/ItemBoxSprite.h"
#include "Game/CommonUI/Views/HTabView.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/MenuItemToggle.h"
#include "engine/text/LabelTTF.h"
#include "support/LabelQuery.h"
#include "support/NodeQuery.h"
#include "support/NotificationRecorder.h"
#include "support/ScreenPicture.h"

namespace smithy {
namespace {

using testsupport::LabelQuery;
using testsupport::MessageBuilder;
using testsupport::NodeQuery;

// The hero holds a bag part of its own for one test (over a new bag container of the hero's bag id); the part
// it had before comes back after.
struct OwnBagPart {
    IThingPart* previous = nullptr;
    CHeroPartPacket* part = nullptr;
    OwnBagPart() {
        Hero* hero = Hero::getInstance();
        eng::safeAssign(previous, hero->getPart(PART_ID_PACKET));
        part = CHeroPartPacket::create();
        part->create(hero, nullptr);
        hero->addPart(part);
    }
    ~OwnBagPart() {
        Hero::getInstance()->addPart(previous ? previous : static_cast<IThingPart*>(CHeroPartPacket::create()));
        eng::safeRelease(previous);
    }
};

class GameSmithyRunes : public SmithyFixture {
protected:
    void SetUp() override {
        SmithyFixture::SetUp();
        toasts_.reset(new testsupport::NotificationRecorder({"FLOAT_MESSAGE"}, "ToastRecorder"));
        addToBag(31, kRecipeScroll, 0, 2);
        addToBag(32, kLostScroll, 1);
        addToBag(33, kRareScroll, 2);
        addTo(equipment(), 34, kFireRune, 0);
        setProp(94, 10);
        frame_ = addScreenWithMediator<HSmithStoreLayer, HSmithStoreMediator>(10);
    }
    void TearDown() override {
        toasts_.reset();
        SmithyFixture::TearDown();
    }
    void open(const char* scroll) {
        mvc::Facade::getInstance()->sendNotification("ShowHSmithStoreLayer_E", eng::String::create(scroll),
                                                     "ShowSmithFuWenLayer_E");
        frame();
        for (eng::Ref* child : *frame_->getChildren())
            if (auto* page = dynamic_cast<SmithyFuWenLayer*>(child)) page_ = page;
        ASSERT_NE(page_, nullptr);
        ASSERT_TRUE(page_->isShowUI());
        sent(2);
    }
    std::vector<int> recipes() const {
        std::vector<int> ids;
        for (eng::Ref* object : *page_->getPeiFangInfoArray()) ids.push_back(static_cast<PeiFangInfo*>(object)->m_iPeiFangID);
        return ids;
    }
    void confirm() {
        press(page_->forgeButton());
        auto* alert = dynamic_cast<QivAlertView*>(page_->getChildByTag(SmithyFuWenLayer::kAlertTag));
        ASSERT_NE(alert, nullptr);
        eng::Node* menu = alert->getBackground()->getChildByTag(alert->m_mainTag);
        ASSERT_NE(menu, nullptr);
        press(static_cast<eng::Node*>(menu->getChildren()->objectAtIndex(0)));
        frames(2);
    }

    HSmithStoreLayer* frame_ = nullptr;
    SmithyFuWenLayer* page_ = nullptr;
    std::unique_ptr<testsupport::NotificationRecorder> toasts_;
};

TEST_F(GameSmithyRunes, OwnedScrollsListTheirRecipesAndTheOpeningScrollIsSelected) {
    open("6202");
    // No achievement is done: the recipes are those of the owned scrolls; the scroll without a recipe adds
    // nothing.
    EXPECT_EQ(recipes(), (std::vector<int>{31, 32}));
    EXPECT_EQ(page_->grid()->getChildrenCell()->count(), 2u);
    EXPECT_EQ(page_->getSelectPeiFangIndex(), 1);
    EXPECT_TRUE(page_->forgeButton()->isEnabled());
    frames(3);
    testsupport::ScreenPicture::save("runes");
    // A rank-4 scroll needs smithy level 11: at 10 the confirmation refuses and sends nothing.
    confirm();
    ASSERT_EQ(toasts_->entries().size(), 1u);
    EXPECT_TRUE(nothingSent());
    setProp(94, 11);
    confirm();
    const std::vector<std::string> got = sent(2);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(hex(got[0]), hex(MessageBuilder::message(5, 5).u16(4497).i32(32).bytes()));
    EXPECT_EQ(hex(got[1]), hex(MessageBuilder::message(5, 5).u16(4500).bytes()));
}

TEST_F(GameSmithyRunes, QualityTabsFilterAndTapsSelect) {
    open("0");
    EXPECT_EQ(page_->getSelectPeiFangIndex(), -1);
    EXPECT_FALSE(page_->forgeButton()->isEnabled());
    // A tap on the first recipe cell selects it.
    touch.tap(centreOf(page_->grid()->getCellAtIndex(0)));
    frames(40);
    EXPECT_EQ(page_->getSelectPeiFangIndex(), 0);
    EXPECT_TRUE(page_->forgeButton()->isEnabled());
    // The quality tabs are a tab view with no tab selected at first.
    HTabView* tabs = page_->qualityTabs();
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->getSelectTab(), HTabView::kNoTab);
    for (int tag = 0; tag < 4; ++tag) {
        ASSERT_NE(tabs->toggleForTag(tag), nullptr) << tag;
        EXPECT_EQ(tabs->toggleForTag(tag)->getSelectedIndex(), 0u) << tag;
    }
    // Tab 0 keeps the recipes whose scroll has rank 2, and clears the selection.
    press(tabs->toggleForTag(0));
    EXPECT_EQ(tabs->getSelectTab(), 0);
    EXPECT_EQ(recipes(), (std::vector<int>{31}));
    EXPECT_EQ(page_->getSelectPeiFangIndex(), -1);
    EXPECT_FALSE(page_->forgeButton()->isEnabled());
    frames(2);
    testsupport::ScreenPicture::save("tab-0");
    press(tabs->toggleForTag(2));
    EXPECT_EQ(recipes(), (std::vector<int>{32}));
    EXPECT_EQ(tabs->toggleForTag(0)->getSelectedIndex(), 0u);
    EXPECT_EQ(tabs->toggleForTag(2)->getSelectedIndex(), 1u);
    // A scroll arriving in the bag goes to the scroll list; a scroll without a recipe adds no recipe.
    makeGoodsThing(35, kLostScroll);
    ASSERT_TRUE(serverSends({containerSlot(kBagId, 35, 7)}, [&] { return bag()->GetGoodsByLocation(7) != nullptr; }));
    frames(2);
    EXPECT_EQ(HViewBoxContainerBoxLayer::goodsOf(page_->scrollList()->boxAt(3))->GetUID(), 35u);
    EXPECT_EQ(page_->getAllPeiFangInfoArray()->count(), 2u);
}

TEST_F(GameSmithyRunes, TheConfirmationNamesOpenTheirDetailsAndAMissingScrollShowsItsGoldPrice) {
    // The confirmation asks the hero's bag part for the scroll: its bag holds the two scrolls with recipes.
    OwnBagPart own;
    IContainer* heroBag = own.part->GetContainer();
    ASSERT_NE(heroBag, nullptr);
    addTo(heroBag, 31, kRecipeScroll, 0, 2);
    addTo(heroBag, 33, kRareScroll, 2);
    open("6202");
    press(page_->forgeButton());
    auto* alert = dynamic_cast<QivAlertView*>(page_->getChildByTag(SmithyFuWenLayer::kAlertTag));
    ASSERT_NE(alert, nullptr);
    auto* rune = dynamic_cast<ItemBoxLabel*>(NodeQuery::findByTag(alert, SmithyFuWenLayer::kRuneNameTag));
    ASSERT_NE(rune, nullptr);
    EXPECT_EQ(rune->GetGoodsID(), static_cast<int>(kIceRune));
    EXPECT_EQ(LabelQuery::textOf(rune->getLabel()), "[Ice rune]");
    auto* scroll = dynamic_cast<ItemBoxLabel*>(NodeQuery::findByTag(alert, SmithyFuWenLayer::kScrollNameTag));
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->GetGoodsID(), static_cast<int>(kRareScroll));
    EXPECT_EQ(NodeQuery::findByTag(alert, SmithyFuWenLayer::kPriceTag), nullptr);
    frames(2);
    testsupport::ScreenPicture::save("confirm");
    // A tap on a name opens its goods' details.
    touch.tap(centreOf(rune->getLabel()));
    EXPECT_EQ(ItemBoxLabel::opener(), rune);
    EXPECT_NE(HBaseLayer::getRootNode()->getChildByTag(kRootTagItemPopup), nullptr);
    touch.tap(centreOf(scroll->getLabel()));
    EXPECT_EQ(ItemBoxLabel::opener(), scroll);
    ItemBoxLabel::RemoveDetailUI();
    alert->removeFromParentAndCleanup(true);
    frames(2);

    // Without the scroll in the bag: the tip, the gold icon and the scroll's price.
    heroBag->AddGoodsAt(2, nullptr);
    press(page_->forgeButton());
    alert = dynamic_cast<QivAlertView*>(page_->getChildByTag(SmithyFuWenLayer::kAlertTag));
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(NodeQuery::findByTag(alert, SmithyFuWenLayer::kScrollNameTag), nullptr);
    EXPECT_EQ(LabelQuery::textOf(NodeQuery::findByTag(alert, SmithyFuWenLayer::kPriceTag)), "900");
    EXPECT_NE(dynamic_cast<eng::Sprite*>(NodeQuery::findByTag(alert, SmithyFuWenLayer::kPriceIconTag)), nullptr);
    frames(2);
    testsupport::ScreenPicture::save("confirm-without-scroll");
    EXPECT_TRUE(sent().empty());
}

}  // namespace
}  // namespace smithy
