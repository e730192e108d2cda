/*
 * Runs the application object against the real engine, facade and scheduler, from construction
 * through init to release, and then the same launch through the delegate and the JNI entry points.
 * The constructor publishes the object in g_pGameApp, init builds the services and schedules the
 * frame update, and release takes it all down again. The order tests let a socket link, a download
 * sink and a scheduled screen write into one shared list, so the list shows who was called first
 * in a frame. State lives in process-wide singletons, which the fixtures reset around each test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "AppDelegate.h"
#include "AppEntry.h"
#include "ApplicationFacade.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/Settings/HConfig.h"
#include "Game/Model/Objects/CContainerMgr.h"
#include "Game/View/Battle/ItemManger.h"
#include "HGameApp.h"
#include "Net/HISocketLink.h"
#include "Net/HSocketProxy.h"
#include "Net/HSocketService.h"
#include "Update/CCAppConfig.h"
#include "Update/CCDownloadManager.h"
#include "Update/HSqlLite.h"
#include "Update/ILoadSink.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Scheduler.h"
#include "facade/Facade.h"
#include "facade/Proxy.h"
#include "support/EngineFixture.h"
#include "support/FixtureGameServer.h"
#include "support/ScriptPlayed.h"
#include "support/FrameStepper.h"
#include "support/TempDir.h"
#include "support/TestGameApp.h"

namespace {

using Lines = std::vector<std::string>;

// Clears the facade and the configuration both before and after a test, so neither a leftover from
// elsewhere nor one from this test decides a result.
class AppFixture : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        mvc::Facade::destroyInstance();
        CCAppConfig::purgeAppConfig();
    }
    void TearDown() override {
        // Most tests leave their HGameApp to this release. A test that has already released it
        // finds g_pGameApp null here, so the object is not released twice.
        if (g_pGameApp) g_pGameApp->release();
        // Tests share a site service that lives on their own stack, so the pointer must not reach
        // the next test.
        ISiteService::setShared(nullptr);
        mvc::Facade::destroyInstance();
        CCAppConfig::purgeAppConfig();
        // Drained after the singletons are gone and before the engine goes, so objects they left
        // in the pool are freed while the engine still stands.
        eng::AutoreleasePool::getInstance()->drain();
        EngineFixture::TearDown();
    }
    // The application package without appconfig.plist.
    void useEmptyPackage() {
        eng::FileUtils::getInstance()->setSearchPaths({package_.path()});
        // Without this, a path found earlier through the old search paths could still be served
        // from the cache.
        eng::FileUtils::getInstance()->purgeCachedEntries();
    }

    // Nothing is written into it. As a member it outlasts TearDown, so the search path names an
    // existing directory for the whole test.
    testsupport::TempDir package_;
};

// Flips a flag when the facade deletes it.
class ProbeProxy : public mvc::Proxy {
public:
    explicit ProbeProxy(bool* deleted) : mvc::Proxy("ProbeProxy"), deleted_(deleted) {}
    ~ProbeProxy() override { *deleted_ = true; }

private:
    // Not owned. The destructor writes through it, so the flag has to outlive the proxy.
    bool* deleted_;
};

// ---- The application object ---------------------------------------------------

using AppGameApp = AppFixture;

TEST_F(AppGameApp, InitCreatesEveryServiceAndSchedulesTheFramePump) {
    HGameApp* app = new HGameApp();
    EXPECT_EQ(app, g_pGameApp);
    // Construction alone makes no services; they appear with init.
    EXPECT_EQ(nullptr, app->getSocketService());
    ASSERT_TRUE(app->init());
    EXPECT_NE(nullptr, app->getSocketService());
    EXPECT_NE(nullptr, app->getSqlLite());
    EXPECT_EQ(app->getSqlLite(), ConfigDataCenter::getSqlLite());
    EXPECT_NE(nullptr, app->getConfigDataCenter());
    EXPECT_EQ(CCDownloadManager::shareDownloadManager(), app->getDownloadMgr());
    EXPECT_NE(nullptr, app->getChargeService());
    ASSERT_NE(nullptr, app->getContainerMgr());
    EXPECT_EQ(app->getContainerMgr(), CContainerMgr::current());
    EXPECT_NE(nullptr, dynamic_cast<ItemManger*>(app->getItemMgr()));
    // Init does not create a site service. The getter gives whatever was shared last, which is
    // nothing until setShared below.
    EXPECT_EQ(nullptr, app->getSiteService());
    EXPECT_TRUE(director()->getScheduler()->isUpdateScheduled(app));

    mvc::Facade* facade = mvc::Facade::getInstance();
    EXPECT_EQ(app->getFacade(), facade);
    for (const char* name : {"STARTUP_C", "CHECK_VERISON_START_C", "CHECK_VERISON_END_C"})
        EXPECT_TRUE(facade->hasCommand(name)) << name;

    // The map layer is only what the battle map hands over.
    EXPECT_EQ(nullptr, app->getMapLayer());
    // Only the pointer's identity is compared, so the application's own address serves as a
    // non-null value. It is never used as a layer and is set back to null afterwards.
    HBaseLayer* layer = reinterpret_cast<HBaseLayer*>(app);
    app->setMapLayer(layer);
    EXPECT_EQ(layer, app->getMapLayer());
    app->setMapLayer(nullptr);

    testsupport::RecordingSiteService site;
    ISiteService::setShared(&site);
    EXPECT_EQ(&site, app->getSiteService());
}

TEST_F(AppGameApp, SetItemMgrRetainsTheNewManagerAndReleasesTheOld) {
    HGameApp* app = new HGameApp();
    ASSERT_TRUE(app->init());
    // Pending autoreleases would blur the counts; once they are drained, the 1 below is the
    // application's own reference.
    eng::AutoreleasePool::getInstance()->drain();
    IItemManger* first = app->getItemMgr();
    EXPECT_EQ(1u, first->retainCount());
    // Setting the manager already held must leave it alive. With a count of 1, releasing the old
    // before retaining the new would delete it.
    app->setItemMgr(first);
    EXPECT_EQ(1u, first->retainCount());

    // The extra reference keeps the first manager readable after the swap: it goes from 1 to 2
    // here and back to 1 when the application lets go. The second has 1 from new and 1 from the
    // application, so 2.
    first->retain();
    ItemManger* second = new ItemManger();
    app->setItemMgr(second);
    EXPECT_EQ(2u, second->retainCount());
    EXPECT_EQ(1u, first->retainCount());
    // The test gives up its own references: the second manager stays with the application at 1,
    // and the first drops to 0.
    second->release();
    first->release();
    EXPECT_EQ(second, app->getItemMgr());
}

TEST_F(AppGameApp, UnreadableConfigurationStopsInitWithALogLine) {
    useEmptyPackage();
    HGameApp* app = new HGameApp();
    eng::LogCapture capture;
    EXPECT_FALSE(app->init());
    EXPECT_TRUE(capture.contains("appconfig.plist")) << ::testing::PrintToString(capture.lines());
    EXPECT_EQ(nullptr, app->getSocketService());
    EXPECT_EQ(nullptr, app->getSqlLite());
    EXPECT_EQ(nullptr, app->getConfigDataCenter());
    EXPECT_EQ(nullptr, app->getItemMgr());
    EXPECT_EQ(nullptr, app->getContainerMgr());
    // An application whose init failed must get no frame updates, since it has no services to
    // pump.
    EXPECT_FALSE(director()->getScheduler()->isUpdateScheduled(app));
    // Nothing is left behind when it goes.
    app->release();
    EXPECT_EQ(nullptr, g_pGameApp);
}

TEST_F(AppGameApp, ReleaseTearsDownEveryServiceAndLeavesNoPointerBehind) {
    HGameApp* app = new HGameApp();
    ASSERT_TRUE(app->init());
    bool probeDeleted = false;
    // The facade owns the probe, so the flag turning true shows that releasing the application
    // also deletes the registered proxies.
    mvc::Facade::getInstance()->registerProxy(new ProbeProxy(&probeDeleted));
    // A socket proxy with a live connection closes it while the service still exists.
    testsupport::FixtureGameServer server;
    server.accept();
    server.start();
    auto* proxy = new HSocketProxy();
    mvc::Facade::getInstance()->registerProxy(proxy);
    // connect takes no address, so the server's port has to be in the configuration before it is
    // called.
    HConfig::getInstance()->SetServerIP("127.0.0.1", server.port());
    proxy->connect();
    // The connection must be up before the release, or there would be no close for the server to
    // see.
    ASSERT_TRUE(server.waitForConnections(1));

    app->release();
    EXPECT_TRUE(probeDeleted);
    EXPECT_EQ(nullptr, g_pGameApp);
    EXPECT_EQ(nullptr, ConfigDataCenter::getSqlLite());
    EXPECT_EQ(nullptr, ConfigDataCenter::current());
    EXPECT_EQ(nullptr, CContainerMgr::current());
    EXPECT_TRUE(server.waitForPeerClose());
    testsupport::expectScriptPlayed(server);
    // The configuration still holds this server's address, which is of no use to later tests.
    HConfig::destroyInstance();
}

// Records what reaches it, in order, into a shared list.
struct OrderLog {
    Lines events;
};

class ScreenUpdate : public eng::Ref {
public:
    explicit ScreenUpdate(OrderLog* log) : log_(log) {}
    void update(float) override { log_->events.push_back("screen"); }

private:
    OrderLog* log_;
};

// A successful and a failed connect log the same word, because the tests ask when the event
// arrives and not how it ended. Closing logs nothing, so doClosed does not disturb the list.
class OrderLink : public HISocketLink {
public:
    explicit OrderLink(OrderLog* log) : log_(log) {}
    void onConnected() override { log_->events.push_back("socket"); }
    void onClosed() override {}
    void onRecv(char*, int) override {}
    void onConnectedError(const char*) override { log_->events.push_back("socket"); }

private:
    OrderLog* log_;
};

TEST_F(AppGameApp, SocketEventsComeBeforeTheScreensOwnUpdateInTheirFrame) {
    OrderLog log;
    // Scheduled before the application object, at the default priority.
    ScreenUpdate* screen = new ScreenUpdate(&log);
    // Among targets of equal priority the one scheduled first runs first. The screen would
    // therefore lead if the application also ran at 0, and seeing "socket" first proves that the
    // application runs earlier.
    director()->getScheduler()->scheduleUpdateForTarget(screen, 0, false);
    HGameApp* app = new HGameApp();
    ASSERT_TRUE(app->init());

    testsupport::FixtureGameServer server;
    server.accept();
    server.start();
    OrderLink link(&log);
    HISocket* socket = app->getSocketService()->createAsySocket();
    socket->connect("127.0.0.1", server.port(), &link);
    testsupport::FrameStepper stepper;
    // The events of one frame at a time: cleared before each.
    ASSERT_TRUE(stepper.waitFor([&] {
        // Frames holding only "screen" are thrown away, and the first frame that begins with
        // "socket" is kept for the check below. A frame in the wrong order begins with "screen",
        // so it is cleared too and shows up as a failed wait.
        if (!log.events.empty() && log.events.front() == "socket") return true;
        log.events.clear();
        return false;
    }));
    EXPECT_EQ((Lines{"socket", "screen"}), log.events);
    testsupport::expectScriptPlayed(server);
    socket->doClosed();
    // The screen writes into a log on this stack, so no later frame may call it.
    director()->getScheduler()->unscheduleUpdateForTarget(screen);
    screen->release();
}

// The sink lives on the test's stack, so aquire and unaquire do nothing and its lifetime is the
// caller's concern.
class OrderSink : public ILoadSink {
public:
    explicit OrderSink(OrderLog* log) : log_(log) {}
    void onProgress(int) override {}
    void onLoaded(bool) override {
        log_->events.push_back("download");
        ended = true;
    }
    void onFileLoaded(const std::string&) override {}
    void onFileLoadedFailed(const std::string&) override {}
    void aquire() override {}
    void unaquire() override {}
    // Set on success and failure alike, so a waiting test knows that the final call has come.
    bool ended = false;

private:
    OrderLog* log_;
};

TEST_F(AppGameApp, SocketEventsThenDownloadsThenScreensInOneFrame) {
    OrderLog log;
    ScreenUpdate* screen = new ScreenUpdate(&log);
    director()->getScheduler()->scheduleUpdateForTarget(screen, 0, false);
    HGameApp* app = new HGameApp();
    ASSERT_TRUE(app->init());
    testsupport::TempDir served;
    ASSERT_TRUE(served.write("update/a.txt", "x"));
    const std::string base = "file://" + served.path() + "/update";
    testsupport::FrameStepper stepper;

    // Both results must be waiting when the frame starts; when one was late, try again.
    bool sameFrame = false;
    // Threads decide when the results arrive, so one miss proves nothing. Up to 20 attempts are
    // made, each with its own server, link and sink.
    for (int attempt = 0; attempt < 20 && !sameFrame; ++attempt) {
        testsupport::FixtureGameServer server;
        server.accept();
        server.start();
        OrderLink link(&log);
        OrderSink sink(&log);
        // Numbered per attempt, such as "a3.txt" for attempt 3, so a file from an earlier attempt
        // cannot pass for the new download.
        const std::string target = writablePath() + "a" + std::to_string(attempt) + ".txt";
        ASSERT_TRUE(served.write("update/a" + std::to_string(attempt) + ".txt", "x"));
        HISocket* socket = app->getSocketService()->createAsySocket();
        socket->connect("127.0.0.1", server.port(), &link);
        app->getDownloadMgr()->requestAsyLoad("a" + std::to_string(attempt) + ".txt", base, &sink);
        server.waitForConnections(1);
        // Without frames, so that both results wait for the next one.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!eng::FileUtils::getInstance()->isFileExist(target) &&
               std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // The file can exist before its result has been queued for the main thread; the pause lets
        // both results settle.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        log.events.clear();
        stepper.frames(1);
        // If the download came a frame late, the list would be "socket", "screen" and the attempt
        // is repeated.
        sameFrame = log.events == Lines{"socket", "download", "screen"};
        // The download manager was handed a pointer to the sink, which dies with this loop pass,
        // so the pass may not end before the final call.
        ASSERT_TRUE(stepper.waitFor([&] { return sink.ended; }));
        socket->doClosed();
        // Gives the close its frames while the link still exists.
        stepper.frames(2);
        testsupport::expectScriptPlayed(server);
    }
    EXPECT_TRUE(sameFrame) << ::testing::PrintToString(log.events);
    director()->getScheduler()->unscheduleUpdateForTarget(screen);
    screen->release();
}

// ---- The application delegate -----------------------------------------------------

class AppDelegateFixture : public AppFixture {
protected:
    // The shutdown comes first, so the launch's application object is gone before the base looks
    // at g_pGameApp. A test may have shut down already, so this can be the second call.
    void TearDown() override {
        vuldShutdown();
        AppFixture::TearDown();
    }
};

using AppDelegateLaunch = AppDelegateFixture;

TEST_F(AppDelegateLaunch, LaunchCreatesTheApplicationObjectBeforeTheFirstFrame) {
    director()->setOpenGLView(nullptr);
    ASSERT_TRUE(vuldRendererInit(960, 640));
    ASSERT_NE(nullptr, g_pGameApp);
    HSocketService* service = g_pGameApp->getSocketService();
    EXPECT_NE(nullptr, service);
    // No frame has been stepped yet, so the services exist before any scene runs.
    EXPECT_EQ(nullptr, director()->getRunningScene());
    // A later surface builds no second application object.
    HIGameApp* app = g_pGameApp;
    // A new surface size must keep the same object and the same socket service, which shows that
    // init did not run again.
    EXPECT_TRUE(vuldRendererInit(1280, 720));
    EXPECT_EQ(app, g_pGameApp);
    EXPECT_EQ(service, g_pGameApp->getSocketService());
    vuldShutdown();
    EXPECT_EQ(nullptr, g_pGameApp);
}

TEST_F(AppDelegateLaunch, LaunchReportsAnApplicationObjectThatCannotStart) {
    director()->setOpenGLView(nullptr);
    useEmptyPackage();
    eng::LogCapture capture;
    EXPECT_FALSE(vuldRendererInit(960, 640));
    EXPECT_TRUE(capture.contains("could not create its services")) << ::testing::PrintToString(capture.lines());
}

TEST_F(AppDelegateLaunch, NoSplashRunsWhenTheApplicationObjectCannotStart) {
    director()->setOpenGLView(nullptr);
    useEmptyPackage();
    EXPECT_FALSE(vuldRendererInit(960, 640));
    // A scene set during launch would only start running in a later frame, so frames are stepped
    // before looking.
    for (int i = 0; i < 3; ++i) step();
    EXPECT_EQ(nullptr, director()->getRunningScene());
    EXPECT_EQ(0, director()->sceneStackSize());
}

TEST_F(AppDelegateLaunch, BackgroundAndForegroundReachTheSiteService) {
    testsupport::RecordingSiteService site;
    // Before the application object exists only the director and the music change.
    {
        // The inner scope ends this delegate before the launch, so getInstance below gives the
        // launched one.
        AppDelegate bare;
        ISiteService::setShared(&site);
        bare.applicationDidEnterBackground();
        bare.applicationWillEnterForeground();
        // The site service is already shared here, yet hears nothing: the delegate reaches it only
        // once an application object exists.
        EXPECT_TRUE(site.calls.empty());
        EXPECT_TRUE(director()->isAnimating());
        EXPECT_FALSE(director()->isPaused());
    }
    director()->setOpenGLView(nullptr);
    ASSERT_TRUE(vuldRendererInit(960, 640));
    eng::Application* delegate = eng::Application::getInstance();
    delegate->applicationDidEnterBackground();
    EXPECT_TRUE(director()->isPaused());
    delegate->applicationWillEnterForeground();
    EXPECT_FALSE(director()->isPaused());
    // One pause and one resume, both from the launched delegate; calls from the bare one would
    // have made four entries.
    EXPECT_EQ((Lines{"setPause 1", "setPause 0"}), site.calls);
}

}  // namespace

#ifdef VULD_HAVE_JNI
#include "JniEntry.h"

namespace {

TEST_F(AppDelegateLaunch, JniEntryPointsDriveTheSameLaunch) {
    director()->setOpenGLView(nullptr);
    EXPECT_EQ(JNI_VERSION_1_4, JNI_OnLoad(nullptr, nullptr));
    Java_org_korvalin_KorvalinRenderer_nativeInit(nullptr, nullptr, 960, 640);
    // nativeInit returns nothing, so the launch is judged by the object it leaves behind.
    ASSERT_NE(nullptr, g_pGameApp);
    HIGameApp* app = g_pGameApp;
    Java_org_korvalin_KorvalinRenderer_nativeInit(nullptr, nullptr, 960, 640);
    EXPECT_EQ(app, g_pGameApp);
    Java_org_korvalin_korvalin_removeUnusedTextures(nullptr, nullptr);
}

TEST_F(AppDelegateLaunch, TheJniEntryRunsNoSplashWhenTheApplicationObjectCannotStart) {
    director()->setOpenGLView(nullptr);
    useEmptyPackage();
    eng::LogCapture capture;
    Java_org_korvalin_KorvalinRenderer_nativeInit(nullptr, nullptr, 960, 640);
    for (int i = 0; i < 3; ++i) step();
    EXPECT_EQ(nullptr, director()->getRunningScene());
    // With no return value to check, the log line is how a failed launch is reported on this path.
    EXPECT_TRUE(capture.contains("the application could not start"));
}

}  // namespace
#endif
