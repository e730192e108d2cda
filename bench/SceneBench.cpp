#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/actions/ActionInterval.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/base/Geometry.h"
#include "engine/platform/Image.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A running scene of textured sprites on the null renderer, each under a
// RepeatForever of a Sequence of moves and turns.
class SpriteScene {
public:
    explicit SpriteScene(int sprites) {
        eng::GLView* view = eng::GLView::getInstance();
        view->setFrameSize(960.0f, 640.0f);
        view->setDesignResolutionSize(960.0f, 640.0f, eng::ResolutionPolicy::ShowAll);
        director_ = eng::Director::getInstance();
        director_->setOpenGLView(view);
        director_->setRenderer(std::unique_ptr<eng::Renderer>(new eng::NullRenderer()));

        std::vector<uint8_t> pixels(16 * 16 * 4, 0xff);
        eng::Image* image = eng::Image::create();
        image->initWithRawData(16, 16, pixels.data());
        eng::Texture2D* texture = eng::Texture2D::createWithImage(image);

        eng::Scene* scene = eng::Scene::create();
        for (int i = 0; i < sprites; ++i) {
            eng::Sprite* sprite = eng::Sprite::createWithTexture(texture);
            sprite->setPosition(static_cast<float>(i % 96) * 10.0f, static_cast<float>(i / 96 % 64) * 10.0f);
            sprite->runAction(eng::RepeatForever::create(eng::Sequence::create(
                eng::MoveBy::create(0.5f, eng::Point(20.0f, 10.0f)), eng::RotateBy::create(0.25f, 90.0f),
                eng::MoveBy::create(0.5f, eng::Point(-20.0f, -10.0f)), nullptr)));
            scene->addChild(sprite);
        }
        director_->runWithScene(scene);
        director_->mainLoop(kFrame);
    }
    ~SpriteScene() {
        director_->end();
        eng::AutoreleasePool::getInstance()->drain();
        eng::Director::purge();
        eng::GLView::destroyInstance();
        eng::AutoreleasePool::getInstance()->drain();
    }
    SpriteScene(const SpriteScene&) = delete;
    SpriteScene& operator=(const SpriteScene&) = delete;

    void frame() { director_->mainLoop(kFrame); }

private:
    eng::Director* director_;
};

// One frame: actions, the tree's visit and drawing through the null renderer,
// the pool drain.
void BM_SceneFrame(benchmark::State& state) {
    const int sprites = static_cast<int>(state.range(0));
    SpriteScene scene(sprites);
    for (auto _ : state)
        scene.frame();
    state.SetItemsProcessed(state.iterations() * sprites);
}
BENCHMARK(BM_SceneFrame)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Floor: one bare transform multiplication per sprite.
void BM_SceneTransformFloor(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::vector<eng::AffineTransform> locals(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        locals[static_cast<std::size_t>(i)] = eng::AffineTransform::identity()
                                                  .translate(static_cast<float>(i), 1.0f)
                                                  .rotate(0.01f * static_cast<float>(i))
                                                  .scale(1.5f, 0.5f);
    const eng::AffineTransform parent = eng::AffineTransform::make(1.0f, 0.0f, 0.0f, 1.0f, 480.0f, 320.0f);
    std::vector<eng::AffineTransform> worlds(locals.size());
    for (auto _ : state) {
        for (std::size_t i = 0; i < locals.size(); ++i)
            worlds[i] = locals[i].concat(parent);
        benchmark::DoNotOptimize(worlds.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_SceneTransformFloor)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
