#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "Game/CommonUI/Base/HBaseLayer.h"
#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "HGameApp.h"
#include "Update/CCAppConfig.h"
#include "Update/CCDownloadManager.h"
#include "VuldWorld.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Scene.h"
#include "facade/Facade.h"
#include "facade/Mediator.h"
#include "facade/Notification.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Frames after which a start that has not reached the login request counts as failed.
constexpr int kMaxFrames = 2000;

class LoginListener : public mvc::Mediator {
public:
    LoginListener() : mvc::Mediator("BenchLoginListener") {}
    std::vector<std::string> listNotificationInterests() override { return {"ShowHLoginLayer_E"}; }
    void handleNotification(mvc::Notification*) override { seen = true; }
    bool seen = false;
};

eng::Director* startDirector() {
    eng::GLView* view = eng::GLView::getInstance();
    view->setFrameSize(960.0f, 640.0f);
    view->setDesignResolutionSize(960.0f, 640.0f, eng::ResolutionPolicy::ShowAll);
    eng::Director* director = eng::Director::getInstance();
    director->setOpenGLView(view);
    director->setRenderer(std::unique_ptr<eng::Renderer>(new eng::NullRenderer()));
    return director;
}

void stopDirector(eng::Director* director) {
    director->end();
    eng::AutoreleasePool::getInstance()->drain();
    eng::Director::purge();
    eng::GLView::destroyInstance();
    eng::AutoreleasePool::getInstance()->drain();
}

// A fresh writable folder, as on a first launch.
std::string freshWritable(int run) {
    std::string path =
        (std::filesystem::temp_directory_path() / ("vuld-bench-start-" + std::to_string(run))).string();
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    return path + "/";
}

// Launch to the login request on the embedded default: splash, version check against the shipped file://
// lists, database copied and opened, server list, wiring of every screen, "ShowHLoginLayer_E".
void BM_LaunchToLogin(benchmark::State& state) {
    eng::FileUtils* files = eng::FileUtils::getInstance();
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::string writable = freshWritable(run++);
        files->setWritablePath(writable);
        files->setSearchPaths({std::string(VULD_BENCH_RESOURCE_DIR) + "/"});
        files->purgeCachedEntries();
        state.ResumeTiming();

        eng::Director* director = startDirector();
        director->runWithScene(VuldWorld::scene());
        auto* app = new HGameApp();
        if (!app->init()) {
            state.SkipWithError("the application object could not start");
            break;
        }
        auto* listener = new LoginListener();
        mvc::Facade::getInstance()->registerMediator(listener);
        int frames = 0;
        while (!listener->seen && frames++ < kMaxFrames)
            director->mainLoop(kFrame);
        if (!listener->seen) {
            state.SkipWithError("the login screen was not asked for");
            break;
        }

        state.PauseTiming();
        CCDownloadManager::purgeSharedManager();
        app->release();
        mvc::Facade::destroyInstance();
        CCAppConfig::purgeAppConfig();
        HBaseLayer::resetWindowState();
        HLocalizedStringGetter::reset();
        stopDirector(director);
        eng::UserDefault::destroyInstance();
        std::filesystem::remove_all(writable);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LaunchToLogin)->Unit(benchmark::kMillisecond)->Iterations(10);

// The floor: the bare engine start - director, view, one empty scene, one frame.
void BM_BareEngineStart(benchmark::State& state) {
    for (auto _ : state) {
        eng::Director* director = startDirector();
        director->runWithScene(eng::Scene::create());
        director->mainLoop(kFrame);
        state.PauseTiming();
        stopDirector(director);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BareEngineStart)->Unit(benchmark::kMillisecond);

}  // namespace
