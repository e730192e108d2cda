/*
 * Checks the readers for breaking cards down, melting slots, melting recipes and transfiguring
 * against rows with known values. The fixture replaces the contents of four tables, then each test
 * asks the data centre for a record by its keys and compares the fields. Three of the readers
 * build a record from one row, while the break-down reader merges the rows that share quality and
 * pile into one record with a list of materials. One test skips the database and feeds cells to
 * CardfenjieInfo by hand to pin down how that list grows.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "Game/Config/Fusion/CardFenjieMaterial.h"
#include "Game/Config/Fusion/CardfenjieInfo.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/Fusion/RonglianInfo.h"
#include "Game/Config/Fusion/RonglianpeifangInfo.h"
#include "Game/Config/Fusion/TransfiguredInfo.h"
#include "engine/base/Array.h"
#include "game/Config/DataCentreFixture.h"
#include "support/TestDatabase.h"

namespace {

// The tables are emptied first because the fixture database already holds the shipped rows, which
// could match the same keys.
const char* const kRows =
    "DELETE FROM cardfenjie; DELETE FROM RonglianLimit; DELETE FROM ronglianpeifang; DELETE FROM DianHua;"
    // Three materials for quality 3, pile 1; the later rows' silver is never read.
    "INSERT INTO cardfenjie VALUES ('3', '1', '300', '5001', '1', '2', '50');"
    "INSERT INTO cardfenjie VALUES ('3', '2', '600', '5009', '9', '9', '9');"
    "INSERT INTO cardfenjie VALUES ('3', '1', '999', '5002', '3', '4', '30');"
    "INSERT INTO cardfenjie VALUES ('3', '1', '', '5003', '', 'x', '20');"
    "INSERT INTO RonglianLimit VALUES ('1', '10', '7');"
    "INSERT INTO RonglianLimit VALUES ('2', '', 'abc');"
    "INSERT INTO RonglianLimit VALUES ('1', '99', '99');"
    "INSERT INTO ronglianpeifang VALUES ('1001', '11', '1', '12', '2', '13', '3', '14', '4');"
    "INSERT INTO DianHua VALUES ('4', '1', '2', '100', '200', '5001', '3', '5', '5', '10', '20');"
    "INSERT INTO DianHua VALUES ('4', '0', '2', '1', '2', '3', '4', '5', '6', '7', '8');";

class GameConfigFusionTest : public ::testing::Test {
protected:
    // False leaves out Create, since these readers work from the tables alone.
    gameconfig::DataCentre center_{kRows, false};
    // Must stay below center_: members are initialised in order of declaration, and this reference
    // is taken from it.
    testsupport::TestDatabase& db_ = center_.db();
};

using Material = std::tuple<int, int, int, int>;

// Needs a non-null info whose material array exists. The cast is unchecked, so the array may hold
// nothing but CardFenjieMaterial objects.
std::vector<Material> materials(CardfenjieInfo* info) {
    std::vector<Material> out;
    for (eng::Ref* object : *info->m_pMaterials) {
        auto* m = static_cast<CardFenjieMaterial*>(object);
        out.emplace_back(m->m_iGoodsID, m->m_iGoodsMin, m->m_iGoodsMax, m->m_iGoodsRate);
    }
    return out;
}

TEST_F(GameConfigFusionTest, BreakDownGathersOneMaterialPerRow) {
    ASSERT_TRUE(db_.ok());
    CardfenjieInfo* info = center_->getCardFenjieInfoByQuality(3, 1);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->m_iQuality, 3);
    EXPECT_EQ(info->m_iPile, 1);
    // Silver comes from the first matching row, 300, and not from the 999 or the blank in the
    // later ones.
    EXPECT_EQ(info->m_iSilver, 300);
    // The materials keep the order of their rows, without 5009, which belongs to pile 2. The blank
    // and the 'x' of the last row read as 0, hence {5003, 0, 0, 20}.
    EXPECT_EQ(materials(info), (std::vector<Material>{{5001, 1, 2, 50}, {5002, 3, 4, 30}, {5003, 0, 0, 20}}));

    CardfenjieInfo* pair = center_->getCardFenjieInfoByQuality(3, 2);
    ASSERT_NE(pair, nullptr);
    EXPECT_EQ(pair->m_iSilver, 600);
    EXPECT_EQ(materials(pair), (std::vector<Material>{{5009, 9, 9, 9}}));

    // Quality 3 exists but not with pile 3, and quality 1 has no row, so a match on one key is not
    // enough.
    EXPECT_EQ(center_->getCardFenjieInfoByQuality(3, 3), nullptr);
    EXPECT_EQ(center_->getCardFenjieInfoByQuality(1, 1), nullptr);
}

TEST_F(GameConfigFusionTest, MaterialColumnsFollowTheirGoodsID) {
    SqlRow row;
    row["cardfenjie_silver"].strValue = "10";
    CardfenjieInfo* info = CardfenjieInfo::initWithDictionary(row);
    ASSERT_NE(info, nullptr);
    // The list is created with the record, even though no material has been read yet.
    ASSERT_NE(info->m_pMaterials, nullptr);
    EXPECT_EQ(info->m_pMaterials->count(), 0u);  // the reader reads no material

    Result cell;
    cell.strValue = "7";
    info->SetValueWithIndex(4, &cell);  // a count before any goods id goes nowhere
    info->SetValueWithIndex(9, &cell);  // outside the column table
    info->SetValueWithIndex(-1, &cell);
    EXPECT_EQ(info->m_pMaterials->count(), 0u);

    // Adding a material appends an entry of zeros here, which later calls to SetValueWithIndex can
    // fill.
    info->addMaterial(row);  // a row without material columns still starts a material
    EXPECT_EQ(materials(info), (std::vector<Material>{{0, 0, 0, 0}}));
    // Index 5 is the largest count. The 7 lands in the material just started, which turns {0, 0,
    // 0, 0} into {0, 0, 7, 0}.
    info->SetValueWithIndex(5, &cell);
    EXPECT_EQ(materials(info), (std::vector<Material>{{0, 0, 7, 0}}));
    EXPECT_EQ(info->m_iSilver, 10);
}

TEST_F(GameConfigFusionTest, MeltingSlotsAndRecipes) {
    ASSERT_TRUE(db_.ok());
    RonglianInfo* slot = center_->getRonglianLimitInfoOfIndex(1);
    ASSERT_NE(slot, nullptr);
    // Slot 1 has two rows and the first wins, giving 10 and 7 instead of 99 and 99.
    EXPECT_EQ(std::make_tuple(slot->m_iCardSlotID, slot->m_iNeedLevel, slot->m_iCardGoupID),
              std::make_tuple(1, 10, 7));
    RonglianInfo* blank = center_->getRonglianLimitInfoOfIndex(2);
    ASSERT_NE(blank, nullptr);
    // The blank and 'abc' both read as 0, and the row still yields a record.
    EXPECT_EQ(std::make_tuple(blank->m_iNeedLevel, blank->m_iCardGoupID), std::make_tuple(0, 0));
    EXPECT_EQ(center_->getRonglianLimitInfoOfIndex(3), nullptr);

    RonglianpeifangInfo* recipe = center_->getRonglianpeifangInfoOfCardID(1001);
    ASSERT_NE(recipe, nullptr);
    EXPECT_EQ(recipe->m_iCardID, 1001);
    // Columns are index, goods id and count. Indices run from 1 to 4, and those tested on either
    // side of that range give 0 for both values.
    const std::tuple<int, int, int> byIndex[] = {{-1, 0, 0}, {0, 0, 0},  {1, 11, 1}, {2, 12, 2},
                                                 {3, 13, 3}, {4, 14, 4}, {5, 0, 0}};
    for (const auto& c : byIndex) {
        EXPECT_EQ(recipe->getGoodsIDByIndex(std::get<0>(c)), std::get<1>(c)) << std::get<0>(c);
        EXPECT_EQ(recipe->getGoodsNumByIndex(std::get<0>(c)), std::get<2>(c)) << std::get<0>(c);
    }
    EXPECT_EQ(center_->getRonglianpeifangInfoOfCardID(1002), nullptr);
}

TEST_F(GameConfigFusionTest, TransfiguringByQualityUniquenessAndRace) {
    ASSERT_TRUE(db_.ok());
    TransfiguredInfo* info = center_->getTransfiguredInfoOfQualityAndUnique(4, 1, 2);
    ASSERT_NE(info, nullptr);
    // Comparing the fields as one list, in the order of the inserted row, shows a value that
    // landed in the wrong field.
    EXPECT_EQ((std::vector<int>{info->m_iQuality, info->m_iUnique, info->m_iPhyle, info->m_iNeedMoney,
                                info->m_iReplaceMoney, info->m_iNeedGoodsID, info->m_iNeedGoodsNum,
                                info->m_iAlchemyLevel, info->m_iResultQuality, info->m_iNeedGold,
                                info->m_iReplaceGold}),
              (std::vector<int>{4, 1, 2, 100, 200, 5001, 3, 5, 5, 10, 20}));
    ASSERT_NE(center_->getTransfiguredInfoOfQualityAndUnique(4, 0, 2), nullptr);
    // The two rows share quality and race, so only the uniqueness key separates this 1 from the
    // 100 above.
    EXPECT_EQ(center_->getTransfiguredInfoOfQualityAndUnique(4, 0, 2)->m_iNeedMoney, 1);

    // The first three sets change one key each: race, uniqueness, then quality. The last shows
    // that zeros do not act as wildcards.
    const std::tuple<int, int, int> missing[] = {{4, 1, 3}, {4, 2, 2}, {5, 1, 2}, {0, 0, 0}};
    for (const auto& c : missing) {
        EXPECT_EQ(
            center_->getTransfiguredInfoOfQualityAndUnique(std::get<0>(c), std::get<1>(c), std::get<2>(c)),
            nullptr);
    }
}

}  // namespace
