#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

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

// Rows of one sprite each, refilled from the reuse queue when it has a cell.
class SpriteRows : public HTableViewDataSource {
public:
    explicit SpriteRows(eng::Texture2D* texture) : texture_(texture) {}
    eng::Size SizeForSection(const HTableView*) override { return eng::Size(kWidth, kRow); }
    int NubSectionForTableView(const HTableView*) override { return kRows; }
    HTableCell* CellForSection(const HTableView* table, int) override {
        HTableCell* cell = const_cast<HTableView*>(table)->dequeueCell(true);
        if (!cell) {
            cell = HTableCell::create();
            ++created;
        }
        cell->addChild(eng::Sprite::createWithTexture(texture_));
        return cell;
    }
    long long created = 0;

private:
    eng::Texture2D* texture_;
};

// One frame of a 10 000-row table: a finger drags one screen up (begin, move, cancel: no glide), the rows
// that come into view are made, the rest recycled, then the director's frame draws the table.
void BM_TableViewDragScreenPerFrame(benchmark::State& state) {
    Stage stage;
    SpriteRows rows(stage.texture());
    HBaseLayer* host = HBaseLayer::create();
    stage.scene()->addChild(host);
    host->showUI();
    host->setModeDialog(true, eng::Rect(0.0f, 0.0f, kWidth, kHeight));
    HTableView* table = HTableView::create(&rows, eng::Size(kWidth, kHeight));
    host->addChild(table);
    table->reloadData();
    stage.frame();
    const long long firstScreen = rows.created;
    const float top = table->minContainerOffset().y;
    long long frames = 0;
    for (auto _ : state) {
        if (table->getContentOffset().y > -kHeight) table->setContentOffset(eng::Point(0.0f, top));
        stage.touch(&eng::TouchDispatcher::touchesBegan, 1.0f);
        stage.touch(&eng::TouchDispatcher::touchesMoved, kHeight - 1.0f);
        stage.touch(&eng::TouchDispatcher::touchesCancelled, kHeight - 1.0f);
        stage.frame();
        ++frames;
    }
    state.counters["first_screen_cells"] = static_cast<double>(firstScreen);
    state.counters["cells_created_after_first_screen"] = static_cast<double>(rows.created - firstScreen);
    state.counters["cells_created_per_frame"] =
        frames ? static_cast<double>(rows.created - firstScreen) / static_cast<double>(frames) : 0.0;
    state.counters["visible_cells"] = static_cast<double>(table->getContainer()->getChildrenCount());
    host->removeFromParentAndCleanup(true);
}
BENCHMARK(BM_TableViewDragScreenPerFrame)->Unit(benchmark::kMicrosecond);

// Floor: a frame of as many static sprites as the table shows (17 rows of 40 cover 640 points).
void BM_StaticSpritesFrame(benchmark::State& state) {
    Stage stage;
    const int sprites = static_cast<int>(state.range(0));
    for (int i = 0; i < sprites; ++i) {
        eng::Sprite* sprite = eng::Sprite::createWithTexture(stage.texture());
        sprite->setPosition(kWidth / 2, kRow * static_cast<float>(i) + kRow / 2);
        stage.scene()->addChild(sprite);
    }
    stage.frame();
    for (auto _ : state)
        stage.frame();
}
BENCHMARK(BM_StaticSpritesFrame)->Arg(17)->Unit(benchmark::kMicrosecond);

}  // namespace
