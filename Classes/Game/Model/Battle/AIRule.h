#pragma once

#include <functional>

#include "engine/base/Ref.h"

namespace eng {
class Array;
}
class CMonsterTable;
class Creature;
class MonsterInfo;
class SkillInfo;
class SelectTile;

// A tactic of auto play: it narrows the candidate cells (SelectTile) of a
// card and never removes the last one. Distances count from the hero's own
// edge: the own-edge index of column x is x for side 0 and 11 - x for side 1.
class AIRule : public eng::Ref {
public:
    virtual bool init() { return true; }
    virtual void ruleMonster(MonsterInfo* monster, eng::Array* candidates, CMonsterTable* table);
    virtual void ruleSkill(SkillInfo* skill, eng::Array* candidates, CMonsterTable* table);
    virtual bool onCompare(SelectTile* tile, void* data, int index);
    virtual int getHeroTeam() const { return heroTeam_; }
    virtual void setHeroTeam(int side) { heroTeam_ = side; }

    int getMasterIndex(int x) const;
    // The column of an enemy-edge index.
    int enemyColumn(int index) const;
    Creature* getMaster(CMonsterTable* table, int index, int row) const;
    Creature* getEnemy(CMonsterTable* table, int index, int row) const;
    Creature* getLineAttackEnemy(CMonsterTable* table, int row) const;
    static int getAttackRange(MonsterInfo* monster);
    static bool hasMagicDefend(MonsterInfo* monster);
    static bool hasPhysicDefend(MonsterInfo* monster);
    static bool hasShiPo(MonsterInfo* monster);
    static bool canAttackHP(MonsterInfo* attacker, Creature* target);
    int getSkillRange(SkillInfo* skill) const;
    int getEnemyMasterNum(CMonsterTable* table, int x, int y, bool enemies) const;
    static bool isAttackSkill(SkillInfo* skill);
    int EnemyMoveIndex(int x, int step) const;
    // Side of a creature (property 10).
    static int sideOf(Creature* creature);

    using Test = std::function<bool(SelectTile*)>;
    // Removes the first failing candidate and searches again from the start,
    // until none fails, the removed one was the last element, or one is left.
    static void restartLoop(eng::Array* candidates, const Test& keep);
    // Walks the list removing failing candidates (skipping the one that moves
    // into a removed place) and walks again while a pass removed anything;
    // stops at once when the removed one was the last element or one is left.
    static void passLoop(eng::Array* candidates, const Test& keep);

protected:
    AIRule() = default;

private:
    int heroTeam_ = 0;
};

// Defends a row that an enemy threatens and no own creature holds.
class AIDefendLineRule : public AIRule {
public:
    static AIDefendLineRule* create() { return eng::initAndAutorelease(new AIDefendLineRule(), &AIRule::init); }
    void ruleMonster(MonsterInfo* monster, eng::Array* candidates, CMonsterTable* table) override;
};

// Keeps ranged monsters at the back of each row; wall breakers at the front.
class AIRangeBehandRule : public AIRule {
public:
    static AIRangeBehandRule* create() { return eng::initAndAutorelease(new AIRangeBehandRule(), &AIRule::init); }
    void ruleMonster(MonsterInfo* monster, eng::Array* candidates, CMonsterTable* table) override;
    // data: int[4], the smallest own-edge index of each row.
    bool onCompare(SelectTile* tile, void* data, int index) override;
};

// Keeps a monster out of rows whose front enemy it cannot hurt.
class AIAttackType : public AIRule {
public:
    static AIAttackType* create() { return eng::initAndAutorelease(new AIAttackType(), &AIRule::init); }
    void ruleMonster(MonsterInfo* monster, eng::Array* candidates, CMonsterTable* table) override;
};

// Aims spells: area spells where most targets stand, single targets on the
// right side.
class AISkillRange : public AIRule {
public:
    static AISkillRange* create() { return eng::initAndAutorelease(new AISkillRange(), &AIRule::init); }
    void ruleSkill(SkillInfo* skill, eng::Array* candidates, CMonsterTable* table) override;
};
