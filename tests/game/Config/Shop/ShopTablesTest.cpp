/*
 * Checks how rows of the shop and VIP tables become the records that the data centre hands out. A
 * typical test asks for a missing row, inserts rows as SQL through db_ and reads them back through
 * centre_, in that order. Case lists pair the raw text of a cell with the value expected from it,
 * and so hold the rules for empty, malformed and out-of-range input. Server overrides sit in
 * static stores of the record classes rather than in the database, and the VIP ladders are summed
 * by a configuration object over several rows.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "Game/Config/Shop/ChargeInfo.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/Shop/DownloadCityInfo.h"
#include "Game/Config/Shop/DownloadKaiBaoInfo.h"
#include "Game/Config/Shop/KaibaoInfo.h"
#include "Game/Config/Shop/LivelyItemInfo.h"
#include "Game/Config/Shop/LivelyPrizeInfo.h"
#include "Game/Config/Shop/LuckyLunpanInfo.h"
#include "Game/Config/Shop/TradecityInfo.h"
#include "Game/Config/Shop/VipdialogInfo.h"
#include "Game/Config/Shop/VipdialogPresent.h"
#include "Game/Config/Shop/VipparamsConfig.h"
#include "Game/Config/Shop/VipparamsInfo.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "game/Config/DataCentreFixture.h"
#include "support/TestDatabase.h"

namespace {

// Removes the rows but keeps the tables, so a lookup before the first insert finds nothing. A test
// on a further table needs its DELETE here, or sample rows mix with its own.
const char* const kEmptyTables =
    "DELETE FROM charge; DELETE FROM kaibao; DELETE FROM tradecityconfig; DELETE FROM vipparams;"
    "DELETE FROM vipdialog; DELETE FROM lunpan; DELETE FROM livelyconfig; DELETE FROM livelyprize;";

using gameconfig::text;
using gameconfig::texts;

// A kaibao row with the given id, type, on-sale flag, sort index and probabilities cell.
std::string packRow(int id, int type, int onCheap, int sortIndex, const std::string& probabilities = "{}") {
    // The cells go in by position and must follow the column order of kaibao. The fixed ones
    // return as expected values in the tests: silver 100, gold 40, discount 90. The probabilities
    // text is not escaped, so it must hold no single quote.
    return "INSERT INTO kaibao VALUES ('" + std::to_string(id) + "', 'Pack " + std::to_string(id) +
           "', 'des', '100', '40', '3', 'pack.plist', 'packpic', '5', '2', '" + std::to_string(type) +
           "', '90', '" + std::to_string(onCheap) + "', '" + std::to_string(sortIndex) + "', '" +
           probabilities + "');";
}

class GameConfigShopTablesTest : public ::testing::Test {
protected:
    // Must stay declared before db_: members are initialised in declaration order, and db_ is
    // bound to what centre_ returns.
    gameconfig::DataCentre centre_{kEmptyTables, false};
    testsupport::TestDatabase& db_ = centre_.db();
};

TEST_F(GameConfigShopTablesTest, ChargeOffersHoldWholeMoneyAndTheDollarUnit) {
    ASSERT_TRUE(db_.ok());
    // With no rows both getters answer null; the list getter gives no empty array, so a caller has
    // to test the pointer before counting.
    EXPECT_EQ(centre_->getChargeInfoByID(1), nullptr);
    EXPECT_EQ(centre_->getAllChargeInfos(), nullptr);

    struct Case {
        const char* money;
        float expected;
    };
    // Money is read as a whole number from the front of the text and kept as a float: "4.99" stops
    // at the point and gives 4, " 12x" skips the space and drops the x, and text without a leading
    // number gives 0.
    const Case cases[] = {{"6", 6.0f}, {"4.99", 4.0f}, {"", 0.0f}, {"abc", 0.0f}, {" 12x", 12.0f}};
    int id = 0;
    for (const Case& c : cases) {
        ++id;
        db_.exec("INSERT INTO charge VALUES ('" + std::to_string(id) + "', 'store', 'Gold " +
                 std::to_string(id) + "', 'desc', '" + c.money + "', '60');");
        SCOPED_TRACE(c.money);
        ChargeInfo* offer = centre_->getChargeInfoByID(id);
        ASSERT_NE(offer, nullptr);
        EXPECT_EQ(offer->m_id, id);
        EXPECT_FLOAT_EQ(offer->m_money, c.expected);
        EXPECT_EQ(offer->m_gold, 60);
        EXPECT_EQ(text(offer->getType()), "store");
        EXPECT_EQ(text(offer->getName()), "Gold " + std::to_string(id));
        EXPECT_EQ(text(offer->getDesc()), "desc");
        EXPECT_EQ(text(offer->getUnit()), "$");
    }
    eng::Array* all = centre_->getAllChargeInfos();
    ASSERT_NE(all, nullptr);
    ASSERT_EQ(all->count(), 5u);
    EXPECT_EQ(static_cast<ChargeInfo*>(all->objectAtIndex(4))->m_id, 5);

    // An offer made without a row already has the dollar unit while its name is still null, so the
    // unit comes from making the object and not from a charge column.
    ChargeInfo* empty = ChargeInfo::create();
    EXPECT_EQ(text(empty->getUnit()), "$");
    EXPECT_EQ(empty->getName(), nullptr);
    EXPECT_EQ(empty->m_money, 0.0f);
}

TEST_F(GameConfigShopTablesTest, CardPacksReadEveryColumnAndTheirProbabilityList) {
    ASSERT_TRUE(db_.ok());
    EXPECT_EQ(centre_->GetKaibaoInfoByID(1), nullptr);

    struct Case {
        const char* cell;
        std::vector<std::string> pieces;
    };
    // The braces are dropped and the rest is split at commas. An empty piece between two commas is
    // kept, so "{1,,2}" gives three pieces, but a trailing comma adds none, so "{1,2,}" gives two.
    // "{}" and an empty cell give an empty list, not null.
    const Case cases[] = {
        {"{60,30,10}", {"60", "30", "10"}}, {"{5}", {"5"}},         {"{}", {}}, {"", {}},
        {"{1,,2}", {"1", "", "2"}},         {"{1,2,}", {"1", "2"}},
    };
    int id = 0;
    for (const Case& c : cases) {
        ++id;
        db_.exec(packRow(id, 1, 0, id, c.cell));
        SCOPED_TRACE(c.cell);
        KaibaoInfo* pack = centre_->GetKaibaoInfoByID(id);
        ASSERT_NE(pack, nullptr);
        ASSERT_NE(pack->getProbabilities(), nullptr);
        EXPECT_EQ(texts(pack->getProbabilities()), c.pieces);
    }

    KaibaoInfo* pack = centre_->GetKaibaoInfoByID(1);
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->m_ID, 1);
    EXPECT_EQ(text(pack->getName()), "Pack 1");
    EXPECT_EQ(text(pack->getDes()), "des");
    EXPECT_EQ(pack->m_silver, 100);
    EXPECT_EQ(pack->m_gold, 40);
    EXPECT_EQ(pack->m_tp, 3);
    EXPECT_EQ(text(pack->getConfigfile()), "pack.plist");
    EXPECT_EQ(text(pack->getPic()), "packpic");
    EXPECT_EQ(pack->m_level, 5);
    EXPECT_EQ(pack->m_VIPLevel, 2);
    EXPECT_EQ(pack->m_type, 1);
    EXPECT_EQ(pack->m_discount, 90);
    EXPECT_EQ(pack->m_onCheap, 0);
    EXPECT_EQ(pack->m_sortIndex, 1);
    // No column feeds the discount icon.
    EXPECT_EQ(pack->getDaZeIcon(), nullptr);
}

TEST_F(GameConfigShopTablesTest, PacksOfATypeComeInStableSortIndexOrder) {
    ASSERT_TRUE(db_.ok());
    EXPECT_EQ(centre_->GetKaibaoInfoByType(4), nullptr);

    // Rows A, B, C, D with sort indices 3, 1, 3, 2; E of another type; F with a negative index.
    db_.exec(packRow(101, 4, 0, 3) + packRow(102, 4, 0, 1) + packRow(103, 4, 1, 3) + packRow(104, 4, 1, 2) +
             packRow(105, 5, 1, 0));
    // Collects the ids in array order. A null answer becomes an empty vector, so a missing list
    // shows as a failed comparison and not as a crash.
    auto ids = [](eng::Array* packs) {
        std::vector<int> result;
        if (packs)
            for (eng::Ref* object : *packs)
                result.push_back(static_cast<KaibaoInfo*>(object)->m_ID);
        return result;
    };
    // By sort index the order is 102 (1), 104 (2), then 101 and 103, which share index 3 and so
    // keep their row order. 105 has type 5 and stays out.
    EXPECT_EQ(ids(centre_->GetKaibaoInfoByType(4)), (std::vector<int>{102, 104, 101, 103}));

    db_.exec(packRow(106, 4, 0, -1));
    EXPECT_EQ(ids(centre_->GetKaibaoInfoByType(4)), (std::vector<int>{106, 102, 104, 101, 103}));
    EXPECT_EQ(ids(centre_->GetKaibaoInfoByType(5)), (std::vector<int>{105}));

    // On-sale packs come in row order.
    EXPECT_EQ(ids(centre_->GetKaibaoInfoOnCheap(1)), (std::vector<int>{103, 104, 105}));
    EXPECT_EQ(centre_->GetKaibaoInfoOnCheap(7), nullptr);
}

TEST_F(GameConfigShopTablesTest, ServerOverridesReplaceGoldSaleFlagAndDiscountOfTheirPackOnly) {
    ASSERT_TRUE(db_.ok());
    // Pack ids of this test only: the override store lives for the whole process.
    db_.exec(packRow(70007, 9, 0, 1) + packRow(70008, 9, 0, 2));
    // Null must be accepted here: the call comes before the first override of this test, which
    // then carries on as usual.
    KaibaoInfo::addDownloadInfo(nullptr);

    // The arguments are pack id, gold, on-sale flag and discount: against the row, gold goes from
    // 40 to 80, the flag from 0 to 1 and the discount from 90 to 70.
    KaibaoInfo::addDownloadInfo(DownloadKaiBaoInfo::create(70007, 80, 1, 70));
    EXPECT_TRUE(KaibaoInfo::isDownload());
    eng::Array* packs = centre_->GetKaibaoInfoByType(9);
    ASSERT_NE(packs, nullptr);
    ASSERT_EQ(packs->count(), 2u);
    // Pack 70007 is checked both by id and through its type, because either lookup has to apply
    // the override. It stands at index 0 of the list, as its sort index 1 is below the 2 of pack
    // 70008.
    for (KaibaoInfo* pack :
         {centre_->GetKaibaoInfoByID(70007), static_cast<KaibaoInfo*>(packs->objectAtIndex(0))}) {
        ASSERT_NE(pack, nullptr);
        EXPECT_EQ(pack->m_gold, 80);
        EXPECT_EQ(pack->m_onCheap, 1);
        EXPECT_EQ(pack->m_discount, 70);
        // The rest stays as the table has it.
        EXPECT_EQ(pack->m_silver, 100);
        EXPECT_EQ(pack->m_sortIndex, 1);
    }
    KaibaoInfo* other = centre_->GetKaibaoInfoByID(70008);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->m_gold, 40);
    EXPECT_EQ(other->m_onCheap, 0);
    EXPECT_EQ(other->m_discount, 90);

    // A later override of the same pack replaces the earlier one.
    KaibaoInfo::addDownloadInfo(DownloadKaiBaoInfo::create(70007, 95, 0, 50));
    KaibaoInfo* again = centre_->GetKaibaoInfoByID(70007);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->m_gold, 95);
    EXPECT_EQ(again->m_onCheap, 0);
    EXPECT_EQ(again->m_discount, 50);
}

TEST_F(GameConfigShopTablesTest, TradeOffersReadTheirColumnsAndOverrides) {
    ASSERT_TRUE(db_.ok());
    EXPECT_EQ(centre_->GetTradecityInfoBySellID(1), nullptr);
    EXPECT_EQ(centre_->GetTradecityInfoByType(1), nullptr);

    db_.exec(
        "INSERT INTO tradecityconfig VALUES ('80001', '2', '3001', '4', '1', '250', '80', '12', '3', '4', "
        "'1', '9');"
        "INSERT INTO tradecityconfig VALUES ('80002', '1', '1001', '1', '1', '20', '100', '1', '0', '4', "
        "'0', '1');"
        "INSERT INTO tradecityconfig VALUES ('80003', '1', '1002', '1', '2', '30', '100', '1', '0', '5', "
        "'1', '0');");
    TradecityInfo* offer = centre_->GetTradecityInfoBySellID(80001);
    ASSERT_NE(offer, nullptr);
    // Listed in the column order of the table, so the number in a failure message is the position
    // of the column at fault. Both arrays need the same twelve entries.
    const int fields[] = {offer->m_sellID,    offer->m_goodsType, offer->m_sellGoodsID, offer->m_goodsNum,
                          offer->m_moneyType, offer->m_price,     offer->m_discount,    offer->m_buyLevel,
                          offer->m_VIPLevel,  offer->m_type,      offer->m_onCheap,     offer->m_sortIndex};
    const int expected[] = {80001, 2, 3001, 4, 1, 250, 80, 12, 3, 4, 1, 9};
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(fields[i], expected[i]) << "column " << i;
    EXPECT_EQ(offer->getDaZeIcon(), nullptr);

    // Offers of a type come in row order, not by sort index.
    eng::Array* shop = centre_->GetTradecityInfoByType(4);
    // 80001 has sort index 9 and 80002 has 1, yet 80001 must come first, unlike the packs, which
    // are sorted.
    ASSERT_NE(shop, nullptr);
    ASSERT_EQ(shop->count(), 2u);
    EXPECT_EQ(static_cast<TradecityInfo*>(shop->objectAtIndex(0))->m_sellID, 80001);
    eng::Array* cheap = centre_->GetTradecityInfoOnCheap(1);
    ASSERT_NE(cheap, nullptr);
    EXPECT_EQ(cheap->count(), 2u);

    // The arguments are offer id, price, discount and on-sale flag. The on-sale count above is
    // taken before this call, which turns the flag of 80002 from 0 to 1, so the expected 2 stands
    // for 80001 and 80003.
    TradecityInfo::AddDownloadCityInfo(DownloadCityInfo::create(80002, 15, 60, 1));
    EXPECT_TRUE(TradecityInfo::isDownload());
    TradecityInfo* changed = centre_->GetTradecityInfoBySellID(80002);
    ASSERT_NE(changed, nullptr);
    EXPECT_EQ(changed->m_price, 15);
    EXPECT_EQ(changed->m_discount, 60);
    EXPECT_EQ(changed->m_onCheap, 1);
    EXPECT_EQ(centre_->GetTradecityInfoBySellID(80003)->m_price, 30);
}

// The cases fill this by position, so the field order matters. energyPerDay and taxTime are what a
// level adds to the levels below it, not totals.
struct VipLevel {
    int level;
    int energyPerDay;
    int energyPrice;
    int taxTime;
    int taxPrice;
};

std::string vipRows(const std::vector<VipLevel>& levels) {
    std::string sql;
    for (const VipLevel& l : levels) {
        sql += "INSERT INTO vipparams VALUES ('" + std::to_string(l.level) + "', '0', '" +
               std::to_string(l.energyPerDay) + "', '" + std::to_string(l.energyPrice) + "', '" +
               std::to_string(l.taxTime) + "', '" + std::to_string(l.taxPrice) + "');";
    }
    return sql;
}

// The total of a level is the sum of the counts from level 0 up to it, and the price of a level
// applies to the purchases it adds. With 2 at price 10 on level 0 and 1 at price 20 on level 1,
// the totals are 2 and 3; purchases 0 and 1 cost 10, purchase 2 costs 20.
TEST_F(GameConfigShopTablesTest, VipLaddersSumCountsAndPriceEachPurchaseByItsLevel) {
    ASSERT_TRUE(db_.ok());
    struct Case {
        const char* name;
        std::vector<VipLevel> levels;
        std::vector<std::pair<int, int>> energyNum;   // VIP level -> purchases allowed
        std::vector<std::pair<int, int>> energyCost;  // n -> price
        // A level outside the table gives the last total here, where energyNum gives 0: with two
        // levels, tax levels 2, 19 and -1 give 3. For both costs, an n past the end gets the last
        // price.
        std::vector<std::pair<int, int>> taxNum;
        std::vector<std::pair<int, int>> taxCost;
    };
    // Levels are read from 0 upwards until one is missing: without level 0 all answers are 0, and
    // behind a missing level 2 the price 99 of level 3 is not reached. A negative count lowers the
    // total but removes no price: counts 3, -1 and 1 total 3, while the price list is three times
    // 10 and then 30, so n = 3 costs 30.
    const Case cases[] = {
        {"two levels",
         {{0, 2, 10, 1, 5}, {1, 1, 20, 2, 7}},
         {{0, 2}, {1, 3}, {2, 0}, {-1, 0}},
         {{0, 10}, {1, 10}, {2, 20}, {5, 20}, {-1, 20}},
         {{0, 1}, {1, 3}, {2, 3}, {19, 3}, {-1, 3}},
         {{0, 5}, {1, 7}, {2, 7}, {9, 7}, {-3, 7}}},
        {"no level 0", {{1, 3, 10, 3, 10}}, {{0, 0}, {1, 0}}, {{0, 0}, {4, 0}}, {{0, 0}, {1, 0}}, {{0, 0}}},
        {"a gap ends the table",
         {{0, 1, 10, 1, 1}, {1, 1, 20, 1, 2}, {3, 5, 99, 5, 99}},
         {{1, 2}, {2, 0}, {3, 0}},
         {{0, 10}, {1, 20}, {2, 20}, {3, 20}},
         {{3, 2}},
         {{4, 2}}},
        {"a level adding nothing keeps the previous price last",
         {{0, 2, 10, 0, 3}, {1, 0, 50, 1, 4}},
         {{0, 2}, {1, 2}},
         {{1, 10}, {2, 10}},
         {{0, 0}, {1, 1}},
         {{0, 4}, {3, 4}}},
        {"a negative count lowers the total and adds no price",
         {{0, 3, 10, 0, 0}, {1, -1, 50, 0, 0}, {2, 1, 30, 0, 0}},
         {{0, 3}, {1, 2}, {2, 3}},
         {{2, 10}, {3, 30}, {4, 30}},
         {},
         {{0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows of the case before must go, or they could fill a gap that this case relies on.
        // The configuration is fetched again as well, since one already used keeps its ladders.
        db_.exec("DELETE FROM vipparams;" + vipRows(c.levels));
        VipparamsConfig* config = centre_->GetVipConfig();
        ASSERT_NE(config, nullptr);
        for (auto [level, expected] : c.energyNum)
            EXPECT_EQ(config->getBuyjinliNum(level), expected) << level;
        for (auto [n, expected] : c.energyCost)
            EXPECT_EQ(config->getBuyJInLiCost(n), expected) << n;
        for (auto [level, expected] : c.taxNum)
            EXPECT_EQ(config->getTaxNum(level), expected) << level;
        for (auto [n, expected] : c.taxCost)
            EXPECT_EQ(config->getTaxCost(n), expected) << n;
    }
}

TEST_F(GameConfigShopTablesTest, VipLaddersReadTwentyLevelsAtMostAndOnlyOnFirstUse) {
    ASSERT_TRUE(db_.ok());
    std::vector<VipLevel> levels;
    // Levels 0 to 24 each add one purchase priced at the level number, so the answers show where
    // reading stops: levels 0 to 19 give a total of 20 and a last price of 19.
    for (int level = 0; level < 25; ++level)
        levels.push_back({level, 1, level, 1, level});
    db_.exec(vipRows(levels));

    VipparamsConfig* config = centre_->GetVipConfig();
    EXPECT_EQ(config->getBuyjinliNum(19), 20);
    EXPECT_EQ(config->getBuyjinliNum(20), 0);
    EXPECT_EQ(config->getTaxNum(24), 20);
    EXPECT_EQ(config->getBuyJInLiCost(24), 19);

    // The ladders are read once: later rows do not reach a configuration already in use, but a new one.
    db_.exec("UPDATE vipparams SET vipparam_energyPrice = '500' WHERE vipparam_vipLevel = '0';");
    // This is the price level 0 had when the calls above filled the ladder. They must stay before
    // the UPDATE, as the first use decides what is read.
    EXPECT_EQ(config->getBuyJInLiCost(0), 0);
    VipparamsConfig* fresh = centre_->GetVipConfig();
    EXPECT_NE(fresh, config);
    EXPECT_EQ(fresh->getBuyJInLiCost(0), 500);
}

TEST_F(GameConfigShopTablesTest, HugeVipCountsNeitherExhaustMemoryNorOverflow) {
    ASSERT_TRUE(db_.ok());
    // One stored price per purchase would take 4294967301 entries here, so the ladder cannot be a
    // plain list of purchases. The sums pass INT_MAX at the second level and must stop there
    // instead of wrapping round.
    db_.exec(vipRows({{0, INT_MAX, 10, INT_MAX, 3}, {1, INT_MAX, 20, 5, 4}, {2, 7, 30, 1, 6}}));
    VipparamsConfig* config = centre_->GetVipConfig();
    EXPECT_EQ(config->getBuyjinliNum(0), INT_MAX);
    EXPECT_EQ(config->getBuyjinliNum(2), INT_MAX);
    // Purchases count from 0, so the first level covers 0 to INT_MAX - 1 and n = INT_MAX is the
    // first at price 20. Price positions thus run on past the capped total. The second level ends
    // at 4294967293, and the seven purchases of the third follow.
    EXPECT_EQ(config->getBuyJInLiCost(INT_MAX - 1), 10);
    EXPECT_EQ(config->getBuyJInLiCost(INT_MAX), 20);
    // -1 compares as 4294967295, inside the third level's share.
    EXPECT_EQ(config->getBuyJInLiCost(-1), 30);
    EXPECT_EQ(config->getTaxNum(1), INT_MAX);
    EXPECT_EQ(config->getTaxCost(0), 3);
}

TEST_F(GameConfigShopTablesTest, VipDialogsReadTheirPresentGroups) {
    ASSERT_TRUE(db_.ok());
    EXPECT_EQ(centre_->GetVipdialogInfoByLevel(1), nullptr);
    EXPECT_EQ(centre_->GetVipparamsInfoByLevel(0), nullptr);

    struct Present {
        std::string type;
        int id;
        int num;
    };
    struct Case {
        const char* cell;
        std::vector<Present> presents;
        bool logs;
    };
    // A bracketed group gives type, id and number. A fourth value is ignored; a group with fewer
    // than three is logged and dropped while the others stay. The type is kept as text, but an id
    // or number that is not numeric becomes 0. An empty cell is no error and logs nothing.
    const Case cases[] = {
        {"{(1,1001,2),(2,3001,1)}", {{"1", 1001, 2}, {"2", 3001, 1}}, false},
        {"{(gold,0,500)}", {{"gold", 0, 500}}, false},
        {"{(1,2,3,4)}", {{"1", 2, 3}}, false},
        {"", {}, false},
        {"{}", {}, false},
        {"{(1,2)}", {}, true},
        {"{(1,1001,2),(9)}", {{"1", 1001, 2}}, true},
        {"{(x,y,z)}", {{"x", 0, 0}}, false},
    };
    int level = 0;
    for (const Case& c : cases) {
        ++level;
        SCOPED_TRACE(c.cell);
        db_.exec("INSERT INTO vipdialog VALUES ('" + std::to_string(level) +
                 "', '2', 'unlocks', '8', 'packpic', '1001,1002', 'content', 'presents', '" + c.cell + "');");
        // Made anew in each round, just before the lookup: the cell is parsed during the lookup,
        // and the entries counted must belong to this cell alone.
        eng::LogCapture capture;
        VipdialogInfo* dialog = centre_->GetVipdialogInfoByLevel(level);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(capture.count() > 0, c.logs);
        EXPECT_EQ(dialog->m_vipLevel, level);
        EXPECT_EQ(dialog->m_dialogType, 2);
        EXPECT_EQ(dialog->m_cardPackageID, 8);
        EXPECT_EQ(text(dialog->getUnlockFunctionDes()), "unlocks");
        EXPECT_EQ(text(dialog->getCardPackagePic()), "packpic");
        EXPECT_EQ(text(dialog->getCardIDs()), "1001,1002");
        EXPECT_EQ(text(dialog->getCardPackageContent()), "content");
        EXPECT_EQ(text(dialog->getPresentDes()), "presents");
        eng::Array* presents = dialog->getPresentList();
        ASSERT_NE(presents, nullptr);
        // The loop below indexes presents by the length of the expected list, so the counts have
        // to agree before it starts.
        ASSERT_EQ(presents->count(), c.presents.size());
        for (std::size_t i = 0; i < c.presents.size(); ++i) {
            auto* present = static_cast<VipdialogPresent*>(presents->objectAtIndex(i));
            EXPECT_EQ(text(present->getType()), c.presents[i].type);
            EXPECT_EQ(present->m_ID, c.presents[i].id);
            EXPECT_EQ(present->m_num, c.presents[i].num);
        }
    }

    // Level 3 stands alone in the table. The ladders would stop at the missing level 0, but this
    // getter reads the single row and returns its own values, not sums.
    db_.exec("INSERT INTO vipparams VALUES ('3', '300', '2', '10', '1', '5');");
    VipparamsInfo* params = centre_->GetVipparamsInfoByLevel(3);
    ASSERT_NE(params, nullptr);
    EXPECT_EQ(params->m_vipLevel, 3);
    EXPECT_EQ(params->m_gold, 300);
    EXPECT_EQ(params->m_energyPerDay, 2);
    EXPECT_EQ(params->m_energyPrice, 10);
    EXPECT_EQ(params->m_taxTime, 1);
    EXPECT_EQ(params->m_taxPrice, 5);
}

TEST_F(GameConfigShopTablesTest, LuckyDrawPrizesComeInRowOrder) {
    ASSERT_TRUE(db_.ok());
    EXPECT_EQ(centre_->getLuckyDrawInfos(), nullptr);
    // Id 5 is inserted before id 1, so sorting by id would fail the checks below. The empty last
    // cell of the second row must read as 0.
    db_.exec("INSERT INTO lunpan VALUES ('5', 'Second', '2'); INSERT INTO lunpan VALUES ('1', 'First', '');");
    eng::Array* prizes = centre_->getLuckyDrawInfos();
    ASSERT_NE(prizes, nullptr);
    ASSERT_EQ(prizes->count(), 2u);
    auto* first = static_cast<LuckyLunpanInfo*>(prizes->objectAtIndex(0));
    auto* second = static_cast<LuckyLunpanInfo*>(prizes->objectAtIndex(1));
    EXPECT_EQ(first->m_ID, 5);
    EXPECT_EQ(text(first->getDesc()), "Second");
    EXPECT_EQ(first->m_vip, 2);
    EXPECT_EQ(second->m_ID, 1);
    EXPECT_EQ(second->m_vip, 0);
}

TEST_F(GameConfigShopTablesTest, DailyGoalsMapTheirColumnsAndStartableFlag) {
    ASSERT_TRUE(db_.ok());
    EXPECT_EQ(centre_->getAllLivelyItemInfos(), nullptr);
    EXPECT_EQ(centre_->getLivelyItemInfoByIndex(1), nullptr);

    struct Case {
        const char* startable;
        bool expected;
    };
    // The cell is read as a number and a value other than 0 means true, so "2" and "-1" count as
    // startable, while an empty cell and "no" read as 0.
    const Case cases[] = {{"1", true}, {"0", false}, {"", false}, {"2", true}, {"-1", true}, {"no", false}};
    int index = 0;
    for (const Case& c : cases) {
        ++index;
        db_.exec("INSERT INTO livelyconfig VALUES ('" + std::to_string(index) + "', '" +
                 std::to_string(100 + index) + "', '3', '5', '" + c.startable + "', 'Goal', '10', '20');");
        SCOPED_TRACE(c.startable);
        LivelyItemInfo* goal = centre_->getLivelyItemInfoByIndex(index);
        ASSERT_NE(goal, nullptr);
        EXPECT_EQ(goal->m_startable, c.expected);
        EXPECT_EQ(goal->m_IIndex, index);
        EXPECT_EQ(goal->m_ID, 100 + index);
        EXPECT_EQ(goal->m_type, 3);
        EXPECT_EQ(goal->m_maxNum, 5);
        EXPECT_EQ(text(goal->getTitle()), "Goal");
        EXPECT_EQ(goal->m_liveness, 10);
        EXPECT_EQ(goal->m_openLevel, 20);
    }
    eng::Array* all = centre_->getAllLivelyItemInfos();
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(all->count(), 6u);
}

TEST_F(GameConfigShopTablesTest, ActivityPrizesAnswerByOccupationAndPrizeNumber) {
    ASSERT_TRUE(db_.ok());
    EXPECT_EQ(centre_->getAllLivelyPrizeInfos(), nullptr);
    EXPECT_EQ(centre_->getLivelyPrizeInfoByIndex(2), nullptr);

    // Each value names its column: occupation digit (1 soldier, 2 ranger, 3 master, 4 pastor in column
    // order), prize number, then 1 type, 2 id, 3 count.
    std::string sql = "INSERT INTO livelyprize VALUES ('2', '60'";
    // The loops follow the column order and append 4 x 2 x 3 = 24 values after the index and the
    // liveness. Occupation 2 with prize 2 writes 221, 222 and 223.
    for (int occupation = 1; occupation <= 4; ++occupation)
        for (int prize = 1; prize <= 2; ++prize)
            for (int item = 1; item <= 3; ++item)
                sql += ", '" + std::to_string(occupation * 100 + prize * 10 + item) + "'";
    db_.exec(sql + ");");

    LivelyPrizeInfo* prize = centre_->getLivelyPrizeInfoByIndex(2);
    ASSERT_NE(prize, nullptr);
    EXPECT_EQ(prize->m_IIndex, 2);
    EXPECT_EQ(prize->m_liveness, 60);
    struct Case {
        int occupation;
        int n;
        int type;
        int id;
        int num;
    };
    // n counts from 0 but the middle digit from 1, so occupation 2 with n = 1 expects 221. Outside
    // that pair the first prize is given: n = 2 and n = -1 act like 0. The occupations 0 and 5,
    // which have no columns, give 0 for type, id and number.
    const Case cases[] = {
        {1, 0, 111, 112, 113}, {1, 1, 121, 122, 123},  {2, 1, 221, 222, 223}, {2, 0, 211, 212, 213},
        {3, 0, 311, 312, 313}, {3, 1, 321, 322, 323},  {4, 0, 411, 412, 413}, {4, 1, 421, 422, 423},
        {4, 2, 411, 412, 413}, {2, -1, 211, 212, 213}, {5, 0, 0, 0, 0},       {0, 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.occupation) + "/" + std::to_string(c.n));
        EXPECT_EQ(prize->GetPrizeTypeByActorOccupat(c.occupation, c.n), c.type);
        EXPECT_EQ(prize->GetPrizeIDByActorOccupat(c.occupation, c.n), c.id);
        EXPECT_EQ(prize->GetPrizeNumByActorOccupat(c.occupation, c.n), c.num);
    }
    eng::Array* all = centre_->getAllLivelyPrizeInfos();
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(all->count(), 1u);
}

TEST_F(GameConfigShopTablesTest, ShippedSampleRowsReadThroughTheGetters) {
    // The fixture has emptied its own tables, so building this second database is what gives
    // centre_ rows to find. It must therefore be made before the first lookup.
    testsupport::TestDatabase shipped;
    ASSERT_TRUE(shipped.ok());
    EXPECT_NE(centre_->getChargeInfoByID(1), nullptr);
    ASSERT_NE(centre_->GetKaibaoInfoByType(1), nullptr);
    EXPECT_NE(centre_->GetTradecityInfoBySellID(1), nullptr);
    EXPECT_EQ(centre_->GetVipConfig()->getBuyjinliNum(1), 3);
    VipdialogInfo* dialog = centre_->GetVipdialogInfoByLevel(1);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getPresentList()->count(), 2u);
    EXPECT_NE(centre_->getLuckyDrawInfos(), nullptr);
    EXPECT_NE(centre_->getAllLivelyItemInfos(), nullptr);
    EXPECT_NE(centre_->getAllLivelyPrizeInfos(), nullptr);
}

}  // namespace
