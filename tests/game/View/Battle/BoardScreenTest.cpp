/*
 * Runs the battle board as a whole screen: the mapping between points and grid cells, the
 * participants' plates, the chat button, and the creatures and effects placed on the grid. The
 * grid test works on a bare layer, while the others add the board with its mediator and drive it
 * through facade notifications, starting with ShowHGameMapLayer_E. Items come from an item manager
 * that is given to the test app, and they take their positions from the grid of the running board.
 * One board test leaves the art out and checks the size of the placeholders; another supplies
 * pictures and follows a move to its end cell.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Game/Model/Battle/HMapProxy.h"
#include "Game/Model/Battle/Map.h"
#include "Game/Model/Battle/SelectTile.h"
#include "Game/View/Battle/HBattleControlLayer.h"
#include "Game/View/Battle/HCreatureSprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/TextureCache.h"
#include "support/LabelQuery.h"
#include "support/NodeQuery.h"
#include "Game/Model/Battle/SkillObject.h"
#include "Game/View/Battle/BoardGrid.h"
#include "Game/View/Battle/CreatureItem.h"
#include "Game/View/Battle/ItemManger.h"
#include "Game/View/Battle/MagicItem.h"
#include "Game/View/Battle/HGameMapLayer.h"
#include "Game/View/Battle/HGameMapMediator.h"
#include "Game/View/Battle/HMapGridLayer.h"
#include "HIGameApp.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/LabelTTF.h"
#include "facade/Facade.h"
#include "game/CommonUI/ScreenFixture.h"
#include "game/Config/DataCentreFixture.h"
#include "game/View/Battle/BattleFakeCreature.h"
#include "support/FrameStepper.h"
#include "support/ScreenPicture.h"
#include "support/SolidPicture.h"
#include "support/HeroReset.h"
#include "support/NodeQuery.h"
#include "Game/View/Social/HChatMediator.h"
#include "support/TestGameApp.h"
#include "Game/Model/Objects/Hero.h"
#include "engine/ui/MenuItem.h"

namespace {

using battletest::FakeCreature;

// The skill area arrives as texts of the form "{x,y}", so the points are kept as strings and
// parsed by the grid.
eng::Array* points(std::initializer_list<const char*> texts) {
    eng::Array* list = eng::Array::create();
    for (const char* text : texts) list->addObject(eng::String::create(text));
    return list;
}

TEST(GameMapGrid, PointsMapToCellsInsideTheTwelveByThreeGridOnly) {
    HMapGridLayer* grid = HMapGridLayer::create();
    // The layer has no parent here, so the test holds its own reference until the release at the
    // end.
    grid->retain();
    // This is the grid's top left corner. Cells are 80 wide and 100 high, and rows count downwards
    // while y grows upwards.
    grid->setGridStartPos(eng::Point(0.0f, 535.0f));
    // The points sit just inside and just outside each edge. For example {415, 385} gives column
    // 415 / 80 = 5 and row (535 - 385) / 100 = 1, while x 960 would be column 12 and y 234 row 3,
    // so both give -1, -1.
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
    // The centre of cell 5, 1 is x = 5 * 80 + 40 = 440 and y = 535 - 100 - 50 = 385. A cell off
    // the grid gives the zero point.
    EXPECT_EQ(eng::Point(440.0f, 385.0f), grid->getGridCellCenterPosByCell(_GridCellXY{5, 1}));
    EXPECT_EQ(eng::Point(0.0f, 0.0f), grid->getGridCellCenterPosByCell(_GridCellXY{5, 3}));
    // The board items' cells, as floats from the server.
    const struct {
        eng::Point cell;
        eng::Point centre;
    } centres[] = {{{5.0f, 1.0f}, {440.0f, 385.0f}},
                   {{2147483647.0f, 1.0f}, {0.0f, 0.0f}},
                   {{1.0f, -2147483648.0f}, {0.0f, 0.0f}},
                   {{1.0e30f, 3.0e38f}, {0.0f, 0.0f}},
                   {{std::nanf(""), 1.0f}, {0.0f, 0.0f}},
                   {{12.0f, 0.0f}, {0.0f, 0.0f}}};
    // Converting NaN or a float beyond the int range to int is undefined in C++, so such cells
    // have to be turned down while they are still floats. Column 12 is the nearest miss, one past
    // the last column.
    for (const auto& c : centres) EXPECT_EQ(c.centre, grid->cellCentre(c.cell)) << c.cell.x << "," << c.cell.y;
    // Writing to a cell off the grid must be ignored; an unchecked index could land on another
    // cell.
    grid->setGridCellType(_GridCellXY{4, 3}, 2);  // row 3 is not on the grid
    EXPECT_FALSE(grid->isUsableGridCell(_GridCellXY{4, 3}));

    grid->setSkillArea(points({"{3.000000,1.000000}"}));
    EXPECT_EQ(0, grid->getEffectGridCellType(_GridCellXY{3, 1})) << "one point marks nothing";
    // Two points are opposite corners of a rectangle, here columns 2 to 3 and rows 0 to 1. Both
    // corners get type 3, and 4, 1 lies outside.
    grid->setSkillArea(points({"{2.000000,0.000000}", "{3.000000,1.000000}"}));
    EXPECT_EQ(3, grid->getEffectGridCellType(_GridCellXY{2, 0}));
    EXPECT_EQ(3, grid->getEffectGridCellType(_GridCellXY{3, 1}));
    EXPECT_EQ(0, grid->getEffectGridCellType(_GridCellXY{4, 1}));
    // Marks stay until they are cleared. Without this, 3, 1 would still be marked from the
    // rectangle and the lattice check below would fail.
    grid->clearAllSelectedGridCell();
    // Five points are a lattice and not corners: only the points themselves are marked, and {12,1}
    // lies off the grid.
    grid->setSkillArea(points({"{1,0}", "{5,2}", "{7,1}", "{12,1}", "{9,0}"}));
    EXPECT_EQ(3, grid->getEffectGridCellType(_GridCellXY{5, 2}));
    EXPECT_EQ(3, grid->getEffectGridCellType(_GridCellXY{7, 1}));
    EXPECT_EQ(0, grid->getEffectGridCellType(_GridCellXY{3, 1})) << "a lattice marks its points only";
    grid->clearAllSelectedGridCell();
    // The corners are far outside what a float can hold, yet the rectangle is cut to columns 0 to
    // 11 and rows 0 to 1.
    grid->setSkillArea(points({"{-1e300,0}", "{1e300,1}"}));
    EXPECT_EQ(3, grid->getEffectGridCellType(_GridCellXY{0, 0})) << "a rectangle past both edges";
    EXPECT_EQ(3, grid->getEffectGridCellType(_GridCellXY{11, 1}));
    // A null list must be accepted; the check is simply that the call returns.
    grid->setSkillArea(nullptr);
    grid->release();
}

// The board screen with a delegate that names the participants.
class PlateDelegate : public HGameMapMediator {
public:
    explicit PlateDelegate(HGameMapLayer* layer) : HGameMapMediator(layer) {}
    // Only side 0 slot 1 and side 1 slot 0 can be filled. Null stands for a participant who is not
    // there, and the board then makes no plate.
    Creature* getCreature(int side, int slot) override {
        if (side == 0 && slot == 1) return mate;
        if (side == 1 && slot == 0) return rival;
        return nullptr;
    }
    int getSelfTeamID() override { return 0; }
    // Both are set by the test once the screen exists and are null until then. The delegate only
    // points at the creatures and does not own them.
    Creature* mate = nullptr;
    Creature* rival = nullptr;
};

class GameBoardScreenTest : public commonui::ScreenFixture {
protected:
    void SetUp() override {
        commonui::ScreenFixture::SetUp();
        // The app is made after the base set-up and dropped after the base tear-down, so it is
        // still there while the base takes its screens down.
        app_ = std::make_unique<testsupport::TestGameApp>();
    }
    void TearDown() override {
        // The hero is a singleton, so a property set by one test, such as 86 in the chat test,
        // must not carry over to the next.
        testsupport::resetHero();
        commonui::ScreenFixture::TearDown();
        app_.reset();
    }
    std::unique_ptr<testsupport::TestGameApp> app_;
};

TEST_F(GameBoardScreenTest, NamePlatesGoByTheirSlotAndTheGridFollowsTheOffers) {
    HGameMapLayer* board = addScreenWithMediator<HGameMapLayer, PlateDelegate>(1);
    // The cast holds because the screen was added with PlateDelegate as its mediator.
    auto* delegate = static_cast<PlateDelegate*>(board->getDelegate());
    FakeCreature* mate = FakeCreature::create("Mate");
    // Property 2 is the number written on the plate; the test changes it later to see the label
    // follow.
    mate->props = {{2, 40}, {34, 2}};
    FakeCreature* rival = FakeCreature::create("Rival");
    rival->props = {{2, 35}, {34, 7}};
    delegate->mate = mate;
    delegate->rival = rival;
    EXPECT_EQ(nullptr, g_pGameApp->getMapLayer()) << "a hidden board is not the map layer";
    mvc::Facade::getInstance()->sendNotification("ShowHGameMapLayer_E");
    ASSERT_TRUE(board->isShowUI());
    EXPECT_EQ(board, g_pGameApp->getMapLayer());
    // This notification makes the board ask its delegate for the creatures and bring the plates up
    // to date.
    mvc::Facade::getInstance()->sendNotification("THING_PROP_CHANGE");
    const float top = eng::Director::getInstance()->getWinSize().height;
    // A plate's tag is kPlateTag + 100 * side + slot, so side 0 slot 1 is + 1 and side 1 slot 0 is
    // + 100.
    eng::Node* matePlate = board->getChildByTag(HGameMapLayer::kPlateTag + 1);
    ASSERT_NE(nullptr, matePlate) << "side 0 slot 1";
    // Each slot stands 392 below the one before, starting 35 under the top. The empty slot 0 must
    // not let slot 1 move up.
    EXPECT_EQ(top - 35.0f - 392.0f, matePlate->getPositionY()) << "slot 1 stands below the top even when first";
    eng::Node* rivalPlate = board->getChildByTag(HGameMapLayer::kPlateTag + 100);
    ASSERT_NE(nullptr, rivalPlate);
    EXPECT_EQ(top - 35.0f, rivalPlate->getPositionY());
    EXPECT_EQ(nullptr, board->getChildByTag(HGameMapLayer::kPlateTag)) << "a missing participant has no plate";
    // The rival's plate at the right edge keeps its name on the screen, clear of its number, and its
    // placeholder picture is not mirrored.
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    for (eng::Node* plate : {matePlate, rivalPlate}) {
        const int side = plate == rivalPlate ? 1 : 0;
        const int slot = plate == rivalPlate ? 0 : 1;
        // The name and the number use the same 100 * side + slot offset as the plate, each from
        // its own base tag.
        eng::Node* name = plate->getChildByTag(HGameMapLayer::kPlateNameTag + 100 * side + slot);
        eng::Node* number = plate->getChildByTag(HGameMapLayer::kPlateNumberTag + 100 * side + slot);
        ASSERT_NE(nullptr, name) << side;
        ASSERT_NE(nullptr, number) << side;
        // World boxes are compared because the labels' own positions are relative to the plate.
        const eng::Rect nameBox = testsupport::NodeQuery::worldBoundingBox(name);
        EXPECT_GE(nameBox.getMinX(), 0.0f) << side;
        EXPECT_LE(nameBox.getMaxX(), win.width) << side;
        EXPECT_FALSE(nameBox.intersectsRect(testsupport::NodeQuery::worldBoundingBox(number))) << side;
    }
    // A mirrored plate without its picture draws nothing itself; its stand-in is not mirrored.
    auto* rivalSprite = static_cast<eng::Sprite*>(rivalPlate);
    EXPECT_TRUE(!rivalSprite->isFlipX() || rivalSprite->getTexture() == nullptr);
    for (eng::Ref* child : *rivalPlate->getChildren()) {
        if (auto* sprite = dynamic_cast<eng::Sprite*>(child)) {
            EXPECT_FALSE(sprite->isFlipX());
        }
    }
    // Changing the property alone does not reach the label; the notification below does that.
    mate->props[2] = 12;
    mvc::Facade::getInstance()->sendNotification("THING_PROP_CHANGE");
    // Looked up again after the notification, since the refresh may have replaced the label.
    auto* number = dynamic_cast<eng::LabelTTF*>(matePlate->getChildByTag(HGameMapLayer::kPlateNumberTag + 1));
    ASSERT_NE(nullptr, number);
    EXPECT_EQ("12", number->getString());
    testsupport::ScreenPicture::save("plates");
    // Without the plate's picture its name and number still show whole on the screen.
    const eng::Rect screen(0.0f, 0.0f, win.width, win.height);
    for (eng::Node* plate : {matePlate, rivalPlate}) {
        // Counts the labels so that the loop cannot pass by finding none: each plate must have
        // exactly a name and a number.
        int labels = 0;
        for (eng::Ref* child : *plate->getChildren()) {
            auto* label = dynamic_cast<eng::LabelTTF*>(child);
            if (!label) continue;
            ++labels;
            const eng::Rect box = testsupport::NodeQuery::worldBoundingBox(label);
            // With the lower left and upper right corners on the screen, the whole upright box is
            // on it.
            EXPECT_TRUE(screen.containsPoint(box.origin) &&
                        screen.containsPoint(eng::Point(box.getMaxX(), box.getMaxY())))
                << label->getString();
        }
        EXPECT_EQ(2, labels);
    }

    // Offers cell 3, 1 with type 2, the type that makes a cell usable. The same notification also
    // shows the grid.
    mvc::Facade::getInstance()->sendNotification("GRID_SET_E", SelectTile::create(3, 1, 2));
    HMapGridLayer* grid = board->getMapGridLayer();
    ASSERT_NE(nullptr, grid);
    EXPECT_TRUE(grid->isGridShown());
    EXPECT_TRUE(grid->isUsableGridCell(_GridCellXY{3, 1}));
    // Clearing has to do both things: hide the grid and withdraw the offer, or the cell would
    // still accept a card.
    mvc::Facade::getInstance()->sendNotification("GRID_CLEAR_E");
    EXPECT_FALSE(grid->isGridShown());
    EXPECT_FALSE(grid->isUsableGridCell(_GridCellXY{3, 1}));

    mvc::Facade::getInstance()->sendNotification("RemoveHGameMapLayer_E");
    EXPECT_FALSE(board->isShowUI());
    EXPECT_EQ(nullptr, g_pGameApp->getMapLayer());
}

TEST_F(GameBoardScreenTest, TheChatButtonShakesOnAChatLineAndOpensTheChat) {
    // Set up before any screen, so it counts every request to open the chat.
    testsupport::NotificationRecorder chats({"ShowHChatLayer_E"}, "ChatRecorder");
    // The button appears only when property 86 is above 12, so 13 is the lowest value that shows
    // it. It is set before the board is shown.
    Hero::getInstance()->setPropNum(86, 13);
    addScreenWithMediator<HChatLayer, HChatMediator>(2);
    HGameMapLayer* board = addScreenWithMediator<HGameMapLayer, HGameMapMediator>(1);
    mvc::Facade::getInstance()->sendNotification("ShowHGameMapLayer_E");
    eng::Node* chat = board->getChatButton();
    ASSERT_NE(nullptr, chat) << "shown from property 86 above 12";
    const float top = eng::Director::getInstance()->getWinSize().height;
    // The button's middle is half its height below the top edge and then 5 higher.
    EXPECT_EQ(top - chat->getContentSize().height / 2.0f + 5.0f, chat->getPositionY());
    mvc::Facade::getInstance()->sendNotification("ADD_CHAT");
    // The shake is an action under a fixed tag, so its presence tells whether the button is
    // shaking.
    EXPECT_NE(nullptr, chat->getActionByTag(HGameMapLayer::kShakeTag));
    run(0.3f);
    // The point is converted at the moment of the tap, so any shift from the running shake is
    // taken into account.
    touch.tap(chat->convertToWorldSpace(eng::Point(chat->getContentSize().width / 2.0f, chat->getContentSize().height / 2.0f - 10.0f)));
    EXPECT_EQ(1u, chats.count("ShowHChatLayer_E"));
    EXPECT_EQ(nullptr, chat->getActionByTag(HGameMapLayer::kShakeTag)) << "the tap stops the shaking";
    EXPECT_TRUE(HChatMediator::isChatOpen());
    mvc::Facade::getInstance()->sendNotification("ADD_CHAT");
    EXPECT_EQ(nullptr, chat->getActionByTag(HGameMapLayer::kShakeTag)) << "no shaking while the chat is open";
    // Once the chat is closed, the next line shakes the button again, so the shake depends on the
    // chat being open and not on an earlier tap.
    mvc::Facade::getInstance()->sendNotification("RemoveHChatLayer_E");
    mvc::Facade::getInstance()->sendNotification("ADD_CHAT");
    EXPECT_NE(nullptr, chat->getActionByTag(HGameMapLayer::kShakeTag));
    mvc::Facade::getInstance()->sendNotification("RemoveHGameMapLayer_E");
}

// Two stages of the same effect, 'fly' and 'behit'. Their picture names must match the keys in
// kBoardParticles and the file names the test writes.
const char* const kBoardEffectRows =
    "INSERT INTO MagicItemInfo VALUES ('arrow', '1', 'fly', 'arrow_fly', '0', '{0,0}', '0', '0', '');"
    "INSERT INTO MagicItemInfo VALUES ('arrow', '1', 'behit', 'arrow_hit', '0', '{0,0}', '0', '500', '');";
// Each key leads to a fileName without an extension, and the test writes a PNG of that name.
const char* const kBoardParticles = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
    <key>arrow_fly</key><dict><key>fileName</key><string>arrow_fly</string></dict>
    <key>arrow_hit</key><dict><key>fileName</key><string>arrow_hit</string></dict>
</dict>
</plist>
)";

TEST_F(GameBoardScreenTest, ABoardWithoutArtShowsItsStandInsAtTheirSizesWithEverythingOnThem) {
    // An ogre figure of 60 x 80 whose files are all missing, on a map whose picture is missing.
    gameconfig::DataCentre centre(
        "INSERT INTO AnimateItemInfo VALUES ('ogre', '1', '60', '80', '1.0', '{0,40}', '{0,90}', '{0,100}', "
        "'ogre', '1', '{0,0}', '{30,40}', 'stand', '0', 'ogre_stand', '1', '8', '');",
        false);
    // The data must be in place before the manager and its items are created, as the figure's size
    // comes from the row above.
    centre->Create();
    auto* manager = new ItemManger();
    manager->create();
    app_->setItemMgr(manager);
    auto* maps = new HMapProxy();
    mvc::Facade::getInstance()->registerProxy(maps);
    // The map name is set on the registered proxy before the board is shown, so the board finds it
    // when it builds its background.
    maps->getMap()->setName(eng::String::create("forest_9.jpg"));
    HGameMapLayer* board = addScreenWithMediator<HGameMapLayer, HGameMapMediator>(1);
    mvc::Facade::getInstance()->sendNotification("ShowHGameMapLayer_E");
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    eng::TextureCache* textures = eng::TextureCache::getInstance();

    // The sprite is recognised by its texture: the cache gives the same placeholder for the same
    // file name, so comparing pointers is enough.
    eng::Sprite* map = nullptr;
    for (eng::Ref* child : *board->getChildren()) {
        auto* sprite = dynamic_cast<eng::Sprite*>(child);
        if (sprite && sprite->getTexture() == textures->getPlaceholderTexture("forest_9.jpg")) map = sprite;
    }
    ASSERT_NE(nullptr, map) << "the map's labelled stand-in";
    EXPECT_FLOAT_EQ(win.width, map->getContentSize().width * map->getScaleX()) << "it covers the board";
    EXPECT_FLOAT_EQ(win.height, map->getContentSize().height * map->getScaleY());

    // Builds a creature through the item commands: 0, 1 names the figure, then group 1 sets the
    // cell with 1, the direction with 3, the attack with 4 and the hit points with 6. The data
    // type goes with the command: two 16-bit numbers for the cell, an int for the last three.
    auto place = [&](int x, int y, int attack, int hp, int dir) {
        auto* item = static_cast<CreatureItem*>(manager->createItem(1, 0));
        item->onCommand(0, 1, eng::String::create("ogre"));
        std::uint16_t cell[2] = {static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y)};
        item->onCommand(1, 1, cell);
        item->onCommand(1, 3, &dir);
        item->onCommand(1, 4, &attack);
        item->onCommand(1, 6, &hp);
        return item;
    };
    CreatureItem* own = place(3, 1, 4, 11, 0);
    CreatureItem* enemy = place(8, 0, 6, 9, 1);
    for (CreatureItem* item : {own, enemy}) {
        eng::Sprite* picture = item->getCreatureSprite()->getSprite();
        ASSERT_NE(nullptr, picture);
        EXPECT_EQ(textures->getPlaceholderTexture("ogre.png"), picture->getTexture()) << "labelled with its figure";
        // 60 and 80 are the width and height from the ogre's row, whatever the size of the
        // placeholder.
        EXPECT_FLOAT_EQ(60.0f, picture->getContentSize().width * picture->getScaleX());
        EXPECT_FLOAT_EQ(80.0f, picture->getContentSize().height * picture->getScaleY());
    }

    // The bar's stand-in spans the screen up to the board.
    eng::Sprite* barBackground = nullptr;
    // The bar is a child of the board and its background a child of the bar, so the search goes
    // down two levels.
    for (eng::Ref* child : *board->getChildren())
        if (auto* bar = dynamic_cast<HBattleControlLayer*>(child))
            for (eng::Ref* part : *bar->getChildren()) {
                auto* sprite = dynamic_cast<eng::Sprite*>(part);
                if (sprite && sprite->getTexture() == textures->getPlaceholderTexture("battle_tool_background.png"))
                    barBackground = sprite;
            }
    ASSERT_NE(nullptr, barBackground);
    EXPECT_EQ(eng::Point(0.0f, 0.0f), barBackground->getPosition());
    EXPECT_FLOAT_EQ(win.width, barBackground->getContentSize().width * barBackground->getScaleX());
    EXPECT_FLOAT_EQ(HBattleControlLayer::kBoardBottom,
                    barBackground->getContentSize().height * barBackground->getScaleY());

    // A card held over the board: the cells, the offers and the aimed cell.
    HMapGridLayer* grid = board->getMapGridLayer();
    ASSERT_NE(nullptr, grid);
    grid->showGrid(true);
    // Columns 1 to 3 get type 2, the usable one, and the rest type 1. The aimed cell 2, 2 lies
    // among the usable ones.
    for (int x = 0; x < 12; ++x)
        for (int y = 0; y < 3; ++y) grid->setGridCellType(_GridCellXY{x, y}, x >= 1 && x <= 3 ? 2 : 1);
    grid->setGridCellSelected(_GridCellXY{2, 2}, true);
    eng::Node* marker = grid->getChildByTag(HMapGridLayer::kMarkerTag);
    ASSERT_NE(nullptr, marker);
    EXPECT_EQ(grid->getGridCellCenterPosByCell(_GridCellXY{2, 2}), marker->getPosition());
    // The marker must fill exactly one cell of 80 by 100, whatever picture it is drawn from.
    EXPECT_FLOAT_EQ(80.0f, marker->getContentSize().width * marker->getScaleX()) << "the aimed cell";
    EXPECT_FLOAT_EQ(100.0f, marker->getContentSize().height * marker->getScaleY());
    // Gives the creatures a few frames before the label is read; 11 is the hit points given to
    // own.
    testsupport::FrameStepper().frames(3);
    EXPECT_EQ("11", testsupport::LabelQuery::textOf(
                        own->getCreatureSprite()->getNumberNode()->getChildByTag(HCreatureSprite::kHPTag)));
    testsupport::ScreenPicture::save("board-without-art");

    // Both items get command 10 while the board still runs, and the 120 frames let what it starts
    // play out before the board is removed.
    own->onCommand(10, 0, nullptr);
    enemy->onCommand(10, 0, nullptr);
    testsupport::FrameStepper().frames(120);
    mvc::Facade::getInstance()->sendNotification("RemoveHGameMapLayer_E");
    // The app lets go of the manager before the test releases its own reference, so it is not left
    // pointing at a deleted one.
    app_->setItemMgr(nullptr);
    manager->release();
}

TEST_F(GameBoardScreenTest, TheShownGridPlacesTheBoardItemsAtTheirCellCentres) {
    gameconfig::DataCentre centre(kBoardEffectRows, false);
    // The particle list and the pictures go into the data folder before Create, so that they are
    // there when the data is loaded.
    ASSERT_TRUE(centre.folder().write("Particle.plist", kBoardParticles));
    testsupport::writeSolidPng(centre.folder().path() + "/fig.png", 44, 70, 70, 120, 200);
    testsupport::writeSolidPng(centre.folder().path() + "/arrow_fly.png", 36, 8, 255, 220, 60);
    testsupport::writeSolidPng(centre.folder().path() + "/arrow_hit.png", 30, 30, 255, 80, 40);
    // Loss digits and their minus sign: plain red blocks.
    for (int digit : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 21})
        testsupport::writeSolidPng(centre.folder().path() + "/battle_jian_" + std::to_string(digit) + ".png", 18, 26,
                                   230, 40, 40);
    centre->Create();
    auto* manager = new ItemManger();
    manager->create();
    app_->setItemMgr(manager);

    // No grid is installed before a board is shown, so the one found below must come from this
    // board.
    EXPECT_EQ(nullptr, IBoardGrid::current());
    HGameMapLayer* board = addScreenWithMediator<HGameMapLayer, HGameMapMediator>(1);
    mvc::Facade::getInstance()->sendNotification("ShowHGameMapLayer_E");
    HMapGridLayer* grid = board->getMapGridLayer();
    ASSERT_NE(nullptr, grid);
    // The cast makes both sides the same pointer type; a base class pointer may differ in address
    // from the layer's own.
    EXPECT_EQ(static_cast<IBoardGrid*>(grid), IBoardGrid::current()) << "the running board's grid";
    // Set before the items are placed, because their positions are worked out from it.
    grid->setGridStartPos(eng::Point(0.0f, 470.0f));

    // The same commands as in the test above, without the direction; the target is turned on its
    // own further down.
    auto place = [&](int x, int y, int attack, int hp) {
        auto* item = static_cast<CreatureItem*>(manager->createItem(1, 0));
        item->onCommand(0, 1, eng::String::create("fig"));
        std::uint16_t cell[2] = {static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y)};
        item->onCommand(1, 1, cell);
        item->onCommand(1, 4, &attack);
        item->onCommand(1, 6, &hp);
        return item;
    };
    CreatureItem* archer = place(2, 1, 3, 12);
    CreatureItem* target = place(8, 1, 5, 20);
    CreatureItem* other = place(5, 2, 1, 7);
    int left = 1;
    target->onCommand(1, 3, &left);
    ASSERT_NE(nullptr, archer->getCreatureSprite());
    EXPECT_EQ(board, archer->getCreatureSprite()->getParent());
    // Cell 2, 1 gives x = 2 * 80 + 40 = 200 and y = 470 - 100 - 50 = 320.
    EXPECT_EQ(grid->getGridCellCenterPosByCell(_GridCellXY{2, 1}), archer->getCreatureSprite()->getPosition());
    EXPECT_EQ(eng::Point(680.0f, 320.0f), target->getCreatureSprite()->getPosition());
    // Cell 5, 2 gives x = 5 * 80 + 40 = 440 and y = 470 - 200 - 50 = 220.
    EXPECT_EQ(eng::Point(440.0f, 220.0f), other->getCreatureSprite()->getPosition());

    // A projectile in flight, and a number over the third creature.
    SkillObject* shot = SkillObject::create();
    shot->setstrName(eng::String::create("arrow"));
    shot->setMapItem(target);
    shot->setCheckID(5);
    // The start and end are both the target's cell; the archer takes the shot through command 4.
    shot->setStartPos(eng::Point(8, 1));
    shot->setEndPos(eng::Point(8, 1));
    archer->onCommand(4, 1, shot);
    other->floodHP(-30, 0);
    // Twelve frames bring the effects partly along, so the saved picture shows them in action.
    testsupport::FrameStepper().frames(12);
    testsupport::ScreenPicture::save("board-items");

    // A move ends on the cell under the figure, read back from the grid.
    eng::Point to(4, 0);
    // Command 3 starts the walk from cell 5, 2 to 4, 0; the point is in cells, not in screen
    // units.
    other->onCommand(3, 0, &to);
    // Steps until the state is no longer "walk". The name is tested for null first, since a
    // std::string must not be built from a null pointer. The limit of 300 frames stops a walk that
    // never ends from hanging the run; the position check then fails.
    for (int i = 0; i < 300 && other->getFSM()->getCurStateName() &&
                    std::string(other->getFSM()->getCurStateName()) == "walk";
         ++i)
        testsupport::FrameStepper().frames(1);
    // Cell 4, 0 gives x = 4 * 80 + 40 = 360 and y = 470 - 50 = 420.
    EXPECT_EQ(eng::Point(360.0f, 420.0f), other->getCreatureSprite()->getPosition());
    // The way back agrees: 360 / 80 gives column 4 and (470 - 420) / 100 gives row 0.
    EXPECT_EQ(eng::Point(4, 0), other->getTilePos());

    mvc::Facade::getInstance()->sendNotification("RemoveHGameMapLayer_E");
    // The current grid must be null again once the board is gone, or later items would ask a grid
    // that is no longer shown.
    EXPECT_EQ(nullptr, IBoardGrid::current()) << "uninstalled with the board";
    app_->setItemMgr(nullptr);
    manager->release();
}

}  // namespace
