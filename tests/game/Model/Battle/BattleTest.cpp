#include <gtest/gtest.h>

#include "Game/Model/Battle/Battle.h"
#include "Game/Model/Battle/HMapProxy.h"
#include "Game/Model/Battle/SkillViewProxy.h"
#include "engine/base/Array.h"
#include "support/EngineFixture.h"

namespace {

class GameBattleTest : public testsupport::EngineFixture {};

TEST_F(GameBattleTest, TerrainCellsOutsideTheBoardAreIgnored) {
    Battle* battle = Battle::create();
    ASSERT_NE(battle, nullptr);
    struct Case {
        int x, y;
        bool kept;
    };
    const Case cases[] = {{0, 0, true},   {11, 3, true},  {12, 0, false}, {0, 4, false},
                          {-1, 0, false}, {0, -1, false}, {5, 2, true}};
    for (const Case& c : cases) {
        battle->setTopographyUID(c.x, c.y, 1000u + static_cast<unsigned>(c.x * 10 + c.y));
        EXPECT_EQ(battle->getTopographyUID(c.x, c.y),
                  c.kept ? 1000u + static_cast<unsigned>(c.x * 10 + c.y) : Battle::kNoTerrain)
            << c.x << "," << c.y;
    }
    EXPECT_EQ(battle->getTopographyUID(1, 1), Battle::kNoTerrain);
}

TEST_F(GameBattleTest, BoardGeometry) {
    EXPECT_EQ(Battle::getLeftHeroX(), 0);
    EXPECT_EQ(Battle::getRightHeroX(), 11);
    Battle* battle = Battle::create();
    EXPECT_EQ(battle->gettopY(), 0);
    EXPECT_EQ(battle->getBottomY(), 3);
    battle->settopY(1);
    battle->setbattleHeight(2);
    EXPECT_EQ(battle->getBottomY(), 2);
    ASSERT_NE(battle->getcreatures(), nullptr);
    EXPECT_EQ(battle->getcreatures()->count(), 0u);
}

TEST_F(GameBattleTest, MapAndSkillViewProxiesHoldTheirObjects) {
    HMapProxy map;
    EXPECT_EQ(map.getProxyName(), "HMapProxy");
    EXPECT_NE(map.getMap(), nullptr);

    SkillViewProxy view;
    EXPECT_EQ(view.getProxyName(), "SkillViewProxy");
    EXPECT_NE(view.getBattle(), nullptr);
    ASSERT_NE(view.getArrayPoints(), nullptr);
    EXPECT_EQ(view.getLatticePoints(), nullptr);
    eng::Array* points = eng::Array::create();
    view.setLatticePoints(points);
    EXPECT_EQ(view.getLatticePoints(), points);
    view.setArrayPoints(nullptr);
    EXPECT_EQ(view.getArrayPoints(), nullptr);
}

}  // namespace

#include <cstdint>

#include "Game/Model/Battle/HBattleProxy.h"
#include "Game/Model/Objects/Monster.h"
#include "Game/View/Battle/IMapItem.h"
#include "Game/View/Battle/ItemManger.h"

namespace {

TEST_F(GameBattleTest, TheBattleProxyFindsTheCreatureOnACell) {
    HBattleProxy proxy;
    EXPECT_EQ(proxy.getProxyName(), "HBattleProxy");
    EXPECT_EQ(proxy.findCreatureByLocationX(1, 1), nullptr);  // no battle

    ItemManger items;
    items.create();
    Battle* battle = Battle::create();
    proxy.setBattle(battle);
    Monster* standing = Monster::create();
    IMapItem* item = items.createItem(1, 0);
    std::uint16_t cell[2] = {4, 2};
    item->onCommand(1, 1, cell);
    standing->setMapItem(item);
    battle->getcreatures()->addObject(standing);
    battle->getcreatures()->addObject(Monster::create());  // not on the board

    EXPECT_EQ(proxy.findCreatureByLocationX(4, 2), standing);
    EXPECT_EQ(proxy.findCreatureByLocationX(2, 4), nullptr);
    proxy.setBattle(nullptr);
    EXPECT_EQ(proxy.findCreatureByLocationX(4, 2), nullptr);
}

}  // namespace
