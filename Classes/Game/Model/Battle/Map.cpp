/*
 * Sets up the map record's defaults and converts between cells and points by one offset and the
 * fixed cell size. Create and clear both go through init, so a changed default affects new and
 * reset maps alike.
 */
#include "Game/Model/Battle/Map.h"

#include "engine/base/Array.h"
#include "engine/base/String.h"

Map* Map::create() {
    Map* map = new Map();
    map->init();
    return eng::autoreleased(map);
}

Map::~Map() {
    eng::safeRelease(name_);
    eng::safeRelease(mapItems_);
}

bool Map::init() {
    setName(eng::String::create("senlin_01.jpg"));
    tileXCount_ = 12;
    tileYCount_ = 3;
    topTileY_ = 0;
    bottomTileY_ = 2;
    soundID_ = 0;
    setMapItems(eng::Array::create());
    tileStartOffset_ = eng::Point(0.0f, 535.0f);
    return true;
}

void Map::setName(eng::String* name) {
    eng::safeAssign(name_, name);
}

void Map::setMapItems(eng::Array* items) {
    eng::safeAssign(mapItems_, items);
}

void Map::clear() {
    eng::safeRelease(mapItems_);
    init();
}

eng::Point Map::tileToWorld(const eng::Point& tile) const {
    // With the default offset, cell (2, 1) gives (160, 635), and its centre is (200, 685).
    return eng::Point(tileStartOffset_.x + kTileWidth * tile.x, tileStartOffset_.y + kTileHeight * tile.y);
}

eng::Point Map::tileCenterToWorld(const eng::Point& tile) const {
    eng::Point corner = tileToWorld(tile);
    return eng::Point(corner.x + kTileWidth / 2, corner.y + kTileHeight / 2);
}

eng::Point Map::worldToTile(const eng::Point& point) const {
    // Point (200, 685) gives (2.5, 1.5) by default. Nothing is clamped: points before the offset
    // give negative values, and a plain int cast would turn -0.5 into cell 0.
    return eng::Point((point.x - tileStartOffset_.x) / kTileWidth, (point.y - tileStartOffset_.y) / kTileHeight);
}
