#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "AllocationCounter.h"
#include "BenchStage.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Geometry.h"
#include "engine/graphics/Sprite.h"
#include "engine/render/Renderer.h"

namespace {

constexpr float kFrame = benchsupport::BenchStage::kFrame;

// A running scene of textured sprites on the null renderer, each under a
// RepeatForever of a Sequence of moves and turns.
class SpriteScene {
public:
    explicit SpriteScene(int sprites) {
        for (int i = 0; i < sprites; ++i) {
            eng::Sprite* sprite = eng::Sprite::createWithTexture(stage_.texture());
            sprite->setPosition(static_cast<float>(i % 96) * 10.0f, static_cast<float>(i / 96 % 64) * 10.0f);
            sprite->runAction(eng::RepeatForever::create(eng::Sequence::create(
                eng::MoveBy::create(0.5f, eng::Point(20.0f, 10.0f)), eng::RotateBy::create(0.25f, 90.0f),
                eng::MoveBy::create(0.5f, eng::Point(-20.0f, -10.0f)), nullptr)));
            stage_.scene()->addChild(sprite);
        }
        stage_.frame();
    }

    void frame() { stage_.frame(); }

private:
    benchsupport::BenchStage stage_;
};

// One frame: actions, the tree's visit and drawing through the null renderer,
// the pool drain. Reports the heap allocations of a steady frame.
void BM_SceneFrame(benchmark::State& state) {
    const int sprites = static_cast<int>(state.range(0));
    SpriteScene scene(sprites);
    // A few frames first, so buffers that grow once have grown.
    for (int i = 0; i < 5; ++i)
        scene.frame();
    const std::size_t before = benchsupport::allocationsOnThisThread();

    for (auto _ : state)
        scene.frame();
    const std::size_t allocations = benchsupport::allocationsOnThisThread() - before;
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(std::max<int64_t>(1, state.iterations()));
    state.SetItemsProcessed(state.iterations() * sprites);
}
BENCHMARK(BM_SceneFrame)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Floor: the same sprites in a flat array, stepped through the same move,
// turn, move cycle, their transforms built and combined with the parent's
// and their six vertices written, by the plainest means.
class FlatSprites {
public:
    explicit FlatSprites(int count) : sprites_(static_cast<std::size_t>(count)) {
        for (int i = 0; i < count; ++i) {
            Sprite& s = sprites_[static_cast<std::size_t>(i)];
            s.x = s.startX = static_cast<float>(i % 96) * 10.0f;
            s.y = s.startY = static_cast<float>(i / 96 % 64) * 10.0f;
        }
    }

    void frame(float dt) {
        const eng::AffineTransform parent = eng::AffineTransform::identity();
        const eng::Color4B white(255, 255, 255, 255);
        for (Sprite& s : sprites_) {
            step(s, dt);
            const float radians = s.rotation * kDegreesToRadians;
            const float c = std::cos(radians);
            const float n = std::sin(radians);
            // T(position) * R(clockwise) * T(-anchor), anchor (8, 8).
            const eng::AffineTransform local = eng::AffineTransform::make(
                c, -n, n, c, s.x - (c * 8.0f + n * 8.0f), s.y - (-n * 8.0f + c * 8.0f));
            const eng::AffineTransform world = local.concat(parent);
            const eng::Point bl = world.apply(eng::Point(0, 0)), br = world.apply(eng::Point(16, 0)),
                             tl = world.apply(eng::Point(0, 16)), tr = world.apply(eng::Point(16, 16));
            // Two triangles: bl br tl, tl br tr.
            auto put = [&](int index, const eng::Point& pos, float u, float v) {
                eng::Vertex& vertex = vertices_[index];
                vertex.pos = pos;
                vertex.color = white;
                vertex.uv = eng::Point(u, v);
            };
            put(0, bl, 0, 1);
            put(1, br, 1, 1);
            put(2, tl, 0, 0);
            put(3, tl, 0, 0);
            put(4, br, 1, 1);
            put(5, tr, 1, 0);
            benchmark::DoNotOptimize(vertices_);
            ++drawn_;
        }
    }

private:
    static constexpr float kDegreesToRadians = 3.14159265358979323846f / 180.0f;
    static constexpr float kCycle = 1.25f;

    struct Sprite {
        float x = 0, y = 0, rotation = 0;
        // Where the running part started.
        float startX = 0, startY = 0, startRotation = 0;
        float elapsed = 0;
        int part = 0;
    };

    // Move (20, 10) for 0.5 s, turn 90 degrees for 0.25 s, move back for 0.5 s, again.
    static void step(Sprite& s, float dt) {
        s.elapsed += dt;
        if (s.elapsed >= kCycle) {
            s.elapsed -= kCycle;
            finishPart(s);
            s.part = 0;
        }
        const int part = s.elapsed < 0.5f ? 0 : (s.elapsed < 0.75f ? 1 : 2);
        while (s.part < part) {
            finishPart(s);
            ++s.part;
        }
        switch (s.part) {
            case 0:
                move(s, s.elapsed / 0.5f, 20.0f, 10.0f);
                break;
            case 1:
                s.rotation = s.startRotation + 90.0f * ((s.elapsed - 0.5f) / 0.25f);
                break;
            default:
                move(s, (s.elapsed - 0.75f) / 0.5f, -20.0f, -10.0f);
                break;
        }
    }
    static void move(Sprite& s, float t, float dx, float dy) {
        s.x = s.startX + dx * t;
        s.y = s.startY + dy * t;
    }
    static void finishPart(Sprite& s) {
        if (s.part == 0) move(s, 1.0f, 20.0f, 10.0f);
        if (s.part == 1) s.rotation = s.startRotation + 90.0f;
        if (s.part == 2) move(s, 1.0f, -20.0f, -10.0f);
        s.startX = s.x;
        s.startY = s.y;
        s.startRotation = s.rotation;
    }

    std::vector<Sprite> sprites_;
    eng::Vertex vertices_[6];
    long long drawn_ = 0;
};

void BM_SceneFlatFloor(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    FlatSprites sprites(count);
    for (auto _ : state)
        sprites.frame(kFrame);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_SceneFlatFloor)->Arg(84)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
