/*
 * Copies the battle's creature list into a grid once, at construction, so that a cell can be read
 * directly instead of searching the list. The creatures are not retained and later moves are not
 * followed, so a table is meant for short use.
 */
#include "Game/Model/Battle/CMonsterTable.h"

#include "Game/Model/Objects/Creature.h"
#include "Game/View/Battle/IMapItem.h"
#include "engine/base/Array.h"

CMonsterTable::CMonsterTable(Battle* battle) : battle_(battle) {
    if (!battle || !battle->getcreatures()) return;
    for (eng::Ref* object : *battle->getcreatures()) {
        auto* creature = dynamic_cast<Creature*>(object);
        IMapItem* item = creature ? creature->getMapItem() : nullptr;
        if (!item) continue;
        const eng::Point cell = item->getTilePos();
        // If two creatures share a cell, the later one in the list wins.
        put(static_cast<int>(cell.x), static_cast<int>(cell.y), creature);
    }
}

Creature* CMonsterTable::at(int x, int y) const {
    if (x < 0 || x >= Battle::kColumns || y < 0 || y >= Battle::kRows) return nullptr;
    return cells_[y][x];
}

void CMonsterTable::put(int x, int y, Creature* creature) {
    if (x < 0 || x >= Battle::kColumns || y < 0 || y >= Battle::kRows) return;
    cells_[y][x] = creature;
}
