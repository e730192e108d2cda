/*
 * Checks how goods are read from several tables and how the recipe singleton caches its rows. A
 * goods id leads to an equipment, consumable or warrant object, built from the Goods row plus, for
 * the first two, a row of the special table. Further tests cover the values these objects compute,
 * such as the model for a job and level, and the strengthening slots, which count from 1. The
 * recipe tests depend on order: PeiFangConfig loads its table when its instance is made, so the
 * instance must be destroyed before changed rows can be seen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Config/Goods/EquipmentInfo.h"
#include "Game/Config/Goods/EquipmentQiangHuaInfo.h"
#include "Game/Config/Goods/GoodsInfo.h"
#include "Game/Config/Goods/MedicamentInfo.h"
#include "Game/Config/Goods/PacketLevelInfo.h"
#include "Game/Config/Goods/PeiFangConfig.h"
#include "Game/Config/Goods/PeiFangInfo.h"
#include "Game/Config/Goods/WarrantInfo.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "game/Config/DataCentreFixture.h"

namespace {

// Goods ids: 1 equipment (with a Medicament row too), 2 consumable, 3 warrant, 4 an Equipment row without
// a Goods row, 5 a Medicament row without a Goods row.
const char* const kGoods =
    "DELETE FROM Goods; DELETE FROM Equipment; DELETE FROM Medicament; DELETE FROM QiangHua;"
    "DELETE FROM PeiFang;"
    "INSERT INTO Goods VALUES ('1', 'Sword', '11', '2', '10', '99', '100', '50', '3', '1', '1', '1', "
    "'sharp', 'z1',"
    " 'g1', 'w1', '7');"
    "INSERT INTO Goods VALUES ('2', 'Potion', '21', '0', '1', '20', '10', '5', '0', '0', '0', '0', 'heals', "
    "'', '',"
    " '', '7');"
    "INSERT INTO Goods VALUES ('3', 'Scroll', '31', '0', '1', '5', '1', '1', '0', '0', '0', '0', 'a recipe', "
    "'',"
    " '', '', '7');"
    "INSERT INTO Equipment (Equipment_goodsID, Equipment_equipPos1, Equipment_equipPos2,"
    " Equipment_modelIDNoJobA, Equipment_modelIDNoJobB, Equipment_modelIDNoJobC, Equipment_modelIDNoJobD,"
    " Equipment_modelIDJob1A, Equipment_modelIDJob1B, Equipment_modelIDJob1C, Equipment_modelIDJob1D,"
    " Equipment_modelIDJob4D, Equipment_effectID, Equipment_maxStarNum, Equipment_effect1, Equipment_effect5,"
    " Equipment_compundEquipID, Equipment_compundBaseRate, Equipment_validDate, Equipment_xufei0,"
    " Equipment_xufei2, Equipment_skillCardID)"
    " VALUES ('1', '3', '4', '100', '101', '102', '103', '110', '111', '112', '113', '143', '8', '9', '21', "
    "'25',"
    " '12', '35', '30', '5', '7', '1001');"
    "INSERT INTO Equipment (Equipment_goodsID) VALUES ('4');"
    "INSERT INTO Medicament VALUES ('1', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0');"
    "INSERT INTO Medicament VALUES ('2', '3', '4', '601', '2', '3', '4', '5', '6', '7', '8', '9', '10', '1');"
    "INSERT INTO Medicament VALUES ('5', '0', '9', '602', '', '', '', '', '', '', '', '', '', '0');"
    "INSERT INTO QiangHua VALUES ('1', '10,20,30,40', '5,6,7');"
    "INSERT INTO QiangHua VALUES ('2', '1,2,3,4,5,6', '1,2,3,4,5,6,7,8');"
    "INSERT INTO PeiFang VALUES ('1', '500', '3', '10', '70');"
    "INSERT INTO PeiFang VALUES ('2', '501', '8', '20', '71');"
    "INSERT INTO PeiFang VALUES ('3', '500', '3', '30', '72');";

class GameConfigGoodsTest : public ::testing::Test {
protected:
    // With the default create flag the centre is also Created. It is built anew for each test, so
    // rows that one test adds or deletes do not reach the next.
    gameconfig::DataCentre centre_{kGoods};
};

// The order of the lookups decides the class. Goods 1 has both an Equipment and a Medicament row
// and must come back as equipment.
TEST_F(GameConfigGoodsTest, GoodsResolveEquipmentThenConsumableThenWarrant) {
    struct Case {
        int id;
        int type;  // 0: null
    };
    // Ids 4 and 5 have a special row but no Goods row, and 6 has neither, so the three of them
    // give null.
    const Case cases[] = {{1, 1}, {2, 2}, {3, 3}, {4, 0}, {5, 0}, {6, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("goods " + std::to_string(c.id));
        GoodsInfo* goods = centre_->GetGoodsInfoByID(c.id);
        if (c.type == 0) {
            EXPECT_EQ(goods, nullptr);
            continue;
        }
        ASSERT_NE(goods, nullptr);
        EXPECT_EQ(goods->GetType(), c.type);
        EXPECT_EQ(goods->GetID(), c.id);
        // Callers may cast by GetType, so the number and the real class have to agree. The three
        // checks also rule out the other two classes.
        EXPECT_EQ(dynamic_cast<EquipmentInfo*>(goods) != nullptr, c.type == 1);
        EXPECT_EQ(dynamic_cast<MedicamentInfo*>(goods) != nullptr, c.type == 2);
        EXPECT_EQ(dynamic_cast<WarrantInfo*>(goods) != nullptr, c.type == 3);
    }

    // The single readers need both of their rows.
    EXPECT_EQ(centre_->getEquimentByGoodsID(2), nullptr);
    // Id 2 above lacks the Equipment row and id 4 lacks the Goods row; either gap gives null.
    EXPECT_EQ(centre_->getEquimentByGoodsID(4), nullptr);
    EXPECT_EQ(centre_->getMedicamentByID(3), nullptr);
    EXPECT_EQ(centre_->getMedicamentByID(5), nullptr);
    // The warrant reader is content with a Goods row alone, so it even turns the sword into type
    // 3. This is why GetGoodsInfoByID must try it last.
    ASSERT_NE(centre_->getWarrantByID(1), nullptr);
    EXPECT_EQ(centre_->getWarrantByID(1)->GetType(), 3);
}

TEST_F(GameConfigGoodsTest, EquipmentReadsBothRowsButNeverThePileSize) {
    EquipmentInfo* sword = centre_->getEquimentByGoodsID(1);
    ASSERT_NE(sword, nullptr);
    EXPECT_EQ(sword->getName()->str(), "Sword");
    EXPECT_EQ(sword->GetSubClass(), 11);
    EXPECT_EQ(sword->GetAllowOccuption(), 2);
    EXPECT_EQ(sword->GetAllowLevel(), 10);
    // The Goods row says 99, but equipment leaves the pile size at 0.
    EXPECT_EQ(sword->GetPileNum(), 0);
    EXPECT_EQ(sword->GetButPrice(), 100);
    EXPECT_EQ(sword->GetSellPrice(), 50);
    EXPECT_EQ(sword->GetRank(), 3);
    EXPECT_EQ(sword->GetBindFlag(), 1);
    EXPECT_EQ(sword->getDesc()->str(), "sharp");
    EXPECT_EQ(sword->getArticleID_z()->str(), "z1");
    EXPECT_EQ(sword->getArticleID_w()->str(), "w1");
    EXPECT_EQ(sword->m_iEquipPos1, 3);
    EXPECT_EQ(sword->m_iEquipPos2, 4);
    EXPECT_EQ(sword->m_iEffectID, 8);
    EXPECT_EQ(sword->GetMaxSmeltLevel(), 9);
    // The array counts from 0 and the columns from 1, so Equipment_effect1 is element 0 and
    // Equipment_effect5 is element 4.
    EXPECT_EQ(sword->m_iEffects[0], 21);
    EXPECT_EQ(sword->m_iEffects[4], 25);
    EXPECT_EQ(sword->GetNextEquipID(), 12);
    EXPECT_EQ(sword->m_iValidDate, 30);
    // Here column and element numbers agree: Equipment_xufei0 is element 0.
    EXPECT_EQ(sword->m_iXufei[0], 5);
    EXPECT_EQ(sword->m_iXufei[2], 7);
    EXPECT_EQ(sword->m_iSkillCardID, 1001);

    // The capture has to exist before GetInitRate runs, because that call writes the rate to the
    // log as well as returning it.
    eng::LogCapture capture;
    EXPECT_EQ(sword->GetInitRate(), 35);
    EXPECT_TRUE(capture.contains("rate = 35"));
}

// A job selects a group of four model columns and the level picks one of them: A up to 7, B from
// 8, C from 12 and D from 16.
TEST_F(GameConfigGoodsTest, ModelIdDependsOnJobAndLevelBand) {
    EquipmentInfo* sword = centre_->getEquimentByGoodsID(1);
    ASSERT_NE(sword, nullptr);
    struct Case {
        int job;
        int level;
        int model;
    };
    // The levels sit on both sides of each limit, so 7 gives 100 and 8 gives 101. Job 4 at level 0
    // gives 0 because its A column was not filled, and jobs 5 and -1 have no columns at all.
    const Case cases[] = {
        {0, 0, 100},  {0, 7, 100}, {0, 8, 101},  {0, 11, 101}, {0, 12, 102}, {0, 15, 102}, {0, 16, 103},
        {1, 20, 113}, {1, 1, 110}, {4, 16, 143}, {4, 0, 0},    {5, 0, 0},    {-1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("job " + std::to_string(c.job) + " level " + std::to_string(c.level));
        EXPECT_EQ(sword->GetModeIDWithOccupation(c.job, c.level), c.model);
    }
}

TEST_F(GameConfigGoodsTest, ConsumableReadersFillTheirColumns) {
    MedicamentInfo* potion = centre_->getMedicamentByID(2);
    ASSERT_NE(potion, nullptr);
    EXPECT_EQ(potion->GetType(), 2);
    EXPECT_EQ(potion->GetPileNum(), 20);
    EXPECT_EQ(potion->getName()->str(), "Potion");
    EXPECT_EQ(potion->m_iUseTime, 3);
    EXPECT_EQ(potion->m_iProcessID, 4);
    // Parameters count from 1: the fourth value of the row, 601, is parameter 1, and parameter 10
    // is the last before the batch flag.
    EXPECT_EQ(potion->getParam(1), 601);
    EXPECT_EQ(potion->getParam(10), 10);
    EXPECT_EQ(potion->m_iBatchUsing, 1);

    // By card-pack id: the consumable row alone.
    MedicamentInfo* pack = centre_->GetGoodsInfoByBaoID(602);
    ASSERT_NE(pack, nullptr);
    // The match is on the first parameter, 602, which belongs to goods 5. That id has no Goods
    // row, yet this lookup still finds it.
    EXPECT_EQ(pack->GetID(), 5);
    EXPECT_EQ(pack->GetType(), 0);
    // Name and type come from the Goods row, which is not read here, so callers must expect a null
    // name and type 0.
    EXPECT_EQ(pack->getName(), nullptr);
    EXPECT_EQ(pack->m_iProcessID, 9);
    EXPECT_EQ(pack->getParam(1), 602);
    EXPECT_EQ(centre_->GetGoodsInfoByBaoID(603), nullptr);
}

TEST_F(GameConfigGoodsTest, FullGoodsReaderTakesTypeAndPileFromTheRow) {
    SqlRows rows = ConfigDataCenter::query("select * from %s where Goods_ID = '%d' ", "Goods", {1});
    // Must be an ASSERT, since front() on an empty list would be undefined.
    ASSERT_EQ(rows.size(), 1u);
    GoodsInfo* goods = GoodsInfo::initWithDictionary(rows.front());
    // The type is the row's last value, 7, while the equipment, consumable and warrant readers
    // report 1, 2 and 3 for rows that also hold 7.
    EXPECT_EQ(goods->GetType(), 7);
    EXPECT_EQ(goods->GetPileNum(), 99);
    EXPECT_EQ(goods->getArticleID_g()->str(), "g1");

    // An empty row still gives a record, with the cost at 0.
    PacketLevelInfo* level = PacketLevelInfo::initWithDictionary({});
    EXPECT_EQ(level->m_iCostGold, 0);
    SqlRow row;
    row["_PacketLevelID"].strValue = "2";
    row["_Level"].strValue = "3";
    row["_CostGold"].strValue = "40";
    level = PacketLevelInfo::initWithDictionary(row);
    EXPECT_EQ(level->m_iLevel, 3);
    EXPECT_EQ(level->m_iCostGold, 40);
}

// Slot i reads piece i - 1 of the comma-separated text, so slot 2 of '10,20,30,40' is 20. Slots 0
// and below give 0.
TEST_F(GameConfigGoodsTest, StrengtheningRatesAndEffectsShiftByOneSlot) {
    EXPECT_EQ(centre_->GetInfoByLevel(9), nullptr);
    EquipmentQiangHuaInfo* first = centre_->GetInfoByLevel(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetLevel(), 1);
    struct Case {
        int i;
        int rate;
        int effect;
    };
    // Rates have four slots and effects six, and a higher slot reads the last one. Slot 9
    // therefore gives rate 40, but effect 0, because only three effects were listed and slot 6
    // stayed empty.
    const Case firstCases[] = {{-3, 0, 0}, {0, 0, 0},  {1, 10, 5}, {2, 20, 6}, {3, 30, 7},
                               {4, 40, 0}, {5, 40, 0}, {6, 40, 0}, {9, 40, 0}};
    for (const Case& c : firstCases) {
        SCOPED_TRACE("slot " + std::to_string(c.i));
        EXPECT_EQ(first->GetSuccRate(c.i), c.rate);
        EXPECT_EQ(first->GetEffectID(c.i), c.effect);
    }

    // Pieces beyond the last slot are not kept.
    EquipmentQiangHuaInfo* second = centre_->GetInfoByLevel(2);
    ASSERT_NE(second, nullptr);
    // Six rates were given and four kept, so slots 4 and 9 both read 4. Of the eight effects six
    // are kept, and slot 9 reads 6.
    EXPECT_EQ(second->GetSuccRate(4), 4);
    EXPECT_EQ(second->GetSuccRate(9), 4);
    EXPECT_EQ(second->GetEffectID(6), 6);
    EXPECT_EQ(second->GetEffectID(9), 6);
}

TEST_F(GameConfigGoodsTest, StrengtheningRowWithoutItsColumnsIsNull) {
    // This table has no effects column. The reader then refuses the whole row instead of returning
    // a record with rates alone.
    centre_.db().exec(
        "CREATE TABLE QiangHuaShort (QiangHua_level TEXT, QiangHua_succRates TEXT);"
        "INSERT INTO QiangHuaShort VALUES ('1', '10');");
    EXPECT_EQ(ConfigDataCenter::selectRecord<EquipmentQiangHuaInfo>(
                  "select * from %s where QiangHua_level = '%d'", "QiangHuaShort", {1}),
              nullptr);
    // An empty cell is still a cell.
    centre_.db().exec("INSERT INTO QiangHua VALUES ('3', '', '');");
    EquipmentQiangHuaInfo* empty = centre_->GetInfoByLevel(3);
    ASSERT_NE(empty, nullptr);
    // With nothing to split, the slot keeps its 0.
    EXPECT_EQ(empty->GetSuccRate(1), 0);
}

// PeiFangConfig is one instance for the whole program and would carry rows from one test into
// another, so it is destroyed on both sides of each test.
class GameConfigPeiFangTest : public GameConfigGoodsTest {
protected:
    // The base fixture's centre already exists at this point, so the next getInstance loads from
    // this test's rows.
    void SetUp() override { PeiFangConfig::destroyInstance(); }
    void TearDown() override { PeiFangConfig::destroyInstance(); }
};

TEST_F(GameConfigPeiFangTest, RecipeLookupsTakeTheFirstMatch) {
    PeiFangConfig* recipes = PeiFangConfig::getInstance();
    ASSERT_NE(recipes->getPeiFanArray(), nullptr);
    EXPECT_EQ(recipes->getPeiFanArray()->count(), 3u);
    // By scroll goods id (3 is the scroll of recipes 1 and 3).
    EXPECT_EQ(recipes->FuWenByPeiFangId(3), 500);
    // Recipes 1 and 3 share scroll 3. The first row wins, giving 10 here and 70 below, not 30 and
    // 72.
    EXPECT_EQ(recipes->CrystalByPeiFangId(3), 10);
    EXPECT_EQ(recipes->ChengJiuByPeiFangId(3), 70);
    ASSERT_NE(recipes->GetPeiFangInfoByPeiFangId(8), nullptr);
    // The record is found by its scroll, 8, while m_iPeiFangID holds the recipe id, 2.
    EXPECT_EQ(recipes->GetPeiFangInfoByPeiFangId(8)->m_iPeiFangID, 2);
    EXPECT_EQ(recipes->GetPeiFangInfoByPeiFangId(8)->GetType(), 3);
    // By recipe id.
    EXPECT_EQ(recipes->PeiFangByIndex(2), 8);
    EXPECT_EQ(recipes->FuWenByIndex(3), 500);
    // Looking up by recipe id reaches the third row, which the scroll lookup never returns.
    EXPECT_EQ(recipes->CrystalByIndex(3), 30);
    // By rune id.
    EXPECT_EQ(recipes->GetIndexByFuWenId(500), 1);
    EXPECT_EQ(recipes->GetIndexByFuWenId(501), 2);
    // No match.
    EXPECT_EQ(recipes->FuWenByPeiFangId(99), 0);
    // A missing recipe reads as 0 from the number lookups, and only the record lookup returns
    // null.
    EXPECT_EQ(recipes->CrystalByIndex(99), 0);
    EXPECT_EQ(recipes->GetIndexByFuWenId(99), 0);
    EXPECT_EQ(recipes->GetPeiFangInfoByPeiFangId(99), nullptr);
}

TEST_F(GameConfigPeiFangTest, RecipesAreReadOnce) {
    PeiFangConfig* recipes = PeiFangConfig::getInstance();
    // The drain frees whatever only the pool held, so the lookup below works only if the singleton
    // keeps its own reference to the array.
    eng::AutoreleasePool::getInstance()->drain();
    centre_.db().exec("DELETE FROM PeiFang;");
    EXPECT_EQ(PeiFangConfig::getInstance(), recipes);
    // The rows are gone from the database, so this 500 comes from memory.
    EXPECT_EQ(recipes->FuWenByPeiFangId(3), 500);

    // Read afresh: the empty table leaves no array.
    PeiFangConfig::destroyInstance();
    // An empty table gives null and not an empty array, and the new instance stores that null.
    EXPECT_EQ(centre_->GetPeiFangInfo(), nullptr);
    PeiFangConfig* empty = PeiFangConfig::getInstance();
    EXPECT_EQ(empty->getPeiFanArray(), nullptr);
    // The lookups have to cope with the null array: the number reads as 0 and the record as null.
    EXPECT_EQ(empty->FuWenByPeiFangId(3), 0);
    EXPECT_EQ(empty->GetPeiFangInfoByPeiFangId(3), nullptr);
}

TEST(GameConfigPeiFangAloneTest, NoDataCentreLeavesTheTableUnloaded) {
    PeiFangConfig::destroyInstance();
    // The case needs a program without a centre, so the test stops here if an earlier one left a
    // centre behind.
    ASSERT_EQ(ConfigDataCenter::current(), nullptr);
    PeiFangConfig* recipes = PeiFangConfig::getInstance();
    // The instance is still made without a centre, only with no array, and its lookups answer 0.
    EXPECT_EQ(recipes->getPeiFanArray(), nullptr);
    EXPECT_EQ(recipes->CrystalByPeiFangId(3), 0);
    // Without this the unloaded instance would stay, and later users would find no recipes even
    // with a centre in place.
    PeiFangConfig::destroyInstance();
}

}  // namespace
