#include <gtest/gtest.h>

#include <string>

#include "Game/Model/Battle/SelectTile.h"
#include "Game/View/Battle/HGameMapLayer.h"
#include "Game/View/Battle/HGameMapMediator.h"
#include "Game/View/Battle/HMapGridLayer.h"
#include "HIGameApp.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/scene/Director.h"
#include "engine/text/LabelTTF.h"
#include "facade/Facade.h"
#include "game/CommonUI/ScreenFixture.h"
#include "game/View/Battle/BattleFakeCreature.h"
#include "support/HeroReset.h"
#include "Game/View/Social/HChatMediator.h"
#include "support/TestGameApp.h"
#include "Game/Model/Objects/Hero.h"
#include "engine/ui/MenuItem.h"

namespace {

using battletest::FakeCreature;

eng::Array* points(std::initializer_list<const char*> texts) {
    eng::Array* list = eng::Array::create();
    for (const char* text : texts) list->addObject(eng::String::create(text));
    return list;
}

TEST(GameMapGrid, PointsMapToCellsInsideTheTwelveByThreeGridOnly) {
    HMapGridLayer* grid = HMapGridLayer::create();
    grid->retain();
    grid->setGridStartPos(eng::Point(0.0f, 535.0f));
    struct Case {
        eng::Point point;
        int x;
        int y;
    } cases[] = {{{1.0f, 534.0f}, 0, 0},   {{959.0f, 236.0f}, 11, 2}, {{-1.0f, 500.0f}, -1, -1},
                 {{100.0f, 234.0f}, -1, -1}, {{100.0f, 536.0f}, -1, -1}, {{960.0f, 400.0f}, -1, -1},
                 {{415.0f, 385.0f}, 5, 1}};
    for (const Case& c : cases) {
        const _GridCellXY cell = grid->getGridCellByPos(c.point);
        EXPECT_EQ(c.x, cell.x) << c.point.x << "," << c.point.y;
        EXPECT_EQ(c.y, cell.y) << c.point.x << "," << c.point.y;
    }
    EXPECT_EQ(eng::Point(440.0f, 385.0f), grid->getGridCellCenterPosByCell(_GridCellXY{5, 1}));
    EXPECT_EQ(eng::Point(0.0f, 0.0f), grid->getGridCellCenterPosByCell(_GridCellXY{5, 3}));
    grid->setGridCellType(_GridCellXY{4, 3}, 2);  // row 3 is not on the grid
    EXPECT_FALSE(grid->isUsableGridCell(_GridCellXY{4, 3}));

    grid->setSkillArea(points({"{3.000000,1.000000}"}));
    EXPECT_EQ(0, grid->getEffectGridCellType(_GridCellXY{3, 1})) << "one point marks nothing";
    grid->setSkillArea(points({"{2.000000,0.000000}", "{3.000000,1.000000}"}));
    EXPECT_EQ(3, grid->getEffectGridCellType(_GridCellXY{2, 0}));
    EXPECT_EQ(3, grid->getEffectGridCellType(_GridCellXY{3, 1}));
    EXPECT_EQ(0, grid->getEffectGridCellType(_GridCellXY{4, 1}));
    grid->clearAllSelectedGridCell();
    grid->setSkillArea(points({"{1,0}", "{5,2}", "{7,1}", "{12,1}", "{9,0}"}));
    EXPECT_EQ(3, grid->getEffectGridCellType(_GridCellXY{5, 2}));
    EXPECT_EQ(3, grid->getEffectGridCellType(_GridCellXY{7, 1}));
    EXPECT_EQ(0, grid->getEffectGridCellType(_GridCellXY{3, 1})) << "a lattice marks its points only";
    grid->setSkillArea(nullptr);
    grid->release();
}

// The board screen with a delegate that names the participants.
class PlateDelegate : public HGameMapMediator {
public:
    explicit PlateDelegate(HGameMapLayer* layer) : HGameMapMediator(layer) {}
    Creature* getCreature(int side, int slot) override {
        if (side == 0 && slot == 1) return mate;
        if (side == 1 && slot == 0) return rival;
        return nullptr;
    }
    int getSelfTeamID() override { return 0; }
    Creature* mate = nullptr;
    Creature* rival = nullptr;
};

class GameBoardScreenTest : public commonui::ScreenFixture {
protected:
    void SetUp() override {
        commonui::ScreenFixture::SetUp();
        app_ = std::make_unique<testsupport::TestGameApp>();
    }
    void TearDown() override {
        testsupport::resetHero();
        commonui::ScreenFixture::TearDown();
        app_.reset();
    }
    std::unique_ptr<testsupport::TestGameApp> app_;
};

TEST_F(GameBoardScreenTest, NamePlatesGoByTheirSlotAndTheGridFollowsTheOffers) {
    HGameMapLayer* board = addScreenWithMediator<HGameMapLayer, PlateDelegate>(1);
    auto* delegate = static_cast<PlateDelegate*>(board->getDelegate());
    FakeCreature* mate = FakeCreature::create("Mate");
    mate->props = {{2, 40}, {34, 2}};
    FakeCreature* rival = FakeCreature::create("Rival");
    rival->props = {{2, 35}, {34, 7}};
    delegate->mate = mate;
    delegate->rival = rival;
    EXPECT_EQ(nullptr, g_pGameApp->getMapLayer()) << "a hidden board is not the map layer";
    mvc::Facade::getInstance()->sendNotification("ShowHGameMapLayer_E");
    ASSERT_TRUE(board->isShowUI());
    EXPECT_EQ(board, g_pGameApp->getMapLayer());
    mvc::Facade::getInstance()->sendNotification("THING_PROP_CHANGE");
    const float top = eng::Director::getInstance()->getWinSize().height;
    eng::Node* matePlate = board->getChildByTag(HGameMapLayer::kPlateTag + 1);
    ASSERT_NE(nullptr, matePlate) << "side 0 slot 1";
    EXPECT_EQ(top - 35.0f - 392.0f, matePlate->getPositionY()) << "slot 1 stands below the top even when first";
    eng::Node* rivalPlate = board->getChildByTag(HGameMapLayer::kPlateTag + 100);
    ASSERT_NE(nullptr, rivalPlate);
    EXPECT_EQ(top - 35.0f, rivalPlate->getPositionY());
    EXPECT_EQ(nullptr, board->getChildByTag(HGameMapLayer::kPlateTag)) << "a missing participant has no plate";
    mate->props[2] = 12;
    mvc::Facade::getInstance()->sendNotification("THING_PROP_CHANGE");
    auto* number = dynamic_cast<eng::LabelTTF*>(matePlate->getChildByTag(HGameMapLayer::kPlateNumberTag + 1));
    ASSERT_NE(nullptr, number);
    EXPECT_EQ("12", number->getString());

    mvc::Facade::getInstance()->sendNotification("GRID_SET_E", SelectTile::create(3, 1, 2));
    HMapGridLayer* grid = board->getMapGridLayer();
    ASSERT_NE(nullptr, grid);
    EXPECT_TRUE(grid->isGridShown());
    EXPECT_TRUE(grid->isUsableGridCell(_GridCellXY{3, 1}));
    mvc::Facade::getInstance()->sendNotification("GRID_CLEAR_E");
    EXPECT_FALSE(grid->isGridShown());
    EXPECT_FALSE(grid->isUsableGridCell(_GridCellXY{3, 1}));

    mvc::Facade::getInstance()->sendNotification("RemoveHGameMapLayer_E");
    EXPECT_FALSE(board->isShowUI());
    EXPECT_EQ(nullptr, g_pGameApp->getMapLayer());
}

TEST_F(GameBoardScreenTest, TheChatButtonShakesOnAChatLineAndOpensTheChat) {
    testsupport::NotificationRecorder chats({"ShowHChatLayer_E"}, "ChatRecorder");
    Hero::getInstance()->setPropNum(86, 13);
    addScreenWithMediator<HChatLayer, HChatMediator>(2);
    HGameMapLayer* board = addScreenWithMediator<HGameMapLayer, HGameMapMediator>(1);
    mvc::Facade::getInstance()->sendNotification("ShowHGameMapLayer_E");
    eng::Node* chat = board->getChatButton();
    ASSERT_NE(nullptr, chat) << "shown from property 86 above 12";
    const float top = eng::Director::getInstance()->getWinSize().height;
    EXPECT_EQ(top - chat->getContentSize().height / 2.0f + 5.0f, chat->getPositionY());
    mvc::Facade::getInstance()->sendNotification("ADD_CHAT");
    EXPECT_NE(nullptr, chat->getActionByTag(HGameMapLayer::kShakeTag));
    run(0.3f);
    touch.tap(chat->convertToWorldSpace(eng::Point(chat->getContentSize().width / 2.0f, chat->getContentSize().height / 2.0f - 10.0f)));
    EXPECT_EQ(1u, chats.count("ShowHChatLayer_E"));
    EXPECT_EQ(nullptr, chat->getActionByTag(HGameMapLayer::kShakeTag)) << "the tap stops the shaking";
    EXPECT_TRUE(HChatMediator::isChatOpen());
    mvc::Facade::getInstance()->sendNotification("ADD_CHAT");
    EXPECT_EQ(nullptr, chat->getActionByTag(HGameMapLayer::kShakeTag)) << "no shaking while the chat is open";
    mvc::Facade::getInstance()->sendNotification("RemoveHChatLayer_E");
    mvc::Facade::getInstance()->sendNotification("ADD_CHAT");
    EXPECT_NE(nullptr, chat->getActionByTag(HGameMapLayer::kShakeTag));
    mvc::Facade::getInstance()->sendNotification("RemoveHGameMapLayer_E");
}

}  // namespace
