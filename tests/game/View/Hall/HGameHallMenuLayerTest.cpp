/*
 * Drives the hall menu, as a grid through open(0) and as a battle list through open(1), and then
 * the activity bar. The fixtures attach the layer to the scene root, move time on with run() and
 * act by simulated taps or direct calls. Recording delegates collect the ids or tags that the
 * layers report, and the tests compare them in order. The menu slides in and out, so the checks
 * depend on how much time has been run before them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Game/View/Hall/HGameHallMenuLayer.h"
#include "Game/View/Hall/HGameToolbarLayer.h"
#include "Game/View/Hall/HHallParts.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/base/ScopedRetain.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/LabelTTF.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/MenuItemSprite.h"
#include "game/View/Hall/HallFixture.h"
#include "support/LabelQuery.h"
#include "support/NodeQuery.h"
#include "support/NotificationRecorder.h"
#include "support/ScreenPicture.h"

using testsupport::LabelQuery;
using testsupport::NodeQuery;

namespace {

// Stores opened ids in call order and supplies the badge counts. The dictionary is retained for
// the delegate's whole life because the menu can ask for it in later frames; the destructor gives
// that reference back.
class RecordingMenuDelegate : public HGameHallMenuLayerDelegate {
public:
    RecordingMenuDelegate() : counts(eng::Dictionary::create()) { counts->retain(); }
    ~RecordingMenuDelegate() override { counts->release(); }
    void onOpenIndex(HGameHallMenuLayer*, int id) override { opened.push_back(id); }
    void onBuyEnergy() override { ++energy; }
    eng::Dictionary* getMenuTaskNumDic() override { return counts; }
    void setCount(int id, int count) { counts->setObject(eng::Integer::create(count), static_cast<intptr_t>(id)); }

    std::vector<int> opened;
    int energy = 0;
    eng::Dictionary* counts;
};

class GameHallMenu : public HallFixture {
protected:
    // The delegate and the enter position are set before showUI(). The start point lies at 1.2
    // window widths, beyond the right edge, and the 0.3 second run lets the menu arrive before a
    // test taps it. Tests use tag 300 to see whether it is still attached.
    HGameHallMenuLayer* open(int mode) {
        menu_ = HGameHallMenuLayer::create();
        menu_->setDelegate(&delegate_);
        const eng::Size win = eng::Director::getInstance()->getWinSize();
        menu_->setEnterPos(eng::Point(win.width * 1.2f, 0));
        root()->addChild(menu_, 5, 300);
        menu_->showUI(mode);
        run(0.3f);
        return menu_;
    }
    // The grid cell of that index (placed on the shown page).
    MainMenuGridCell* gridCell(int index) {
        auto* grid = static_cast<HPageView*>(menu_->getChildByTag(HGameHallMenuLayer::kGridTag));
        return grid ? dynamic_cast<MainMenuGridCell*>(grid->getCellAtIndex(index)) : nullptr;
    }
    void tapNode(eng::Node* node) {
        ASSERT_NE(nullptr, node);
        touch.tap(NodeQuery::worldPosition(node));
        run(0.5f);
    }

    RecordingMenuDelegate delegate_;
    // Not owned here: a test that still uses the menu after its removal from the root needs a
    // ScopedRetain, or this pointer may dangle.
    HGameHallMenuLayer* menu_ = nullptr;
};

// The grid's page number is light on the menu's dark background.
TEST_F(GameHallMenu, GridPageNumberIsLight) {
    open(0);
    auto* grid = static_cast<HPageView*>(menu_->getChildByTag(HGameHallMenuLayer::kGridTag));
    ASSERT_NE(nullptr, grid);
    auto* number = dynamic_cast<eng::LabelTTF*>(grid->getChildByTag(HPageView::kIndicatorTag));
    ASSERT_NE(nullptr, number);
    EXPECT_EQ(eng::Color3B(255, 255, 255), number->getColor());
}

TEST_F(GameHallMenu, GridLocksGuildAndPrestigeByLevel) {
    struct Case {
        int level;
        bool guildLocked;
        bool prestigeLocked;
    };
    // The levels sit on both sides of each threshold: guild opens between 12 and 13, prestige
    // between 17 and 18. Level 13 therefore gives an open guild beside a locked prestige, and the
    // expected list is just 121.
    for (const Case& c : {Case{12, true, true}, Case{13, false, true}, Case{17, false, true}, Case{18, false, false}}) {
        SCOPED_TRACE(c.level);
        setLevel(c.level);
        delegate_.opened.clear();
        open(0);
        MainMenuGridCell* guild = gridCell(2);
        MainMenuGridCell* prestige = gridCell(3);
        ASSERT_NE(nullptr, guild);
        ASSERT_NE(nullptr, prestige);
        EXPECT_EQ(121, guild->getCellID());
        EXPECT_EQ(105, prestige->getCellID());
        EXPECT_EQ(c.guildLocked, guild->getLocked());
        EXPECT_EQ(c.prestigeLocked, prestige->getLocked());
        EXPECT_EQ(c.prestigeLocked, LabelQuery::findByText(prestige, "Lv.18 open") != nullptr);
        tapNode(prestige);
        tapNode(guild);
        std::vector<int> expected;
        if (!c.prestigeLocked) expected.push_back(105);
        if (!c.guildLocked) expected.push_back(121);
        EXPECT_EQ(expected, delegate_.opened);
        // Grid mode keeps the menu open after a choice.
        EXPECT_EQ(menu_, root()->getChildByTag(300));
        // The next round adds another menu under tag 300, so this one has to leave the root or the
        // lookup could find it instead.
        menu_->removeUI();
        menu_->removeFromParentAndCleanup(true);
    }
}

TEST_F(GameHallMenu, BadgesOnShortcutsAndPrestige) {
    setLevel(20);
    // Three cases of the badge: 150 is shown as "99+", 7 is shown as it is, and 0 gives no badge.
    // They are set before open() so that the menu is built with them.
    delegate_.setCount(105, 150);
    delegate_.setCount(103, 7);
    delegate_.setCount(109, 0);
    testsupport::ScreenPicture::begin();
    open(0);
    // The path has two steps with the same tag: a node 105 inside the cell, then the item 105
    // inside that node, which carries the badge.
    eng::Node* prestigeItem = NodeQuery::byTagPath(gridCell(3), {105, 105});
    ASSERT_NE(nullptr, prestigeItem);
    EXPECT_NE(nullptr, LabelQuery::findByText(prestigeItem->getChildByTag(hallparts::kBadgeTag), "99+"));
    eng::Node* shortcuts = menu_->getChildByTag(HGameHallMenuLayer::kShortcutTag);
    eng::Node* mail = NodeQuery::byTagPath(shortcuts, {103, 103});
    ASSERT_NE(nullptr, mail);
    EXPECT_NE(nullptr, LabelQuery::findByText(mail->getChildByTag(hallparts::kBadgeTag), "7"));
    EXPECT_EQ(nullptr, NodeQuery::byTagPath(shortcuts, {109, 109, hallparts::kBadgeTag}));
    delegate_.setCount(103, 0);
    // Announces the changed count. The check below uses the mail node found earlier, so the badge
    // has to come off that existing item.
    menu_->onUpdateMenuTask(103);
    EXPECT_EQ(nullptr, mail->getChildByTag(hallparts::kBadgeTag));
    menu_->onUpdateEnergy(30, 120);
    EXPECT_NE(nullptr, LabelQuery::findByText(menu_->getChildByTag(HGameHallMenuLayer::kPanelTag), "30/120"));
    // A shortcut opens its id and the menu stays.
    tapNode(mail);
    EXPECT_EQ(std::vector<int>{103}, delegate_.opened);
    run(1.0f / 60);
    testsupport::ScreenPicture::save("grid");
}

TEST_F(GameHallMenu, BattleListClosesThenOpensAndClearsTheNewMark) {
    setLevel(10);
    testsupport::NotificationRecorder removed({"REMOVE_BATTLEN_NEW_ICON"}, "GameHallMenuRecorder");
    testsupport::ScreenPicture::begin();
    open(1);
    auto* list = menu_->getChildByTag(HGameHallMenuLayer::kBattleListTag);
    ASSERT_NE(nullptr, list);
    // Searches the cells the list holds at this moment, so null can mean that a cell is not
    // loaded; the contest is looked up after the scroll.
    auto find = [list](int id) -> MainMenuGridCell* {
        for (MainMenuGridCell* cell : NodeQuery::findAllOf<MainMenuGridCell>(list))
            if (cell->getCellID() == id) return cell;
        return nullptr;
    };
    MainMenuGridCell* dungeon = find(118);
    ASSERT_NE(nullptr, dungeon);
    // Keeps the cell valid across the scroll, even if the list drops cells that move away; it is
    // touched again below.
    eng::ScopedRetain holdDungeon(dungeon);
    // Item page 4 (the contest) in the middle fills it.
    menu_->scrollToPage(4, false);
    run(0.5f);
    MainMenuGridCell* contest = find(119);
    ASSERT_NE(nullptr, contest);
    ASSERT_NE(nullptr, dungeon);
    EXPECT_TRUE(dungeon->getLocked());
    EXPECT_FALSE(contest->getLocked());
    ASSERT_NE(nullptr, contest->getChildByTag(HGameHallMenuLayer::kNewMarkTag));
    run(1.0f / 60);
    testsupport::ScreenPicture::save("battle-list");

    eng::ScopedRetain hold(menu_);
    // The locked cell is touched first. Nothing is reported at once, and the final list of exactly
    // 119 also rules out a delayed report of 118.
    menu_->PageCellTouched(nullptr, dungeon, nullptr);
    EXPECT_TRUE(delegate_.opened.empty());
    menu_->PageCellTouched(nullptr, contest, nullptr);
    // The menu slides out first, then reports and goes.
    EXPECT_TRUE(delegate_.opened.empty());
    run(0.3f);
    EXPECT_EQ(std::vector<int>{119}, delegate_.opened);
    EXPECT_EQ(nullptr, root()->getChildByTag(300));
    EXPECT_EQ(1u, removed.count("REMOVE_BATTLEN_NEW_ICON"));
    EXPECT_TRUE(hallparts::featureSeen("PVP"));
    EXPECT_FALSE(hallparts::featureSeen("PVE"));

    // Seen: the marker does not come back.
    open(1);
    for (MainMenuGridCell* cell : NodeQuery::findAllOf<MainMenuGridCell>(menu_))
        EXPECT_EQ(nullptr, cell->getChildByTag(HGameHallMenuLayer::kNewMarkTag)) << cell->getCellID();
}

TEST_F(GameHallMenu, NoNewMarksFromLevelFifteen) {
    setLevel(15);
    open(1);
    for (MainMenuGridCell* cell : NodeQuery::findAllOf<MainMenuGridCell>(menu_))
        EXPECT_EQ(nullptr, cell->getChildByTag(HGameHallMenuLayer::kNewMarkTag)) << cell->getCellID();
}

TEST_F(GameHallMenu, CloseButtonSlidesOutAndRemoves) {
    open(0);
    eng::Node* close = NodeQuery::byTagPath(menu_, {HGameHallMenuLayer::kCloseMenuTag, HGameHallMenuLayer::kCloseMenuTag});
    ASSERT_NE(nullptr, close);
    eng::ScopedRetain hold(menu_);
    touch.tap(NodeQuery::worldPosition(close));
    // Two samples bracket the slide: after 0.1 second the menu is still attached, after 0.4 second
    // in total it is gone.
    run(0.1f);
    EXPECT_EQ(root(), menu_->getParent());
    run(0.3f);
    EXPECT_EQ(nullptr, menu_->getParent());
    EXPECT_FALSE(menu_->isMenuMode());
}

// ---- The activity bar ----

class ToolbarDelegate : public HGameToolbarLayerDelegate {
public:
    void onSelectedCell(HGameToolbarLayer*, eng::MenuItem* item) override { tapped.push_back(item->getTag()); }
    std::vector<int> tapped;
};

class GameHallToolbar : public HallFixture {
protected:
    void SetUp() override {
        HallFixture::SetUp();
        if (HasFatalFailure()) return;
        holder_ = eng::Node::create();
        root()->addChild(holder_, 5);
        bar_ = HGameToolbarLayer::create();
        bar_->setDelegate(&delegate_);
        holder_->addChild(bar_, 5, 260);
        // The view is 240 points wide and a cell 80, so three cells fit. The tests work below,
        // above and exactly at that limit.
        bar_->showUI(eng::Rect(600, 540, 240, 100), eng::Size(80, 100), true, true);
    }
    eng::MenuItem* addIcon(int tag) {
        eng::MenuItemSprite* item = hallparts::button("GameHall_caidanjingji.png", nullptr);
        item->setTag(tag);
        bar_->addCell(item);
        return item;
    }
    eng::Node* holder_ = nullptr;
    HGameToolbarLayer* bar_ = nullptr;
    ToolbarDelegate delegate_;
};

TEST_F(GameHallToolbar, CellsFillFromTheEndAndTapsReport) {
    eng::MenuItem* first = addIcon(11);
    eng::MenuItem* second = addIcon(12);
    // The view ends at 600 + 240 = 840; half a cell less gives 800 for the first cell, and the
    // second lies one cell width before it, at 720.
    EXPECT_FLOAT_EQ(800.0f, first->getPositionX());
    EXPECT_FLOAT_EQ(720.0f, second->getPositionX());
    EXPECT_EQ(nullptr, holder_->getChildByTag(1102));
    touch.tap(NodeQuery::worldPosition(second));
    EXPECT_EQ(std::vector<int>{12}, delegate_.tapped);
    // A disabled cell takes no tap.
    bar_->setCellTouchEnable(12, false);
    touch.tap(NodeQuery::worldPosition(second));
    EXPECT_EQ(std::vector<int>{12}, delegate_.tapped);
    bar_->removeCell(11);
    EXPECT_FLOAT_EQ(800.0f, second->getPositionX());
    EXPECT_EQ(1, bar_->getCellCount());
}

TEST_F(GameHallToolbar, ShortMoveIsStillATapLongDragScrolls) {
    // Five cells take 400 points, 160 more than the view, so the strip can scroll and sprites 1102
    // and 1103 appear on the bar's parent.
    for (int tag = 1; tag <= 5; ++tag) addIcon(tag);
    run(0.7f);
    ASSERT_NE(nullptr, holder_->getChildByTag(1102));
    ASSERT_NE(nullptr, holder_->getChildByTag(1103));
    EXPECT_GT(static_cast<eng::Sprite*>(holder_->getChildByTag(1102))->getOpacity(), 0);
    eng::Node* icon = bar_->getCell(2);
    const eng::Point at = NodeQuery::worldPosition(icon);
    // A move of 2 points at 160 dpi is 0.0125 inch: still a tap.
    touch.begin(0, at);
    touch.move(0, at + eng::Point(2, 0));
    touch.end(0, at + eng::Point(2, 0));
    EXPECT_EQ(std::vector<int>{2}, delegate_.tapped);
    // A long drag moves the strip and reports nothing; the strip is clamped back in the end.
    touch.drag(at, at + eng::Point(60, 0));
    EXPECT_EQ(std::vector<int>{2}, delegate_.tapped);
    run(0.2f);
    // The allowed range is the overflow, 400 - 240 = 160; beyond either end the strip would show
    // an empty gap.
    const float x = bar_->getContainer()->getPositionX();
    EXPECT_GE(x, 0.0f);
    EXPECT_LE(x, 160.0f);
    bar_->removeCell(1);
    bar_->removeCell(2);
    // Three cells fill the 240 points exactly, so nothing is left to scroll. The sprite stays on
    // the holder and is hidden through its opacity.
    EXPECT_EQ(0, static_cast<eng::Sprite*>(holder_->getChildByTag(1102))->getOpacity());
}

}  // namespace
