#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Game/CommonUI/Views/HTableView.h"
#include "engine/actions/ActionInterval.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/TextureCache.h"
#include "game/CommonUI/CellFace.h"
#include "game/CommonUI/ViewsFixture.h"
#include "support/SolidPicture.h"

namespace commonui {
namespace {

constexpr float kRowHeight = 40.0f;
constexpr float kSubHeight = 30.0f;

// Sections with optional sub-rows; cells come from the reuse queue when it has one. Every fresh cell is
// counted, every filled cell gets one child, so a dequeued cell with children left shows at once.
class Rows : public HTableViewDataSource {
public:
    eng::Size SizeForSection(const HTableView*) override { return eng::Size(300.0f, kRowHeight); }
    eng::Size SizeForSubSection(const HTableView*, int) override { return eng::Size(300.0f, kSubHeight); }
    int NubSectionForTableView(const HTableView*) override { return sections; }
    int NubSubSectionForTableView(const HTableView*, int section) override {
        auto it = subRows.find(section);
        return it == subRows.end() ? 0 : it->second;
    }
    HTableCell* CellForSection(const HTableView* table, int section) override {
        if (nullSection == section) return nullptr;
        return fill(const_cast<HTableView*>(table)->dequeueCell(true));
    }
    HTableCell* CellForSubSection(const HTableView* table, int, int) override {
        return fill(const_cast<HTableView*>(table)->dequeueCell(false));
    }

    int sections = 0;
    std::map<int, int> subRows;
    int nullSection = -1;
    int created = 0;
    int dirtyDequeues = 0;

private:
    HTableCell* fill(HTableCell* cell) {
        if (cell) {
            if (cell->getChildrenCount() != 0) ++dirtyDequeues;
        } else {
            cell = HTableCell::create();
            ++created;
        }
        cell->addChild(cellFace("Row", eng::Size(300.0f, kSubHeight), true));
        return cell;
    }
};

struct TableRecorder : HTableViewDelegate {
    void tableCellTouched(HTableView* table, HTableCell* cell) override {
        taps.push_back(cell->getIndexPath());
        if (onTap) onTap(table, cell);
    }
    void tableCellTouched(HTableView*, HTableCell*, eng::Touch* touch) override { touchForms += touch ? 1 : 0; }
    void tableCellHighlight(HTableView*, HTableCell*) override { ++highlights; }
    void tableCellUnhighlight(HTableView*, HTableCell*) override { ++unhighlights; }
    void tableCellWillRecycle(HTableView*, HTableCell*) override { ++recycled; }

    std::vector<HIndexPath> taps;
    std::function<void(HTableView*, HTableCell*)> onTap;
    int touchForms = 0;
    int highlights = 0;
    int unhighlights = 0;
    int recycled = 0;
};

// A 300 x 200 table (five rows of 40) at (100, 100), first row at the top.
class GameTableViewTest : public ViewsFixture {
protected:
    void SetUp() override {
        ViewsFixture::SetUp();
        table_ = HTableView::create(&rows_, eng::Size(300.0f, 200.0f));
        table_->setPosition(eng::Point(100.0f, 100.0f));
        table_->tableDelegate = &recorder_;
        host()->addChild(table_);
    }

    // Top (from the content's top) and height of every row, from the data source alone.
    std::vector<std::pair<float, float>> layout() const {
        std::vector<std::pair<float, float>> out;
        float y = 0.0f;
        for (int s = 0; s < rows_.sections; ++s) {
            out.emplace_back(y, kRowHeight);
            y += kRowHeight;
            auto it = rows_.subRows.find(s);
            if (it == rows_.subRows.end() || !table_->openSections().count(static_cast<unsigned int>(s))) continue;
            for (int r = 0; r < it->second; ++r, y += kSubHeight) out.emplace_back(y, kSubHeight);
        }
        return out;
    }
    // Flat indexes of the cells in use, each checked against its path and place.
    std::set<unsigned int> cellsInUse() const {
        std::set<unsigned int> out;
        const float contentHeight = table_->getContentSize().height;
        const auto rows = layout();
        for (eng::Ref* child : *table_->getContainer()->getChildren()) {
            auto* cell = dynamic_cast<HTableCell*>(child);
            if (!cell) continue;
            out.insert(cell->getIdx());
            EXPECT_EQ(table_->cellAtIndex(cell->getIdx()), cell);
            EXPECT_EQ(table_->cellAtIndexPath(cell->getIndexPath()), cell) << cell->getIdx();
            if (cell->getIdx() >= rows.size()) {
                ADD_FAILURE() << "cell beyond the rows: " << cell->getIdx();
                continue;
            }
            const auto row = rows[cell->getIdx()];
            EXPECT_FLOAT_EQ(cell->getPositionY(), contentHeight - row.first - row.second / 2) << cell->getIdx();
        }
        return out;
    }
    // The cells in use are the rows inside the view: every row that overlaps it, and at most the rows
    // touching its edges besides.
    void expectCellsOnScreen() const {
        const std::set<unsigned int> used = cellsInUse();
        const float contentHeight = table_->getContentSize().height;
        const float top = contentHeight - (200.0f - table_->getContentOffset().y);
        const float bottom = top + 200.0f;
        const auto rows = layout();
        for (unsigned int i = 0; i < rows.size(); ++i) {
            const float rowTop = rows[i].first;
            const float rowBottom = rowTop + rows[i].second;
            if (rowTop < bottom && rowBottom > top) {
                EXPECT_TRUE(used.count(i)) << "row " << i << " not shown";
            }
            if (rowTop > bottom || rowBottom < top) {
                EXPECT_FALSE(used.count(i)) << "row " << i << " off screen";
            }
        }
    }
    // Screen point of the centre of a row lying `rowTopFromViewTop` below the view's top edge.
    static eng::Point rowPoint(float fromViewTop) { return eng::Point(250.0f, 300.0f - fromViewTop); }

    Rows rows_;
    TableRecorder recorder_;
    HTableView* table_ = nullptr;
};

TEST_F(GameTableViewTest, ALongListKeepsOnlyTheRowsOnScreenAndRefillsRecycledCells) {
    rows_.sections = 200;
    table_->reloadData();
    EXPECT_EQ(table_->getContentOffset().y, 200.0f - 200 * kRowHeight);  // the top of the list
    expectCellsOnScreen();
    const int firstScreen = rows_.created;

    // A slow drag down the list: a few rows leave per frame, so the queue always has a cell to give.
    touch.begin(0, eng::Point(250.0f, 120.0f));
    for (int i = 0; i < 60; ++i) {
        touch.move(0, eng::Point(250.0f, 120.0f + 2.0f + 2.9f * static_cast<float>(i + 1)));
    }
    expectCellsOnScreen();
    EXPECT_GT(*cellsInUse().begin(), 3u);
    EXPECT_EQ(rows_.created, firstScreen);
    EXPECT_EQ(rows_.dirtyDequeues, 0);
    touch.cancel(0, eng::Point(250.0f, 300.0f));

    // Jumping far away recycles the whole screen at once: the queue keeps every cell for the new rows.
    table_->setContentOffset(eng::Point(0.0f, -100 * kRowHeight));
    EXPECT_EQ(rows_.created, firstScreen);
    expectCellsOnScreen();

    // With recycling off, rows that leave stay and rows that come are still made.
    table_->recycleCells = false;
    table_->setContentOffset(eng::Point(0.0f, -100 * kRowHeight + 200.0f));
    EXPECT_EQ(cellsInUse().size(), 11u);

    // A reload returns to the top.
    table_->recycleCells = true;
    table_->reloadData();
    expectCellsOnScreen();
    EXPECT_EQ(*cellsInUse().begin(), 0u);
}

TEST_F(GameTableViewTest, ScrollingALongListAScreenAtATimeBuildsNoCellAfterTheFirstScreen) {
    rows_.sections = 1000;
    table_->reloadData();
    // A screen shows five rows of 40, six or seven when rows straddle or touch its edges: the cells
    // made are never more than the most shown at once.
    std::size_t mostShown = cellsInUse().size();
    // Drags of nearly the view's height per frame down the list, then jumps of more than a screen back up.
    const float top = table_->getContentOffset().y;
    for (int i = 0; i < 40; ++i) {
        touch.begin(0, eng::Point(250.0f, 101.0f + static_cast<float>(i % 3) * 5.0f));
        touch.move(0, eng::Point(250.0f, 299.0f));
        touch.cancel(0, eng::Point(250.0f, 299.0f));
        frames(1);
        mostShown = std::max(mostShown, cellsInUse().size());
    }
    EXPECT_GT(table_->getContentOffset().y, top + 40 * 150.0f);
    expectCellsOnScreen();
    for (int i = 0; i < 30; ++i) {
        table_->setContentOffset(table_->getContentOffset() - eng::Point(0.0f, 230.0f));
        expectCellsOnScreen();
        mostShown = std::max(mostShown, cellsInUse().size());
    }
    EXPECT_LE(mostShown, 7u);
    EXPECT_LE(static_cast<std::size_t>(rows_.created), mostShown);
    EXPECT_EQ(rows_.dirtyDequeues, 0);
    EXPECT_GT(recorder_.recycled, 300);
}

// Cells recycled and refilled within one scroll step end as a removal and an add leave them: the container
// holds exactly the cells in use, those kept first in their order, the refilled rows after them in the
// order they were filled, all running; a cell with an action leaves at once and its action stops.
// The queue hands out the cells that have just left first: a step refills its rows with them (still in the
// container), and the cells queued before stay queued, out of the container.
TEST_F(GameTableViewTest, RowsOfAStepAreRefilledWithTheCellsThatJustLeft) {
    rows_.sections = 1000;
    table_->reloadData();
    auto onScreen = [&] {
        std::set<HTableCell*> out;
        for (eng::Ref* child : *table_->getContainer()->getChildren()) out.insert(static_cast<HTableCell*>(child));
        return out;
    };
    // Half a row on and back leaves a cell queued out of the container; the next rows refill with the cells
    // that leave with them.
    for (float move : {20.0f, -20.0f, 40.0f, 20.0f, -20.0f, 80.0f, 300.0f, 20.0f, -20.0f, 40.0f}) {
        SCOPED_TRACE(move);
        const std::set<HTableCell*> before = onScreen();
        table_->setContentOffset(table_->getContentOffset() + eng::Point(0.0f, move));
        expectCellsOnScreen();
        const std::set<HTableCell*> after = onScreen();
        // As many rows as before (or fewer): only cells that were on screen show them.
        if (after.size() <= before.size()) {
            for (HTableCell* cell : after) EXPECT_EQ(before.count(cell), 1u) << cell->getIdx();
        }
    }
    EXPECT_EQ(rows_.dirtyDequeues, 0);
}

TEST_F(GameTableViewTest, CellsRefilledInOneStepEndAsARemovalAndAnAddWouldLeaveThem) {
    rows_.sections = 1000;
    table_->reloadData();
    auto children = [&] {
        std::vector<HTableCell*> out;
        for (eng::Ref* child : *table_->getContainer()->getChildren()) out.push_back(static_cast<HTableCell*>(child));
        return out;
    };
    for (int step = 0; step < 6; ++step) {
        SCOPED_TRACE(step);
        const std::vector<HTableCell*> before = children();
        HTableCell* acting = before[before.size() / 2];
        const unsigned int actingRow = acting->getIdx();
        acting->runAction(eng::RepeatForever::create(eng::RotateBy::create(1.0f, 10.0f)));
        // Half a screen (some rows kept) or more than a screen (every row refilled).
        table_->setContentOffset(table_->getContentOffset() + eng::Point(0.0f, step % 2 ? 300.0f : 100.0f));
        expectCellsOnScreen();
        const std::vector<HTableCell*> after = children();
        EXPECT_EQ(after.size(), cellsInUse().size());
        std::vector<unsigned int> kept;
        std::vector<unsigned int> refilled;
        std::size_t i = 0;
        for (HTableCell* cell : before)
            if (i < after.size() && after[i] == cell) kept.push_back(after[i++]->getIdx());
        for (; i < after.size(); ++i) refilled.push_back(after[i]->getIdx());
        EXPECT_TRUE(std::is_sorted(kept.begin(), kept.end()));
        EXPECT_TRUE(std::is_sorted(refilled.begin(), refilled.end()));
        EXPECT_EQ(kept.size() + refilled.size(), after.size());
        if (!kept.empty() && !refilled.empty()) {
            EXPECT_LT(kept.back(), refilled.front());
        }
        for (HTableCell* cell : after) {
            EXPECT_TRUE(cell->isRunning());
            for (eng::Ref* child : *cell->getChildren()) EXPECT_TRUE(static_cast<eng::Node*>(child)->isRunning());
        }
        // Kept on its row, its action runs on; recycled, the action stopped.
        const bool keptOnItsRow = std::find(kept.begin(), kept.end(), actingRow) != kept.end();
        EXPECT_EQ(acting->numberOfRunningActions(), keptOnItsRow ? 1u : 0u);
        if (keptOnItsRow) acting->stopAllActions();
        EXPECT_EQ(acting->getParent() == table_->getContainer(),
                  std::find(after.begin(), after.end(), acting) != after.end());
    }
    EXPECT_EQ(rows_.dirtyDequeues, 0);
}

TEST_F(GameTableViewTest, OpenWayOneOpensOneSectionAtATimeAndTapsReportTheirPaths) {
    rows_.sections = 6;
    rows_.subRows = {{1, 3}, {2, 2}};
    table_->reloadData();
    // Section 1 is the second row.
    touch.tap(rowPoint(kRowHeight * 1.5f));
    ASSERT_EQ(recorder_.taps.size(), 1u);
    EXPECT_EQ(recorder_.taps[0], HIndexPath(1, 0));
    EXPECT_EQ(recorder_.touchForms, 1);
    EXPECT_EQ(recorder_.highlights, 1);
    EXPECT_EQ(recorder_.unhighlights, 1);
    EXPECT_EQ(table_->openSections(), std::set<unsigned int>({1}));
    EXPECT_EQ(table_->getSelectedIndexPath(), HIndexPath(1, 1));
    EXPECT_EQ(table_->numberOfRows(), 9u);
    expectCellsOnScreen();
    EXPECT_EQ(table_->cellAtIndex(2)->getIndexPath(), HIndexPath(1, 1));
    EXPECT_TRUE(table_->cellAtIndex(1)->getIsOpen());

    // Section 2 now lies below the three sub-rows; opening it closes section 1.
    touch.tap(rowPoint(2 * kRowHeight + 3 * kSubHeight + 5.0f));
    EXPECT_EQ(recorder_.taps.back(), HIndexPath(2, 0));
    EXPECT_EQ(table_->openSections(), std::set<unsigned int>({2}));
    EXPECT_EQ(table_->numberOfRows(), 8u);

    // A sub-row tap selects it in place; tapping the open section closes it.
    touch.tap(rowPoint(3 * kRowHeight + kSubHeight * 1.5f));
    EXPECT_EQ(recorder_.taps.back(), HIndexPath(2, 2));
    EXPECT_EQ(table_->getSelectedIndexPath(), HIndexPath(2, 2));
    touch.tap(rowPoint(2 * kRowHeight + 5.0f));
    EXPECT_TRUE(table_->openSections().empty());
    EXPECT_EQ(table_->getSelectedIndexPath(), HIndexPath(-1, 0));

    // A section without sub-rows only reports the tap.
    touch.tap(rowPoint(kRowHeight * 0.5f));
    EXPECT_EQ(recorder_.taps.back(), HIndexPath(0, 0));
    EXPECT_EQ(table_->getSelectedIndexPath(), HIndexPath(-1, 0));
    EXPECT_EQ(recorder_.taps.size(), 5u);

    // Selecting from code opens the section and scrolls a far row to the top; a negative section closes all.
    rows_.sections = 40;
    rows_.subRows = {{30, 2}};
    table_->setSelectorWithIndthPath(HIndexPath(30, 2));
    ASSERT_NE(table_->cellAtIndexPath(HIndexPath(30, 2)), nullptr);
    EXPECT_FLOAT_EQ(table_->cellAtIndexPath(HIndexPath(30, 2))->convertToWorldSpace(eng::Point()).y,
                    300.0f - kSubHeight / 2);
    table_->setSelectorWithIndthPath(HIndexPath(-1, 0));
    EXPECT_TRUE(table_->openSections().empty());
    EXPECT_EQ(table_->numberOfRows(), 40u);
}

// Rows of two heights, scrolled in steps that land inside rows and on their edges: the rows in use are the
// ones the layout puts in the view each time.
TEST_F(GameTableViewTest, RowsOfMixedHeightsAreFoundAtEveryOffset) {
    rows_.sections = 40;
    rows_.subRows = {{0, 3}, {5, 1}, {6, 4}, {20, 7}, {39, 2}};
    table_->setOpenWay(kHTableViewOpenAll);
    table_->reloadData();
    const float top = table_->getContentOffset().y;
    const float bottom = 0.0f;
    for (float y = top; y <= bottom; y += 5.0f) {
        SCOPED_TRACE(y);
        table_->setContentOffset(eng::Point(0.0f, y));
        expectCellsOnScreen();
    }
    for (float y = bottom; y >= top; y -= 7.5f) {
        SCOPED_TRACE(y);
        table_->setContentOffset(eng::Point(0.0f, y));
        expectCellsOnScreen();
    }
}

// The one sub-row of section 0 is a cell the screen keeps and fills once, as screens with a fixed cell do.
class KeptSubRow : public Rows {
public:
    KeptSubRow() {
        kept = HTableCell::create();
        kept->retain();
        kept->addChild(eng::Node::create());
    }
    ~KeptSubRow() override { kept->release(); }
    HTableCell* CellForSubSection(const HTableView*, int, int) override { return kept; }
    HTableCell* kept;
};

TEST_F(GameTableViewTest, ACellTheDataSourceHandsBackLeavesTheQueueAndKeepsItsContent) {
    KeptSubRow source;
    source.sections = 40;
    source.subRows = {{0, 1}};
    HTableView* table = HTableView::create(&source, eng::Size(300.0f, 200.0f));
    table->setOpenWay(kHTableViewOpenAll);
    table->setPosition(eng::Point(100.0f, 100.0f));
    host()->addChild(table);
    table->reloadData();
    ASSERT_EQ(table->cellAtIndex(1), source.kept);
    const float top = table->getContentOffset().y;

    // Away and back: the kept cell goes through the queue while section cells are dequeued past it.
    table->setContentOffset(eng::Point(0.0f, top + 400.0f));
    EXPECT_EQ(table->cellAtIndex(1), nullptr);
    table->setContentOffset(eng::Point(0.0f, top));
    ASSERT_EQ(table->cellAtIndex(1), source.kept);
    EXPECT_EQ(source.kept->getChildrenCount(), 1u) << "emptied on screen";
    // Shown, it is no longer in the queue: nothing can dequeue it for a second row.
    EXPECT_EQ(table->dequeueCell(false), nullptr);
    table->setContentOffset(eng::Point(0.0f, top + 30.0f));
    EXPECT_EQ(table->cellAtIndex(1), source.kept);
    EXPECT_EQ(source.kept->getChildrenCount(), 1u);
}

// A screen's own cell class, counting the cells alive. It leaves the container at once when recycled, so
// in the queue nothing else holds it.
class CountedCell : public HTableCell {
public:
    explicit CountedCell(int* alive) : alive_(alive) { ++*alive_; }
    ~CountedCell() override { --*alive_; }

private:
    int* alive_;
};

// Section rows whose data source may dequeue cells it does not return: none for a row, two of which it
// returns the second, or the cell dequeued for the row before (dropped then, and still alive in the step).
class DroppingRows : public HTableViewDataSource {
public:
    enum Mode { kNoCell, kSecondOfTwo, kCellOfTheRowBefore };
    eng::Size SizeForSection(const HTableView*) override { return eng::Size(300.0f, kRowHeight); }
    int NubSectionForTableView(const HTableView*) override { return 200; }
    HTableCell* CellForSection(const HTableView* table, int section) override {
        auto* view = const_cast<HTableView*>(table);
        HTableCell* cell = view->dequeueCell(true);
        switch (mode) {
            case kNoCell:
                if (section % 3 == 0) return nullptr;
                break;
            case kSecondOfTwo:
                if (section % 2 == 0) cell = view->dequeueCell(true);
                break;
            case kCellOfTheRowBefore:
                // The first row of a step gets a new cell.
                std::swap(cell, before);
                break;
        }
        if (!cell) cell = eng::initAndAutorelease(new CountedCell(&alive), &HTableCell::init);
        EXPECT_EQ(cell->getChildrenCount(), 0u);
        cell->addChild(eng::Node::create());
        return cell;
    }
    Mode mode = kNoCell;
    HTableCell* before = nullptr;
    int alive = 0;
};

// Cells a data source dequeues and drops last until the frame ends, whichever it returns later in the step;
// none leaks, and the rows shown are the rows in the view.
TEST_F(GameTableViewTest, CellsTheDataSourceDequeuesAndDropsLiveUntilTheFrameEnds) {
    for (DroppingRows::Mode mode :
         {DroppingRows::kNoCell, DroppingRows::kSecondOfTwo, DroppingRows::kCellOfTheRowBefore}) {
        SCOPED_TRACE(mode);
        DroppingRows source;
        source.mode = mode;
        HTableView* table = HTableView::create(&source, eng::Size(300.0f, 200.0f));
        host()->addChild(table);
        table->reloadData();
        source.before = nullptr;
        for (float move : {20.0f, 100.0f, 300.0f, -60.0f, 250.0f}) {
            table->setContentOffset(table->getContentOffset() + eng::Point(0.0f, move));
            source.before = nullptr;
            for (eng::Ref* child : *table->getContainer()->getChildren()) {
                auto* cell = static_cast<HTableCell*>(child);
                EXPECT_EQ(table->cellAtIndex(cell->getIdx()), cell);
                EXPECT_EQ(cell->getChildrenCount(), 1u);
                if (mode == DroppingRows::kNoCell) {
                    EXPECT_NE(cell->getIdx() % 3, 0u);
                }
            }
            frames(1);
        }
        int shown = 0;
        for (unsigned int i = 0; i < 200; ++i) shown += table->cellAtIndex(i) ? 1 : 0;
        EXPECT_EQ(static_cast<int>(table->getContainer()->getChildrenCount()), shown);
        // The queue emptied, what is left alive is on screen.
        while (table->dequeueCell(true)) {
        }
        frames(1);
        EXPECT_EQ(source.alive, shown);
        table->removeFromParentAndCleanup(true);
        frames(1);
        EXPECT_EQ(source.alive, 0);
    }
}

// Rows of one sprite showing a third of a picture, chosen by the row: either a new sprite in an emptied cell
// (refill false) or the recycled cell's own sprite given the row's rect (refill true).
class PictureRows : public HTableViewDataSource {
public:
    PictureRows(eng::Texture2D* texture, bool refill) : texture_(texture), refill_(refill) {}
    eng::Size SizeForSection(const HTableView*) override { return eng::Size(300.0f, kRowHeight); }
    int NubSectionForTableView(const HTableView*) override { return 500; }
    HTableCell* CellForSection(const HTableView* table, int section) override {
        auto* view = const_cast<HTableView*>(table);
        HTableCell* cell = refill_ ? view->dequeueCellToRefill(true) : view->dequeueCell(true);
        if (!cell) {
            cell = HTableCell::create();
            ++cells;
        }
        const eng::Rect rect(static_cast<float>(section % 3) * 20.0f, 0.0f,
                             20.0f + static_cast<float>(section % 2), 30.0f);
        if (refill_) {
            if (auto* sprite = dynamic_cast<eng::Sprite*>(cell->getChildByTag(kTag))) {
                sprite->setTexture(texture_);
                sprite->setTextureRect(rect);
                sprite->setPosition(eng::Point(static_cast<float>(section % 5), 0.0f));
                return cell;
            }
        }
        EXPECT_EQ(cell->getChildrenCount(), 0u);
        eng::Sprite* sprite = eng::Sprite::createWithTexture(texture_, rect);
        sprite->setPosition(eng::Point(static_cast<float>(section % 5), 0.0f));
        cell->addChild(sprite, 0, kTag);
        ++sprites;
        return cell;
    }
    int sprites = 0;
    int cells = 0;

private:
    static constexpr int kTag = 7;
    eng::Texture2D* texture_;
    bool refill_;
};

// A data source that refills its recycled cells' sprites gives the same screen as one making new sprites:
// the same cells in the same order and places, the same sprites drawn with the same quads, all running.
TEST_F(GameTableViewTest, SpritesRefilledInRecycledCellsShowWhatNewSpritesShow) {
    testsupport::writeSolidPng(writablePath() + "rows.png", 60, 30, 200, 100, 50);
    eng::Texture2D* texture = eng::TextureCache::getInstance()->addImage(writablePath() + "rows.png");
    ASSERT_NE(texture, nullptr);
    PictureRows fresh(texture, false);
    PictureRows refilled(texture, true);
    HTableView* tables[2] = {HTableView::create(&fresh, eng::Size(300.0f, 200.0f)),
                             HTableView::create(&refilled, eng::Size(300.0f, 200.0f))};
    for (HTableView* table : tables) {
        host()->addChild(table);
        table->reloadData();
    }
    // The screen of a table: each cell and its sprite, in drawing order.
    auto screen = [](HTableView* table) {
        std::ostringstream out;
        for (eng::Ref* ref : *table->getContainer()->getChildren()) {
            auto* cell = static_cast<HTableCell*>(ref);
            out << cell->getIdx() << " at " << cell->getPositionX() << "," << cell->getPositionY()
                << (cell->isRunning() ? "" : " stopped") << ":";
            for (eng::Ref* child : *cell->getChildren()) {
                auto* sprite = static_cast<eng::Sprite*>(child);
                const eng::Rect quad = sprite->getQuadRect();
                const eng::Rect rect = sprite->getTextureRect();
                out << " [" << rect.origin.x << "," << rect.origin.y << " " << rect.size.width << "x"
                    << rect.size.height << " quad " << quad.origin.x << "," << quad.origin.y << " uv "
                    << sprite->textureCoordAt(0, 0).x << "," << sprite->textureCoordAt(1, 1).x << " at "
                    << sprite->getPositionX() << "," << sprite->getPositionY() << " size "
                    << sprite->getContentSize().width << "x" << sprite->getContentSize().height
                    << (sprite->isRunning() ? "" : " stopped") << "]";
            }
            out << "\n";
        }
        return out.str();
    };
    ASSERT_EQ(screen(tables[0]), screen(tables[1]));
    // Less than a screen, almost one, more than one, and back up.
    const float moves[] = {30.0f, 100.0f, 250.0f, -120.0f, -400.0f, 199.0f, 198.0f, 41.0f, 800.0f};
    for (float move : moves) {
        SCOPED_TRACE(move);
        for (HTableView* table : tables)
            table->setContentOffset(table->getContentOffset() + eng::Point(0.0f, move));
        frames(1);
        EXPECT_EQ(screen(tables[0]), screen(tables[1]));
    }
    for (HTableView* table : tables)
        table->reloadData();
    EXPECT_EQ(screen(tables[0]), screen(tables[1]));
    EXPECT_EQ(refilled.sprites, refilled.cells) << "only new cells got new sprites";
    EXPECT_EQ(fresh.cells, refilled.cells);
    EXPECT_GT(fresh.sprites, 5 * fresh.cells);
}

TEST_F(GameTableViewTest, DragsAndLiftsOutsideGiveNoTap) {
    rows_.sections = 30;
    table_->reloadData();
    touch.drag(rowPoint(20.0f), rowPoint(-20.0f), 4);  // moved past the threshold
    EXPECT_TRUE(recorder_.taps.empty());
    EXPECT_EQ(recorder_.highlights, 1);
    EXPECT_EQ(recorder_.unhighlights, 1);
    frames(120);
    touch.begin(0, rowPoint(20.0f));
    touch.end(0, eng::Point(50.0f, 320.0f));  // outside the table, no move in between
    EXPECT_TRUE(recorder_.taps.empty());
}

TEST_F(GameTableViewTest, InsertsAndRemovesAtBothEndsMoveRowsWhetherOrNotTheirCellsAreShown) {
    rows_.sections = 3;
    rows_.subRows = {{2, 2}};
    table_->setSelectorWithIndthPath(HIndexPath(2, 1));  // opens section 2: rows 0..4, all on screen
    ASSERT_EQ(table_->numberOfRows(), 5u);

    struct Step {
        const char* what;
        bool insert;
        int section;
        int sectionsAfter;
        unsigned int openAfter;
    };
    const Step steps[] = {
        {"insert first", true, 0, 4, 3},
        {"insert last", true, 4, 5, 3},
        {"remove first", false, 0, 4, 2},
        {"remove last", false, 3, 3, 2},
        {"remove the open section", false, 2, 2, 99},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        // The data changes first: sub-rows follow their section.
        std::map<int, int> subRows;
        for (const auto& entry : rows_.subRows) {
            if (!s.insert && entry.first == s.section) continue;
            const int moved = entry.first >= s.section ? entry.first + (s.insert ? 1 : -1) : entry.first;
            subRows[moved] = entry.second;
        }
        rows_.subRows = subRows;
        rows_.sections = s.sectionsAfter;
        if (s.insert)
            table_->insertCellAtIndex(static_cast<unsigned int>(s.section));
        else
            table_->removeCellAtIndex(static_cast<unsigned int>(s.section));
        const unsigned int open = s.openAfter == 99 ? 0u : 2u;
        EXPECT_EQ(table_->numberOfRows(), static_cast<unsigned int>(s.sectionsAfter) + open);
        if (s.openAfter != 99) {
            EXPECT_EQ(table_->openSections(), std::set<unsigned int>({s.openAfter}));
        }
        EXPECT_FLOAT_EQ(table_->getContentSize().height, s.sectionsAfter * kRowHeight + open * kSubHeight);
        expectCellsOnScreen();
    }

    // Out of range does nothing.
    table_->removeCellAtIndex(7);
    table_->insertCellAtIndex(7);
    EXPECT_EQ(table_->numberOfRows(), 2u);

    // Removing from a long list shifts the rows on screen though the removed one is far away.
    rows_.subRows.clear();
    rows_.sections = 50;
    table_->reloadData();
    table_->setContentOffset(eng::Point(0.0f, 200.0f - 50 * kRowHeight + 20 * kRowHeight));
    expectCellsOnScreen();
    ASSERT_EQ(*cellsInUse().begin(), 20u);
    rows_.sections = 49;
    table_->removeCellAtIndex(2);
    EXPECT_FLOAT_EQ(table_->getContentSize().height, 49 * kRowHeight);
    expectCellsOnScreen();
}

TEST_F(GameTableViewTest, DelegateMayReloadOrRemoveTheTableAndNullCellsAreSkipped) {
    rows_.sections = 10;
    rows_.nullSection = 1;
    table_->reloadData();
    EXPECT_EQ(cellsInUse().count(1), 0u);
    EXPECT_EQ(cellsInUse().count(2), 1u);

    // A reload between touch-down and lift forgets the touched cell: no tap for it.
    touch.begin(0, rowPoint(kRowHeight * 2.5f));
    table_->reloadData();
    touch.end(0, rowPoint(kRowHeight * 2.5f));
    EXPECT_TRUE(recorder_.taps.empty());

    // The screen closes the table from its tap.
    recorder_.onTap = [](HTableView* table, HTableCell*) { table->removeFromParentAndCleanup(true); };
    touch.tap(rowPoint(kRowHeight * 2.5f));
    EXPECT_EQ(recorder_.taps.size(), 1u);
    EXPECT_EQ(recorder_.touchForms, 1);
    EXPECT_EQ(table_->getParent(), nullptr);
    table_ = nullptr;
    frames(2);
}

// A cell of a class of its own that changes nothing: the table calls its setters through its class and
// lets it leave the container at once instead of waiting for the step's end.
class OwnClassCell : public HTableCell {};
// A cell class that lets the table keep it in the container while it waits to be refilled.
class ReusableInPlaceCell : public HTableCell {
public:
    bool isReusableInPlace() const override { return true; }
};

struct IgnoringRecycles : HTableViewDelegate {
    void tableCellWillRecycle(HTableView*, HTableCell*) override { ++recycled; }
    int recycled = 0;
};

// Sections (some with two sub-rows) whose cells carry a serial number as their tag. How the data source
// gets its cells changes with its mode: from the queue, emptied or with their children; none for some rows;
// two dequeued and the second returned; or a cell it kept from before handed back while out of use. It
// may also reload the table from inside a refill once.
class MixedRows : public HTableViewDataSource {
public:
    enum Mode { kDequeue, kRefill, kSomeNull, kSecondOfTwo, kHandBack, kModes };
    enum Kind { kPlain, kOwnClass, kReusableInPlace, kKinds };
    explicit MixedRows(Kind kind) : kind_(kind) {}
    ~MixedRows() override { setKept(nullptr); }
    eng::Size SizeForSection(const HTableView*) override { return eng::Size(kRowHeight, kRowHeight); }
    eng::Size SizeForSubSection(const HTableView*, int) override { return eng::Size(kSubHeight, kSubHeight); }
    int NubSectionForTableView(const HTableView*) override { return sections; }
    int NubSubSectionForTableView(const HTableView*, int section) override { return section % 7 == 3 ? 2 : 0; }
    HTableCell* CellForSection(const HTableView* table, int section) override {
        return cellFor(const_cast<HTableView*>(table), true, section);
    }
    HTableCell* CellForSubSection(const HTableView* table, int section, int row) override {
        return cellFor(const_cast<HTableView*>(table), false, section * 10 + row);
    }
    void setKept(HTableCell* cell) {
        if (cell) cell->retain();
        if (kept_) kept_->release();
        kept_ = cell;
    }

    int sections = 300;
    Mode mode = kDequeue;
    bool reloadInside = false;

private:
    HTableCell* cellFor(HTableView* table, bool section, int key) {
        if (reloadInside) {
            reloadInside = false;
            table->reloadData();
        }
        ++calls_;
        HTableCell* cell = nullptr;
        switch (mode) {
            case kSomeNull:
                if (key % 5 == 1) return nullptr;
                cell = table->dequeueCell(section);
                break;
            case kSecondOfTwo:
                cell = table->dequeueCell(section);
                if (key % 2 == 0) cell = table->dequeueCell(section);
                break;
            case kHandBack:
                if (kept_ && calls_ % 4 == 0 && table->cellAtIndex(kept_->getIdx()) != kept_ &&
                    (kept_->getIndexPath().row == 0) == section) {
                    cell = kept_;
                    break;
                }
                cell = table->dequeueCell(section);
                break;
            case kRefill:
                cell = table->dequeueCellToRefill(section);
                if (cell && cell->getChildrenCount() > 0) return keep(cell);
                break;
            default:
                cell = table->dequeueCell(section);
                break;
        }
        if (!cell) {
            if (kind_ == kOwnClass)
                cell = new OwnClassCell();
            else if (kind_ == kReusableInPlace)
                cell = new ReusableInPlaceCell();
            else
                cell = new HTableCell();
            cell->init();
            cell->autorelease();
            cell->setTag(++serial_);
        }
        cell->removeAllChildren();
        cell->addChild(eng::Node::create());
        return keep(cell);
    }
    HTableCell* keep(HTableCell* cell) {
        if (calls_ % 3 == 0) setKept(cell);
        return cell;
    }

    Kind kind_;
    int calls_ = 0;
    int serial_ = 0;
    HTableCell* kept_ = nullptr;
};

// Six tables driven by the same seeded run of scrolls, reloads, sections opened, rows inserted and removed
// and data source modes: plain cells, cells of their own class or of a class reusable in place, with a
// delegate watching recycles or none; now and then a shown cell runs an action. Whichever way the table
// takes to recycle and refill, each shows the same cells (by serial) on the same rows and places, in the
// same drawing order, with the same references, in both fill orders and across.
class GameTableViewPathsTest : public ViewsFixture {};

TEST_F(GameTableViewPathsTest, RecycleAlikeWithOrWithoutADelegateAndPlainCells) {
    struct Table {
        std::unique_ptr<MixedRows> rows;
        IgnoringRecycles watcher;
        HTableView* view = nullptr;
    };
    struct Shown {
        int tag;
        unsigned int idx;
        int section;
        int row;
        bool open;
        float x;
        float y;
        unsigned int refs;
        unsigned int children;
        int z;
        bool running;
        bool inUse;
        unsigned int actions;
        bool operator==(const Shown& o) const {
            return tag == o.tag && idx == o.idx && section == o.section && row == o.row && open == o.open &&
                   x == o.x && y == o.y && refs == o.refs && children == o.children && z == o.z &&
                   running == o.running && inUse == o.inUse && actions == o.actions;
        }
    };
    auto shown = [](HTableView* view) {
        std::vector<Shown> out;
        for (eng::Ref* child : *view->getContainer()->getChildren()) {
            auto* cell = static_cast<HTableCell*>(child);
            const HIndexPath path = cell->getIndexPath();
            out.push_back(Shown{cell->getTag(), cell->getIdx(), path.section, path.row, cell->getIsOpen(),
                                cell->getPositionX(), cell->getPositionY(), cell->retainCount(),
                                cell->getChildrenCount(), cell->getZOrder(), cell->isRunning(),
                                view->cellAtIndex(cell->getIdx()) == cell, cell->numberOfRunningActions()});
        }
        return out;
    };
    auto describe = [](const std::vector<Shown>& cells) {
        std::ostringstream out;
        for (const Shown& c : cells)
            out << c.tag << "@" << c.idx << "(" << c.section << "," << c.row << (c.open ? ",open" : "") << ") "
                << c.x << "," << c.y << " refs " << c.refs << "; ";
        return out.str();
    };
    enum Way { kTopDown, kBottomUp, kAcross };
    for (Way way : {kTopDown, kBottomUp, kAcross}) {
        SCOPED_TRACE(way);
        std::vector<Table> tables(2 * MixedRows::kKinds);
        for (std::size_t t = 0; t < tables.size(); ++t) {
            Table& table = tables[t];
            table.rows = std::make_unique<MixedRows>(static_cast<MixedRows::Kind>(t % MixedRows::kKinds));
            table.view = HTableView::create(table.rows.get(), eng::Size(200.0f, 200.0f));
            if (t >= MixedRows::kKinds) table.view->tableDelegate = &table.watcher;
            if (way == kAcross) table.view->setDirection(kHScrollViewDirectionHorizontal);
            if (way == kBottomUp) table.view->setVerticalFillOrder(kHTableViewFillBottomUp);
            host()->addChild(table.view);
            table.view->reloadData();
        }
        std::mt19937 random(20261229u + static_cast<unsigned int>(way));
        const float moves[] = {5.0f, 20.0f, 40.0f, 60.0f, 100.0f, 199.0f, 200.0f, 230.0f, 600.0f, 4000.0f};
        auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned int>(n)); };
        for (int step = 0; step < 500; ++step) {
            const int what = pick(100);
            const float move = moves[pick(10)] * (pick(2) ? 1.0f : -1.0f);
            const int section = pick(40);
            const int row = pick(3);
            const auto mode = static_cast<MixedRows::Mode>(pick(MixedRows::kModes));
            for (Table& table : tables) {
                HTableView* view = table.view;
                if (what < 55 || (what >= 90 && what < 94)) {
                    if (what >= 90) table.rows->reloadInside = true;
                    const eng::Point offset = view->getContentOffset();
                    view->setContentOffset(way == kAcross ? eng::Point(offset.x + move, offset.y)
                                                          : eng::Point(offset.x, offset.y + move));
                    table.rows->reloadInside = false;
                } else if (what < 65) {
                    table.rows->mode = mode;
                } else if (what < 69) {
                    view->reloadData();
                } else if (what < 74) {
                    view->setSelectorWithIndthPath(HIndexPath(section, row));
                } else if (what < 79) {
                    ++table.rows->sections;
                    view->insertCellAtIndex(static_cast<unsigned int>(section));
                } else if (what < 84) {
                    --table.rows->sections;
                    view->removeCellAtIndex(static_cast<unsigned int>(section));
                } else if (what < 87) {
                    table.rows->setKept(nullptr);
                } else if (what < 90) {
                    // A shown cell with an action leaves at once when it is recycled.
                    eng::Array* children = view->getContainer()->getChildren();
                    if (children->count() > 0) {
                        auto* cell = static_cast<HTableCell*>(
                            children->objectAtIndex(static_cast<std::size_t>(section) % children->count()));
                        cell->runAction(eng::RotateBy::create(100.0f, 10.0f));
                    }
                }
            }
            if (what >= 94) frames(1);
            const std::vector<Shown> first = shown(tables[0].view);
            for (std::size_t t = 1; t < tables.size(); ++t) {
                const std::vector<Shown> other = shown(tables[t].view);
                ASSERT_TRUE(first == other) << "step " << step << " table " << t << "\n"
                                            << describe(first) << "\n"
                                            << describe(other);
                ASSERT_EQ(tables[t].view->getContentOffset().x, tables[0].view->getContentOffset().x);
                ASSERT_EQ(tables[t].view->getContentOffset().y, tables[0].view->getContentOffset().y);
            }
            ASSERT_FALSE(first.empty()) << step;
        }
        const Table& watched = tables[MixedRows::kKinds];
        EXPECT_GT(watched.watcher.recycled, 300);
        for (std::size_t t = MixedRows::kKinds + 1; t < tables.size(); ++t)
            EXPECT_EQ(tables[t].watcher.recycled, watched.watcher.recycled) << t;
        for (Table& table : tables) table.view->removeFromParentAndCleanup(true);
        frames(1);
    }
}

}  // namespace
}  // namespace commonui
