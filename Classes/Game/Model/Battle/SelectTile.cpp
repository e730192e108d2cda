/*
 * Builds autoreleased tiles; cell numbers are stored as floats, which x() and y() cast back.
 */
#include "Game/Model/Battle/SelectTile.h"

SelectTile* SelectTile::create() {
    return eng::autoreleased(new SelectTile());
}

SelectTile* SelectTile::create(int x, int y, int type) {
    SelectTile* tile = create();
    tile->setPt(eng::Point(static_cast<float>(x), static_cast<float>(y)));
    tile->setType(type);
    return tile;
}
