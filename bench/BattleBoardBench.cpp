#include <benchmark/benchmark.h>

#include <algorithm>

#include "AllocationCounter.h"
#include "BenchStage.h"
#include "Game/CommonUI/Base/HBaseLayer.h"
#include "Game/View/Battle/HCreatureSprite.h"
#include "Game/View/Battle/HGameMapLayer.h"
#include "Game/View/Battle/HMapGridLayer.h"
#include "Game/View/Battle/HParticleSprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/graphics/Sprite.h"

namespace {

// The shown battle board (map layer and cell grid with a row of offered cells) with creatures walking
// between cells and particles flying across the board, on the null renderer.
class BoardScene {
public:
    BoardScene(int creatures, int particles) {
        HBaseLayer::setRootNode(stage_.scene());
        board_ = HGameMapLayer::create();
        stage_.scene()->addChild(board_, 1);
        board_->showUI();
        if (HMapGridLayer* grid = board_->getMapGridLayer()) {
            grid->setGridStartPos(eng::Point(0.0f, 535.0f));
            grid->showGrid(true);
            for (int x = 1; x < 6; ++x) grid->setGridCellType(_GridCellXY{x, 1}, 2);
            grid->setGridCellSelected(_GridCellXY{3, 1}, true);
        }
        for (int i = 0; i < creatures; ++i) {
            HCreatureSprite* creature = HCreatureSprite::create();
            creature->addChild(eng::Sprite::createWithTexture(stage_.texture()));
            creature->setPosition(eng::Point(40.0f + 80.0f * (i % 12), 485.0f - 100.0f * (i / 12 % 3)));
            creature->runAction(eng::RepeatForever::create(
                eng::Sequence::create(eng::MoveBy::create(0.5f, eng::Point(80.0f, 0.0f)),
                                      eng::MoveBy::create(0.5f, eng::Point(-80.0f, 0.0f)), nullptr)));
            board_->addChild(creature, 3 + i / 12 % 3);
        }
        for (int i = 0; i < particles; ++i) {
            HParticleSprite* particle = HParticleSprite::create();
            particle->addChild(eng::Sprite::createWithTexture(stage_.texture()));
            const eng::Point from(40.0f + 13.0f * i, 300.0f + 3.0f * i);
            particle->setPosition(from);
            particle->runAction(eng::RepeatForever::create(eng::Sequence::create(
                eng::JumpTo::create(0.6f, eng::Point(900.0f - 11.0f * i, 400.0f), 60.0f, 1), eng::Place::create(from),
                nullptr)));
            board_->addChild(particle, 10);
        }
        stage_.frame();
    }
    ~BoardScene() {
        board_->removeUI();
        HBaseLayer::resetWindowState();
    }
    void frame() { stage_.frame(); }

private:
    benchsupport::BenchStage stage_;
    HGameMapLayer* board_ = nullptr;
};

// One board frame with 24 creatures and 60 particles; compare with BM_SceneFlatFloor/84 (the same number
// of moving sprites in a flat array). Reports the heap allocations of a steady frame.
void BM_BattleBoardFrame(benchmark::State& state) {
    BoardScene scene(24, 60);
    for (int i = 0; i < 5; ++i) scene.frame();
    const std::size_t before = benchsupport::allocationsOnThisThread();
    for (auto _ : state) scene.frame();
    const std::size_t allocations = benchsupport::allocationsOnThisThread() - before;
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(std::max<int64_t>(1, state.iterations()));
    state.SetItemsProcessed(state.iterations() * 84);
}
BENCHMARK(BM_BattleBoardFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
