#include "Game/Model/Battle/Battle.h"

#include "engine/base/Array.h"

Battle::Battle() {
    for (auto& row : terrain_) {
        for (unsigned& cell : row)
            cell = kNoTerrain;
    }
}

Battle::~Battle() {
    eng::safeRelease(creatures_);
}

Battle* Battle::create() {
    return eng::initAndAutorelease(new Battle(), &Battle::init);
}

bool Battle::init() {
    setcreatures(eng::Array::create());
    return creatures_ != nullptr;
}

void Battle::setcreatures(eng::Array* creatures) {
    eng::safeAssign(creatures_, creatures);
}

void Battle::setTopographyUID(int x, int y, unsigned uid) {
    if (onBoard(x, y)) terrain_[y][x] = uid;
}

unsigned Battle::getTopographyUID(int x, int y) const {
    return onBoard(x, y) ? terrain_[y][x] : kNoTerrain;
}
