#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Config/Shop/KaibaoInfo.h"
#include "Game/Model/Shop/HTimedActivityProxy.h"
#include "Game/View/Shop/HShopMediator.h"
#include "engine/base/Array.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "facade/Facade.h"
#include "game/Model/Shop/TimedActivityProxyFixture.h"

namespace timedproxytest {
namespace {

// The shop's questions, answered from the activities the server opened.
class GameTimedActivityShop : public TimedActivityProxyFixture {
protected:
    // The badge as text: "50 Shop_zhekou_50.png 5 6 7", or "none".
    static std::string badge(int packId) {
        eng::Array* values = HShopMediator::GetBaoZheKou(packId);
        if (!values) return "none";
        std::string text;
        for (eng::Ref* value : *values) {
            if (!text.empty()) text += " ";
            if (auto* word = dynamic_cast<eng::String*>(value))
                text += word->str();
            else if (auto* number = dynamic_cast<eng::Integer*>(value))
                text += std::to_string(number->getValue());
            else
                text += "?";
        }
        return text;
    }
    // The pack-discount activity's counts: packs opened by pack id (word: pack id above bit 16, count in
    // the low byte).
    MessageBuilder opened(const std::vector<uint32_t>& words) {
        MessageBuilder message = activity(kPackBadges, 1, 5).u8(0).u8(static_cast<uint8_t>(words.size()));
        for (uint32_t word : words)
            message.u32(word);
        return message;
    }
};

TEST_F(GameTimedActivityShop, PackBadgesByThePacksOpened) {
    EXPECT_EQ("none", badge(31));
    // Open, but without its times it is not shown.
    recv(activity(kPackBadges, 1, 1));
    EXPECT_EQ("none", badge(31));
    recv(times(kPackBadges, 1, 1, timeFromNow(86400)));
    struct Case {
        const char* what;
        std::vector<uint32_t> words;
        int pack;
        std::string badge;
    };
    const Case cases[] = {
        {"nothing counted yet: the first prize", {}, 31, "50 Shop_zhekou_50.png 5 6 7"},
        {"one opened: the first threshold above it", {(31u << 16) | 1u}, 31, "50 Shop_zhekou_50.png 5 6 7"},
        {"two opened: the next threshold", {(31u << 16) | 2u}, 31, "80 Shop_zhekou_80.png 5 6 7"},
        {"past every threshold", {(31u << 16) | 5u}, 31, "none"},
        {"another pack counted: the first prize", {(40u << 16) | 9u}, 31, "50 Shop_zhekou_50.png 5 6 7"},
        {"a target without prizes", {}, 32, "none"},
        {"a pack without a target", {}, 33, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each message starts from an empty count.
        recv(opened({}));
        if (!c.words.empty()) recv(opened(c.words));
        EXPECT_EQ(c.badge, badge(c.pack));
    }
    // Ended, the badges go.
    recv(times(kPackBadges, 1, 1, timeFromNow(-1)));
    EXPECT_EQ("none", badge(31));
}

TEST_F(GameTimedActivityShop, AllGoodsDiscountsAndTimedPacks) {
    EXPECT_EQ(100, HShopMediator::GetAllDiscount(1));
    EXPECT_EQ(nullptr, HShopMediator::GetTimedPackages());
    recv(activity(kDiscountPacks, 1, 2));
    recv(activity(kDiscountItems, 2, 2));
    recv(activity(kTimedPacks, 3, 1));
    EXPECT_EQ(80, HShopMediator::GetAllDiscount(1));
    EXPECT_EQ(70, HShopMediator::GetAllDiscount(2));
    eng::Array* packs = HShopMediator::GetTimedPackages();
    ASSERT_NE(nullptr, packs);
    ASSERT_EQ(2u, packs->count());
    EXPECT_EQ(31, static_cast<KaibaoInfo*>(packs->objectAtIndex(0))->m_ID);
    EXPECT_EQ(80, static_cast<KaibaoInfo*>(packs->objectAtIndex(1))->m_discount);
    // Without the proxy the shop shows no discount and no timed packs.
    delete mvc::Facade::getInstance()->removeProxy(HTimedActivityProxy::NAME);
    proxy_ = nullptr;
    EXPECT_EQ(100, HShopMediator::GetAllDiscount(1));
    EXPECT_EQ(nullptr, HShopMediator::GetTimedPackages());
    EXPECT_EQ("none", badge(31));
}

}  // namespace
}  // namespace timedproxytest
