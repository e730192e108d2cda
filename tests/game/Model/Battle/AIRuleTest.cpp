#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game/Model/Battle/AIRule.h"
#include "Game/Model/Battle/AIRuleManager.h"
#include "Game/Model/Battle/Battle.h"
#include "Game/Model/Battle/CMonsterTable.h"
#include "Game/Model/Battle/SelectTile.h"
#include "Game/Config/Battle/MonsterInfo.h"
#include "Game/Config/Battle/SkillInfo.h"
#include "engine/base/Array.h"
#include "game/Config/DataCentreFixture.h"
#include "game/Model/Battle/BattleBoardFixture.h"
#include "support/EngineFixture.h"

namespace {

using battletest::BoardCreature;
using Cells = std::vector<std::pair<int, int>>;

// Monsters: 2001 plain melee, 2004 ranged (an effect of type 10), 2005 a wall breaker (type 53),
// 2006 physical ward, 2007 a magic attacker, 2008 magic ward, 2009 attack type 5 without attack.
// Skills: 3200 a single-target attack, 3201 a single-target cure, 3202 an area attack (area 30,
// three cells), 3203 the excluded id 44019 with an area.
const char* const kRuleRows =
    "DELETE FROM Card; DELETE FROM monster; DELETE FROM Skill; DELETE FROM Effect; DELETE FROM Area;"
    "INSERT INTO Effect (effect_typeID, effect_ID) VALUES ('10','501'), ('53','502');"
    "INSERT INTO monster (monster_name, monster_ID, monster_attack, monster_attackType, monster_ability1)"
    " VALUES ('Footman','2001','3','0','0'), ('Archer','2004','2','0','501'), ('Breaker','2005','4','0','502'),"
    " ('Shield','2006','1','0','1210'), ('Mage','2007','3','2','0'), ('Warded','2008','1','0','1203'),"
    " ('Totem','2009','0','5','0');"
    "INSERT INTO Skill (skill_ID, skill_selectType, skill_haveCure, skill_areaID) VALUES"
    " ('3200','2','0','0'), ('3201','2','1','0'), ('3202','1','0','30'), ('44019','1','0','30');"
    "INSERT INTO Area VALUES ('30', '1', 'three cells', '0', '0', '1', '0', '0', '1', '', '', '', '', '', '', '9');"
    "INSERT INTO Card (card_name, card_ID, card_monsterID, card_skillID) VALUES"
    " ('Footman','1','2001','0'), ('Archer','4','2004','0'), ('Strike','20','0','3200'), ('Mend','21','0','3201'),"
    " ('Blast','22','0','3202');";

class GameAIRuleTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        centre_ = std::make_unique<gameconfig::DataCentre>(kRuleRows);
        battle_ = Battle::create();
        battle_->retain();
        battle_->setbattleHeight(3);
    }
    void TearDown() override {
        battle_->release();
        centre_.reset();
        EngineFixture::TearDown();
    }
    BoardCreature* put(int side, int x, int y, int monsterId = 2001, int advance = 0) {
        BoardCreature* creature = BoardCreature::make(next_++, 2, side, x, y, 1);
        creature->setPropNum(201, monsterId);
        creature->setPropNum(208, advance);
        battle_->getcreatures()->addObject(creature);
        return creature;
    }
    static eng::Array* candidates(const Cells& cells) {
        eng::Array* list = eng::Array::create();
        for (const auto& [x, y] : cells) list->addObject(SelectTile::create(x, y, SelectTile::kOffered));
        return list;
    }
    static Cells cellsOf(eng::Array* list) {
        Cells cells;
        for (eng::Ref* object : *list) {
            auto* tile = static_cast<SelectTile*>(object);
            cells.emplace_back(tile->x(), tile->y());
        }
        return cells;
    }
    // The summon offers of side 0 on the 3 rows: columns 1 to 3.
    static Cells summonCells() {
        Cells cells;
        for (int y = 0; y < 3; ++y) {
            for (int x = 1; x <= 3; ++x) cells.emplace_back(x, y);
        }
        return cells;
    }
    Cells ruled(int cardId, const Cells& cells) {
        eng::Array* list = candidates(cells);
        CMonsterTable table(battle_);
        EXPECT_TRUE(AIRuleManager::shareRuleManager()->rule(cardId, list, &table));
        return cellsOf(list);
    }

    std::unique_ptr<gameconfig::DataCentre> centre_;
    Battle* battle_ = nullptr;
    unsigned next_ = 100;
};

TEST_F(GameAIRuleTest, ASingleCandidateIsNeverRemoved) {
    put(1, 8, 0);
    put(1, 6, 2, 2006, 4);
    for (int card : {1, 4, 20, 21, 22}) EXPECT_EQ(ruled(card, {{2, 1}}), (Cells{{2, 1}})) << card;
    eng::Array* none = candidates({});
    CMonsterTable table(battle_);
    EXPECT_FALSE(AIRuleManager::shareRuleManager()->rule(999, none, &table));
}

TEST_F(GameAIRuleTest, AThreatenedRowIsDefendedAndTheMostUrgentOneAlone) {
    put(1, 8, 0);        // row 0: an enemy at enemy-edge index 3, far away
    put(0, 2, 1);        // row 1: held by an own creature
    put(1, 9, 1);
    put(1, 6, 2, 2001, 0);
    EXPECT_EQ(ruled(1, summonCells()), (Cells{{1, 0}, {2, 0}, {3, 0}, {1, 2}, {2, 2}, {3, 2}}));

    // Row 2's nearest enemy reaches own-edge index 2 after its advance of 4 columns.
    static_cast<BoardCreature*>(battle_->getcreatures()->objectAtIndex(3))->setPropNum(208, 4);
    EXPECT_EQ(ruled(1, summonCells()), (Cells{{1, 2}, {2, 2}, {3, 2}}));

    // The same seen from side 1.
    battle_->getcreatures()->removeAllObjects();
    battle_->setheroTeam(1);
    put(0, 5, 1, 2001, 4);  // column 5 + 4 columns: own-edge index 11 - 5 - 4 = 2
    EXPECT_EQ(ruled(1, {{8, 0}, {9, 1}, {10, 2}}), (Cells{{9, 1}}));
}

TEST_F(GameAIRuleTest, RangedMonstersStayAtTheBackAndBreakersGoToTheFront) {
    // Own-edge indexes 1 and 3 in row 0, 2 in row 1.
    EXPECT_EQ(ruled(4, {{1, 0}, {3, 0}, {2, 1}}), (Cells{{1, 0}, {2, 1}}));
    battle_->setheroTeam(1);
    EXPECT_EQ(ruled(4, {{10, 0}, {8, 0}, {9, 1}}), (Cells{{10, 0}, {9, 1}}));
    battle_->setheroTeam(0);
    // A melee monster is left alone.
    EXPECT_EQ(ruled(1, {{1, 0}, {3, 0}, {2, 1}}), (Cells{{1, 0}, {3, 0}, {2, 1}}));

    AIRangeBehandRule* rule = AIRangeBehandRule::create();
    eng::Array* list = candidates({{1, 0}, {3, 0}, {2, 1}, {1, 1}});
    CMonsterTable table(battle_);
    rule->ruleMonster(centre_->centre()->getMonsterInfoOf(2005), list, &table);
    EXPECT_EQ(cellsOf(list), (Cells{{3, 0}, {2, 1}}));
}

TEST_F(GameAIRuleTest, AMonsterKeepsOutOfRowsWhoseFrontEnemyItCannotHurt) {
    struct Case {
        int attacker, defender;
        bool hurts;
    };
    const Case cases[] = {{2001, 2006, false}, {2001, 2008, true}, {2007, 2008, false},
                          {2007, 2006, true},  {2009, 2001, false}, {2001, 2001, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.attacker) + " on " + std::to_string(c.defender));
        battle_->getcreatures()->removeAllObjects();
        put(0, 2, 0);
        put(1, 9, 0, c.defender);  // row 0, held by an own creature so the defence rule keeps out
        put(0, 2, 1);
        put(1, 9, 1, 2001);
        put(0, 2, 2);
        AIAttackType* rule = AIAttackType::create();
        eng::Array* list = candidates({{1, 0}, {1, 1}, {1, 2}});
        CMonsterTable table(battle_);
        rule->ruleMonster(centre_->centre()->getMonsterInfoOf(c.attacker), list, &table);
        const bool hurtsPlain = c.attacker != 2009;
        Cells expected;
        if (c.hurts) expected.emplace_back(1, 0);
        if (hurtsPlain) expected.emplace_back(1, 1);
        expected.emplace_back(1, 2);
        EXPECT_EQ(cellsOf(list), expected);
    }
    // A hero in front (thing class 1) is judged by the attacker's attack alone.
    EXPECT_TRUE(AIRule::canAttackHP(centre_->centre()->getMonsterInfoOf(2001), BoardCreature::make(1, 1, 1, 9, 0)));
    EXPECT_FALSE(AIRule::canAttackHP(centre_->centre()->getMonsterInfoOf(2009), BoardCreature::make(1, 1, 1, 9, 0)));
}

TEST_F(GameAIRuleTest, AreaSpellsAimWhereMostTargetsStand) {
    // All surroundings empty: the first candidate.
    EXPECT_EQ(ruled(22, {{4, 0}, {7, 1}, {9, 2}}), (Cells{{4, 0}}));
    put(1, 8, 1);
    put(1, 7, 2);
    put(0, 4, 1);
    EXPECT_EQ(ruled(22, {{4, 0}, {7, 1}, {9, 2}}), (Cells{{7, 1}}));
}

TEST_F(GameAIRuleTest, SingleTargetSpellsPickTheRightSide) {
    put(1, 7, 0);           // an enemy, far
    put(0, 3, 1);           // an own creature
    put(1, 4, 2, 2001, 2);  // an enemy about to reach own-edge index 2
    // A cure never targets an enemy while an own creature is offered; empty cells stay.
    EXPECT_EQ(ruled(21, {{7, 0}, {3, 1}, {5, 2}}), (Cells{{3, 1}, {5, 2}}));
    // An attack skips own creatures and takes the enemy that is closest to breaking through.
    EXPECT_EQ(ruled(20, {{3, 1}, {7, 0}, {4, 2}}), (Cells{{4, 2}}));
    EXPECT_EQ(ruled(20, {{3, 1}, {7, 0}, {5, 2}}), (Cells{{7, 0}, {5, 2}}));
}

TEST_F(GameAIRuleTest, TheTwoPruningLoopsKeepDifferentSurvivorsWhenEveryCandidateFails) {
    const auto never = [](SelectTile*) { return false; };
    eng::Array* restart = candidates({{1, 0}, {2, 0}, {3, 0}});
    AIRule::restartLoop(restart, never);
    EXPECT_EQ(cellsOf(restart), (Cells{{3, 0}}));
    eng::Array* pass = candidates({{1, 0}, {2, 0}, {3, 0}});
    AIRule::passLoop(pass, never);
    EXPECT_EQ(cellsOf(pass), (Cells{{2, 0}}));

    const auto oddRows = [](SelectTile* tile) { return tile->x() % 2 == 0; };
    eng::Array* some = candidates({{1, 0}, {2, 0}, {3, 0}, {5, 0}, {4, 0}});
    AIRule::passLoop(some, oddRows);
    EXPECT_EQ(cellsOf(some), (Cells{{2, 0}, {4, 0}}));
}

}  // namespace
