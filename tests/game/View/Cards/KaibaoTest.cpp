/*
 * Tests buying and opening card packs, from the request frame on a loopback socket to the cards
 * laid out on the screen. A purchase starts at HCardPackageCell or at the layer's buy button, and
 * FixtureGameServer records what arrives. Replies enter through the notification that reply()
 * posts or, in one test, as a server frame that HMainActionCommand turns into it. The first byte
 * of a reply picks the view: kind 1 fills HKaibaoLayer, kinds 3 and 4 an HAthleticsKaibaoLayer on
 * the root node. Tests that look at sent frames must call connect() first, because it sets the
 * frame counter they compare against.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game/Command/Objects/HMainActionCommand.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/Shop/KaibaoInfo.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/Model/Shop/HTimedActivityProxy.h"
#include "Game/View/Cards/HCardSprite.h"
#include "Game/View/Cards/HKaibaoLayer.h"
#include "Game/View/Cards/HKaibaoMediator.h"
#include "Game/View/Rooms/HAthleticsKaibaoLayer.h"
#include "Game/View/Shop/HCardPackageCell.h"
#include "Game/View/Shop/HShopMediator.h"
#include "Game/Config/Settings/HConfig.h"
#include "Net/ByteArray.h"
#include "Net/HSocketProxy.h"
#include "engine/base/Array.h"
#include "engine/base/Integer.h"
#include "engine/graphics/Sprite.h"
#include "engine/text/LabelTTF.h"
#include "engine/ui/MenuItemSprite.h"
#include "facade/Facade.h"
#include "game/View/Cards/CardFixture.h"
#include "support/FixtureGameServer.h"
#include "support/HeroReset.h"
#include "support/MessageBuilder.h"
#include "support/NotificationRecorder.h"
#include "support/ScreenPicture.h"
#include "support/SentRequests.h"
#include "support/TestGameApp.h"

namespace cardtest {
namespace {

using testsupport::FixtureGameServer;
using testsupport::MessageBuilder;

// Packs: 31 both prices, 32 gold only (100 gold, own discount 90), 33 no record for its picture, 34 gold only
// (30000000 gold, own discount 90: the product leaves the int range).
const char* const kPacks =
    "DELETE FROM kaibao;"
    "INSERT INTO kaibao (kaibao_ID, kaibao_name, kaibao_silver, kaibao_gold, kaibao_pic, kaibao_discount) VALUES "
    "('31', 'Both', '500', '40', 'pack31', '100'),"
    "('32', 'Gold', '0', '100', 'pack32', '90'),"
    "('34', 'Dear', '0', '30000000', 'pack32', '90');"
    "INSERT INTO timeActivity (timeActivity_templeID, timeActivity_clientType, timeActivity_discountBao, "
    "timeActivity_discount) VALUES ('5001', '50', '1', '80');";

// The facade, the Hero and HConfig are singletons that outlive the fixture object gtest builds for
// each test, so TearDown has to undo what SetUp and the test put into them. The two proxies are
// created with new, registered with the facade, then taken back and deleted.
class GameKaibao : public CardFixture {
protected:
    void SetUp() override {
        CardFixture::SetUp();
        ASSERT_TRUE(execSql(kPacks));
        // The pictures are written before the layer is created below, so they are on disk whenever
        // a screen asks for one. The pack names match kaibao_pic in kPacks, where pack 34 shares
        // pack32 with pack 32.
        for (const char* name : {"pack31.png", "pack32.png", "Shop_scgoumaidi.png", "Shop_kaibao_Cut.png"})
            writePicture(pictures() + "/" + name, 240, 160, 120);
        writePicture(pictures() + "/tower_button_goumai.png", 90, 44, 230);
        writePicture(pictures() + "/task_btn_close_n.png", 60, 60, 230);
        writePicture(pictures() + "/Shop_shangchengdi_2.jpg", 960, 640, 60);
        for (int i = 0; i <= 3; ++i) writePicture(pictures() + "/Shop_kaibao_" + std::to_string(i) + ".png", 120, 120);
        for (int i = 1; i <= 22; ++i) writePicture(pictures() + "/sibaotexiao_" + std::to_string(i) + ".png", 60, 60, 250);
        app_ = std::make_unique<testsupport::TestGameApp>();
        app_->setConfigDataCenter(centre_);
        socket_ = new HSocketProxy();
        mvc::Facade::getInstance()->registerProxy(socket_);
        activities_ = new HTimedActivityProxy();
        mvc::Facade::getInstance()->registerProxy(activities_);
        layer_ = addScreenWithMediator<HKaibaoLayer, HKaibaoMediator>(0);
        mediator_ = static_cast<HKaibaoMediator*>(mvc::Facade::getInstance()->retrieveMediator(HKaibaoMediator::NAME));
        testsupport::resetHero();
        // Set after the reset, so that the reset cannot overwrite it. With 80 gold and 600 silver,
        // pack 31 is affordable in both currencies (40 gold or 500 silver), while pack 32 at 90
        // gold is just out of reach.
        setMoney(80, 600);
    }
    void TearDown() override {
        // The arena view hangs on the root node and not under layer_, so removing the layer's UI
        // does not reach it. In tests that never opened it the lookup gives null and the step is
        // skipped.
        if (eng::Node* view = root()->getChildByTag(kAthleticsKaibaoRootTag)) view->removeFromParentAndCleanup(true);
        layer_->removeUI();
        // One test registers actionCommand_ by address. It is a member of this fixture, so the
        // facade must drop it before the fixture is destroyed.
        mvc::Facade::getInstance()->removeCommand(HMainActionCommand::NAME);
        testsupport::resetHero();
        // Before the application object whose socket service the proxy uses.
        delete mvc::Facade::getInstance()->removeProxy(HSocketProxy::NAME);
        delete mvc::Facade::getInstance()->removeProxy(HTimedActivityProxy::NAME);
        // HConfig holds the address and port of this test's server; dropping the instance keeps
        // them from reaching the next test.
        HConfig::destroyInstance();
        app_.reset();
        CardFixture::TearDown();
    }
    // With scripted set the test has given the server its steps (the first frame is the client's hello).
    void connect(bool scripted = false) {
        if (!scripted) server_.accept();
        server_.start();
        // The port is read once the server has started, and it has to be in HConfig before the
        // socket connects.
        HConfig::getInstance()->SetServerIP("127.0.0.1", server_.port());
        socket_->setLoginTimeout(1.0e6f);
        socket_->connect();
        ASSERT_TRUE(testsupport::sent::pumpUntil([this] { app_->pump(); },
                                                 [this] { return server_.frameCount() >= 1; }));
        // The hello is counted as already seen, so sent() begins with the first request the test
        // itself makes.
        seen_ = server_.frameCount();
    }
    std::vector<std::string> sent(std::size_t count) { return testsupport::sent::since(server_, seen_, count); }
    // Success when nothing was sent since the last call: a marker request sent now is the next frame.
    ::testing::AssertionResult nothingSent() {
        return testsupport::sent::nothingBeforeMarker(socket_, server_, seen_);
    }
    // Writes both amounts straight into the hero's property record, lowest byte first: gold in
    // bytes 257 to 260, silver in 129 to 132. For 600 silver (0x258), byte 129 gets 0x58, byte 130
    // gets 0x02 and the next two get 0. No notification goes out, so labels already on the screen
    // keep the old amount until THING_PROP_CHANGE is sent.
    static void setMoney(int gold, int silver) {
        unsigned char* record = Hero::getInstance()->getProperty();
        for (int i = 0; i < 4; ++i) {
            record[257 + i] = static_cast<unsigned char>(static_cast<unsigned int>(gold) >> (8 * i));
            record[129 + i] = static_cast<unsigned char>(static_cast<unsigned int>(silver) >> (8 * i));
        }
    }
    // The server's reply as the thing-action command hands it on: behind the thing id and action code.
    void reply(const MessageBuilder& body) {
        std::string bytes = body.bytes();
        // The buffer is a local and the notification carries only its address, so receivers have
        // to finish reading it before sendNotification returns. The tests rely on that too: they
        // check the view right after reply().
        ByteArray buffer(bytes.data(), static_cast<int>(bytes.size()), true);
        mvc::Facade::getInstance()->sendNotification("KAIBAO_CS_EVENT", &buffer, "0");
    }
    // Lays out the body as one byte of kind, four of pack id and two for each card. Six cards make
    // a full reply of 1 + 4 + 12 = 17 bytes; with fewer ids the body is shorter, as nothing is
    // padded here.
    static MessageBuilder packReply(int kind, int packId, const std::vector<int>& cards) {
        MessageBuilder body;
        body.u8(static_cast<uint8_t>(kind)).i32(packId);
        for (int id : cards) body.u16(static_cast<uint16_t>(id));
        return body;
    }
    // Reads the ids in list order, which is the order of the deal. A layer without a card list
    // gives an empty result, the same as an empty list.
    std::vector<int> dealtIds(HPackDealLayer* layer) const {
        std::vector<int> ids;
        if (!layer->getCardList()) return ids;
        for (eng::Ref* object : *layer->getCardList()) ids.push_back(static_cast<HCardSprite*>(object)->getCardId());
        return ids;
    }
    // The origin passed in is relative to the anchor point, so the result is the spot on the
    // screen where the node's anchor lies, ready for use as a touch position.
    static eng::Point worldOf(eng::Node* node) { return node->convertToWorldSpaceAR(eng::Point(0.0f, 0.0f)); }

    std::unique_ptr<testsupport::TestGameApp> app_;
    HSocketProxy* socket_ = nullptr;
    HTimedActivityProxy* activities_ = nullptr;
    HKaibaoLayer* layer_ = nullptr;
    HKaibaoMediator* mediator_ = nullptr;
    HMainActionCommand actionCommand_;
    FixtureGameServer server_;
    // Number of server frames already accounted for; sent() and nothingSent() look only at frames
    // after it.
    std::size_t seen_ = 0;
};

// The six cards in the order the server sends them, which is neither of the two orders the views
// deal in. kDeadSkill stands before kWall here and in both expected deals, so the arena's order is
// not the plain reverse of the shop's.
const std::vector<int> kSix = {kCreature, kDeadSkill, kSpell, kJobCreature, kWall, kNoMonster};

// Follows one pack through the whole shop view: request, deal, fan layout, tap, drag and close.
// The request ends in the currency byte, 1 for gold and 0 for silver, with the same numbering as
// getBuyButton().
TEST_F(GameKaibao, AShopPackIsBoughtOpenedAndDealtHighestQualityFirst) {
    connect();
    HCardPackageCell::buyPack(31, 1);
    EXPECT_EQ(sent(1), std::vector<std::string>{MessageBuilder::message(5, 5).u16(4331).i32(31).u8(1).bytes()});
    EXPECT_EQ(mediator_->getRequestedPackId(), 31);

    reply(packReply(1, 31, kSix));
    ASSERT_TRUE(layer_->isShowUI());
    EXPECT_EQ(layer_->getCurrentPackId(), 31);
    EXPECT_EQ(dealtIds(layer_), (std::vector<int>{kSpell, kJobCreature, kCreature, kNoMonster, kDeadSkill, kWall}));
    EXPECT_EQ(layer_->getCardsInFlight(), 6);
    // All six cards are still counted as in flight right after the reply. Positions may only be
    // compared once the count is 0, since until then the cards are moving.
    run(1.5f);
    EXPECT_EQ(layer_->getCardsInFlight(), 0);
    // Fanned to the right of the pack, each 0.87 of a card width further; the quality-6 card sparkles.
    eng::Sprite* pack = layer_->getPackPicture();
    ASSERT_NE(pack, nullptr);
    auto* first = static_cast<HCardSprite*>(layer_->getCardList()->objectAtIndex(0));
    auto* second = static_cast<HCardSprite*>(layer_->getCardList()->objectAtIndex(1));
    const float width = first->getContentSize().width;
    // Half the pack's width and half the card's width lie between the two centres, plus a gap of
    // 20.
    EXPECT_FLOAT_EQ(first->getPositionX(), pack->getPositionX() + pack->getContentSize().width / 2 + width / 2 + 20);
    EXPECT_NEAR(second->getPositionX() - first->getPositionX(), 0.87f * width, 0.01f);
    EXPECT_EQ(first->getZOrder(), 3);
    EXPECT_NE(first->getChildByTag(77), nullptr);
    // The whole fan stays on the screen.
    auto* last = static_cast<HCardSprite*>(layer_->getCardList()->lastObject());
    // The factor 1.3 leaves room for the last card at 1.3 times its size, not only at its resting
    // size.
    EXPECT_LE(last->getPositionX() + 1.3f * width / 2, 960.0f);
    EXPECT_EQ(second->getChildByTag(77), nullptr);
    testsupport::ScreenPicture::save("dealt");

    // A tap without a move opens the large card on the root node; a drag lifts without opening.
    const std::size_t before = root()->getChildrenCount();
    touch.tap(worldOf(second));
    run(0.2f);
    EXPECT_EQ(layer_->getSelectedCard(), second);
    // Neighbours are 0.87 of a width apart and so overlap by 13 percent. The selected card rises
    // to 10, above the 9 of the card beside it, and is drawn uncovered.
    EXPECT_EQ(second->getZOrder(), 10);
    EXPECT_EQ(first->getZOrder(), 9);
    ASSERT_EQ(root()->getChildrenCount(), before + 1);
    auto* large = dynamic_cast<HCardSprite*>(root()->getChildren()->lastObject());
    ASSERT_NE(large, nullptr);
    EXPECT_FALSE(large->isSmall());
    EXPECT_EQ(large->getCardId(), kJobCreature);
    // Taking the large card away brings the root back to its earlier child count, so the check
    // after the drag can tell whether another one was opened.
    large->removeFromParentAndCleanup(true);
    // The selection follows the finger: the drag starts on the first card and ends with the fourth
    // selected.
    touch.drag(worldOf(first), worldOf(static_cast<eng::Node*>(layer_->getCardList()->objectAtIndex(3))));
    run(0.2f);
    EXPECT_EQ(root()->getChildrenCount(), before);
    EXPECT_EQ(layer_->getSelectedCard(), layer_->getCardList()->objectAtIndex(3));

    // The close button brings the shop back and forgets the pack.
    layer_->onExit(nullptr);
    EXPECT_FALSE(layer_->isShowUI());
    EXPECT_EQ(layer_->getCurrentPackId(), kPackNoPack);
}

// Covers the route that reply() skips. The server's frame carries a thing id and the action code
// 4331 before the pack body, and the registered command has to strip both before the layer sees
// the reply. The script is set before connect(true), which starts the server.
TEST_F(GameKaibao, TheServersPackReplyIsDealtAndTheCloseButtonBringsTheShopBack) {
    mvc::Facade::getInstance()->registerCommand(HMainActionCommand::NAME, &actionCommand_);
    server_.expectFrame()
        .expectFrame(MessageBuilder::message(5, 5).u16(4331).i32(32).u8(1).bytes())
        .sendFrame(MessageBuilder::message(5, 5).u32(0x80000010u).u16(4331).raw(packReply(1, 32, kSix).bytes()).bytes());
    connect(true);
    setMoney(100, 0);
    HCardPackageCell::buyPack(32, 1);
    // The reply arrives over the socket, so the application has to be pumped until the layer
    // appears; checking at once would be too early.
    ASSERT_TRUE(testsupport::sent::pumpUntil([this] { app_->pump(); }, [this] { return layer_->isShowUI(); }));
    // An empty list means that the hello and the exact purchase frame arrived as scripted.
    EXPECT_TRUE(server_.failures().empty());
    EXPECT_EQ(layer_->getCurrentPackId(), 32);
    EXPECT_EQ(dealtIds(layer_), (std::vector<int>{kSpell, kJobCreature, kCreature, kNoMonster, kDeadSkill, kWall}));
    auto* gold = layer_->getGoldLabel();
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->getString(), "100");
    // A change of the hero's money redraws the labels while shown.
    setMoney(10, 0);
    mvc::Facade::getInstance()->sendNotification("THING_PROP_CHANGE");
    EXPECT_EQ(gold->getString(), "10");

    // Created only now, so it records the notifications of the close button and none from the
    // opening. The order matters: the shop layer is removed first and then shown anew.
    testsupport::NotificationRecorder shop({"RemoveHShopLayer_E", "ShowHShopLayer_E"}, "KaibaoShop");
    auto* close = static_cast<eng::Node*>(layer_->getChildByTag(kKaibaoCloseMenuTag)->getChildren()->lastObject());
    ASSERT_NE(close, nullptr);
    touch.tap(worldOf(close));
    EXPECT_FALSE(layer_->isShowUI());
    EXPECT_EQ(shop.names(), (std::vector<std::string>{"RemoveHShopLayer_E", "ShowHShopLayer_E"}));
}

// Pack 31 is requested but the reply names 32, and the layer goes by the reply. The zeros fill the
// six places without being dealt, so two cards remain.
TEST_F(GameKaibao, AReplyIsShownForThePackItCarriesAndAShortOneDealsNothing) {
    connect();
    HCardPackageCell::buyPack(31, 0);
    EXPECT_EQ(sent(1), std::vector<std::string>{MessageBuilder::message(5, 5).u16(4331).i32(31).u8(0).bytes()});
    reply(packReply(1, 32, {kCreature, kSpell, 0, 0, 0, 0}));
    EXPECT_EQ(layer_->getCurrentPackId(), 32);
    EXPECT_EQ(dealtIds(layer_), (std::vector<int>{kSpell, kCreature}));

    // One byte short of the six ids, and empty: nothing changes.
    reply(packReply(1, 31, {kWall, kWall, kWall, kWall, kWall}).u8(0));
    reply(MessageBuilder());
    // The first of these bodies has 16 of the 17 bytes and the second has none. Both are dropped
    // as a whole, so the pack id stays as well as the cards.
    EXPECT_EQ(layer_->getCurrentPackId(), 32);
    EXPECT_EQ(dealtIds(layer_), (std::vector<int>{kSpell, kCreature}));
    // Kinds 2 and 9 change nothing either.
    reply(packReply(2, 31, kSix));
    reply(packReply(9, 31, kSix));
    EXPECT_EQ(layer_->getCurrentPackId(), 32);
    EXPECT_EQ(root()->getChildByTag(kAthleticsKaibaoRootTag), nullptr);
}

// Checks the price at three moments: before the discount activity, during it and after its end.
// The buttons are set when the pack is laid out, whereas onBuy works the price out again at the
// moment of buying.
TEST_F(GameKaibao, PricesFollowTheShopDiscountAndComeBackWhenItEnds) {
    connect();
    layer_->showUI();
    layer_->initWithID(32);
    ASSERT_NE(layer_->getBuyButton(1), nullptr);
    EXPECT_EQ(layer_->getBuyButton(0), nullptr);  // no silver price
    // Own discount 90: 90 gold, 80 held.
    EXPECT_EQ(HKaibaoLayer::goldPriceOf(centre_->GetKaibaoInfoByID(32)), 90);
    EXPECT_FALSE(layer_->getBuyButton(1)->isEnabled());

    // The discount activity opens (status 2).
    std::string open = MessageBuilder().u16(5001).i32(7).u8(2).bytes();
    // The body holds the template id 5001 from the timeActivity row, the id 7 of this running
    // activity and its status. The id 7 is what deleteActivity() takes further down.
    ByteArray message(open.data(), static_cast<int>(open.size()), true);
    activities_->onReceive(&message);
    // The row has timeActivity_discountBao 1 and a discount of 80, so kind 1 gives 80. Kind 2 has
    // no activity and gives 100, the full price.
    EXPECT_EQ(HShopMediator::GetAllDiscount(1), 80);
    EXPECT_EQ(HShopMediator::GetAllDiscount(2), 100);
    // Closing and reopening rebuilds the buttons under the new discount. The 80 gold held did not
    // cover the 90 asked before, so an enabled button shows that the activity has entered the
    // price.
    layer_->removeUI();
    layer_->showUI();
    layer_->initWithID(32);
    EXPECT_TRUE(layer_->getBuyButton(1)->isEnabled());
    testsupport::ScreenPicture::save("discounted");
    touch.tap(worldOf(layer_->getBuyButton(1)));
    EXPECT_EQ(sent(1), std::vector<std::string>{MessageBuilder::message(5, 5).u16(4331).i32(32).u8(1).bytes()});
    // The record keeps its own discount.
    EXPECT_EQ(centre_->GetKaibaoInfoByID(32)->m_discount, 90);

    // The activity ends: the buy check is back at 90 gold and refuses with a toast.
    activities_->deleteActivity(7);
    testsupport::NotificationRecorder toasts({"FLOAT_MESSAGE"}, "KaibaoToasts");
    // The layer has not been rebuilt since the activity ended, so this button still dates from the
    // discounted price. Calling onBuy directly shows that the purchase does not rely on the
    // button's state.
    layer_->onBuy(layer_->getBuyButton(1));
    EXPECT_TRUE(nothingSent());
    EXPECT_EQ(toasts.count("FLOAT_MESSAGE"), 1u);
    layer_->removeUI();
    layer_->showUI();
    layer_->initWithID(31);
    // Both prices: two rows, silver affordable, gold 40 affordable.
    ASSERT_NE(layer_->getBuyButton(0), nullptr);
    // 600 silver covers the 500 asked, and 80 gold covers the 40.
    EXPECT_TRUE(layer_->getBuyButton(0)->isEnabled());
    EXPECT_TRUE(layer_->getBuyButton(1)->isEnabled());
    // A price beyond the int range is computed whole: out of reach of the 80 gold held.
    layer_->initWithID(34);
    // 30000000 * 90 is 2700000000, above the int limit of 2147483647, though the result after
    // dividing by 100 fits again. Wrapped to 32 bits the product would be negative, and a negative
    // price would pass as affordable.
    EXPECT_EQ(HKaibaoLayer::goldPriceOf(centre_->GetKaibaoInfoByID(34)), 27000000);
    ASSERT_NE(layer_->getBuyButton(1), nullptr);
    EXPECT_FALSE(layer_->getBuyButton(1)->isEnabled());
    layer_->onBuy(layer_->getBuyButton(1));
    // The recorder has been running since the first refusal, so the second one brings the total to
    // 2.
    EXPECT_EQ(toasts.count("FLOAT_MESSAGE"), 2u);
    socket_->sendAutoDeck();  // a marker: the next frame the server sees
    // Had onBuy sent a purchase, its 4331 frame would come before the marker and this comparison
    // would fail.
    EXPECT_EQ(sent(1), std::vector<std::string>{MessageBuilder::message(5, 5).u16(4364).bytes()});
}

// Needs no connection, because the replies are posted directly and nothing is sent.
TEST_F(GameKaibao, ArenaAndSeasonPacksGoToTheArenaViewWhichIsReused) {
    reply(packReply(3, 31, kSix));
    auto* view = dynamic_cast<HAthleticsKaibaoLayer*>(root()->getChildByTag(kAthleticsKaibaoRootTag));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getZOrder(), kAthleticsKaibaoRootZOrder);
    EXPECT_FALSE(layer_->isShowUI());
    EXPECT_EQ(view->getCurrentPackId(), 31);
    // Lowest quality first in the arena's view.
    EXPECT_EQ(dealtIds(view), (std::vector<int>{kDeadSkill, kWall, kNoMonster, kCreature, kJobCreature, kSpell}));
    EXPECT_NE(view->getChildByTag(kAthleticsLeftLabelTag), nullptr);
    run(1.5f);
    testsupport::ScreenPicture::save("arena");

    reply(packReply(4, 32, {kSpell, kCreature, 0, 0, 0, 0}));
    // The same pointer shows that the second reply refilled the existing view and did not stack
    // another one on the root.
    EXPECT_EQ(root()->getChildByTag(kAthleticsKaibaoRootTag), view);
    // Kind 4 leaves the current pack id at 31 although the body carries 32, unlike the shop layer,
    // which takes over the id from its reply.
    EXPECT_EQ(view->getCurrentPackId(), 31);
    EXPECT_EQ(dealtIds(view), (std::vector<int>{kCreature, kSpell}));
    // No season pack item in the bag: nothing remains, the price is 0 and the button is disabled.
    auto* left = dynamic_cast<eng::LabelTTF*>(view->getChildByTag(99));
    ASSERT_NE(left, nullptr);
    auto* price = dynamic_cast<eng::LabelTTF*>(view->getChildByTag(97));
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->getString(), "0");
    eng::Node* menu = view->getChildByTag(kAthleticsMenuTag);
    ASSERT_NE(menu, nullptr);
    auto* again = dynamic_cast<eng::MenuItemSprite*>(menu->getChildren()->lastObject());
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->isEnabled());
}

// During the deal the two effects of a tap part: no card becomes the selected one, yet the large
// card is still added to the root.
TEST_F(GameKaibao, WhileTheDealRunsATouchLiftsNothingButATapStillOpensTheLargeCard) {
    reply(packReply(1, 31, kSix));
    run(0.45f);  // opening done, first cards moving
    // Guards the timing. If the deal were already over, the checks below would no longer be about
    // a touch during it.
    ASSERT_GT(layer_->getCardsInFlight(), 0);
    auto* top = static_cast<HCardSprite*>(layer_->getCardList()->objectAtIndex(0));
    const std::size_t before = root()->getChildrenCount();
    touch.tap(worldOf(top));
    EXPECT_EQ(layer_->getSelectedCard(), nullptr);
    EXPECT_EQ(root()->getChildrenCount(), before + 1);
}

}  // namespace
}  // namespace cardtest
