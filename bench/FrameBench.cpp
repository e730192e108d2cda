#include <benchmark/benchmark.h>

#include <memory>

#include "BenchStage.h"
#include "engine/graphics/Sprite.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/LayerColor.h"

namespace {

// A screen on the off-screen software renderer: a full-frame background, a
// few panels and rows of sprites, as a menu screen has.
class DrawnScreen {
public:
    DrawnScreen() {
        std::unique_ptr<eng::SdlRenderer> renderer = eng::SdlRenderer::createOffscreen(960, 640);
        renderer_ = renderer.get();
        stage_.director()->setRenderer(std::move(renderer));
        eng::Scene* scene = stage_.scene();
        scene->addChild(eng::LayerColor::create(eng::Color4B(40, 40, 40, 255), 960, 640));
        for (int i = 0; i < 6; ++i) {
            eng::LayerColor* panel = eng::LayerColor::create(eng::Color4B(90, 90, 120, 200), 280, 160);
            panel->setPosition(eng::Point(30.0f + static_cast<float>(i % 3) * 310.0f, 60.0f + (i / 3) * 300.0f));
            scene->addChild(panel);
        }
        for (int i = 0; i < 200; ++i) {
            eng::Sprite* sprite = eng::Sprite::createWithTexture(stage_.texture());
            sprite->setPosition(eng::Point(20.0f + static_cast<float>(i % 20) * 46.0f, 40.0f + (i / 20) * 58.0f));
            sprite->setScale(2.0f);
            scene->addChild(sprite);
            if (!moving_) moving_ = sprite;
        }
        for (int i = 0; i < 5; ++i)
            stage_.frame();
    }

    void frame() { stage_.frame(); }
    void move() {
        step_ = (step_ + 1) % 100;
        moving_->setPosition(eng::Point(20.0f + static_cast<float>(step_), 40.0f));
    }
    const eng::SdlRenderer& renderer() const { return *renderer_; }

private:
    benchsupport::BenchStage stage_;
    eng::SdlRenderer* renderer_ = nullptr;
    eng::Sprite* moving_ = nullptr;
    int step_ = 0;
};

void report(benchmark::State& state, const eng::SdlRenderer& renderer, int drawnBefore) {
    state.counters["drawn_per_frame"] =
        static_cast<double>(renderer.framesDrawn() - drawnBefore) / static_cast<double>(state.iterations());
}

// A frame in which nothing changed: the tree is still updated and visited,
// the frame is neither drawn nor presented.
void BM_FrameUnchanged(benchmark::State& state) {
    DrawnScreen screen;
    const int drawn = screen.renderer().framesDrawn();
    for (auto _ : state)
        screen.frame();
    report(state, screen.renderer(), drawn);
}
BENCHMARK(BM_FrameUnchanged)->Unit(benchmark::kMicrosecond);

// The same screen with one sprite moving: every frame is drawn.
void BM_FrameWithAMovingSprite(benchmark::State& state) {
    DrawnScreen screen;
    const int drawn = screen.renderer().framesDrawn();
    for (auto _ : state) {
        screen.move();
        screen.frame();
    }
    report(state, screen.renderer(), drawn);
}
BENCHMARK(BM_FrameWithAMovingSprite)->Unit(benchmark::kMicrosecond);

}  // namespace
