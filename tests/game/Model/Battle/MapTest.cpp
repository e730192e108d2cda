/*
 * Checks the board model of a battle: the default values of a map and their return after clear(),
 * the conversion between tile and world points, the table of opposite directions, and the removal
 * of dead items by the item manager's tick. Each test builds its own objects, and the expected
 * numbers follow from cells of 80 by 100 and a start offset of (0, 535).
 */
#include <gtest/gtest.h>

#include "Game/Config/Battle/MapItemInfo.h"
#include "Game/Model/Battle/Map.h"
#include "Game/View/Battle/ItemManger.h"
#include "Game/View/Battle/MapTile.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "support/EngineFixture.h"

namespace {

class GameMapTest : public testsupport::EngineFixture {};

// The ASSERT on the item list returns from this helper alone, so a null list is not dereferenced
// here, but the calling test still goes on.
void expectDefaults(Map* map) {
    EXPECT_EQ("senlin_01.jpg", map->getName()->str());
    EXPECT_EQ(12, map->gettileXCount());
    EXPECT_EQ(3, map->gettileYCount());
    EXPECT_EQ(0, map->gettopTileY());
    EXPECT_EQ(2, map->getbottomTileY());
    EXPECT_EQ(0, map->getsoundID());
    ASSERT_NE(nullptr, map->getMapItems());
    EXPECT_EQ(0u, map->getMapItems()->count());
    EXPECT_EQ(eng::Point(0, 535), map->gettileStartOffset());
}

TEST_F(GameMapTest, AClearedMapIsTheDefaultBoardAgain) {
    Map* map = Map::create();
    expectDefaults(map);
    eng::Array* oldItems = map->getMapItems();
    // clear() puts another list in the map, so this extra reference keeps the old one alive for
    // the comparison and count after it. The release() at the end pairs with it.
    oldItems->retain();
    map->setName(eng::String::create("desert.jpg"));
    map->settileYCount(4);
    map->settopTileY(1);
    map->setbottomTileY(3);
    map->setsoundID(9);
    map->getMapItems()->addObject(StaticMapItem::create());
    map->settileStartOffset(eng::Point(10, 20));
    map->clear();
    expectDefaults(map);
    EXPECT_NE(oldItems, map->getMapItems()) << "a new list";
    EXPECT_EQ(1u, oldItems->count()) << "the old list is left to whoever holds it";
    oldItems->release();
}

TEST_F(GameMapTest, CellsAreEightyByAHundredFromTheStartOffset) {
    Map* map = Map::create();
    // x = 0 + 11 * 80 and y = 535 + 2 * 100; the centre below adds half a cell, 40 and 50.
    EXPECT_EQ(eng::Point(880, 735), map->tileToWorld(eng::Point(11, 2)));
    EXPECT_EQ(eng::Point(920, 785), map->tileCenterToWorld(eng::Point(11, 2)));
    EXPECT_EQ(eng::Point(11.5f, 2.5f), map->worldToTile(eng::Point(920, 785)));
    map->settileStartOffset(eng::Point(-40, 0));
    // (-60 + 40) / 80 = -0.25 and -50 / 100 = -0.5: the result is neither rounded nor clamped to
    // the board.
    EXPECT_EQ(eng::Point(-0.25f, -0.5f), map->worldToTile(eng::Point(-60, -50)));
}

TEST_F(GameMapTest, DirectionsHaveTheirOpposites) {
    EXPECT_EQ("east", MapItemInfo::getDirMap("west"));
    EXPECT_EQ("west", MapItemInfo::getDirMap("east"));
    EXPECT_EQ("south", MapItemInfo::getDirMap("north"));
    EXPECT_EQ("north", MapItemInfo::getDirMap("south"));
    EXPECT_EQ("", MapItemInfo::getDirMap("up"));
    EXPECT_EQ("", MapItemInfo::getDirMap(""));
}

TEST_F(GameMapTest, InertItemsAreDroppedAtTheNextTick) {
    auto* manager = new ItemManger();
    ASSERT_TRUE(manager->create());
    MapTile* tile = MapTile::create(1, eng::Point(3, 4), 5, 6);
    StaticMapItem* item = StaticMapItem::create();
    EXPECT_EQ(0, tile->getType());
    EXPECT_TRUE(tile->isDead());
    EXPECT_FALSE(item->hitTest(eng::Point(0, 0)));
    EXPECT_EQ(eng::Point(), tile->getTilePos());
    EXPECT_EQ(0, item->onCommand(1, 1, nullptr));
    manager->getItems()->addObject(tile);
    manager->getItems()->addObject(item);
    manager->onTick(1.0f / 60.0f);
    EXPECT_EQ(0u, manager->getItems()->count());
    manager->release();
}

}  // namespace
