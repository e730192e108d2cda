/*
 * Narrows a list of candidate tiles for a monster or a skill, each rule cutting the caller's array
 * in place. The base class supplies board queries and two filter loops, while its own rules leave
 * the list alone; derived classes override ruleMonster or ruleSkill. Columns are mirrored by
 * heroTeam_, so an index counts from the own edge for own creatures and from the opposite edge for
 * enemies. Neither loop removes the last remaining candidate, so a list that starts with entries
 * never ends up empty.
 */
#include "Game/Model/Battle/AIRule.h"

#include "Game/Config/Battle/EffectInfo.h"
#include "Game/Config/Battle/MonsterInfo.h"
#include "Game/Config/Battle/SkillInfo.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Model/Battle/Battle.h"
#include "Game/Model/Battle/CMonsterTable.h"
#include "Game/Model/Battle/SelectTile.h"
#include "Game/Model/Objects/Creature.h"
#include "engine/base/Array.h"

namespace {

constexpr int kPropSide = 10;
constexpr int kPropMonsterId = 201;
constexpr int kPropAdvance = 208;
constexpr int kLastColumn = Battle::kColumns - 1;

SelectTile* tileAt(eng::Array* list, std::size_t index) {
    return static_cast<SelectTile*>(list->objectAtIndex(index));
}

bool abilityOfType(MonsterInfo* monster, int typeId) {
    ConfigDataCenter* data = ConfigDataCenter::current();
    if (!monster || !data) return false;
    for (int ability : monster->m_iAbilitys) {
        if (ability <= 0) continue;
        EffectInfo* effect = data->getEffectInfoOf(ability);
        if (effect && effect->m_iTypeID == typeId) return true;
    }
    return false;
}

// Compares the ability ids themselves, bounds included, and so needs no configuration lookup,
// unlike abilityOfType.
bool abilityIn(MonsterInfo* monster, int low, int high) {
    if (!monster) return false;
    for (int ability : monster->m_iAbilitys) {
        if (ability >= low && ability <= high) return true;
    }
    return false;
}

// The rows the board uses, within the table's four.
int firstRow(CMonsterTable* table) {
    return table && table->getBattle() ? table->getBattle()->gettopY() : 0;
}

int lastRow(CMonsterTable* table) {
    // Paired with the 0 of firstRow, -1 makes a loop over the rows run zero times when there is no
    // battle.
    if (!table || !table->getBattle()) return -1;
    const int bottom = table->getBattle()->getBottomY();
    // The clamp keeps rows usable as indexes into arrays of Battle::kRows entries.
    return bottom < Battle::kRows ? bottom : Battle::kRows - 1;
}

}  // namespace

void AIRule::ruleMonster(MonsterInfo* monster, eng::Array* candidates, CMonsterTable* table) {
    (void)monster;
    (void)candidates;
    (void)table;
}

void AIRule::ruleSkill(SkillInfo* skill, eng::Array* candidates, CMonsterTable* table) {
    (void)skill;
    (void)candidates;
    (void)table;
}

bool AIRule::onCompare(SelectTile* tile, void* data, int index) {
    (void)tile;
    (void)data;
    (void)index;
    return false;
}

// Null gives -1, which differs from team 0 and would pass for an enemy, so callers here test the
// creature before comparing sides.
int AIRule::sideOf(Creature* creature) {
    return creature ? creature->getPropNum(kPropSide) : -1;
}

int AIRule::getMasterIndex(int x) const {
    return heroTeam_ == 0 ? x : kLastColumn - x;
}

int AIRule::enemyColumn(int index) const {
    return heroTeam_ == 0 ? kLastColumn - index : index;
}

Creature* AIRule::getMaster(CMonsterTable* table, int index, int row) const {
    if (!table) return nullptr;
    Creature* creature = table->at(heroTeam_ == 0 ? index : kLastColumn - index, row);
    return creature && sideOf(creature) == heroTeam_ ? creature : nullptr;
}

// Index 0 is the enemy's own edge, so a higher index means an enemy that has come further forward.
Creature* AIRule::getEnemy(CMonsterTable* table, int index, int row) const {
    if (!table) return nullptr;
    Creature* creature = table->at(enemyColumn(index), row);
    return creature && sideOf(creature) != heroTeam_ ? creature : nullptr;
}

// Scans from index 5 down to 0, so the enemy furthest forward within those six columns is
// returned; enemies beyond index 5 are not seen.
Creature* AIRule::getLineAttackEnemy(CMonsterTable* table, int row) const {
    for (int index = 5; index >= 0; --index) {
        if (Creature* enemy = getEnemy(table, index, row)) return enemy;
    }
    return nullptr;
}

int AIRule::getAttackRange(MonsterInfo* monster) {
    return abilityOfType(monster, 10) ? 5 : 2;
}

bool AIRule::hasMagicDefend(MonsterInfo* monster) {
    return abilityIn(monster, 1202, 1208);
}

bool AIRule::hasPhysicDefend(MonsterInfo* monster) {
    return abilityIn(monster, 1209, 1220);
}

bool AIRule::hasShiPo(MonsterInfo* monster) {
    return abilityOfType(monster, 53);
}

// For a target that is no actor and has a monster record, attack types 0 and 1 depend on the
// physical defence abilities, and other types except 5 on the magic ones. Type 5, a null target,
// an actor or a missing record falls through to the test for a nonzero attack.
bool AIRule::canAttackHP(MonsterInfo* attacker, Creature* target) {
    if (!attacker) return false;
    ConfigDataCenter* data = ConfigDataCenter::current();
    if (target && data && target->getThingClass() != THING_CLASS_ACTOR) {
        if (MonsterInfo* record = data->getMonsterInfoOf(target->getPropNum(kPropMonsterId))) {
            if (attacker->m_iAttackType == 0 || attacker->m_iAttackType == 1) return !hasPhysicDefend(record);
            if (attacker->m_iAttackType != 5) return !hasMagicDefend(record);
        }
    }
    return attacker->m_iAttack != 0;
}

int AIRule::getSkillRange(SkillInfo* skill) const {
    eng::Array* area = skill ? skill->getArea(heroTeam_) : nullptr;
    // Without a skill or an area the range is 1, which sends AISkillRange down its single-tile
    // path.
    return area ? static_cast<int>(area->count()) : 1;
}

// Counts in the 3 by 3 block centred on the tile, centre included; the flag picks the other side
// when true and the own side when false.
int AIRule::getEnemyMasterNum(CMonsterTable* table, int x, int y, bool enemies) const {
    int count = 0;
    for (int row = y - 1; row <= y + 1; ++row) {
        for (int column = x - 1; column <= x + 1; ++column) {
            Creature* creature = table ? table->at(column, row) : nullptr;
            if (!creature) continue;
            if ((sideOf(creature) != heroTeam_) == enemies) ++count;
        }
    }
    return count;
}

bool AIRule::isAttackSkill(SkillInfo* skill) {
    return skill && skill->m_iHaveCure <= 0 && skill->m_iID != 44019;
}

// Gives the column's distance from the own edge after an advance of that many steps: for team 0,
// column 5 with step 3 gives 2. The rules treat 2 or less as an urgent threat.
int AIRule::EnemyMoveIndex(int x, int step) const {
    return heroTeam_ == 0 ? x - step : kLastColumn - x - step;
}

// Removes the first failing candidate and scans again from the start until all pass or one is
// left. If every candidate fails, the last in the list survives.
void AIRule::restartLoop(eng::Array* candidates, const Test& keep) {
    if (!candidates) return;
    while (candidates->count() > 1) {
        std::size_t failing = candidates->count();
        for (std::size_t i = 0; i < candidates->count(); ++i) {
            if (!keep(tileAt(candidates, i))) {
                failing = i;
                break;
            }
        }
        if (failing == candidates->count()) return;
        const bool last = failing + 1 == candidates->count();
        candidates->removeObjectAtIndex(failing);
        if (last) return;
    }
}

// Removes while walking on, so the survivor can differ from restartLoop's: of three failing
// candidates the first and third go and the middle one stays.
void AIRule::passLoop(eng::Array* candidates, const Test& keep) {
    if (!candidates) return;
    bool removed = true;
    while (removed && candidates->count() > 1) {
        removed = false;
        for (std::size_t i = 0; i < candidates->count(); ++i) {
            if (keep(tileAt(candidates, i))) continue;
            const bool last = i + 1 == candidates->count();
            candidates->removeObjectAtIndex(i);
            removed = true;
            if (last || candidates->count() <= 1) return;
            // The candidate that moved into place i waits for the next pass.
        }
    }
}

// ---- Defend a line -------------------------------------------------------

void AIDefendLineRule::ruleMonster(MonsterInfo* monster, eng::Array* candidates, CMonsterTable* table) {
    (void)monster;
    if (!candidates || candidates->count() <= 1 || !table) return;
    bool marked[Battle::kRows] = {};
    bool any = false;
    for (int row = firstRow(table); row <= lastRow(table); ++row) {
        bool held = false;
        bool threatened = false;
        // Index 0 is left out on both sides, so a creature on its own edge column neither holds
        // nor threatens the row.
        for (int index = 1; index <= 5; ++index) {
            held = held || getMaster(table, index, row);
            threatened = threatened || getEnemy(table, index, row);
        }
        // Only a row with an enemy and no own creature in these columns needs defending.
        if (held || !threatened) continue;
        marked[row] = true;
        any = true;
        Creature* nearest = getLineAttackEnemy(table, row);
        if (!nearest) continue;
        int at = -1;
        for (int index = 5; index >= 0 && at < 0; --index) {
            if (getEnemy(table, index, row) == nearest) at = enemyColumn(index);
        }
        // An enemy whose next advance brings it within index 2 outranks the other rows: their
        // marks are cleared and the search stops, so the first such row wins.
        if (EnemyMoveIndex(at, nearest->getPropNum(kPropAdvance)) <= 2) {
            for (bool& mark : marked) mark = false;
            marked[row] = true;
            break;
        }
    }
    // With no row marked every candidate would fail the test below, and the list would shrink to
    // one for no reason.
    if (!any) return;
    restartLoop(candidates, [&](SelectTile* tile) {
        const int row = tile->y();
        return row >= 0 && row < Battle::kRows && marked[row];
    });
}

// ---- Ranged monsters at the back -------------------------------------------

void AIRangeBehandRule::ruleMonster(MonsterInfo* monster, eng::Array* candidates, CMonsterTable* table) {
    (void)table;
    if (!candidates || candidates->count() <= 1 || !monster) return;
    // This ability is tested before the range, so a ranged monster that has it is still kept
    // forward.
    if (hasShiPo(monster)) {
        // Keep the candidates furthest forward in each row.
        int largest[Battle::kRows] = {-1, -1, -1, -1};
        for (eng::Ref* object : *candidates) {
            auto* tile = static_cast<SelectTile*>(object);
            const int row = tile->y();
            if (row >= 0 && row < Battle::kRows && getMasterIndex(tile->x()) > largest[row])
                largest[row] = getMasterIndex(tile->x());
        }
        passLoop(candidates, [&](SelectTile* tile) {
            const int row = tile->y();
            return row < 0 || row >= Battle::kRows || getMasterIndex(tile->x()) >= largest[row];
        });
        return;
    }
    // getAttackRange gives 5 or 2, so only monsters with the longer range are moved back.
    if (getAttackRange(monster) <= 2) return;
    int smallest[Battle::kRows] = {12, 12, 12, 12};
    for (eng::Ref* object : *candidates) {
        auto* tile = static_cast<SelectTile*>(object);
        const int row = tile->y();
        if (row >= 0 && row < Battle::kRows && getMasterIndex(tile->x()) < smallest[row])
            smallest[row] = getMasterIndex(tile->x());
    }
    // onCompare is true for a tile to drop, hence the negation: with indexes 1 and 3 in a row, the
    // smallest is 1 and the tile at 3 fails.
    passLoop(candidates, [&](SelectTile* tile) { return !onCompare(tile, smallest, 0); });
}

// The data must point to Battle::kRows ints, one smallest index per row. Null data or a row
// outside the board gives false, which keeps the tile.
bool AIRangeBehandRule::onCompare(SelectTile* tile, void* data, int index) {
    (void)index;
    const int* smallest = static_cast<const int*>(data);
    const int row = tile->y();
    if (!smallest || row < 0 || row >= Battle::kRows) return false;
    return getMasterIndex(tile->x()) > smallest[row];
}

// ---- Attack type ---------------------------------------------------------

void AIAttackType::ruleMonster(MonsterInfo* monster, eng::Array* candidates, CMonsterTable* table) {
    if (!candidates || candidates->count() <= 1 || !monster || !table) return;
    restartLoop(candidates, [&](SelectTile* tile) {
        Creature* enemy = getLineAttackEnemy(table, tile->y());
        // A row without an enemy in view passes, so only rows whose foremost enemy the monster
        // cannot hurt are dropped.
        return !enemy || canAttackHP(monster, enemy);
    });
}

// ---- Skill range ---------------------------------------------------------

void AISkillRange::ruleSkill(SkillInfo* skill, eng::Array* candidates, CMonsterTable* table) {
    if (!candidates || candidates->count() <= 1 || !skill || !table) return;
    const bool attack = isAttackSkill(skill);
    if (getSkillRange(skill) > 1) {
        std::size_t best = 0;
        // Starting at -1 lets a count of 0 be chosen, and the strict comparison below gives ties
        // to the earlier candidate.
        int bestCount = -1;
        for (std::size_t i = 0; i < candidates->count(); ++i) {
            SelectTile* tile = tileAt(candidates, i);
            const int count = getEnemyMasterNum(table, tile->x(), tile->y(), attack);
            if (count > bestCount) {
                bestCount = count;
                best = i;
            }
        }
        SelectTile* chosen = tileAt(candidates, best);
        // The array may hold the last reference, so the tile is retained across the clearing.
        chosen->retain();
        candidates->removeAllObjects();
        candidates->addObject(chosen);
        chosen->release();
        return;
    }
    restartLoop(candidates, [&](SelectTile* tile) {
        Creature* creature = table->at(tile->x(), tile->y());
        // Empty tiles pass for both kinds of skill; occupied ones must hold an enemy for an attack
        // skill and an own creature otherwise.
        if (!creature) return true;
        const bool own = sideOf(creature) == getHeroTeam();
        return attack ? !own : own;
    });
    if (!attack) return;
    for (std::size_t i = 0; i < candidates->count(); ++i) {
        SelectTile* tile = tileAt(candidates, i);
        Creature* creature = table->at(tile->x(), tile->y());
        // The first candidate whose creature would advance to index 2 or less becomes the only
        // one; if there is none, the filtered list stands.
        if (creature && EnemyMoveIndex(tile->x(), creature->getPropNum(kPropAdvance)) <= 2) {
            tile->retain();
            candidates->removeAllObjects();
            candidates->addObject(tile);
            tile->release();
            return;
        }
    }
}
