#pragma once

#include "Game/Model/Battle/Battle.h"

class Creature;

// A snapshot of the board for auto play: the creature on each of the 4 x 12
// cells (null for an empty cell) and the battle it was taken from (not owned).
class CMonsterTable {
public:
    // Each creature of the battle at its board item's cell; creatures without
    // an item or outside the board are skipped.
    explicit CMonsterTable(Battle* battle);

    Battle* getBattle() const { return battle_; }
    void setBattle(Battle* battle) { battle_ = battle; }
    // Null off the board.
    Creature* at(int x, int y) const;
    void put(int x, int y, Creature* creature);

private:
    Battle* battle_ = nullptr;
    Creature* cells_[Battle::kRows][Battle::kColumns] = {};
};
