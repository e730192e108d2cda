#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Game/CommonUI/Views/HPageView.h"
#include "engine/base/Array.h"
#include "engine/scene/Touch.h"
#include "engine/text/LabelTTF.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "game/CommonUI/CellFace.h"
#include "game/CommonUI/ViewsFixture.h"

namespace commonui {
namespace {

// Records every report as a line; cells are named by their tag.
struct PageRecorder : HPageViewDataSource {
    void PageCellTouchedBegan(HPageView*, eng::Node* cell) override { log("began", cell); }
    void PageCellTouched(HPageView*, eng::Node* cell, eng::Touch* touch) override {
        log(touch ? "tap" : "tap-without-touch", cell);
    }
    void PageCellLongTouched(HPageView*, eng::Node* cell) override { log("long", cell); }
    void PagetCellDoubleTouched(HPageView*, eng::Node* cell) override { log("double", cell); }
    void reloadDataForCell(HPageView*, eng::Node* cell) override {
        ++filled;
        cell->addChild(cellFace("Card " + std::to_string(cell->getTag()), eng::Size(100.0f, 100.0f), true));
    }
    void didMoveToPage(HPageView*, int page) override { events.push_back("page " + std::to_string(page)); }
    void didLongTouchedMoveToPoint(HPageView*, const eng::Point&) override { events.push_back("drag-move"); }
    void didLongTouchedEndToPoint(HPageView*, const eng::Point&) override { events.push_back("drag-end"); }
    void tableCellHighlight(HPageView*, eng::Node*) override {}
    void tableCellUnhighlight(HPageView*, eng::Node* cell) override { log("unhighlight", cell); }

    void log(const char* what, eng::Node* cell) { events.push_back(std::string(what) + " " + std::to_string(cell->getTag())); }
    std::vector<std::string> taken() {
        std::vector<std::string> out;
        out.swap(events);
        return out;
    }
    std::vector<std::string> events;
    int filled = 0;
};

eng::Array* makeCells(int count) {
    eng::Array* cells = eng::Array::create();
    for (int i = 0; i < count; ++i) {
        eng::Node* cell = eng::Node::create();
        cell->setTag(i);
        cells->addObject(cell);
    }
    return cells;
}

// Two rows of three 100-point cells on 600 x 400 pages at (100, 100): gaps 75 across and 200/3 up.
class GamePageViewTest : public ViewsFixture {
protected:
    HPageView* make(int cells, bool vertical = false, HPageViewVerticalFillOrder order = kHPageViewFillBottomUp) {
        view_ = HPageView::create(&recorder_, 2, 3, eng::Size(600.0f, 400.0f), eng::Size(100.0f, 100.0f),
                                  makeCells(cells));
        if (vertical) {
            view_->setDirection(kHScrollViewDirectionVertical);
            view_->setVerticalFillOrder(order);
            view_->reloadAllData();
        }
        view_->setPosition(eng::Point(100.0f, 100.0f));
        host()->addChild(view_);
        return view_;
    }
    // Where a cell is on screen now.
    eng::Point onScreen(int index) const {
        return view_->getContainer()->convertToWorldSpace(view_->offsetFromIndex(static_cast<unsigned int>(index)));
    }

    PageRecorder recorder_;
    HPageView* view_ = nullptr;
};

TEST_F(GamePageViewTest, PagesCountCellsAndTheDataSourceHearsNothingDuringCreate) {
    struct Case {
        int cells;
        unsigned int pages;
    };
    for (const Case c : {Case{6, 1}, Case{7, 2}, Case{0, 1}, Case{14, 3}}) {
        HPageView* view = HPageView::create(&recorder_, 2, 3, eng::Size(600.0f, 400.0f), eng::Size(100.0f, 100.0f),
                                            makeCells(c.cells));
        EXPECT_EQ(view->getPageCount(), c.pages) << c.cells;
        EXPECT_EQ(view->getCurrentPage(), 1u);
    }
    EXPECT_TRUE(recorder_.events.empty());
    EXPECT_EQ(recorder_.filled, 0);

    // Shown: the first two pages are filled, each cell once.
    make(14);
    EXPECT_EQ(recorder_.filled, 12);
    EXPECT_EQ(view_->getCellAtIndex(13)->getChildrenCount(), 0u);
    EXPECT_EQ(onScreen(0), eng::Point(100.0f + 75.0f + 50.0f, 100.0f + 400.0f - (200.0f / 3 + 100.0f) + 50.0f));
    EXPECT_EQ(view_->getCellAtIndex(14), nullptr);
    EXPECT_EQ(view_->getCellAtIndex(-1), nullptr);
}

TEST_F(GamePageViewTest, ADragOfAFifthTurnsThePageAndOneOfASeventhSpringsBack) {
    make(14);
    touch.drag(eng::Point(500.0f, 150.0f), eng::Point(500.0f - 85.0f, 150.0f), 4);
    frames(30);
    EXPECT_EQ(view_->getCurrentPage(), 1u);
    EXPECT_FLOAT_EQ(view_->getContentOffset().x, 0.0f);

    recorder_.taken();
    touch.drag(eng::Point(500.0f, 150.0f), eng::Point(500.0f - 120.0f, 150.0f), 4);
    frames(30);
    EXPECT_EQ(view_->getCurrentPage(), 2u);
    EXPECT_FLOAT_EQ(view_->getContentOffset().x, -600.0f);
    const std::vector<std::string> events = recorder_.taken();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back(), "page 2");
    EXPECT_EQ(view_->getCellAtIndex(13)->getChildrenCount(), 1u);  // page 3 loaded as the neighbour

    // Back to page 1, then a tap on page 2's cell seen in the clip margin scrolls there.
    view_->didMoveToPage(1, false);
    view_->clipMargin.width = 200.0f;
    recorder_.taken();
    touch.tap(onScreen(6) + eng::Point(-40.0f, 0.0f));
    frames(30);
    EXPECT_EQ(view_->getCurrentPage(), 2u);
    for (const std::string& e : recorder_.taken()) EXPECT_NE(e.rfind("tap", 0), 0u) << e;
}

TEST_F(GamePageViewTest, TapLongTouchAndLongTouchDragReportInOrder) {
    make(14);
    touch.tap(onScreen(4));
    EXPECT_EQ(recorder_.taken(), (std::vector<std::string>{"began 4", "tap 4", "unhighlight 4"}));

    touch.begin(0, onScreen(2));
    frames(40);  // past the half second
    touch.move(0, onScreen(2) + eng::Point(30.0f, 30.0f));
    EXPECT_FLOAT_EQ(view_->getContentOffset().x, 0.0f);  // the drag moves the copy, not the page
    touch.end(0, onScreen(2) + eng::Point(30.0f, 30.0f));
    EXPECT_EQ(recorder_.taken(),
              (std::vector<std::string>{"began 2", "unhighlight 2", "long 2", "drag-move", "drag-move", "drag-end"}));
    EXPECT_FALSE(view_->isDragMode());

    // Moving before the long-touch time is a scroll: no long touch.
    touch.begin(0, onScreen(1));
    frames(10);
    touch.move(0, onScreen(1) + eng::Point(-40.0f, 0.0f));
    frames(40);
    touch.end(0, onScreen(1) + eng::Point(-40.0f, 0.0f));
    frames(30);
    const std::vector<std::string> scroll = recorder_.taken();
    EXPECT_EQ(std::count(scroll.begin(), scroll.end(), "long 1"), 0);
    EXPECT_EQ(std::count(scroll.begin(), scroll.end(), "tap 1"), 0);
}

TEST_F(GamePageViewTest, AQuickTapThatNoScreenClaimsIsATapAndNeverALongTouch) {
    make(14);
    host()->setModeDialog(false);  // nothing claims a touch on the cells
    touch.tap(onScreen(4));
    frames(60);
    EXPECT_EQ(recorder_.taken(), (std::vector<std::string>{"began 4", "tap 4", "unhighlight 4"}));

    touch.begin(0, onScreen(2));
    touch.cancel(0, onScreen(2));
    frames(60);
    EXPECT_EQ(recorder_.taken(), (std::vector<std::string>{"began 2"}));
}

TEST_F(GamePageViewTest, AButtonOnTheNeighbourPageTakesNoTouchUntilItsPageIsShown) {
    struct Counter : eng::Ref {
        void pressed(eng::Ref*) { ++presses; }
        int presses = 0;
    } counter;
    make(14);
    eng::MenuItem* item = eng::MenuItem::create(&counter, menu_selector(Counter::pressed));
    item->setContentSize(eng::Size(80.0f, 80.0f));
    item->setAnchorPoint(eng::Point(0.5f, 0.5f));
    eng::Menu* menu = eng::Menu::createWithItem(item);
    menu->setPosition(eng::Point(0.0f, 0.0f));
    view_->getCellAtIndex(6)->addChild(menu);
    ASSERT_GT(onScreen(6).x, 700.0f);  // right of the view, inside the window
    touch.tap(onScreen(6));
    EXPECT_EQ(counter.presses, 0);
    view_->didMoveToPage(2, false);
    touch.tap(onScreen(6));
    EXPECT_EQ(counter.presses, 1);
}

TEST_F(GamePageViewTest, DoubleTouchModeCountsTapsAndTheLateSingleTapCarriesItsTouch) {
    make(14);
    view_->doubleTouchMode = true;
    touch.tap(onScreen(3));
    frames(6);
    touch.tap(onScreen(3));
    frames(30);
    std::vector<std::string> events = recorder_.taken();
    EXPECT_EQ(std::count(events.begin(), events.end(), "double 3"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "tap 3"), 0);
    EXPECT_EQ(std::count(events.begin(), events.end(), "tap-without-touch 3"), 0);

    touch.tap(onScreen(5));
    frames(30);
    events = recorder_.taken();
    EXPECT_EQ(std::count(events.begin(), events.end(), "tap 5"), 1);

    // A moved touch between two taps does not make a double tap.
    touch.tap(onScreen(0));
    frames(3);
    touch.drag(onScreen(0), onScreen(0) + eng::Point(-40.0f, 0.0f), 4);
    frames(40);
    events = recorder_.taken();
    EXPECT_EQ(std::count(events.begin(), events.end(), "double 0"), 0);
}

TEST_F(GamePageViewTest, BothVerticalFillOrdersFindTheCellUnderTheFinger) {
    for (HPageViewVerticalFillOrder order : {kHPageViewFillTopDown, kHPageViewFillBottomUp}) {
        SCOPED_TRACE(order);
        if (view_) view_->removeFromParentAndCleanup(true);
        make(14, true, order);
        recorder_.taken();
        for (int i : {0, 2, 4}) {
            touch.tap(onScreen(i));
            const std::vector<std::string> events = recorder_.taken();
            ASSERT_GE(events.size(), 2u);
            EXPECT_EQ(events[1], "tap " + std::to_string(i));
        }
        // A long touch picks the cell under the finger up in either order.
        touch.begin(0, onScreen(4));
        frames(40);
        touch.move(0, onScreen(4) + eng::Point(0.0f, 60.0f));
        touch.end(0, onScreen(4) + eng::Point(0.0f, 60.0f));
        const std::vector<std::string> drag = recorder_.taken();
        EXPECT_EQ(std::count(drag.begin(), drag.end(), "long 4"), 1);
        EXPECT_EQ(drag.back(), "drag-end");
        const float top = onScreen(0).y;
        const float lower = onScreen(3).y;
        if (order == kHPageViewFillTopDown)
            EXPECT_GT(top, lower);
        else
            EXPECT_LT(top, lower);
    }
}

TEST_F(GamePageViewTest, RemovingCellsShiftsRecordsAndTheLastPageGoesAway) {
    make(7);
    view_->didMoveToPage(2, false);
    frames(2);
    EXPECT_EQ(view_->getCurrentPage(), 2u);

    // A cell touched and then removed before the finger lifts is not reported.
    touch.begin(0, onScreen(6));
    view_->removeCellAtIndex(6);
    touch.end(0, eng::Point(500.0f, 300.0f));
    const std::vector<std::string> events = recorder_.taken();
    EXPECT_EQ(std::count(events.begin(), events.end(), "tap 6"), 0);
    EXPECT_EQ(view_->getPageCount(), 1u);
    EXPECT_EQ(view_->getCurrentPage(), 1u);

    view_->removeCellAtIndex(0);
    EXPECT_EQ(view_->placedCells(), (std::set<unsigned int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(view_->getCellAtIndex(0)->getTag(), 1);
    EXPECT_EQ(view_->getCellAtIndex(0)->getPosition(), view_->offsetFromIndex(0));

    eng::Node* extra = eng::Node::create();
    extra->setTag(50);
    view_->addCellToPageAtIndex(extra, 0);
    EXPECT_EQ(view_->getIndexAtCell(extra), 0);
    EXPECT_EQ(extra->getParent(), view_->getContainer());
    EXPECT_EQ(view_->getCellAtIndex(1)->getTag(), 1);

    // Out-of-range indexes name the last cell, never one past it.
    view_->didCellMoveToIndex(99, eng::Point(), true);
    EXPECT_FALSE(view_->getCellAtIndex(5)->isVisible());
    view_->didCellMoveToIndex(-1, eng::Point(), false);
    view_->removeCellAtIndex(99);
    EXPECT_EQ(view_->getIndexAtCell(nullptr), -1);

    view_->removeAllCell();
    view_->didCellMoveToIndex(0, eng::Point(), true);
    EXPECT_EQ(view_->getPageCount(), 1u);
}

TEST_F(GamePageViewTest, ATouchLeftOfTheContentIsNoCellAndDragFeedbackOpensAGap) {
    make(14);
    view_->clipMargin.width = 100.0f;
    touch.tap(eng::Point(70.0f, 150.0f));  // in the margin left of page 1
    for (const std::string& e : recorder_.taken()) EXPECT_EQ(e.find("tap"), std::string::npos) << e;

    EXPECT_TRUE(view_->didMoveViewOut(eng::Point(20.0f, 20.0f)));
    EXPECT_FALSE(view_->didMoveViewOut(onScreen(1)));
    view_->willMoveToView(onScreen(1));
    EXPECT_EQ(view_->dropIndex, 1);
    frames(12);
    EXPECT_EQ(view_->getCellAtIndex(1)->getPosition(), view_->offsetFromIndex(2));
    EXPECT_EQ(view_->getCellAtIndex(0)->getPosition(), view_->offsetFromIndex(0));
    view_->willMoveToView(eng::Point(20.0f, 20.0f));
    EXPECT_EQ(view_->dropIndex, -1);
    frames(12);
    EXPECT_EQ(view_->getCellAtIndex(1)->getPosition(), view_->offsetFromIndex(1));
}

TEST_F(GamePageViewTest, FarPagesAreEmptiedAndTheIndicatorFollowsThePage) {
    make(36);  // six pages
    view_->setShowPage(true);
    auto* label = dynamic_cast<eng::LabelTTF*>(view_->getChildByTag(HPageView::kIndicatorTag));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "1/6");
    for (int page = 0; page < 4; ++page) {
        touch.drag(eng::Point(600.0f, 150.0f), eng::Point(400.0f, 150.0f), 4);
        frames(30);
    }
    EXPECT_EQ(view_->getCurrentPage(), 5u);
    EXPECT_EQ(label->getString(), "5/6");
    EXPECT_EQ(view_->loadedPages(), (std::set<unsigned int>{4, 5, 6}));
    for (int i = 0; i < 36; ++i) {
        const bool near = i >= 18;
        EXPECT_EQ(view_->getCellAtIndex(i)->getChildrenCount(), near ? 1u : 0u) << i;
        EXPECT_EQ(view_->getCellAtIndex(i)->getParent() == view_->getContainer(), near) << i;
    }

    // Dots: one per page, the current one white; rebuilt when the page count changes.
    view_->setShowPage(false);
    view_->setShowType(kPageShowDots);
    view_->setShowPage(true);
    eng::Node* dots = view_->getChildByTag(HPageView::kIndicatorTag);
    ASSERT_NE(dots, nullptr);
    EXPECT_EQ(dots->getChildrenCount(), 6u);
    EXPECT_EQ(dots->getChildByTag(4)->getColor(), eng::Color3B(255, 255, 255));
    EXPECT_EQ(dots->getChildByTag(0)->getColor(), eng::Color3B(100, 100, 100));
    view_->removeCellAtIndex(35);
    view_->removeCellAtIndex(34);
    view_->removeCellAtIndex(33);
    view_->removeCellAtIndex(32);
    view_->removeCellAtIndex(31);
    view_->removeCellAtIndex(30);
    EXPECT_EQ(view_->getPageCount(), 5u);
    EXPECT_EQ(view_->getChildByTag(HPageView::kIndicatorTag)->getChildrenCount(), 5u);
}

// Counts the frames it is drawn in.
struct DrawCounter : eng::Node {
    static DrawCounter* create() {
        auto* node = new DrawCounter();
        node->autorelease();
        return node;
    }
    void draw() override { ++draws; }
    int draws = 0;
};

TEST_F(GamePageViewTest, PagesOutsideTheViewAreNotDrawnUntilScrolledInAndTouchesStillReachThem) {
    struct Layout {
        bool vertical;
        HPageViewVerticalFillOrder order;
    };
    for (const Layout layout : {Layout{false, kHPageViewFillBottomUp}, Layout{true, kHPageViewFillTopDown},
                                Layout{true, kHPageViewFillBottomUp}}) {
        SCOPED_TRACE(layout.vertical ? (layout.order == kHPageViewFillTopDown ? "top down" : "bottom up") : "horizontal");
        if (view_) view_->removeFromParentAndCleanup(true);
        make(36, layout.vertical, layout.order);  // six pages
        // Every page made once, as moves without animation leave them.
        for (unsigned int page = 1; page <= 6; ++page) view_->didMoveToPage(page, false);
        view_->didMoveToPage(1, false);
        frames(1);
        ASSERT_EQ(view_->getContainer()->getChildrenCount(), 36u);
        std::vector<DrawCounter*> counters;
        for (int i = 0; i < 36; ++i) {
            counters.push_back(DrawCounter::create());
            view_->getCellAtIndex(i)->addChild(counters.back());
        }
        // A node of the screen's own in the container, far from the view, is drawn as before.
        DrawCounter* own = DrawCounter::create();
        own->setPosition(view_->offsetFromIndex(30));
        view_->getContainer()->addChild(own);
        const auto drawnNow = [&] {
            for (DrawCounter* c : counters) c->draws = 0;
            own->draws = 0;
            frames(1);
            std::vector<int> drawn;
            for (int i = 0; i < 36; ++i)
                if (counters[static_cast<std::size_t>(i)]->draws > 0) drawn.push_back(i);
            EXPECT_EQ(own->draws, 1);
            return drawn;
        };
        EXPECT_EQ(drawnNow(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
        EXPECT_EQ(view_->cellsSkippedInLastVisit(), 30u);

        // Scrolled in, a page is drawn and the one it replaced is not.
        view_->didMoveToPage(4, false);
        EXPECT_EQ(drawnNow(), (std::vector<int>{18, 19, 20, 21, 22, 23}));
        // Half way between pages 4 and 5 both show in part: every cell that reaches into the view is drawn.
        const eng::Point four = view_->getContentOffset();
        view_->didMoveToPage(5, false);
        view_->setContentOffset((four + view_->getContentOffset()) * 0.5f, false);
        const std::vector<int> between = drawnNow();
        int showing = 0;
        for (int i = 0; i < 36; ++i) {
            const eng::Rect slot(onScreen(i) - eng::Point(50.0f, 50.0f), eng::Size(100.0f, 100.0f));
            const bool drawn = std::find(between.begin(), between.end(), i) != between.end();
            if (slot.intersectsRect(view_->getViewRect())) {
                ++showing;
                EXPECT_TRUE(drawn) << i;
            }
            if (i < 18 || i >= 30) {
                EXPECT_FALSE(drawn) << i;
            }
        }
        EXPECT_GE(showing, 6);
        view_->didMoveToPage(4, false);

        // Without clipping, everything the container holds is drawn.
        view_->setClippingToBounds(false);
        EXPECT_EQ(drawnNow().size(), 36u);
        view_->setClippingToBounds(true);

        // Taps reach the cells of the page shown, and a button in a cell that was left out takes touches
        // once its page is shown.
        recorder_.taken();
        touch.tap(onScreen(20));
        const std::vector<std::string> events = recorder_.taken();
        EXPECT_NE(std::find(events.begin(), events.end(), "tap 20"), events.end());
        struct Counter : eng::Ref {
            void pressed(eng::Ref*) { ++presses; }
            int presses = 0;
        } counter;
        eng::MenuItem* item = eng::MenuItem::create(&counter, menu_selector(Counter::pressed));
        item->setContentSize(eng::Size(80.0f, 80.0f));
        item->setAnchorPoint(eng::Point(0.5f, 0.5f));
        eng::Menu* menu = eng::Menu::createWithItem(item);
        menu->setPosition(eng::Point(0.0f, 0.0f));
        view_->getCellAtIndex(33)->addChild(menu);
        EXPECT_EQ(drawnNow(), (std::vector<int>{18, 19, 20, 21, 22, 23}));
        view_->didMoveToPage(6, false);
        EXPECT_EQ(drawnNow(), (std::vector<int>{30, 31, 32, 33, 34, 35}));
        touch.tap(onScreen(33));
        EXPECT_EQ(counter.presses, 1);
        menu->removeFromParentAndCleanup(true);
    }
}

// A cell that logs its visits and draws into a shared list and counts the view's moves of it.
struct ProbeCell : eng::Node {
    static ProbeCell* create(std::vector<eng::Node*>* drawn) {
        auto* node = new ProbeCell();
        node->drawn = drawn;
        node->autorelease();
        return node;
    }
    void visit() override {
        ++visits;
        eng::Node::visit();
    }
    void draw() override {
        if (drawn) drawn->push_back(this);
    }
    void setPosition(const eng::Point& position) override {
        ++moves;
        eng::Node::setPosition(position);
    }
    std::vector<eng::Node*>* drawn = nullptr;
    int visits = 0;
    int moves = 0;
};

TEST_F(GamePageViewTest, FarPagesAreNeitherVisitedNorMovedAndTheNearOnesDrawInTheContainersOrder) {
    std::vector<eng::Node*> drawn;
    eng::Array* cells = eng::Array::create();
    std::vector<ProbeCell*> probes;
    for (int i = 0; i < 600; ++i) {  // a hundred pages
        probes.push_back(ProbeCell::create(&drawn));
        probes.back()->setTag(i);
        cells->addObject(probes.back());
    }
    view_ = HPageView::create(&recorder_, 2, 3, eng::Size(600.0f, 400.0f), eng::Size(100.0f, 100.0f), cells);
    view_->setPosition(eng::Point(100.0f, 100.0f));
    host()->addChild(view_);
    // Every page made, in an order other than the cells', as a screen moved to and fro leaves them.
    for (unsigned int page = 100; page >= 1; --page) view_->didMoveToPage(page, false);
    for (unsigned int page = 1; page <= 100; page += 2) view_->didMoveToPage(page, false);
    eng::Node* container = view_->getContainer();
    ASSERT_EQ(container->getChildrenCount(), 600u);
    // The screen's own nodes in the container, behind and in front, and one cell brought to the front.
    ProbeCell* behind = ProbeCell::create(&drawn);
    behind->setPosition(view_->offsetFromIndex(301));
    container->addChild(behind, -1);
    ProbeCell* front = ProbeCell::create(&drawn);
    front->setPosition(view_->offsetFromIndex(302));
    container->addChild(front, 2);
    ProbeCell* gone = ProbeCell::create(&drawn);
    container->addChild(gone);
    gone->removeFromParentAndCleanup(true);
    view_->didMoveToPage(51, false);
    container->reorderChild(probes[301], 1);

    for (ProbeCell* probe : probes) probe->visits = probe->moves = 0;
    drawn.clear();
    frames(1);
    // The pages 50 to 52 may be looked at; no other cell is visited or moved.
    for (int i = 0; i < 600; ++i) {
        if (i < 294 || i >= 312) {
            EXPECT_EQ(probes[static_cast<std::size_t>(i)]->visits, 0) << i;
        }
        EXPECT_EQ(probes[static_cast<std::size_t>(i)]->moves, 0) << i;
    }
    // Drawn: the page shown and the screen's own nodes, in the order the container holds them.
    std::vector<eng::Node*> expected;
    for (eng::Ref* child : *container->getChildren())
        if (std::find(drawn.begin(), drawn.end(), child) != drawn.end()) expected.push_back(static_cast<eng::Node*>(child));
    EXPECT_EQ(drawn, expected);
    std::vector<int> tags;
    for (eng::Node* node : drawn) tags.push_back(node == behind ? -1 : node == front ? -2 : node->getTag());
    EXPECT_EQ(tags, (std::vector<int>{-1, 300, 302, 303, 304, 305, 301, -2}));
    EXPECT_EQ(view_->cellsSkippedInLastVisit(), 594u);

    // Moved on by a page: the cells of the new page are placed and drawn, the far ones still untouched.
    for (ProbeCell* probe : probes) probe->visits = probe->moves = 0;
    view_->didMoveToPage(52, false);
    drawn.clear();
    frames(1);
    for (int i = 0; i < 600; ++i) {
        if (i < 300 || i >= 318) {
            EXPECT_EQ(probes[static_cast<std::size_t>(i)]->visits, 0) << i;
        }
        if (i < 306 || i >= 318) {
            EXPECT_EQ(probes[static_cast<std::size_t>(i)]->moves, 0) << i;
        }
    }
    tags.clear();
    for (eng::Node* node : drawn) tags.push_back(node == behind ? -1 : node == front ? -2 : node->getTag());
    EXPECT_EQ(tags, (std::vector<int>{-1, 306, 307, 308, 309, 310, 311, -2}));
    // The screen's picture is drawn after the list is gone.
    for (ProbeCell* probe : probes) probe->drawn = nullptr;
    behind->drawn = front->drawn = nullptr;
}

TEST_F(GamePageViewTest, CellsFilledFromTheTopMoveToTheirSlotsWhenAPageOpens) {
    make(14, true, kHPageViewFillTopDown);  // three pages
    for (unsigned int page : {2u, 3u, 1u}) view_->didMoveToPage(page, false);
    frames(1);
    const eng::Point topLeft = onScreen(0);
    ASSERT_EQ(view_->placedCells().size(), 14u);
    // Cells added one at a time open page 4: the slots of every page move down by a page.
    for (int tag = 14; tag < 19; ++tag) {
        eng::Node* cell = eng::Node::create();
        cell->setTag(tag);
        view_->addCellToPage(cell);
    }
    ASSERT_EQ(view_->getPageCount(), 4u);
    frames(1);
    for (unsigned int i : view_->placedCells()) {
        eng::Node* cell = view_->getCellAtIndex(static_cast<int>(i));
        if (cell->getParent() == view_->getContainer()) {
            EXPECT_EQ(cell->getPosition(), view_->offsetFromIndex(i)) << i;
        }
    }
    // The first cell is still at the top left of the view.
    EXPECT_EQ(view_->getContainer()->convertToWorldSpace(view_->getCellAtIndex(0)->getPosition()), topLeft);
    EXPECT_EQ(onScreen(0), topLeft);
}

}  // namespace
}  // namespace commonui
