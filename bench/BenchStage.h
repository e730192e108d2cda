/*
 * Brings up the engine's process-wide singletons for a benchmark and steps them one frame at a
 * time. The view is sized first, then given to the director with the renderer, and the scene
 * starts last. Each frame() advances the main loop by a fixed 1/60 s, whatever the real time
 * taken. Because the state is shared, stages must not overlap.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/graphics/Texture2D.h"
#include "engine/platform/Image.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Scene.h"
#include "facade/Facade.h"

namespace benchsupport {

// The director on the null renderer with a 960 x 640 view and a running
// scene; a 16 x 16 white texture for sprites. Tears everything down again.
class BenchStage {
public:
    static constexpr float kWidth = 960.0f;
    static constexpr float kHeight = 640.0f;
    static constexpr float kFrame = 1.0f / 60.0f;

    BenchStage() {
        eng::GLView* view = eng::GLView::getInstance();
        view->setFrameSize(kWidth, kHeight);
        view->setDesignResolutionSize(kWidth, kHeight, eng::ResolutionPolicy::ShowAll);
        director_ = eng::Director::getInstance();
        director_->setOpenGLView(view);
        director_->setRenderer(std::unique_ptr<eng::Renderer>(new eng::NullRenderer()));
        // Four bytes per pixel, 1024 in all; initWithRawData gets no length, so the buffer must
        // match the size passed.
        std::vector<uint8_t> pixels(16 * 16 * 4, 0xff);
        eng::Image* image = eng::Image::create();
        image->initWithRawData(16, 16, pixels.data());
        texture_ = eng::Texture2D::createWithImage(image);
        // This reference keeps the texture alive when a benchmark drains the autorelease pool
        // between iterations.
        texture_->retain();
        scene_ = eng::Scene::create();
        director_->runWithScene(scene_);
    }
    // The first drain runs while the director still exists; the second takes whatever the purges
    // left in the pool.
    ~BenchStage() {
        texture_->release();
        director_->end();
        eng::AutoreleasePool::getInstance()->drain();
        eng::Director::purge();
        eng::GLView::destroyInstance();
        mvc::Facade::destroyInstance();
        eng::AutoreleasePool::getInstance()->drain();
    }
    BenchStage(const BenchStage&) = delete;
    BenchStage& operator=(const BenchStage&) = delete;

    eng::Director* director() const { return director_; }
    eng::Scene* scene() const { return scene_; }
    eng::Texture2D* texture() const { return texture_; }
    void frame() { director_->mainLoop(kFrame); }

private:
    eng::Director* director_;
    eng::Scene* scene_;
    eng::Texture2D* texture_;
};

}  // namespace benchsupport
