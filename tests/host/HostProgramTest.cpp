#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "AppEntry.h"
#include "engine/scene/Application.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/GLView.h"
#include "engine/platform/Image.h"
#include "engine/base/Log.h"
#include "engine/scene/NotificationCenter.h"
#include "engine/base/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "support/TempDir.h"

extern char** environ;

namespace {

using testsupport::TempDir;

struct RunResult {
    int exitCode = -1;   // the signal number, negated, when killed by one
    std::string output;  // standard output and error
};

// Starts the built program in `cwd` with the environment changed as given
// (a null value removes the variable); its output goes to a file in `cwd`.
// The process id, or -1 with the reason in `error`.
pid_t startProgram(const std::vector<std::string>& args, const TempDir& cwd,
                   const std::map<std::string, std::optional<std::string>>& env, std::string& error,
                   const std::string& program = VULD_HOST_BINARY) {
    std::vector<std::string> envText;
    for (char** e = environ; *e; ++e) {
        std::string entry = *e;
        std::string name = entry.substr(0, entry.find('='));
        if (env.count(name) == 0) envText.push_back(entry);
    }
    for (const auto& [name, value] : env) {
        if (value) envText.push_back(name + "=" + *value);
    }
    std::vector<char*> envp;
    for (std::string& entry : envText)
        envp.push_back(entry.data());
    envp.push_back(nullptr);

    std::vector<std::string> argText{program};
    argText.insert(argText.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& arg : argText)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    const std::string outputFile = cwd.file(".vuld-output");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, cwd.path().c_str());
    posix_spawn_file_actions_addopen(&actions, 1, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = 0;
    int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        error = std::string("spawn failed: ") + std::strerror(spawned);
        return -1;
    }
    return pid;
}

// Waits for a program startProgram started in `cwd`.
RunResult finishProgram(pid_t pid, const TempDir& cwd) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    RunResult result;
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    result.output = cwd.read(".vuld-output");
    return result;
}

// Runs the built program (or another) to its end (see startProgram).
RunResult runProgram(const std::vector<std::string>& args, const TempDir& cwd,
                     const std::map<std::string, std::optional<std::string>>& env = {},
                     const std::string& program = VULD_HOST_BINARY) {
    std::string error;
    pid_t pid = startProgram(args, cwd, env, error, program);
    if (pid < 0) {
        RunResult failed;
        failed.output = error;
        return failed;
    }
    return finishProgram(pid, cwd);
}

// Size of a PNG file, read back through the engine; (0, 0) when unreadable.
std::pair<int, int> pngSize(const std::string& path) {
    eng::Image* image = new eng::Image();
    std::pair<int, int> size{0, 0};
    if (image->initWithImageFile(path)) size = {image->getWidth(), image->getHeight()};
    image->release();
    return size;
}

const std::map<std::string, std::optional<std::string>> kQuietAudio{{"SDL_AUDIODRIVER", "dummy"}};

TEST(HostProgram, HeadlessRunWritesTheLastFrameAsPng) {
    struct Case {
        std::vector<std::string> sizeArgs;
        int width;
        int height;
    } cases[] = {
        {{}, 960, 640}, {{"--size", "480x320"}, 480, 320}, {{"--width=1024", "--height=768"}, 1024, 768}};
    for (const Case& c : cases) {
        TempDir dir;
        std::vector<std::string> args{"--headless", "--frames",      "3", "--screenshot", "out.png",
                                      "--writable", dir.file("data")};
        args.insert(args.end(), c.sizeArgs.begin(), c.sizeArgs.end());
        RunResult run = runProgram(args, dir, kQuietAudio);
        ASSERT_EQ(0, run.exitCode) << run.output;
        // A relative screenshot name is taken from the current folder.
        EXPECT_EQ(std::make_pair(c.width, c.height), pngSize(dir.file("out.png"))) << run.output;
        EXPECT_EQ((std::vector<std::string>{".vuld-output", "data", "out.png"}), dir.list());
    }
}

TEST(HostProgram, WritableFolderComesFromTheEnvironmentWithoutTheOption) {
    TempDir dir;
    RunResult run = runProgram({"--headless", "--frames", "1"}, dir,
                               {{"SDL_AUDIODRIVER", "dummy"}, {"VULD_WRITABLE_DIR", dir.file("env/data")}});
    ASSERT_EQ(0, run.exitCode) << run.output;
    EXPECT_TRUE(dir.list("env") == std::vector<std::string>{"data"}) << run.output;
}

TEST(HostProgram, ResourcesThatCannotBeFoundStopItWithAMessage) {
    TempDir dir;
    ASSERT_TRUE(dir.makeDir("empty"));
    ASSERT_TRUE(dir.write("other/readme.txt", "no fonts map here"));
    for (const std::string& resources : {std::string("/nonexistent"), dir.file("empty"), dir.file("other")}) {
        RunResult run = runProgram(
            {"--headless", "--frames", "1", "--resources", resources, "--writable", dir.file("data")}, dir,
            kQuietAudio);
        EXPECT_EQ(2, run.exitCode) << resources << "\n" << run.output;
        EXPECT_NE(std::string::npos, run.output.find("resources not found")) << run.output;
        EXPECT_NE(std::string::npos, run.output.find(resources)) << run.output;
    }
}

TEST(HostProgram, ApplicationThatCannotStartStopsItWithAMessage) {
    // A package with its fonts map but no appconfig.plist.
    TempDir dir;
    TempDir resources;
    std::ifstream fonts(std::string(VULD_TEST_RESOURCE_DIR) + "/fonts.plist");
    std::stringstream text;
    text << fonts.rdbuf();
    ASSERT_TRUE(resources.write("fonts.plist", text.str()));
    RunResult run = runProgram(
        {"--headless", "--frames", "3", "--resources", resources.path(), "--writable", dir.file("data")}, dir,
        kQuietAudio);
    EXPECT_EQ(5, run.exitCode) << run.output;
    EXPECT_NE(std::string::npos, run.output.find("appconfig.plist")) << run.output;
    EXPECT_NE(std::string::npos, run.output.find("the application could not start")) << run.output;
}

TEST(HostProgram, WritableFolderThatCannotBeMadeStopsIt) {
    TempDir dir;
    ASSERT_TRUE(dir.write("file", "x"));
    RunResult run =
        runProgram({"--headless", "--frames", "1", "--writable", dir.file("file/data")}, dir, kQuietAudio);
    EXPECT_EQ(2, run.exitCode) << run.output;
    EXPECT_NE(std::string::npos, run.output.find("writable folder")) << run.output;
}

// A package without its database: the start shows its message and the program ends with status 2.
TEST(HostProgram, GameDataThatCannotBeOpenedEndsItWithStatusTwo) {
    TempDir dir;
    TempDir resources;
    for (const auto& entry : std::filesystem::directory_iterator(VULD_TEST_RESOURCE_DIR)) {
        if (entry.path().filename() == "Images") continue;
        std::filesystem::create_symlink(entry.path(), resources.file(entry.path().filename().string()));
    }
    RunResult run = runProgram(
        {"--headless", "--frames", "3000", "--resources", resources.path(), "--writable", dir.file("data")}, dir,
        kQuietAudio);
    EXPECT_EQ(2, run.exitCode) << run.output;
    EXPECT_NE(std::string::npos, run.output.find("open data base failed")) << run.output;
    EXPECT_NE(std::string::npos, run.output.find("ended with status 2")) << run.output;
}

// With --frame-log every frame writes when it ended and how long it took, in order; without it, none.
TEST(HostProgram, FrameLogWritesOneLinePerFrame) {
    TempDir dir;
    RunResult run =
        runProgram({"--headless", "--frames", "3", "--frame-log", "--writable", dir.file("data")}, dir, kQuietAudio);
    ASSERT_EQ(0, run.exitCode) << run.output;
    std::istringstream lines(run.output);
    std::string line;
    std::vector<int> frames;
    double last = 0.0;
    while (std::getline(lines, line)) {
        int frame = 0;
        double endedAt = 0.0;
        double took = -1.0;
        if (std::sscanf(line.c_str(), "vuld: frame %d ended at %lf ms, took %lf ms", &frame, &endedAt, &took) != 3)
            continue;
        frames.push_back(frame);
        EXPECT_GE(endedAt, last) << line;
        EXPECT_GE(took, 0.0) << line;
        last = endedAt;
    }
    EXPECT_EQ((std::vector<int>{1, 2, 3}), frames) << run.output;
    RunResult quiet = runProgram({"--headless", "--frames", "2", "--writable", dir.file("data")}, dir, kQuietAudio);
    EXPECT_EQ(std::string::npos, quiet.output.find("vuld: frame ")) << quiet.output;
}

TEST(HostProgram, BadOptionsShowTheUsage) {
    TempDir dir;
    const std::vector<std::vector<std::string>> cases{
        {"--bogus"},         {"--frames"},      {"--frames", "0"},  {"--frames", "3x"}, {"--size", "640"},
        {"--size", "0x480"}, {"--width", "-5"}, {"--headless=yes"}, {"--writable", ""}, {"--screenshot"},
        {"--login"},         {"--login", ""},       {"--frame-log=1"},
    };
    for (const std::vector<std::string>& args : cases) {
        RunResult run = runProgram(args, dir, kQuietAudio);
        EXPECT_EQ(1, run.exitCode) << args[0] << "\n" << run.output;
        EXPECT_NE(std::string::npos, run.output.find("usage: vuld")) << args[0] << "\n" << run.output;
    }
    RunResult help = runProgram({"--help"}, dir, kQuietAudio);
    EXPECT_EQ(0, help.exitCode);
    EXPECT_NE(std::string::npos, help.output.find("--screenshot FILE")) << help.output;
}

TEST(HostProgram, ScriptedLogInTakesTheNameFromTheCommandLineAndTheTokenFromTheEnvironment) {
    TempDir dir;
    std::map<std::string, std::optional<std::string>> env = kQuietAudio;
    env["VULD_LOGIN_TOKEN"] = std::string("t0ken");
    RunResult run =
        runProgram({"--headless", "--frames", "2", "--login", "bob", "--writable", dir.file("data")}, dir, env);
    EXPECT_EQ(0, run.exitCode) << run.output;
    EXPECT_NE(std::string::npos, run.output.find("log-ins answer as bob")) << run.output;
    EXPECT_EQ(std::string::npos, run.output.find("t0ken")) << run.output;
    RunResult help = runProgram({"--help"}, dir, kQuietAudio);
    EXPECT_NE(std::string::npos, help.output.find("$VULD_LOGIN_TOKEN")) << help.output;
}

TEST(HostProgram, NoDisplayWithoutHeadlessFailsCleanly) {
    // No video driver that shows a window can work here: x11 asked for by
    // name without a display, and nothing chosen with no display at all (SDL
    // would fall back to a driver that shows nothing).
    const std::optional<std::string> drivers[] = {std::string("x11"), std::nullopt};
    for (const std::optional<std::string>& driver : drivers) {
        TempDir dir;
        RunResult run = runProgram({"--frames", "1", "--writable", dir.file("data")}, dir,
                                   {{"SDL_AUDIODRIVER", "dummy"},
                                    {"SDL_VIDEODRIVER", driver},
                                    {"DISPLAY", std::nullopt},
                                    {"WAYLAND_DISPLAY", std::nullopt}});
        EXPECT_EQ(3, run.exitCode) << driver.value_or("(none)") << "\n" << run.output;
        EXPECT_NE(std::string::npos, run.output.find("no display")) << run.output;
        EXPECT_NE(std::string::npos, run.output.find("--headless")) << run.output;
    }
}

bool sdlHasVideoDriver(const std::string& name) {
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        if (name == SDL_GetVideoDriver(i)) return true;
    }
    return false;
}

// Named on purpose, SDL's dummy driver is taken: the window opens and the
// program runs its frames.
TEST(HostProgram, WindowOnSdlsDummyDriverRuns) {
    if (!sdlHasVideoDriver("dummy")) GTEST_SKIP() << "this SDL has no dummy video driver";
    TempDir dir;
    RunResult run =
        runProgram({"--frames", "3", "--screenshot", "window.png", "--writable", dir.file("data")}, dir,
                   {{"SDL_AUDIODRIVER", "dummy"}, {"SDL_VIDEODRIVER", "dummy"}});
    ASSERT_EQ(0, run.exitCode) << run.output;
    EXPECT_EQ(std::make_pair(960, 640), pngSize(dir.file("window.png")));
}

TEST(HostProgram, LogInNameWithoutATokenIsRefusedAtStart) {
    const std::optional<std::string> tokens[] = {std::nullopt, std::string("")};
    for (const std::optional<std::string>& token : tokens) {
        TempDir dir;
        RunResult run = runProgram({"--headless", "--frames", "2", "--login", "bob", "--writable", dir.file("data")},
                                   dir, {{"SDL_AUDIODRIVER", "dummy"}, {"VULD_LOGIN_TOKEN", token}});
        EXPECT_EQ(1, run.exitCode) << run.output;
        EXPECT_NE(std::string::npos, run.output.find("--login needs the account's token")) << run.output;
        EXPECT_NE(std::string::npos, run.output.find("VULD_LOGIN_TOKEN")) << run.output;
        // Refused before anything is set up.
        EXPECT_EQ(std::vector<std::string>{".vuld-output"}, dir.list()) << run.output;
    }
}

// A sound driver that cannot open, which a run with sound reports at the login
// screen: the headless run does not look for a device at all.
TEST(HostProgram, HeadlessRunUsesTheSilentSoundBackend) {
    TempDir dir;
    std::string error;
    pid_t pid = startProgram({"--headless", "--writable", dir.file("data")}, dir,
                             {{"SDL_AUDIODRIVER", "no-such-driver"}}, error);
    ASSERT_GT(pid, 0) << error;
    // Runs in real time until the login screen is shown, or for at most 30 s.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (dir.read(".vuld-output").find("ShowHLoginLayer_E") == std::string::npos &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // The login screen's music starts just after it is shown.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    // SDL turns the signal into a quit event.
    kill(pid, SIGTERM);
    RunResult run = finishProgram(pid, dir);
    ASSERT_EQ(0, run.exitCode) << run.output;
    EXPECT_NE(std::string::npos, run.output.find("ShowHLoginLayer_E")) << run.output;
    EXPECT_EQ(std::string::npos, run.output.find("audio:")) << run.output;
    EXPECT_EQ(std::string::npos, run.output.find("ALSA")) << run.output;
}

// Seconds of processor time the process has used so far; -1 when unknown.
double processorSeconds(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::size_t close = text.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    // Fields after the name: state is the 3rd of the line, utime the 14th, stime the 15th.
    unsigned long long user = 0;
    unsigned long long system = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14) user = std::stoull(field);
        if (i == 15) system = std::stoull(field);
    }
    return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Without --frames a headless run goes on until it is told to quit, at 60
// frames a second: it sleeps between frames instead of keeping a core busy.
TEST(HostProgram, HeadlessRunWithoutAFrameCountKeepsToRealTime) {
    TempDir dir;
    std::string error;
    pid_t pid = startProgram({"--headless", "--writable", dir.file("data")}, dir, kQuietAudio, error);
    ASSERT_GT(pid, 0) << error;
    // Past the start-up, at the logos and the login screen.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    const double before = processorSeconds(pid);
    const auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::milliseconds(2000));
    const double after = processorSeconds(pid);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // SDL turns the signal into a quit event.
    kill(pid, SIGTERM);
    RunResult run = finishProgram(pid, dir);
    EXPECT_EQ(0, run.exitCode) << run.output;
    ASSERT_GE(before, 0.0);
    // A busy loop keeps the whole core; the paced frames of the login screen take about a fifth of it.
    EXPECT_LT(after - before, 0.75 * wall) << "processor seconds in " << wall << " s";
}

// scripts/run.sh builds and then runs the program in the caller's folder. The
// build is stubbed: its build folder holds the program already built.
TEST(HostProgram, RunScriptTakesRelativePathsFromTheCallersFolder) {
    TempDir tools;
    ASSERT_TRUE(tools.write("bin/cmake", "#!/bin/sh\nexit 0\n"));
    ASSERT_EQ(0, chmod(tools.file("bin/cmake").c_str(), 0755));
    ASSERT_TRUE(tools.makeDir("build/host"));
    ASSERT_EQ(0, symlink(VULD_HOST_BINARY, tools.file("build/host/vuld").c_str()));
    TempDir dir;
    ASSERT_EQ(0, symlink(VULD_TEST_RESOURCE_DIR, dir.file("res").c_str()));
    const char* path = std::getenv("PATH");
    RunResult run = runProgram({std::string(VULD_SOURCE_DIR) + "/scripts/run.sh", "--headless", "--frames", "2",
                                "--screenshot", "last.png", "--writable", "data", "--resources", "res"},
                               dir,
                               {{"SDL_AUDIODRIVER", "dummy"},
                                {"VULD_BUILD_DIR", tools.file("build")},
                                {"PATH", tools.file("bin") + ":" + (path ? path : "/usr/bin:/bin")}},
                               "/bin/bash");
    ASSERT_EQ(0, run.exitCode) << run.output;
    EXPECT_EQ(std::make_pair(960, 640), pngSize(dir.file("last.png"))) << run.output;
    EXPECT_EQ((std::vector<std::string>{".vuld-output", "data", "last.png", "res"}), dir.list()) << run.output;
    EXPECT_NE(std::string::npos, run.output.find("resources " + dir.file("res"))) << run.output;
}

// The entry points as the program calls them, in this process: no view on
// the director until the first surface, the silent audio backend, a fresh
// writable folder and the build's resources.
class HostEntryPoints : public ::testing::Test {
protected:
    void SetUp() override {
        eng::AudioEngine::forceSilent(true);
        savedSearchPaths_ = eng::FileUtils::getInstance()->getSearchPaths();
        eng::FileUtils::getInstance()->setSearchPaths({VULD_TEST_RESOURCE_DIR});
        ASSERT_EQ(nullptr, eng::Director::getInstance()->getOpenGLView());
    }
    void TearDown() override {
        vuldShutdown();
        eng::GLView::destroyInstance();
        eng::AutoreleasePool::getInstance()->drain();
        eng::FileUtils::getInstance()->setSearchPaths(savedSearchPaths_);
        eng::FileUtils::getInstance()->purgeCachedEntries();
    }

    static eng::SilentAudioBackend* audio() {
        return dynamic_cast<eng::SilentAudioBackend*>(eng::AudioEngine::getInstance()->getBackend());
    }

    testsupport::ScopedWritableDir writable_;
    std::vector<std::string> savedSearchPaths_;
};

// Counts the notifications it observes.
class Counter : public eng::Ref {
public:
    void seen(eng::Ref* object) {
        (void)object;
        ++count;
    }
    int count = 0;
};

TEST_F(HostEntryPoints, FirstSurfaceLaunchesTheApplication) {
    vuldLibraryLoad();
    vuldRendererInit(1024, 768);
    eng::Director* director = eng::Director::getInstance();
    eng::GLView* view = eng::GLView::getInstance();
    ASSERT_EQ(view, director->getOpenGLView());
    EXPECT_NE(nullptr, eng::Application::getInstance());
    EXPECT_EQ(eng::Size(1024, 768), view->getFrameSize());
    EXPECT_EQ(eng::Size(960, 640), view->getDesignResolutionSize());
    // Show-all: 1024x768 holds 960x640 scaled by 1024/960, with bars above and below.
    EXPECT_FLOAT_EQ(1024.0f / 960.0f, view->getScaleX());
    EXPECT_FLOAT_EQ(view->getScaleX(), view->getScaleY());
    EXPECT_DOUBLE_EQ(1.0 / 60.0, director->getAnimationInterval());
    EXPECT_EQ(nullptr, director->getRunningScene());
    director->mainLoop(1.0f / 60.0f);
    EXPECT_NE(nullptr, director->getRunningScene());
}

TEST_F(HostEntryPoints, LaterSurfacesOnlyRestoreTheContext) {
    vuldRendererInit(960, 640);
    eng::Director* director = eng::Director::getInstance();
    director->mainLoop(1.0f / 60.0f);
    eng::Application* app = eng::Application::getInstance();
    eng::Scene* scene = director->getRunningScene();
    uint32_t generation = director->getRendererGeneration();

    Counter* counter = new Counter();
    eng::NotificationCenter::getInstance()->addObserver(counter, callfuncO_selector(Counter::seen),
                                                        "event_come_to_foreground", nullptr);
    vuldRendererInit(960, 640);
    vuldRendererInit(1280, 720);
    director->mainLoop(1.0f / 60.0f);
    EXPECT_EQ(2, counter->count);
    EXPECT_EQ(generation + 2, director->getRendererGeneration());
    EXPECT_EQ(app, eng::Application::getInstance());
    EXPECT_EQ(scene, director->getRunningScene());
    EXPECT_EQ(1, director->sceneStackSize());
    // The host sets a new frame size itself; restoring leaves it alone.
    EXPECT_EQ(eng::Size(960, 640), eng::GLView::getInstance()->getFrameSize());
    eng::NotificationCenter::getInstance()->removeObserver(counter, "event_come_to_foreground");
    counter->release();
}

TEST_F(HostEntryPoints, BadFirstSurfaceLaunchesNothing) {
    for (auto [width, height] : {std::make_pair(0, 640), std::make_pair(960, -1)}) {
        eng::LogCapture capture;
        vuldRendererInit(width, height);
        EXPECT_EQ(1u, capture.count());
        EXPECT_EQ(nullptr, eng::Director::getInstance()->getOpenGLView());
        EXPECT_EQ(nullptr, eng::Application::getInstance());
    }
}

TEST_F(HostEntryPoints, BackgroundStopsTheLoopAndMusicForegroundResumesThem) {
    vuldRendererInit(960, 640);
    eng::Director* director = eng::Director::getInstance();
    director->mainLoop(1.0f / 60.0f);
    eng::Application* app = eng::Application::getInstance();
    ASSERT_NE(nullptr, app);
    ASSERT_NE(nullptr, audio());

    app->applicationDidEnterBackground();
    EXPECT_FALSE(director->isAnimating());
    EXPECT_TRUE(director->isPaused());
    EXPECT_EQ(1u, audio()->count("pauseMusic"));
    unsigned int frames = director->getTotalFrames();
    director->mainLoop(1.0f / 60.0f);
    EXPECT_EQ(frames, director->getTotalFrames());

    app->applicationWillEnterForeground();
    EXPECT_TRUE(director->isAnimating());
    EXPECT_FALSE(director->isPaused());
    EXPECT_EQ(1u, audio()->count("resumeMusic"));
    director->mainLoop(1.0f / 60.0f);
    EXPECT_EQ(frames + 1, director->getTotalFrames());
}

TEST_F(HostEntryPoints, TextureReleaseKeepsOnlyTexturesInUse) {
    vuldRendererInit(960, 640);
    const uint8_t pixel[4] = {255, 0, 0, 255};
    eng::TextureCache* cache = eng::TextureCache::getInstance();
    for (const char* key : {"kept", "dropped"}) {
        eng::Image* image = eng::Image::create();
        ASSERT_TRUE(image->initWithRawData(1, 1, pixel));
        ASSERT_NE(nullptr, cache->addUIImage(image, key));
    }
    eng::Texture2D* kept = cache->textureForKey("kept");
    kept->retain();
    eng::AutoreleasePool::getInstance()->drain();
    vuldRemoveUnusedTextures();
    EXPECT_EQ(1u, cache->getTextureCount());
    EXPECT_EQ(kept, cache->textureForKey("kept"));
    EXPECT_EQ(nullptr, cache->textureForKey("dropped"));
    kept->release();
}

TEST_F(HostEntryPoints, ShutdownLetsTheNextSurfaceLaunchAgain) {
    vuldRendererInit(960, 640);
    eng::Director::getInstance()->mainLoop(1.0f / 60.0f);
    vuldShutdown();
    EXPECT_EQ(nullptr, eng::Application::getInstance());
    eng::GLView::destroyInstance();
    EXPECT_EQ(nullptr, eng::Director::getInstance()->getOpenGLView());
    vuldRendererInit(800, 600);
    EXPECT_NE(nullptr, eng::Application::getInstance());
    EXPECT_EQ(eng::Size(800, 600), eng::GLView::getInstance()->getFrameSize());
}

}  // namespace
