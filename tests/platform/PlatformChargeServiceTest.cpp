#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "Game/Config/Shop/ChargeInfo.h"
#include "Net/ByteArray.h"
#include "Platform/PlatformNative.h"
#include "Platform/SNSGooglePayChannel.h"
#include "Platform/SiteServiceAndroid.h"
#include "Platform/SiteServiceProxy.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "platform/PlatformFixture.h"
#include "support/FixtureGameServer.h"
#include "support/MessageBuilder.h"

namespace {

using testsupport::FixtureGameServer;
using testsupport::MessageBuilder;
using Lines = std::vector<std::string>;

struct Offer {
    int id;
    int hundredths;
    int gold;
    std::string type;
    std::string name;
    std::string desc;
};

// The body of a (5, 21) goods list after the sub id.
std::string goodsList(const std::vector<Offer>& offers, int channel = -1, int count = INT_MIN) {
    MessageBuilder body = MessageBuilder::message(5, 21);
    body.i32(channel).i32(1).i32(count == INT_MIN ? static_cast<int>(offers.size()) : count);
    for (const Offer& offer : offers) {
        body.i32(offer.id).i32(offer.hundredths).i32(offer.gold);
        body.eucText(offer.type, 32).eucText(offer.name, 32).eucText(offer.desc, 64);
    }
    return body.bytes().substr(4);
}

class PlatformChargeService : public testsupport::PlatformFixture {
protected:
    void recv(const std::string& body) {
        std::string copy = body;
        ByteArray reader(copy.data(), static_cast<int>(copy.size()), false);
        charge()->onRecv(&reader);
    }
    Lines offers() {
        Lines lines;
        for (eng::Ref* object : *charge()->getChargeInfoList()) {
            auto* offer = static_cast<ChargeInfo*>(object);
            lines.push_back(std::to_string(offer->m_id) + " " + SNSGooglePayChannel::priceText(offer->m_money) + " " +
                            std::to_string(offer->m_gold) + " " + offer->getType()->getCString() + " " +
                            offer->getName()->getCString() + " " + offer->getDesc()->getCString() + " " +
                            offer->getUnit()->getCString());
        }
        return lines;
    }
    SNSGooglePayChannel* addStore() {
        SNSGooglePayChannel* channel = SNSGooglePayChannel::create();
        charge()->addChannel(channel);
        return channel;
    }
};

TEST_F(PlatformChargeService, GoodsListReplacesTheOffersAndAsksForTheScreen) {
    recv(goodsList({{3, 499, 50, "gold_50", "金貨", "少し"}, {4, 100, 10, "gold_10", "Ten", "d"}}));
    EXPECT_EQ((Lines{"3 4.99 50 gold_50 金貨 少し $", "4 1.00 10 gold_10 Ten d $"}), offers());
    EXPECT_EQ((Lines{"HDialogWaitClose_E", "ShowHVipLayer_E"}), notes());

    // A second list replaces the first and takes the money unit.
    charge()->setUnit("Gold");
    recv(goodsList({{3, 1999, 250, "gold_250", "Big", "x"}}));
    EXPECT_EQ((Lines{"3 19.99 250 gold_250 Big x Gold"}), offers());
    ASSERT_NE(nullptr, charge()->getChargeInfo(3));
    EXPECT_EQ(nullptr, charge()->getChargeInfo(4));

    // A count of 0 still asks for the screen.
    recv(goodsList({}));
    EXPECT_EQ(0u, charge()->getChargeInfoList()->count());
    EXPECT_EQ((Lines{"HDialogWaitClose_E", "ShowHVipLayer_E", "HDialogWaitClose_E", "ShowHVipLayer_E"}), notes());
}

TEST_F(PlatformChargeService, ShortOrOddGoodsListsReadOnlyWholeOffers) {
    struct Case {
        const char* what;
        std::string body;
        std::size_t offers;
    };
    const std::string two = goodsList({{1, 1, 1, "a", "a", "a"}, {2, 2, 2, "b", "b", "b"}});
    const std::vector<Case> cases = {
        {"count above the offers present", goodsList({{1, 1, 1, "a", "a", "a"}}, -1, 1000000), 1},
        {"last offer cut short", two.substr(0, two.size() - 10), 1},
        {"negative count", goodsList({{1, 1, 1, "a", "a", "a"}}, -1, -5), 0},
        {"no count", goodsList({}).substr(0, 8), 0},
        {"no operation", std::string("\xff\xff\xff\xff", 4), 0},
        {"nothing", std::string(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        charge()->setChargeInfos(eng::Array::create());
        recv(c.body);
        EXPECT_EQ(c.offers, charge()->getChargeInfoList()->count());
    }
}

TEST_F(PlatformChargeService, RepliesGoToTheChannelOfTheirType) {
    SNSGooglePayChannel* store = addStore();
    store->setChargeInfo(nullptr);
    // Type 5 with operation 1 is the channel's, not a goods list.
    recv(goodsList({{1, 1, 1, "a", "a", "a"}}, 5));
    EXPECT_EQ(0u, charge()->getChargeInfoList()->count());
    EXPECT_TRUE(notes().empty());
    // A token reply without a current offer does nothing.
    recv(MessageBuilder::message(5, 21).i32(5).i32(0).text("tok", 128).bytes().substr(4));
    EXPECT_EQ(0, bridge_->count("googlePayPuchase"));
    // An unknown type falls through to the service.
    recv(goodsList({{7, 250, 1, "a", "a", "a"}}, 9));
    EXPECT_EQ(1u, charge()->getChargeInfoList()->count());

    EXPECT_EQ(0, charge()->requestCharge(6, 7));
    EXPECT_EQ(0, bridge_->count("payForGooglePay"));
    EXPECT_EQ(store, charge()->getChannel(5));
    EXPECT_EQ(nullptr, charge()->getChannel(6));
}

TEST_F(PlatformChargeService, PriceGoesToTheStoreWithTwoDecimals) {
    SNSGooglePayChannel* store = addStore();
    recv(goodsList({{3, 499, 50, "gold_50", "n", "d"}}));
    store->setChargeInfo(charge()->getChargeInfo(3));
    EXPECT_EQ(1, charge()->requestCharge(5, 3));
    EXPECT_EQ(3, store->getRequestedId());
    ASSERT_EQ(1, bridge_->count("payForGooglePay"));
    EXPECT_EQ((std::vector<std::string>{"gold_50", "4.99"}), bridge_->callsOf("payForGooglePay")[0].args);
    // Without a current offer nothing starts.
    store->setChargeInfo(nullptr);
    EXPECT_EQ(1, charge()->requestCharge(5, 3));
    EXPECT_EQ(1, bridge_->count("payForGooglePay"));
}

// ---- The purchase against the game server ------------------------------------------

class PlatformPurchase : public PlatformChargeService {
protected:
    // The handshake, then the test's own steps.
    template <typename Steps>
    void logIn(Steps steps) {
        server_.loginHandshake({{"Kai", 7, {0, 0, 0}}});
        steps(server_);
        server_.start();
        HConfig::getInstance()->SetServerIP("127.0.0.1", server_.port());
        proxy_->connect();
        ASSERT_TRUE(stepUntil([&] { return proxy_->isLoggedIn(); })) << "no log-in";
        // (2, 5), (2, 6), (2, 11) and the character choice (2, 1).
        ASSERT_TRUE(server_.waitForFrames(4));
        seen_ = 4;
        // The handshake carried the site service's log-in record (2, 11).
        auto* android = static_cast<SiteServiceAndroid*>(site());
        ASSERT_NE(nullptr, android->getEventProxy());
        EXPECT_EQ(android->getEventProxy()->loginRecord(), server_.frames()[2]);
    }
    std::vector<std::string> sent(std::size_t count) {
        server_.waitForFrames(seen_ + count);
        std::vector<std::string> frames = server_.frames();
        std::vector<std::string> fresh(frames.begin() + static_cast<long>(seen_), frames.end());
        seen_ = frames.size();
        return fresh;
    }
    FixtureGameServer server_;
    std::size_t seen_ = 0;
};

TEST_F(PlatformPurchase, OfferTokenStorePurchaseAndVerification) {
    const std::string goods = goodsList({{3, 499, 50, "gold_50", "n", "d"}});
    ASSERT_TRUE(site()->init());
    logIn([&](FixtureGameServer& server) {
        server.expectFrame()
            .sendFrame(MessageBuilder::message(5, 21).raw(goods).bytes())
            .expectFrame()
            .sendFrame(MessageBuilder::message(5, 21).i32(5).i32(0).text("order-77", 128).bytes());
    });
    notes();
    // The screen asks for the goods list.
    charge()->requestGoodsList();
    std::vector<std::string> frames = sent(1);
    ASSERT_EQ(1u, frames.size());
    EXPECT_EQ(MessageBuilder::message(5, 21).i32(-1).i32(1).bytes(), frames[0]);
    ASSERT_TRUE(stepUntil([&] { return charge()->getChargeInfoList()->count() == 1; }));

    // The player picks the offer; the store helper starts.
    site()->showCharge(charge()->getChargeInfo(3));
    ASSERT_EQ(1, bridge_->count("payForGooglePay"));
    EXPECT_EQ((std::vector<std::string>{"gold_50", "4.99"}), bridge_->callsOf("payForGooglePay")[0].args);

    // The helper is ready: the order token is asked for on the main thread.
    PlatformNative::purchaseStep("startup_success", "", "");
    step();
    frames = sent(1);
    ASSERT_EQ(1u, frames.size());
    EXPECT_EQ(MessageBuilder::message(5, 21).i32(5).i32(0).i32(3).text("RMB", 8).bytes(), frames[0]);

    // The token reply starts the store purchase.
    ASSERT_TRUE(stepUntil([&] { return bridge_->count("googlePayPuchase") == 1; }));
    EXPECT_EQ((std::vector<std::string>{"gold_50", "order-77"}), bridge_->callsOf("googlePayPuchase")[0].args);

    // The receipt goes to the server.
    PlatformNative::purchaseStep("finished", "receipt", "signature");
    step();
    frames = sent(1);
    ASSERT_EQ(1u, frames.size());
    EXPECT_EQ(MessageBuilder::message(5, 21).i32(5).i32(2).text("receipt", 64).text("signature", 3600).bytes(),
              frames[0]);

    // A failed purchase closes the wait; a state that differs in case does nothing.
    notes();
    PlatformNative::purchaseStep("Finished", "r", "s");
    PlatformNative::purchaseStep("failed", "", "");
    step();
    EXPECT_EQ((Lines{"HDialogWaitClose_E"}), notes());
    EXPECT_EQ(0u, sent(0).size());
}

TEST_F(PlatformPurchase, VerificationWithoutConnectionIsKeptUntilTheLogIn) {
    ASSERT_TRUE(site()->init());
    PlatformNative::purchaseStep("finished", "receipt", "signature");
    step();
    EXPECT_EQ(1u, charge()->keptVerifyCount());
    logIn([](FixtureGameServer&) {});
    // The log-in sent the kept verification.
    std::vector<std::string> frames = sent(1);
    ASSERT_EQ(1u, frames.size());
    EXPECT_EQ(MessageBuilder::message(5, 21).i32(5).i32(2).text("receipt", 64).text("signature", 3600).bytes(),
              frames[0]);
    EXPECT_EQ(0u, charge()->keptVerifyCount());
}

}  // namespace
