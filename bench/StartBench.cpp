#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Game/CommonUI/Base/HBaseLayer.h"
#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "HGameApp.h"
#include "Update/CCAppConfig.h"
#include "Update/CCDownloadManager.h"
#include "VuldWorld.h"
#include "engine/audio/AudioEngine.h"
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

extern char** environ;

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

// In process, on the null renderer: launch to the login request on the embedded default (splash, version
// check against the shipped file:// lists, database copied and opened, server list, wiring of every
// screen, "ShowHLoginLayer_E"), the audio device opened in the background as the program does. The goal's
// figures come from the exec benchmarks below.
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
        eng::AudioEngine::openDeviceInBackground();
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
        eng::AudioEngine::end();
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


// ---- The program itself, from exec ---------------------------------------------------------------

// What one headless run of the program reports with --frame-log, in milliseconds from just before exec.
struct ExecRun {
    bool ok = false;
    std::string failure;
    double firstFrameEnd = 0.0;
    double loginFrameEnd = 0.0;  // the end of the frame in which the login screen was asked for
    int loginFrame = 0;
    double longestFrame = 0.0;  // of the frames up to and including the login frame
    int longestFrameNumber = 0;
};

double monotonicMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Runs the desktop program headless on a fresh writable folder, with SDL_AUDIODRIVER unset as on a
// machine left alone (no sound device here), until the frame that asks for the login screen has ended;
// the program is then stopped.
ExecRun execToLogin(int run) {
    ExecRun result;
    const std::string writable = freshWritable(1000 + run);
    std::vector<std::string> envText;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "SDL_AUDIODRIVER=", 16) != 0) envText.push_back(*e);
    std::vector<char*> envp;
    for (std::string& entry : envText)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::vector<std::string> argText{VULD_BENCH_HOST_BINARY, "--headless", "--frame-log", "--frames", "5000",
                                     "--resources", VULD_BENCH_RESOURCE_DIR, "--writable", writable};
    std::vector<char*> argv;
    for (std::string& arg : argText)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) {
        result.failure = "no pipe";
        return result;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 2);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    pid_t pid = 0;
    const double start = monotonicMs();
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    if (spawned != 0) {
        ::close(pipeEnds[0]);
        result.failure = std::string("spawn failed: ") + std::strerror(spawned);
        return result;
    }
    FILE* output = ::fdopen(pipeEnds[0], "r");
    bool loginAsked = false;
    char line[4096];
    while (output && std::fgets(line, sizeof line, output)) {
        int frame = 0;
        double endedAt = 0.0;
        double took = 0.0;
        if (std::sscanf(line, "vuld: frame %d ended at %lf ms, took %lf ms", &frame, &endedAt, &took) == 3) {
            if (frame == 1) result.firstFrameEnd = endedAt - start;
            if (took > result.longestFrame) {
                result.longestFrame = took;
                result.longestFrameNumber = frame;
            }
            if (loginAsked) {
                result.loginFrameEnd = endedAt - start;
                result.loginFrame = frame;
                result.ok = result.firstFrameEnd > 0.0;
                break;
            }
        } else if (std::strstr(line, "ShowHLoginLayer_E")) {
            loginAsked = true;
        }
    }
    ::kill(pid, SIGKILL);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (output) std::fclose(output);
    std::filesystem::remove_all(writable);
    if (!result.ok) result.failure = "the program ended before its login screen";
    return result;
}

void reportExec(benchmark::State& state, const std::vector<ExecRun>& runs) {
    if (runs.empty()) return;
    double longest = 0.0;
    int longestNumber = 0;
    double firstFrame = 0.0;
    double login = 0.0;
    for (const ExecRun& r : runs) {
        if (r.longestFrame > longest) {
            longest = r.longestFrame;
            longestNumber = r.longestFrameNumber;
        }
        firstFrame += r.firstFrameEnd;
        login += r.loginFrameEnd;
    }
    const double n = static_cast<double>(runs.size());
    state.counters["first_frame_ms"] = firstFrame / n;
    state.counters["login_ms"] = login / n;
    state.counters["login_over_first_frame"] = firstFrame > 0.0 ? login / firstFrame : 0.0;
    state.counters["login_frame"] = runs.back().loginFrame;
    state.counters["longest_frame_ms"] = longest;
    state.counters["longest_frame_number"] = longestNumber;
}

// Exec -> end of the frame that asks for the login screen. The counters give the same runs' first frame,
// their ratio and the longest frame of the start (the goal: login <= 3x first frame, no frame > 50 ms).
void BM_ExecToLoginScreen(benchmark::State& state) {
    std::vector<ExecRun> runs;
    int run = 0;
    for (auto _ : state) {
        ExecRun r = execToLogin(run++);
        if (!r.ok) {
            state.SkipWithError(r.failure.c_str());
            break;
        }
        state.SetIterationTime(r.loginFrameEnd / 1000.0);
        runs.push_back(r);
    }
    reportExec(state, runs);
}
BENCHMARK(BM_ExecToLoginScreen)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// Floor: exec -> end of the first frame of the same program, in separate runs of it.
void BM_ExecToFirstFrame(benchmark::State& state) {
    std::vector<ExecRun> runs;
    int run = 0;
    for (auto _ : state) {
        ExecRun r = execToLogin(run++);
        if (!r.ok) {
            state.SkipWithError(r.failure.c_str());
            break;
        }
        state.SetIterationTime(r.firstFrameEnd / 1000.0);
        runs.push_back(r);
    }
    reportExec(state, runs);
}
BENCHMARK(BM_ExecToFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

}  // namespace
