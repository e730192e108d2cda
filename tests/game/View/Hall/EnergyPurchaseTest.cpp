/*
 * Drives the energy popup through hall notifications and one tap, then checks its labels, its buy
 * button and the energy announcements. Each test first puts VIP level, purchases made and gold
 * into the shared Hero and CDataCenter, then sends an energy figure that makes the mediator
 * announce and the open popup redraw. EnergyListener turns each announcement into a line of text,
 * so a test can compare the whole sequence at once. Energy -1 stands for "not known yet", and a
 * repeated equal figure is ignored, which is why the order of calls matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/Config/Core/CDataCenter.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/Model/Objects/ThingActionVO.h"
#include "Game/Model/Objects/ThingTableProxy.h"
#include "Game/View/Hall/HEnergyLayer.h"
#include "Game/View/Hall/HEnergyMediator.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/ui/MenuItem.h"
#include "facade/Facade.h"
#include "facade/Mediator.h"
#include "facade/Notification.h"
#include "game/View/Hall/CampaignFixture.h"
#include "support/LabelQuery.h"
#include "support/NodeQuery.h"
#include "support/ScreenPicture.h"

namespace {

using campaign::MessageBuilder;
using testsupport::LabelQuery;
using testsupport::NodeQuery;
using Names = std::vector<std::string>;

// Keeps the energy announcements as "current/day left".
class EnergyListener : public mvc::Mediator {
public:
    EnergyListener() : mvc::Mediator("EnergyListener") {}
    std::vector<std::string> listNotificationInterests() override { return {"Notify_ShowEnergySmallView"}; }
    // Expects the body to be a Dictionary holding an Integer under each of the three keys. The
    // values are copied into text here, so nothing in the body is needed after the call.
    void handleNotification(mvc::Notification* note) override {
        auto* values = static_cast<eng::Dictionary*>(note->getBody());
        auto get = [values](const char* key) {
            return std::to_string(static_cast<eng::Integer*>(values->objectForKey(std::string(key)))->getValue());
        };
        // Energy 5 of 20 with two purchases left becomes "5/20 2".
        lines.push_back(get("CurrentEnergy") + "/" + get("DayEnergy") + " " + get("LeftEnergyTimes"));
    }
    std::vector<std::string> lines;
};

class GameEnergyPurchase : public campaign::CampaignFixture {
protected:
    void SetUp() override {
        CampaignFixture::SetUp();
        picture("Energy_goumaijinglikuang.png", 520, 360, 0x2a2a3a);
        picture("Energy_jinglikuang.png", 220, 30, 0x101010);
        picture("Energy_jinglikuangdi.png", 214, 24, 0x30a0e0);
        picture("Energy_jinglikuangdi_2.png", 214, 24, 0xe05030);
        picture("tower_button_blue.png", 150, 54, 0x2050c0);
        picture("tower_button_close.png", 30, 30, 0x808080);
        picture("castle_icon_gold.png", 28, 28, 0xe0c040);
        picture("Energy_gmjlxian.png", 460, 4, 0x808080);
        layer_ = addScreenWithMediator<HEnergyLayer, HEnergyMediator>(101);
        listener_ = new EnergyListener();
        mvc::Facade::getInstance()->registerMediator(listener_);
    }
    // Writes the state straight into the model and sends nothing, so a test has to follow it with
    // a notification before the popup or the listener can reflect it. Property 51 is the VIP
    // level, 62 the gold, and key 2 of the hero's data holds the purchases already made.
    void buyer(int vip, int made, int gold) {
        Hero* hero = Hero::getInstance();
        hero->setPropNum(51, vip);
        hero->setPropNum(62, gold);
        eng::Dictionary* data = CDataCenter::GetInstance()->GetAndAllocate(3, hero->getActorDBID());
        data->setObject(eng::Integer::create(made), 2);
    }
    // The value object lives on the stack and is passed by address, so it is valid only until this
    // function returns.
    void energy(int value) {
        NoSaveDataVO vo{Hero::getInstance(), 2, 0, value};
        mvc::Facade::getInstance()->sendNotification("ACTOR_NOSAVEDATA_CHANGE", &vo);
    }
    // Searches the layer anew on each call instead of keeping a pointer, because a new energy
    // figure can rebuild the popup's nodes. The match needs both the tag and the MenuItem type;
    // the result is null when no node has both.
    eng::MenuItem* buyButton() {
        return dynamic_cast<eng::MenuItem*>(NodeQuery::find(layer_, [](eng::Node* n) {
            return n->getTag() == HEnergyLayer::kBuyTag && dynamic_cast<eng::MenuItem*>(n);
        }));
    }
    std::string labelTagged(int tag) { return LabelQuery::textOf(NodeQuery::findByTag(layer_, tag)); }

    HEnergyLayer* layer_ = nullptr;
    EnergyListener* listener_ = nullptr;
};

TEST_F(GameEnergyPurchase, TheButtonWaitsForTheEnergyAndBuysOnce) {
    buyer(0, 0, 100);
    send("ShowHEnergyLayer_E");
    ASSERT_TRUE(layer_->isShowUI());
    ASSERT_NE(nullptr, buyButton());
    EXPECT_FALSE(buyButton()->isEnabled());  // energy not known yet
    EXPECT_EQ(labelTagged(HEnergyLayer::kEnergyTextTag), "-/20");
    energy(5);
    EXPECT_EQ(listener_->lines, Names{"5/20 2"});
    EXPECT_TRUE(buyButton()->isEnabled());
    EXPECT_EQ(labelTagged(HEnergyLayer::kPriceTag), "10");
    EXPECT_EQ(labelTagged(HEnergyLayer::kLeftTag), std::string(HLocalizedStringGetter::getStringByKey("LeftEnergyPurchaseTimes")) + ": 2");
    EXPECT_EQ(labelTagged(HEnergyLayer::kEnergyTextTag), "5/20");
    run(1.1f);
    testsupport::ScreenPicture::save("energy-popup");
    tapNode(buyButton());
    // One tap must yield exactly this message, with 4369 written as a 16-bit value.
    EXPECT_EQ(sent(1), Names{MessageBuilder::message(5, 5).u16(4369).bytes()});
    // The button locks on the tap itself, before any answer arrives, so a second tap cannot buy
    // again.
    EXPECT_FALSE(buyButton()->isEnabled());
    // The same energy again rebuilds nothing: the pressed button stays disabled.
    energy(5);
    EXPECT_FALSE(buyButton()->isEnabled());
    EXPECT_EQ(listener_->lines.size(), 1u);
    send("RemoveHEnergyLayer_E");
    EXPECT_FALSE(layer_->isShowUI());
}

TEST_F(GameEnergyPurchase, EachVipLevelAllowsItsPurchasesAtItsPrices) {
    // Each row sets the state and gives the expected button and labels. Purchases left are the
    // level's allowance minus those made: level 1 allows 3, so 2 made leaves 1. Level 7 has no
    // allowance and shows 0.
    struct Case {
        int vip;
        // Also the position in the price list: 0 and 1 cost 10, 2 costs 20, and values outside it,
        // such as 3 or -1, show "-". With -1 the count left becomes 2 + 1 = 3, yet the button
        // stays disabled.
        int made;
        int gold;
        int energy;
        // Needs a purchase left, a known price, enough gold and energy below the daily 20. Gold 19
        // against price 20 fails, as does energy 20.
        bool enabled;
        const char* price;
        const char* left;
    };
    // Level 0: two purchases at 10; level 1: one more at 20; nothing beyond the table.
    const Case cases[] = {
        {0, 0, 100, 5, true, "10", "2"},  {0, 1, 100, 5, true, "10", "1"},  {0, 2, 100, 5, false, "20", "0"},
        {1, 2, 100, 5, true, "20", "1"},  {1, 2, 19, 5, false, "20", "1"},   {1, 3, 100, 5, false, "-", "0"},
        {7, 0, 100, 5, false, "10", "0"}, {0, 0, 100, 20, false, "10", "2"}, {0, -1, 100, 5, false, "-", "3"},
    };
    int step = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(step++);
        buyer(c.vip, c.made, c.gold);
        send("ShowHEnergyLayer_E");
        energy(c.energy);
        // Builds the content directly for this row's energy, so the labels read below come from
        // this row's state.
        layer_->createUIWithEnergy(c.energy);
        ASSERT_NE(nullptr, buyButton());
        EXPECT_EQ(buyButton()->isEnabled(), c.enabled);
        EXPECT_EQ(labelTagged(HEnergyLayer::kPriceTag), c.price);
        EXPECT_EQ(labelTagged(HEnergyLayer::kLeftTag), std::string(HLocalizedStringGetter::getStringByKey("LeftEnergyPurchaseTimes")) + ": " + c.left);
        send("RemoveHEnergyLayer_E");
        // Returns to the unknown value between rows. Most rows use energy 5, and without this step
        // the next 5 would count as unchanged.
        energy(-1);
    }
}

// The popup is never opened here: announcements do not depend on it being shown.
TEST_F(GameEnergyPurchase, AVipChangeAnnouncesThePurchasesLeftAgain) {
    buyer(0, 2, 100);
    energy(7);
    EXPECT_EQ(listener_->lines, Names{"7/20 0"});
    // Level 1 allows 3 purchases, so with 2 made the count left goes from 0 to 1, but nobody hears
    // of it until the property change is sent.
    buyer(1, 2, 100);
    ThingPropChangeVO change{Hero::getInstance(), 51, 1};
    mvc::Facade::getInstance()->sendNotification("THING_PROP_CHANGE", &change);
    // Gold is not part of the announced figures. Three notifications follow the first line, yet
    // the final check accepts just two more lines.
    ThingPropChangeVO other{Hero::getInstance(), 62, 5};
    mvc::Facade::getInstance()->sendNotification("THING_PROP_CHANGE", &other);
    send("UpdateEnergy_E");
    // The outer parentheses keep the preprocessor from splitting the braced list at its commas
    // into extra macro arguments.
    EXPECT_EQ(listener_->lines, (Names{"7/20 0", "7/20 1", "7/20 1"}));
}

TEST_F(GameEnergyPurchase, TheNextAccountsEnergyIsAnnouncedEvenWhenItIsTheSame) {
    buyer(0, 0, 100);
    energy(15);
    EXPECT_EQ(listener_->lines, Names{"15/20 2"});
    // The hall forgets the energy at log-out; the next account's equal figure must reach it again.
    send("LOGOUT_CLEARDATA");
    auto* mediator = static_cast<HEnergyMediator*>(mvc::Facade::getInstance()->retrieveMediator(HEnergyMediator::NAME));
    ASSERT_NE(nullptr, mediator);
    // Back at -1, the stored figure differs from any real one, so the 15 sent next counts as a
    // change and is announced a second time.
    EXPECT_EQ(mediator->getCurrentEnergy(), -1);
    energy(15);
    EXPECT_EQ(listener_->lines, (Names{"15/20 2", "15/20 2"}));
}

}  // namespace
