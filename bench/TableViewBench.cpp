#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "Game/CommonUI/HBaseLayer.h"
#include "Game/CommonUI/HTableView.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/platform/Image.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TouchDispatcher.h"
#include "facade/Facade.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kWidth = 960.0f;
constexpr float kHeight = 640.0f;
constexpr float kRow = 40.0f;
constexpr int kRows = 10000;

// The director on the null renderer with a 960 x 640 view; a 16 x 16 white texture for the sprites.
class Stage {
public:
    Stage() {
        eng::GLView* view = eng::GLView::getInstance();
        view->setFrameSize(kWidth, kHeight);
        view->setDesignResolutionSize(kWidth, kHeight, eng::ResolutionPolicy::ShowAll);
        director_ = eng::Director::getInstance();
        director_->setOpenGLView(view);
        director_->setRenderer(std::unique_ptr<eng::Renderer>(new eng::NullRenderer()));
        std::vector<uint8_t> pixels(16 * 16 * 4, 0xff);
        eng::Image* image = eng::Image::create();
        image->initWithRawData(16, 16, pixels.data());
        texture_ = eng::Texture2D::createWithImage(image);
        texture_->retain();
        scene_ = eng::Scene::create();
        director_->runWithScene(scene_);
    }
    ~Stage() {
        texture_->release();
        director_->end();
        eng::AutoreleasePool::getInstance()->drain();
        eng::Director::purge();
        eng::GLView::destroyInstance();
        mvc::Facade::destroyInstance();
        eng::AutoreleasePool::getInstance()->drain();
    }
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    eng::Scene* scene() const { return scene_; }
    eng::Texture2D* texture() const { return texture_; }
    void frame() { director_->mainLoop(kFrame); }
    void touch(void (eng::TouchDispatcher::*phase)(const std::vector<eng::TouchInput>&), float y) {
        const eng::Point pixel = eng::GLView::getInstance()->convertDesignToPixel(eng::Point(kWidth / 2, y));
        (director_->getTouchDispatcher()->*phase)({eng::TouchInput{0, pixel.x, pixel.y}});
    }

private:
    eng::Director* director_;
    eng::Scene* scene_;
    eng::Texture2D* texture_;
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
    for (auto _ : state) stage.frame();
}
BENCHMARK(BM_StaticSpritesFrame)->Arg(17)->Unit(benchmark::kMicrosecond);

}  // namespace
