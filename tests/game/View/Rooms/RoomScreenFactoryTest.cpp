/*
 * Exercises the screen factory directly, without server messages: opening must leave a screen
 * under the root and its mediator in the facade, and closing by mediator name must take both away.
 * The tests also cover replacing one room screen by another and kinds that can't be opened. Makers
 * are registered afresh by the fixture's SetUp, so a test may remove or replace one without
 * affecting the next.
 */
#include <gtest/gtest.h>

#include <string>

#include "Game/Model/Rooms/Room.h"
#include "Game/View/Rooms/H2V2PVPQuickLayer.h"
#include "Game/View/Rooms/HPVPRoomLayer.h"
#include "Game/View/Rooms/HRoomScreenFactory.h"
#include "engine/base/Log.h"
#include "engine/base/ScopedRetain.h"
#include "facade/Facade.h"
#include "game/View/Rooms/RoomScreenFixture.h"

using roomtest::FixtureRoomLayer;
using roomtest::Lines;

namespace {

class GameRoomScreenFactory : public roomtest::RoomScreenTest {};

TEST_F(GameRoomScreenFactory, OpenShowsTheScreenWithItsMediatorAsDelegate) {
    Room* room = PVPRoom::initWithRoomID(2);
    mvc::Mediator* mediator = HRoomScreenFactory::open(RoomScreenKind::FriendRoom, room);
    ASSERT_NE(nullptr, mediator);
    EXPECT_EQ(mediator, mvc::Facade::getInstance()->retrieveMediator(HAbstractRoomMediator::NAME));
    ASSERT_EQ(1u, roomScreens().size());
    FixtureRoomLayer* screen = roomScreens()[0];
    EXPECT_TRUE(screen->isShowUI());
    EXPECT_EQ(roomMediator(), screen->getDelegate());
    EXPECT_EQ(RoomScreenKind::FriendRoom, roomMediator()->getScreenKind());

    // Opening another under the same name takes the first one's screen along.
    eng::ScopedRetain hold(screen);
    HRoomScreenFactory::open(RoomScreenKind::TeamRoom, room);
    ASSERT_EQ(1u, roomScreens().size());
    EXPECT_EQ("TeamRoom", roomScreens()[0]->title);
    EXPECT_EQ(nullptr, screen->getParent());
    EXPECT_EQ(nullptr, screen->getDelegate());
}

TEST_F(GameRoomScreenFactory, KindsWithoutAMakerOrWithoutAScreenOpenNothing) {
    // Two ways to fail: TeamDungeon loses its maker, while WorldBoss has one that returns an empty
    // result. Each has its own log text, checked below.
    HRoomScreenFactory::removeScreen(RoomScreenKind::TeamDungeon);
    HRoomScreenFactory::registerScreen(RoomScreenKind::WorldBoss,
                                       [](Room*) { return HRoomScreenFactory::Made{}; });
    eng::LogCapture log;
    EXPECT_EQ(nullptr, HRoomScreenFactory::open(RoomScreenKind::TeamDungeon, nullptr));
    EXPECT_EQ(nullptr, HRoomScreenFactory::open(RoomScreenKind::WorldBoss, nullptr));
    EXPECT_EQ(nullptr, HRoomScreenFactory::open(RoomScreenKind::None, nullptr));
    // A failed open must leave nothing half done, neither a layer on the scene nor a registered
    // mediator, so the close at the end has nothing to find and returns false.
    EXPECT_TRUE(roomScreens().empty());
    EXPECT_FALSE(mvc::Facade::getInstance()->hasMediator(HAbstractRoomMediator::NAME));
    EXPECT_TRUE(log.contains("no room screen of kind"));
    EXPECT_TRUE(log.contains("was not made"));
    EXPECT_FALSE(HRoomScreenFactory::close(HAbstractRoomMediator::NAME));
}

TEST_F(GameRoomScreenFactory, CloseTakesTheQuickMatchScreenDownWithItsMediator) {
    mvc::Mediator* quick = HRoomScreenFactory::open(RoomScreenKind::QuickMatch, nullptr);
    ASSERT_NE(nullptr, quick);
    auto* screen = dynamic_cast<H2V2PVPQuickMediator*>(quick)->getQuickLayer();
    eng::ScopedRetain hold(screen);
    // The quick layer isn't a FixtureRoomLayer and roomScreens() would skip it, so its parent is
    // compared with the root instead.
    EXPECT_EQ(root(), screen->getParent());
    EXPECT_TRUE(HRoomScreenFactory::close(H2V2PVPQuickMediator::NAME));
    EXPECT_FALSE(mvc::Facade::getInstance()->hasMediator(H2V2PVPQuickMediator::NAME));
    EXPECT_EQ(nullptr, screen->getParent());
    EXPECT_FALSE(screen->isShowUI());
}

}  // namespace
