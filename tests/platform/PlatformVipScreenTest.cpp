/*
 * Tests the recharge screen from the notification that asks for it to the purchase call on the
 * platform bridge. A show request without a goods list sends a query and opens a wait dialog; the
 * list's arrival closes the wait and shows the screen. The tests feed that list straight into the
 * charge object, and use the scripted game server where a connection has to exist. The recorded
 * notification names are compared in order, and reading them through notes() also empties them, so
 * each check sees just what happened since the last one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Config/Shop/ChargeInfo.h"
#include "Game/View/Shop/HVIPLayer.h"
#include "Game/View/Shop/HVIPMediator.h"
#include "Game/View/Shop/HVIPPayLayerDelegate.h"
#include "Net/ByteArray.h"
#include "Platform/SNSGooglePayChannel.h"
#include "Platform/SiteServiceAndroid.h"
#include "Platform/SiteServiceProxy.h"
#include "engine/base/Array.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "platform/PlatformFixture.h"
#include "support/FixtureGameServer.h"
#include "support/MessageBuilder.h"
#include "support/NodeQuery.h"
#include "support/TouchInjector.h"

namespace {

using Lines = std::vector<std::string>;
using testsupport::MessageBuilder;
using testsupport::NodeQuery;

// The recharge screen asks for the goods list once, shows the offers when it
// arrives, and a tapped offer starts its store purchase.
class PlatformVipScreen : public testsupport::PlatformFixture {
protected:
    // The site is initialised before the layer exists. The mediator registered last is what ties
    // the show notification to this layer.
    void SetUp() override {
        PlatformFixture::SetUp();
        runScene();
        ASSERT_TRUE(site()->init());
        layer_ = HVIPLayer::create();
        director()->getRunningScene()->addChild(layer_);
        mvc::Facade::getInstance()->registerMediator(new HVIPMediator(layer_));
    }
    void show(eng::Ref* body = nullptr) { mvc::Facade::getInstance()->sendNotification("ShowHVipLayer_E", body); }
    // Plays the server's (5, 21) answer: two leading integers, the number of offers, then one
    // entry for each. An entry's product name comes from its id, so id 6 becomes "gold_6", the
    // name later expected in the purchase call.
    void goods(const std::vector<std::pair<int, int>>& offers) {
        MessageBuilder body = MessageBuilder::message(5, 21);
        body.i32(-1).i32(1).i32(static_cast<int>(offers.size()));
        for (const auto& [id, price] : offers)
            body.i32(id).i32(price).i32(10).text("gold_" + std::to_string(id), 32).text("Offer", 32).text("d", 64);
        // Drops the main and sub id, two bytes each, because onRecv is handed the body alone.
        std::string bytes = body.bytes().substr(4);
        ByteArray reader(bytes.data(), static_cast<int>(bytes.size()), false);
        charge()->onRecv(&reader);
    }
    // A log-in connection to a server that takes the requests.
    void connect() {
        // The script must be complete before start(), which freezes it. The port is already known,
        // as the server binds it in its constructor.
        server_.loginHandshake({{"Kai", 7, {0, 0, 0}}});
        server_.start();
        HConfig::getInstance()->SetServerIP("127.0.0.1", server_.port());
        proxy_->connect();
        ASSERT_TRUE(stepUntil([&] { return proxy_->isLoggedIn(); })) << "no log-in";
        // Throws away what the log-in itself notified, so that a test's first comparison starts
        // empty.
        notes();
    }
    // A missing menu and a menu without children both count as 0.
    std::size_t offerButtons() {
        eng::Node* menu = layer_->getChildByTag(HVIPLayer::kOffersMenuTag);
        return menu ? menu->getChildrenCount() : 0;
    }
    HVIPLayer* layer_ = nullptr;
    testsupport::FixtureGameServer server_;
};

TEST_F(PlatformVipScreen, EmptyListAsksOnceThenShowsTheOffers) {
    // The connection has to come first: without one, the wait dialog would close again at once and
    // the sequence checked below would differ.
    connect();
    show();
    // The screen stays hidden while its list is on the way.
    EXPECT_FALSE(layer_->isShowUI());
    EXPECT_EQ((Lines{"ShowHVipLayer_E", "HDialogWaitOpen_E"}), notes());
    // The goods list arrives: the wait closes and the screen opens with it.
    goods({{3, 499}, {4, 100}});
    EXPECT_TRUE(layer_->isShowUI());
    EXPECT_EQ(2u, offerButtons());
    EXPECT_EQ((Lines{"HDialogWaitClose_E", "ShowHVipLayer_E"}), notes());

    // A list that stays empty shows the (empty) screen instead of asking forever.
    layer_->removeUI();
    charge()->setChargeInfos(eng::Array::create());
    show();
    goods({});
    EXPECT_TRUE(layer_->isShowUI());
    EXPECT_EQ(0u, offerButtons());
}

// A request that cannot be sent must not leave the wait dialog open, nor count as asked: the
// second show gives the same three notifications as the first.
TEST_F(PlatformVipScreen, WithoutAConnectionTheWaitClosesAtOnceAndTheNextShowAsksAgain) {
    show();
    EXPECT_FALSE(layer_->isShowUI());
    EXPECT_EQ((Lines{"ShowHVipLayer_E", "HDialogWaitOpen_E", "HDialogWaitClose_E"}), notes());
    show();
    EXPECT_EQ((Lines{"ShowHVipLayer_E", "HDialogWaitOpen_E", "HDialogWaitClose_E"}), notes());

    // Once connected the request goes out and the wait stays for its answer.
    connect();
    show();
    EXPECT_EQ((Lines{"ShowHVipLayer_E", "HDialogWaitOpen_E"}), notes());
    // The log-in with one character takes four client frames: (2, 5), (2, 6), the log-in record
    // and the character choice. The goods request is therefore the fifth and, being the newest,
    // frames().back().
    ASSERT_TRUE(server_.waitForFrames(5));
    EXPECT_EQ(MessageBuilder::message(5, 21).i32(-1).i32(1).bytes(), server_.frames().back());
}

TEST_F(PlatformVipScreen, ALogInRecordWithoutAConnectionClosesItsWaitAtOnce) {
    auto* android = static_cast<SiteServiceAndroid*>(site());
    ASSERT_NE(nullptr, android->getEventProxy());
    android->getEventProxy()->sendLogin();
    EXPECT_EQ((Lines{"HDialogWaitOpen_E", "HDialogWaitClose_E"}), notes());
    // The qualified name bypasses virtual dispatch and runs the base class's own sendLogin, so
    // both log-in paths are covered.
    site()->CSiteService::sendLogin();
    EXPECT_EQ((Lines{"HDialogWaitOpen_E", "HDialogWaitClose_E"}), notes());
}

TEST_F(PlatformVipScreen, RebuildAndTappedOfferStartsThePurchase) {
    goods({{3, 499}});
    notes();
    // The second list replaces the first: two buttons are expected afterwards, not three.
    goods({{5, 1999}, {6, 250}});
    show(eng::Integer::create(2));
    ASSERT_EQ(2u, offerButtons());
    // Each offer's button carries the offer's id as its tag.
    eng::Node* offer = NodeQuery::findByTag(layer_->getChildByTag(HVIPLayer::kOffersMenuTag), 6);
    ASSERT_NE(nullptr, offer);
    testsupport::TouchInjector().tap(NodeQuery::worldPosition(offer));
    ASSERT_EQ(1, bridge_->count("payForGooglePay"));
    // The price is held in hundredths, so 250 is passed on as "2.50".
    EXPECT_EQ((std::vector<std::string>{"gold_6", "2.50"}), bridge_->callsOf("payForGooglePay")[0].args);
    // A cross-cast from the site's type to the delegate interface, which needs the checked
    // dynamic_cast. It yields null if the site does not implement the delegate.
    auto* android = dynamic_cast<HVIPPayLayerDelegate*>(site());
    ASSERT_NE(nullptr, android);
    EXPECT_EQ(6, android->getChargeInfo()->m_id);
    // The pay screen's type choice charges the selected offer again.
    android->onPayType(5);
    EXPECT_EQ(2, bridge_->count("payForGooglePay"));
    // A type that is not handled must leave the purchase count at 2.
    android->onPayType(9);
    EXPECT_EQ(2, bridge_->count("payForGooglePay"));
}

}  // namespace
