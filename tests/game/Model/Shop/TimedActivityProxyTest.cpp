#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/Shop/KaibaoInfo.h"
#include "Game/Config/TimedActivity/ActivityInfo.h"
#include "Game/Config/TimedActivity/TimedActivityInfo.h"
#include "Game/Model/Shop/HTimedActivityProxy.h"
#include "Game/Model/Shop/ITimeActivity.h"
#include "Game/Model/Shop/TimeActivity.h"
#include "Game/Model/Shop/TimeActivityKinds.h"
#include "Net/ByteArray.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "game/Model/Shop/TimedActivityProxyFixture.h"

namespace timedproxytest {
namespace {

using Lines = std::vector<std::string>;

class GameTimedActivityProxy : public TimedActivityProxyFixture {
protected:
    ITimeActivity* prototype(int templet) {
        return dynamic_cast<ITimeActivity*>(
            proxy_->getTempletDic()->objectForKey(static_cast<intptr_t>(templet)));
    }
    // Straight to the proxy, positioned after the sub id as the command hands it on.
    void receive(const std::string& afterSubId) {
        std::string bytes = afterSubId;
        ByteArray body(bytes.data(), static_cast<int>(bytes.size()), true);
        proxy_->onReceive(&body);
    }
    static std::string body(const MessageBuilder& message) { return message.bytes().substr(4); }
};

TEST_F(GameTimedActivityProxy, OnePrototypePerRowOfTheClassItsClientTypeNames) {
    struct Case {
        int templet;
        const char* what;
        bool (*isClass)(ITimeActivity*);
    };
    const Case cases[] = {
        {kPacks, "packs", [](ITimeActivity* a) { return dynamic_cast<OpenCardPackageAct*>(a) != nullptr; }},
        {kLogin, "log-in", [](ITimeActivity* a) { return dynamic_cast<ContinueLoginAct*>(a) != nullptr; }},
        {kRaids, "raids", [](ITimeActivity* a) { return dynamic_cast<PlayRaidsAct*>(a) != nullptr; }},
        {kPackBadges, "badges",
         [](ITimeActivity* a) { return dynamic_cast<CardPackageDiscountAct*>(a) != nullptr; }},
        {kTimedPacks, "timed packs",
         [](ITimeActivity* a) { return dynamic_cast<TearCardPackageAct*>(a) != nullptr; }},
        // Types without a class of their own are plain activities.
        {kPlain, "plain", [](ITimeActivity* a) { return typeid(*a) == typeid(TimeActivity); }},
        {kDiscountPacks, "discount", [](ITimeActivity* a) { return typeid(*a) == typeid(TimeActivity); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ITimeActivity* made = prototype(c.templet);
        ASSERT_NE(nullptr, made);
        EXPECT_TRUE(c.isClass(made));
        EXPECT_EQ(c.templet, made->getTempletID());
    }
    // Types 7 and 10 get none; the name comes from the row.
    EXPECT_EQ(nullptr, prototype(kSkipped));
    EXPECT_EQ(nullptr, prototype(kRank));
    auto* packs = dynamic_cast<AbstractTimeActivity*>(prototype(kPacks));
    ASSERT_NE(nullptr, packs);
    EXPECT_EQ("Pack rush", packs->getActInfo()->getActName());

    // Built again, a later row of the same template replaces the earlier one.
    ASSERT_TRUE(
        db_->exec("INSERT INTO timeActivity (timeActivity_templeID, timeActivity_clientType) "
                  "VALUES ('102', '16');"));
    proxy_->createTemplets();
    EXPECT_NE(nullptr, dynamic_cast<GoldCostAct*>(prototype(kLogin)));
}

TEST_F(GameTimedActivityProxy, ActivitiesAreClonedOnTheirFirstMessageAndKeptInThatOrder) {
    recv(activity(kPacks, 9, 1));
    ITimeActivity* first = proxy_->getActivity(9);
    ASSERT_NE(nullptr, first);
    EXPECT_NE(prototype(kPacks), first);
    EXPECT_NE(nullptr, dynamic_cast<OpenCardPackageAct*>(first));
    EXPECT_EQ(9, first->getActivityID());
    EXPECT_EQ(kPacks, first->getTempletID());
    // The second message reuses it.
    recv(activity(kPacks, 9, 2));
    EXPECT_EQ(first, proxy_->getActivity(9));
    EXPECT_EQ(2, first->getStatus());
    EXPECT_EQ(0, prototype(kPacks)->getStatus());

    recv(activity(kLogin, 3, 3));
    recv(activity(kRaids, 7, 1));
    recv(activity(kPlain, 5, 0));
    // Later messages do not move an activity; the list holds only the open ones, in a new array each time.
    recv(activity(kPacks, 9, 1));
    eng::Array* open = proxy_->getAllActivitys();
    EXPECT_EQ((std::vector<int>{9, 3, 7}), ids(open));
    EXPECT_NE(open, proxy_->getAllActivitys());
    // Status 0 keeps the activity, closed; a later 1 opens the same one again.
    recv(activity(kLogin, 3, 0));
    EXPECT_EQ((std::vector<int>{9, 7}), ids(proxy_->getAllActivitys()));
    ITimeActivity* login = proxy_->getActivity(3);
    ASSERT_NE(nullptr, login);
    recv(activity(kLogin, 3, 1));
    EXPECT_EQ(login, proxy_->getActivity(3));
    EXPECT_EQ((std::vector<int>{9, 3, 7}), ids(proxy_->getAllActivitys()));
    // An activity stored again keeps its place.
    proxy_->setActivity(TimeActivity::create(3), 3);
    recv(activity(kPacks, 3, 2));
    EXPECT_EQ((std::vector<int>{9, 3, 7}), ids(proxy_->getAllActivitys()));
    proxy_->deleteActivity(9);
    proxy_->deleteActivity(7);
    proxy_->deleteActivity(3);
    proxy_->deleteActivity(5);
    EXPECT_NE(nullptr, proxy_->getAllActivitys());
    EXPECT_TRUE(ids(proxy_->getAllActivitys()).empty());
}

TEST_F(GameTimedActivityProxy, StatusTenDeletesTheActivityAndTellsTheHallTwice) {
    recv(activity(kPacks, 4, 1));
    heard_.clear();
    recv(activity(kPacks, 4, 10));
    EXPECT_EQ(nullptr, proxy_->getActivity(4));
    EXPECT_EQ((Lines{"remove 4", "remove icon 15", "remove 4"}), heard_);
    // An id never seen: made, closed and deleted again.
    heard_.clear();
    recv(activity(kRaids, 6, 10));
    EXPECT_EQ(nullptr, proxy_->getActivity(6));
    EXPECT_EQ((Lines{"remove 6", "remove icon 15", "remove 6"}), heard_);
}

TEST_F(GameTimedActivityProxy, MessagesWithoutAPrototypeAreDropped) {
    recv(activity(kSkipped, 1, 1));
    recv(activity(kRank, 2, 1));
    recv(activity(999, 3, 1));
    recv(activity(kSkipped, 1, 10));
    EXPECT_EQ(nullptr, proxy_->getActivity(1));
    EXPECT_EQ(nullptr, proxy_->getActivity(2));
    EXPECT_EQ(nullptr, proxy_->getActivity(3));
    EXPECT_TRUE(heard_.empty());
    proxy_->onReceive(nullptr);
    // Without prototypes at all nothing is made either.
    proxy_->setTempletDic(nullptr);
    recv(activity(kPacks, 4, 1));
    EXPECT_EQ(nullptr, proxy_->getActivity(4));
    EXPECT_TRUE(heard_.empty());
}

// The template id travels as an unsigned 16-bit value, as the claim writes it.
TEST_F(GameTimedActivityProxy, ATemplateIdPastTheSigned16BitRangeFindsItsPrototype) {
    recv(activity(kWide, 8, 1).u8(0));
    ITimeActivity* wide = proxy_->getActivity(8);
    ASSERT_NE(nullptr, wide);
    EXPECT_EQ(kWide, wide->getTempletID());
    EXPECT_EQ((std::vector<int>{8}), ids(proxy_->getAllActivitys()));
}

TEST_F(GameTimedActivityProxy, AHeaderCutShortChangesNothingAndExtraBytesAreLeftUnread) {
    recv(activity(kPacks, 7, 2));
    heard_.clear();
    // Every cut of a closing message before its status byte: the activity stays open.
    const std::string closing = body(activity(kPacks, 7, 10));
    for (std::size_t length = 0; length < closing.size(); ++length) {
        SCOPED_TRACE(length);
        receive(closing.substr(0, length));
        ASSERT_NE(nullptr, proxy_->getActivity(7));
        EXPECT_EQ(2, proxy_->getActivity(7)->getStatus());
    }
    // A new id cut short is not made.
    receive(body(activity(kPacks, 8, 1)).substr(0, 6));
    EXPECT_EQ(nullptr, proxy_->getActivity(8));
    EXPECT_TRUE(heard_.empty());
    // Bytes past what a status carries are ignored.
    recv(activity(kPacks, 7, 3).u32(0xFFFFFFFFu).u8(4));
    EXPECT_EQ(3, proxy_->getActivity(7)->getStatus());
    recv(times(kPacks, 7, 1, "2030-01-01 00:00:00").raw("trailing"));
    EXPECT_EQ(1, proxy_->getActivity(7)->getStatus());
    EXPECT_EQ((Lines{"update", "add icon 15 GameHallUI_Online_xshd.png", "update",
                     "add icon 15 GameHallUI_Online_xshd.png"}),
              heard_);
}

TEST_F(GameTimedActivityProxy, OpenMeansSomeOpenActivityOutsideTheShopsTimedPacks) {
    EXPECT_EQ(0, proxy_->isTimedActivityOpen());
    recv(activity(kTimedPacks, 1, 1));
    EXPECT_EQ(0, proxy_->isTimedActivityOpen());
    EXPECT_EQ((std::vector<int>{1}), ids(proxy_->getAllActivitys()));
    // The hall's icon follows: none while only timed packs are open.
    EXPECT_EQ((Lines{"update", "remove icon 15"}), heard_);
    heard_.clear();
    recv(activity(kPacks, 2, 3));
    EXPECT_EQ(1, proxy_->isTimedActivityOpen());
    recv(activity(kPacks, 2, 0));
    EXPECT_EQ(0, proxy_->isTimedActivityOpen());
    EXPECT_EQ((Lines{"update", "add icon 15 GameHallUI_Online_xshd.png", "remove 2", "remove icon 15"}),
              heard_);
}

TEST_F(GameTimedActivityProxy, ThePackDiscountActivityNeedsItsCloseTimeAndAnEndAhead) {
    recv(activity(kPackBadges, 1, 1));
    // No time record yet.
    EXPECT_EQ(nullptr, proxy_->GetZheKouActivity());
    recv(times(kPackBadges, 1, 1, timeFromNow(-60)));
    EXPECT_EQ(nullptr, proxy_->GetZheKouActivity());
    recv(times(kPackBadges, 1, 1, timeFromNow(3600)));
    EXPECT_EQ(proxy_->getActivity(1), proxy_->GetZheKouActivity());
    // Closed, it is not shown; another template is never it.
    recv(activity(kPackBadges, 1, 0));
    EXPECT_EQ(nullptr, proxy_->GetZheKouActivity());
    recv(times(kPacks, 2, 1, timeFromNow(3600)));
    EXPECT_EQ(nullptr, proxy_->GetZheKouActivity());
}

TEST_F(GameTimedActivityProxy, DiscountRowsByKind) {
    EXPECT_EQ(nullptr, proxy_->GetAllDiscount(1));
    recv(activity(kDiscountPacks, 1, 1));
    // The pack sale has no item discount.
    EXPECT_EQ(nullptr, proxy_->GetAllDiscount(2));
    EXPECT_EQ(nullptr, proxy_->GetAllDiscount(3));
    recv(activity(kDiscountItems, 2, 2));
    recv(activity(kDiscountNone, 3, 3));
    recv(activity(kPacks, 4, 1));
    auto templets = [](eng::Array* rows) {
        std::vector<int> out;
        if (rows)
            for (eng::Ref* row : *rows)
                out.push_back(static_cast<ActivityInfo*>(row)->m_iTempleID);
        return out;
    };
    EXPECT_EQ((std::vector<int>{kDiscountPacks, kDiscountNone}), templets(proxy_->GetAllDiscount(1)));
    EXPECT_EQ((std::vector<int>{kDiscountItems}), templets(proxy_->GetAllDiscount(2)));
    recv(activity(kDiscountPacks, 1, 0));
    EXPECT_EQ((std::vector<int>{kDiscountNone}), templets(proxy_->GetAllDiscount(1)));
}

TEST_F(GameTimedActivityProxy, TimedPacksAtTheRunningPackDiscount) {
    auto packs = [this] {
        std::vector<std::string> out;
        if (eng::Array* list = proxy_->GetTimedPackages())
            for (eng::Ref* entry : *list) {
                auto* pack = static_cast<KaibaoInfo*>(entry);
                out.push_back(std::to_string(pack->m_ID) + "@" + std::to_string(pack->m_discount));
            }
        return out;
    };
    EXPECT_EQ(nullptr, proxy_->GetTimedPackages());
    recv(activity(kTimedPacks, 1, 1));
    // Pack 99 is missing from the database; each pack keeps its own discount.
    EXPECT_EQ((std::vector<std::string>{"31@100", "32@90"}), packs());
    // A discount of 100 or more leaves them; 80 is written into the returned records only.
    recv(activity(kDiscountNone, 2, 1));
    EXPECT_EQ((std::vector<std::string>{"31@100", "32@90"}), packs());
    recv(activity(kDiscountNone, 2, 0));
    recv(activity(kDiscountPacks, 3, 1));
    EXPECT_EQ((std::vector<std::string>{"31@80", "32@80"}), packs());
    EXPECT_EQ(90, centre_->GetKaibaoInfoByID(32)->m_discount);
    recv(activity(kTimedPacks, 1, 0));
    EXPECT_EQ(nullptr, proxy_->GetTimedPackages());
}

}  // namespace
}  // namespace timedproxytest
