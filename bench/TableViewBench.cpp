#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "AllocationCounter.h"
#include "BenchStage.h"
#include "Game/CommonUI/Base/HBaseLayer.h"
#include "Game/CommonUI/Views/HTableView.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/GLView.h"
#include "engine/scene/TouchDispatcher.h"

namespace {

constexpr float kWidth = benchsupport::BenchStage::kWidth;
constexpr float kHeight = benchsupport::BenchStage::kHeight;
constexpr float kRow = 40.0f;
constexpr int kRows = 10000;

// The bench stage, with touches sent at a height in the middle of the view.
class Stage : public benchsupport::BenchStage {
public:
    void touch(void (eng::TouchDispatcher::*phase)(const std::vector<eng::TouchInput>&), float y) {
        const eng::Point pixel = eng::GLView::getInstance()->convertDesignToPixel(eng::Point(kWidth / 2, y));
        (director()->getTouchDispatcher()->*phase)({eng::TouchInput{0, pixel.x, pixel.y}});
    }
};

// Rows of one sprite each, refilled from the reuse queue when it has a cell: emptied and given a new sprite,
// or (refill) keeping its sprite, which is given the row's texture and rect again.
class SpriteRows : public HTableViewDataSource {
public:
    SpriteRows(eng::Texture2D* texture, bool refill) : texture_(texture), refill_(refill) {}
    eng::Size SizeForSection(const HTableView*) override { return eng::Size(kWidth, kRow); }
    int NubSectionForTableView(const HTableView*) override { return kRows; }
    HTableCell* CellForSection(const HTableView* table, int) override {
        auto* view = const_cast<HTableView*>(table);
        HTableCell* cell = refill_ ? view->dequeueCellToRefill(true) : view->dequeueCell(true);
        if (!cell) {
            cell = HTableCell::create();
            ++created;
        }
        if (refill_) {
            if (auto* sprite = static_cast<eng::Sprite*>(cell->getChildByTag(kSpriteTag))) {
                sprite->setTexture(texture_);
                sprite->setTextureRect(eng::Rect(eng::Point(), texture_->getContentSize()));
                return cell;
            }
        }
        cell->addChild(eng::Sprite::createWithTexture(texture_), 0, kSpriteTag);
        return cell;
    }
    long long created = 0;

private:
    static constexpr int kSpriteTag = 1;
    eng::Texture2D* texture_;
    bool refill_;
};

// A 10 000-row table filling the view on a dialog layer, its first screen made and drawn.
class TableStage {
public:
    explicit TableStage(bool refill = false) : rows_(stage_.texture(), refill) {
        host_ = HBaseLayer::create();
        stage_.scene()->addChild(host_);
        host_->showUI();
        host_->setModeDialog(true, eng::Rect(0.0f, 0.0f, kWidth, kHeight));
        table_ = HTableView::create(&rows_, eng::Size(kWidth, kHeight));
        host_->addChild(table_);
        table_->reloadData();
        stage_.frame();
        firstScreen_ = rows_.created;
        top_ = table_->minContainerOffset().y;
    }
    ~TableStage() { host_->removeFromParentAndCleanup(true); }
    TableStage(const TableStage&) = delete;
    TableStage& operator=(const TableStage&) = delete;

    Stage& stage() { return stage_; }
    HTableView* table() const { return table_; }
    // Back to the first row when less than a screen is left above.
    void rewindNearTheEnd() {
        if (table_->getContentOffset().y > -kHeight) table_->setContentOffset(eng::Point(0.0f, top_));
    }
    void count(benchmark::State& state, long long frames) const {
        state.counters["first_screen_cells"] = static_cast<double>(firstScreen_);
        state.counters["cells_created_after_first_screen"] = static_cast<double>(rows_.created - firstScreen_);
        state.counters["cells_created_per_frame"] =
            frames ? static_cast<double>(rows_.created - firstScreen_) / static_cast<double>(frames) : 0.0;
        state.counters["visible_cells"] = static_cast<double>(table_->getContainer()->getChildrenCount());
    }

private:
    Stage stage_;
    SpriteRows rows_;
    HBaseLayer* host_ = nullptr;
    HTableView* table_ = nullptr;
    long long firstScreen_ = 0;
    float top_ = 0.0f;
};

// One frame of the table while a finger drags one screen up (begin, move, cancel: no glide): the rows that
// come into view are made, the rest recycled, then the director's frame draws the table.
void dragScreenPerFrame(benchmark::State& state, bool refill) {
    TableStage table(refill);
    long long frames = 0;
    const std::size_t allocationsBefore = benchsupport::allocationsOnThisThread();
    for (auto _ : state) {
        table.rewindNearTheEnd();
        table.stage().touch(&eng::TouchDispatcher::touchesBegan, 1.0f);
        table.stage().touch(&eng::TouchDispatcher::touchesMoved, kHeight - 1.0f);
        table.stage().touch(&eng::TouchDispatcher::touchesCancelled, kHeight - 1.0f);
        table.stage().frame();
        ++frames;
    }
    // Through operator new: the nodes' own blocks come from malloc and are not counted.
    state.counters["allocations_per_frame"] =
        frames ? static_cast<double>(benchsupport::allocationsOnThisThread() - allocationsBefore) /
                     static_cast<double>(frames)
               : 0.0;
    table.count(state, frames);
}
void BM_TableViewDragScreenPerFrame(benchmark::State& state) {
    dragScreenPerFrame(state, false);
}
BENCHMARK(BM_TableViewDragScreenPerFrame)->Unit(benchmark::kMicrosecond);
// The same, the data source refilling each recycled cell's sprite instead of making a new one.
void BM_TableViewDragScreenPerFrameRefillingSprites(benchmark::State& state) {
    dragScreenPerFrame(state, true);
}
BENCHMARK(BM_TableViewDragScreenPerFrameRefillingSprites)->Unit(benchmark::kMicrosecond);

// One frame of the table while a held finger moves 10 points up: a row comes into view every fourth frame.
// The finger is lifted (cancelled, no glide) and put down again when it reaches the top of the view.
void BM_TableViewDrag10PointsPerFrame(benchmark::State& state) {
    TableStage table;
    constexpr float kStep = 10.0f;
    constexpr float kStart = 1.0f;
    // Past the scroll view's slop, so that every later move scrolls.
    constexpr float kPastSlop = kStart + 60.0f;
    float finger = 0.0f;
    auto putDown = [&] {
        table.rewindNearTheEnd();
        table.stage().touch(&eng::TouchDispatcher::touchesBegan, kStart);
        table.stage().touch(&eng::TouchDispatcher::touchesMoved, kPastSlop);
        finger = kPastSlop;
    };
    putDown();
    table.stage().frame();
    long long frames = 0;
    for (auto _ : state) {
        if (finger + kStep > kHeight - 1.0f) {
            table.stage().touch(&eng::TouchDispatcher::touchesCancelled, finger);
            putDown();
        } else {
            finger += kStep;
            table.stage().touch(&eng::TouchDispatcher::touchesMoved, finger);
        }
        table.stage().frame();
        ++frames;
    }
    table.stage().touch(&eng::TouchDispatcher::touchesCancelled, finger);
    table.count(state, frames);
}
BENCHMARK(BM_TableViewDrag10PointsPerFrame)->Unit(benchmark::kMicrosecond);

// Floor: a frame of the same table standing still.
void BM_TableViewStaticFrame(benchmark::State& state) {
    TableStage table;
    for (auto _ : state)
        table.stage().frame();
    table.count(state, 0);
}
BENCHMARK(BM_TableViewStaticFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
