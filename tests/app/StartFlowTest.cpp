/*
 * Runs the program's real start, from the splash to the login screen and once on to the hall, and
 * disturbs one part of it at a time. The steps are joined by notifications: the splash sends the
 * start of the version check, its end leads to the database, an open database leads to STARTUP_C,
 * and that wires commands, proxies and screens and asks for the login. Tests change the package,
 * the servers or the test switches before launch(), register a NotificationRecorder right after it
 * while the splash still runs, and then wait with runUntil(). The later tests look at the wiring
 * itself: that it is complete, is not repeated, recovers after a failure and gives a second
 * character fresh proxies.
 */
#include <gtest/gtest.h>
#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "AppEntry.h"
#include "Game/Command/Shell/HLoadingCommand.h"
#include "Game/Command/Shell/HStartupCommand.h"
#include "Game/CommonUI/Dialogs/HDialogLayer.h"
#include "Game/Config/Settings/HConfig.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/View/Hall/HGameHallLayer.h"
#include "Game/View/Social/HChatLayer.h"
#include "Game/View/Rooms/HRoomScreenFactory.h"
#include "Game/View/Login/LoadingLayer.h"
#include "Game/View/Login/LoadingLayerMediator.h"
#include "Game/Model/Objects/ThingTableProxy.h"
#include "Platform/CSiteService.h"
#include "Net/ByteArray.h"
#include "Update/CCDownloadManager.h"
#include "Update/HSqlLite.h"
#include "app/StartFlowFixture.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/scene/Scheduler.h"
#include "facade/Mediator.h"
#include "facade/Notification.h"
#include "game/Command/Objects/ArrivalFixture.h"
#include "game/Model/Objects/ThingFixture.h"
#include "support/FixtureGameServer.h"
#include "support/FixtureHttpServer.h"
#include "support/LabelQuery.h"
#include "support/NodeQuery.h"
#include "support/NotificationRecorder.h"

namespace {

using testsupport::FixtureHttpServer;
using testsupport::LabelQuery;
using testsupport::NodeQuery;
using testsupport::NotificationRecorder;

// The recorder hears only the names it is given, so a count of 0 means something only for a name
// in this list. The spelling must match the one used by the senders.
const std::vector<std::string> kFlowNames = {"CHECK_VERISON_START_C",
                                             "UPDATE_VERSION_PROGRESS_END",
                                             "UPDATE_VERSION_FAILED",
                                             "CHECK_VERISON_END_C",
                                             "STARTUP_C",
                                             "ShowHLoginLayer_E",
                                             "ShowAnnounceWeb_E"};

// Keeps the {version, percent} bodies of "UPDATE_VERSION_PROGRESS" while registered.
class ProgressListener : public mvc::Mediator {
public:
    // Registers itself on the current facade, so it is created after launch(). As a local of the
    // test body it is removed again before TearDown() destroys the facade.
    ProgressListener() : mvc::Mediator("TestProgressListener") {
        mvc::Facade::getInstance()->registerMediator(this);
    }
    ~ProgressListener() override { mvc::Facade::getInstance()->removeMediator(getMediatorName()); }
    std::vector<std::string> listNotificationInterests() override { return {"UPDATE_VERSION_PROGRESS"}; }
    void handleNotification(mvc::Notification* notification) override {
        // The body is a plain pointer to two ints. The numbers are copied out during the call and
        // the pointer is not kept.
        const int* values = static_cast<const int*>(notification->getBody());
        seen.push_back({values[0], values[1]});
    }
    std::vector<std::pair<int, int>> seen;
};

// A zip archive with one stored entry.
bool writeZip(const std::string& path, const std::string& name, const std::string& content) {
    // APPEND_STATUS_CREATE starts a new archive at the path.
    zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    if (!zip) return false;
    zip_fileinfo info{};
    // The two zeros before the last one are method and level, which store the bytes without
    // compression. If the entry cannot be opened, the write is skipped.
    bool ok =
        zipOpenNewFileInZip64(zip, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, 0, 0, 0) == ZIP_OK &&
        zipWriteInFileInZip(zip, content.data(), static_cast<unsigned>(content.size())) == ZIP_OK;
    zipCloseFileInZip(zip);
    // zipClose() stands on the left of the && so that it runs even when an earlier step failed.
    // Turned round, a failed write would leave the archive open.
    return zipClose(zip, nullptr) == ZIP_OK && ok;
}

class AppStartFlow : public testsupport::StartFlowFixture {
protected:
    bool sent(const NotificationRecorder& recorder, const char* name) const {
        return recorder.count(name) > 0;
    }
    // The shared body of the two tests in which version 101 cannot be installed.
    void failingPackage(bool missing);
};

// The undisturbed start, which the other tests vary: no newer version, a good database and a
// readable server list.
TEST_F(AppStartFlow, WithoutUpdateTheSplashLeadsToTheWiredLoginRequest) {
    launch();
    NotificationRecorder recorder(kFlowNames);
    ProgressListener progress;
    // Just short of the 3.5 seconds of the logos, so the check must not have begun yet.
    stepper_.seconds(3.4f);
    EXPECT_EQ(0u, recorder.count("CHECK_VERISON_START_C")) << "both logos take 3.5 s";
    ASSERT_TRUE(runUntil([&] { return sent(recorder, "ShowAnnounceWeb_E"); }));

    // A start without an update reports progress once, as version 0 at 0 percent.
    EXPECT_EQ((std::vector<std::pair<int, int>>{{0, 0}}), progress.seen);
    // Each step once (the recorder hears a send after what ran inside it).
    for (const char* name : {"CHECK_VERISON_START_C", "UPDATE_VERSION_PROGRESS_END", "CHECK_VERISON_END_C",
                             "STARTUP_C", "ShowHLoginLayer_E", "ShowAnnounceWeb_E"})
        EXPECT_EQ(1u, recorder.count(name)) << name;
    EXPECT_EQ(0u, recorder.count("UPDATE_VERSION_FAILED"));
    EXPECT_EQ(world_, recorder.entries().front().body) << "the splash layer starts the check";
    EXPECT_EQ(world_, HBaseLayer::getRootNode());
    EXPECT_TRUE(app_->getSqlLite()->isOpen());
    // The database is opened from the writable folder, so a copy must have been made there.
    EXPECT_TRUE(std::filesystem::exists(writablePath() + "Images/Data/VULDSqlite.db"));
    EXPECT_NE(site_.calls.end(), std::find(site_.calls.begin(), site_.calls.end(), "init"));

    // The loading screen stays registered, shown and removed again in the same frame.
    auto* mediator =
        dynamic_cast<LoadingLayerMediator*>(facade()->retrieveMediator(LoadingLayerMediator::NAME));
    ASSERT_NE(nullptr, mediator);
    EXPECT_EQ(world_, mediator->viewComponent()->getParent());
    EXPECT_FALSE(mediator->viewComponent()->isShowUI());
    // 100 is still the version in use, since nothing newer was installed.
    EXPECT_EQ(100, CCAppConfig::shareAppConfig()->getVer());

    // The login screen is up.
    mvc::Mediator* login = facade()->retrieveMediator("HLoginMediator");
    ASSERT_NE(nullptr, login);
    auto* screen = static_cast<HBaseLayer*>(login->getViewComponent());
    EXPECT_TRUE(NodeQuery::isEffectivelyVisible(screen));
    EXPECT_TRUE(screen->isShowUI());

    // The 2v2 screens a zone join opens are known to the room-screen factory.
    for (RoomScreenKind kind : {RoomScreenKind::TeamRoom, RoomScreenKind::FriendRoom, RoomScreenKind::QuickMatch})
        EXPECT_TRUE(HRoomScreenFactory::hasScreen(kind)) << static_cast<int>(kind);
}

TEST_F(AppStartFlow, BackKeyModeOnePausesThreeSecondsAfterTheStartUp) {
    // Set before the launch, so that the start-up finds it whenever it asks the site service.
    site_.backKeyMode = 1;
    launch();
    NotificationRecorder recorder(kFlowNames);
    ASSERT_TRUE(runUntil([&] { return sent(recorder, "STARTUP_C"); }));
    // 2.9 seconds and then 0.2 more lie on both sides of the three-second pause: nothing at 2.9,
    // the announcement by 3.1.
    stepper_.seconds(2.9f);
    EXPECT_EQ(0u, recorder.count("ShowAnnounceWeb_E"));
    stepper_.seconds(0.2f);
    EXPECT_EQ(1u, recorder.count("ShowAnnounceWeb_E"));
}

TEST_F(AppStartFlow, APartialPackageIsInstalledAndRecorded) {
    testsupport::TempDir served;
    ASSERT_TRUE(writeZip(served.file("v101.zip"), "Media/patched.txt", "patched"));
    // The server comes before the version list, because the list has to hold the server's real
    // address.
    FixtureHttpServer server(served.path());
    // Version 100 is the one already in use and has no package. Version 101 names the zip, so it
    // is the one to fetch.
    writeVersionList(version(100, "") + version(101, server.url("/v101.zip")));
    launch();
    NotificationRecorder recorder(kFlowNames);
    ProgressListener progress;
    // Failure ends the wait as well, so a broken update is reported by the checks below and not by
    // a time-out.
    ASSERT_TRUE(runUntil(
        [&] { return sent(recorder, "ShowHLoginLayer_E") || sent(recorder, "UPDATE_VERSION_FAILED"); }));

    ASSERT_FALSE(progress.seen.empty());
    // Only the two ends are fixed: {0, 0} before the download and {101, 100} when the package is
    // complete. The steps between depend on how the data arrives.
    EXPECT_EQ(std::make_pair(0, 0), progress.seen.front());
    EXPECT_EQ(std::make_pair(101, 100), progress.seen.back());
    EXPECT_EQ(0u, recorder.count("UPDATE_VERSION_FAILED"));
    // The number is kept in two places: in the user defaults for the next start and in the
    // configuration of the running program.
    EXPECT_EQ(101, storedVersion());
    EXPECT_EQ(101, CCAppConfig::shareAppConfig()->getVer());
    EXPECT_EQ("patched", writableDir().read("Media/patched.txt"));
    EXPECT_EQ(1u, server.requestCount("/v101.zip"));
}

// The package of version 101 does not install: missing on the server, or not a zip archive.
void AppStartFlow::failingPackage(bool missing) {
    testsupport::TempDir served;
    // For the missing case the served folder stays empty, so the listed address leads to no file.
    if (!missing) {
        ASSERT_TRUE(served.write("v101.zip", "this is not a zip archive"));
    }
    FixtureHttpServer server(served.path());
    writeVersionList(version(100, "") + version(101, server.url("/v101.zip")));
    launch();
    NotificationRecorder recorder(kFlowNames);
    ASSERT_TRUE(runUntil([&] { return sent(recorder, "UPDATE_VERSION_FAILED"); }));
    // A few more frames give a start-up that should not happen the chance to show itself before it
    // is ruled out.
    stepper_.frames(3);

    // 0 is the default that storedVersion() gives for an absent key, so no version was written
    // down. A later start can then try the package again.
    EXPECT_EQ(0, storedVersion());
    EXPECT_EQ(100, CCAppConfig::shareAppConfig()->getVer());
    EXPECT_EQ(0u, recorder.count("STARTUP_C"));
    EXPECT_NE(nullptr,
              LabelQuery::findByText(world_, HLocalizedStringGetter::getStringByKey("UpdateFailed")));
}

TEST_F(AppStartFlow, AMissingPackageIsNotRecordedAndTheScreenSaysSo) {
    failingPackage(true);
}

TEST_F(AppStartFlow, APackageThatDoesNotUnpackIsNotRecorded) {
    failingPackage(false);
}

TEST_F(AppStartFlow, AWholeProgramUpdateStopsAtTheSiteServicePrompt) {
    ISiteService::setShared(nullptr);  // the platform's own site service decides
    // The last argument is updateWay: 0 asks for a whole new program, where the default of 1 used
    // by the other tests means a package. No address is given.
    writeVersionList(version(100, "") + version(101, "", 0));
    launch();
    NotificationRecorder recorder(kFlowNames);
    // This wait has to come first. Before the check begins nothing is being fetched either, so the
    // next wait alone would end at once.
    ASSERT_TRUE(runUntil([&] { return sent(recorder, "CHECK_VERISON_START_C"); }));
    // The version list is read, then nothing follows.
    ASSERT_TRUE(runUntil([] { return !HLoadingCommand::getInstance()->isFetchingVersions(); }));
    // Thirty quiet frames, so that a step which wrongly follows the prompt would be seen.
    stepper_.frames(30);

    auto* loading =
        dynamic_cast<LoadingLayerMediator*>(facade()->retrieveMediator(LoadingLayerMediator::NAME));
    ASSERT_NE(nullptr, loading);
    EXPECT_FALSE(loading->viewComponent()->isShowUI()) << "no progress was shown";
    EXPECT_EQ(0u, recorder.count("STARTUP_C"));
    EXPECT_EQ(0, storedVersion());
    // With no shared service set, the platform's own one was used. TearDown() clears only the
    // shared pointer, so the test removes this one itself.
    CSiteService::purgeSiteService();
}

TEST_F(AppStartFlow, TenFailedVersionListTriesShowTheLabelWithoutStoppingTheFlow) {
    std::string config = package_.read("appconfig.plist");
    config.replace(config.find("file://update"), 13, "file://missing");
    ASSERT_TRUE(package_.write("appconfig.plist", config));
    launch();
    NotificationRecorder recorder(kFlowNames);
    ASSERT_TRUE(runUntil([&] { return sent(recorder, "CHECK_VERISON_START_C"); }));
    // The check has only begun: it is still trying and has not given up, so there is no label yet.
    EXPECT_TRUE(HLoadingCommand::getInstance()->isFetchingVersions());
    EXPECT_EQ(nullptr, world_->getChildByTag(HLoadingCommand::kFailureLabelTag));
    int frames = 0;
    ASSERT_TRUE(runUntil([&] {
        // The condition is asked once per frame, so this counts frames. Fewer frames than tries
        // would mean that several tries ran in one frame and held up the picture.
        ++frames;
        return world_->getChildByTag(HLoadingCommand::kFailureLabelTag) != nullptr;
    }));
    EXPECT_GE(frames, HLoadingCommand::kVersionTries) << "one try per frame";
    EXPECT_EQ(HLocalizedStringGetter::getStringByKey("LoadServerfail"),
              LabelQuery::textOf(world_->getChildByTag(HLoadingCommand::kFailureLabelTag)));
    // Giving up on the list does not end the start: the login screen still comes.
    ASSERT_TRUE(runUntil([&] { return sent(recorder, "ShowHLoginLayer_E"); }));
    EXPECT_EQ(0u, recorder.count("ShowAnnounceWeb_E")) << "no server list, no announcement";

    // A later restart that reaches the list takes the label away.
    CCAppConfig::shareAppConfig()->setGlobalUrl(eng::String::create("file://" + package_.path() + "/update"));
    facade()->sendNotification("CHECK_VERISON_START_C");
    // The first login request came after the failed list, so the restart's request is the second.
    ASSERT_TRUE(runUntil([&] { return recorder.count("ShowHLoginLayer_E") == 2; }));
    EXPECT_EQ(nullptr, world_->getChildByTag(HLoadingCommand::kFailureLabelTag));
}

TEST_F(AppStartFlow, AVersionListServerThatNeverAnswersCountsTriesAndShowsTheLabel) {
    // No folder is served; the one answer is set by hand. It is held back far longer than the
    // time-outs below, so that each try ends by time-out.
    FixtureHttpServer http("");
    http.setBody("/lists/update.xml", "<list/>");
    http.setDelay("/lists/update.xml", 5000);
    std::string config = package_.read("appconfig.plist");
    config.replace(config.find("file://update"), 13, http.url("/lists"));
    ASSERT_TRUE(package_.write("appconfig.plist", config));
    // The shared manager goes at the end of the test, and its time-outs with it.
    CCDownloadManager::shareDownloadManager()->setSyncTimeouts(1000, 100);
    launch();
    NotificationRecorder recorder(kFlowNames);
    ASSERT_TRUE(runUntil([&] { return world_->getChildByTag(HLoadingCommand::kFailureLabelTag) != nullptr; }));
    int tries = 0;
    // Only requests for the version list are counted, as the same server may be asked for other
    // files under /lists.
    for (const auto& request : http.requests()) tries += request.path == "/lists/update.xml" ? 1 : 0;
    EXPECT_EQ(HLoadingCommand::kVersionTries, tries);
    EXPECT_EQ(HLocalizedStringGetter::getStringByKey("LoadServerfail"),
              LabelQuery::textOf(world_->getChildByTag(HLoadingCommand::kFailureLabelTag)));
    // Lets go of the answers still held back, so that none is waiting when the server goes out of
    // scope.
    http.releaseDelays();
}

TEST_F(AppStartFlow, ADatabaseThatCannotBeOpenedShowsAMessageAndEndsTheProgram) {
    // Removed from the copied package before the launch, so there is nothing to make the working
    // copy from.
    std::filesystem::remove(package_.file("Images/Data/VULDSqlite.db"));
    launch();
    NotificationRecorder recorder(kFlowNames);
    // The version check itself ends normally; the start stops at the next step, the database.
    ASSERT_TRUE(runUntil([&] { return sent(recorder, "CHECK_VERISON_END_C"); }));

    EXPECT_EQ(0u, recorder.count("STARTUP_C"));
    EXPECT_EQ(HLocalizedStringGetter::getStringByKey("OpenDataBaseFail"),
              LabelQuery::textOf(world_->getChildByTag(HLoadingCommand::kDatabaseFailureTag)));
    // Quitting is scheduled and not done at once, which leaves the player time to read the
    // message.
    EXPECT_TRUE(director()->getScheduler()->isScheduled("HLoadingCommand.quit", world_));
    // The message stays a while; then the program ends with its status for unusable game data.
    ASSERT_TRUE(runUntil([&] { return director()->isEnded(); }));
    // The exit status tells this end apart from a normal one.
    EXPECT_EQ(HLoadingCommand::kDatabaseFailureStatus, vuldExitStatus());
}

// A server list at its address that cannot be read is said on the screen as a failed version list is,
// and the start goes on to the login screen.
TEST_F(AppStartFlow, AServerListThatCannotBeReadShowsTheFailureText) {
    // The file exists but is no XML, so this is a reading failure and not a missing list.
    ASSERT_TRUE(package_.write("update/serverlist.xml", "not a document <"));
    launch();
    NotificationRecorder recorder(kFlowNames);
    ASSERT_TRUE(runUntil([&] { return sent(recorder, "ShowHLoginLayer_E"); }));
    eng::Node* label = world_->getChildByTag(HLoadingCommand::kFailureLabelTag);
    ASSERT_NE(nullptr, label);
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(HLocalizedStringGetter::getStringByKey("LoadServerfail"), LabelQuery::textOf(label));
    // Nothing from the broken file may be left in the configuration.
    EXPECT_TRUE(CCAppConfig::shareAppConfig()->getServerList().empty());
}

// A working copy of the database left by an earlier start is made afresh from the package.
TEST_F(AppStartFlow, AnEarlierWorkingCopyOfTheDatabaseIsReplacedByThePackagesOne) {
    // The old content is not a database at all, so if it were kept, the open below would fail.
    ASSERT_TRUE(writableDir().write("Images/Data/VULDSqlite.db", "an earlier copy"));
    launch();
    NotificationRecorder recorder(kFlowNames);
    ASSERT_TRUE(runUntil([&] { return sent(recorder, "STARTUP_C"); }));
    EXPECT_TRUE(app_->getSqlLite()->isOpen());
    // Compared byte for byte with the package's file.
    EXPECT_EQ(package_.read("Images/Data/VULDSqlite.db"), writableDir().read("Images/Data/VULDSqlite.db"));
}

// The working copy of the database is written on a worker from the launch on; a version check that ends
// before it waits for it frame by frame (the frames go on), and the start-up follows once it is there.
TEST_F(AppStartFlow, TheDatabaseCopyRunsOffTheFramesAndTheFlowWaitsForIt) {
    // Held before the launch, because the copy starts with it and could otherwise be finished
    // before the first check.
    HSqlLite::holdCopiesForTests(true);
    // The hold is a static switch that would stay on for later tests. The destructor lifts it even
    // when an ASSERT leaves the test early, and still before TearDown() runs.
    struct Release {
        ~Release() { HSqlLite::holdCopiesForTests(false); }
    } release;
    launch();
    NotificationRecorder recorder(kFlowNames);
    ASSERT_TRUE(runUntil([&] { return sent(recorder, "CHECK_VERISON_END_C"); }));
    HSqlLite* database = app_->getSqlLite();
    EXPECT_TRUE(database->isPreparing());
    // Frames still pass while the copy is held. The start-up must neither go on without the
    // database nor block until it is there.
    stepper_.frames(30);
    EXPECT_EQ(0u, recorder.count("STARTUP_C"));
    EXPECT_FALSE(database->isOpen());
    EXPECT_FALSE(std::filesystem::exists(writablePath() + "Images/Data/VULDSqlite.db"));
    // The wait is a scheduled task on the splash layer, asked again from frame to frame.
    EXPECT_TRUE(director()->getScheduler()->isScheduled("HLoadingCommand.databaseWait", world_));

    HSqlLite::holdCopiesForTests(false);
    ASSERT_TRUE(runUntil([&] { return sent(recorder, "ShowAnnounceWeb_E"); }));
    EXPECT_EQ(1u, recorder.count("STARTUP_C"));
    EXPECT_EQ(1u, recorder.count("ShowHLoginLayer_E"));
    EXPECT_TRUE(database->isOpen());
    // The wait must remove itself when it is over, or it could start the program a second time.
    EXPECT_FALSE(director()->getScheduler()->isScheduled("HLoadingCommand.databaseWait", world_));
    EXPECT_EQ(package_.read("Images/Data/VULDSqlite.db"), writableDir().read("Images/Data/VULDSqlite.db"));
}

TEST_F(AppStartFlow, ADatabaseCopyThatFailsOnTheWorkerShowsTheMessageAndEndsTheProgram) {
    // No folder can be made for the working copy.
    ASSERT_TRUE(writableDir().write("Images", "not a folder"));
    launch();
    NotificationRecorder recorder(kFlowNames);
    // Waits for the label and not for the end of the check, since the copy may fail later than
    // that.
    ASSERT_TRUE(
        runUntil([&] { return world_->getChildByTag(HLoadingCommand::kDatabaseFailureTag) != nullptr; }));

    EXPECT_EQ(1u, recorder.count("CHECK_VERISON_END_C"));
    EXPECT_EQ(0u, recorder.count("STARTUP_C"));
    EXPECT_FALSE(app_->getSqlLite()->isOpen());
    EXPECT_EQ(HLocalizedStringGetter::getStringByKey("OpenDataBaseFail"),
              LabelQuery::textOf(world_->getChildByTag(HLoadingCommand::kDatabaseFailureTag)));
    EXPECT_TRUE(director()->getScheduler()->isScheduled("HLoadingCommand.quit", world_));
}

TEST_F(AppStartFlow, FromLaunchThroughTheLogInToTheHerosArrivalAndTheHall) {
    testsupport::FixtureGameServer server;
    // One character is offered at the log-in. The frame after it is the hero's arrival, with the
    // same id that the last line of the test expects.
    server.loginHandshake({{"Kai", 7, {0, 0, 0}}});
    server.sendFrame(arrival::ArrivalTest::context(1, 0x80000010u, 1)
                         .raw(thingtest::ThingTest::heroRecord({{4, 7}}).bytes())
                         .bytes());
    server.start();
    launch();
    std::vector<std::string> names = kFlowNames;
    // The hall is not among the usual names and has to be added, or the recorder would not hear
    // it.
    names.push_back("ShowHGameHallLayer_E");
    NotificationRecorder recorder(names);
    ASSERT_TRUE(runUntil([&] { return sent(recorder, "ShowHLoginLayer_E"); }));

    // The publisher log-in's answer: the site service sends "LOGIN_C" for the chosen server.
    HConfig::getInstance()->SetServerIP("127.0.0.1", server.port());
    facade()->sendNotification("LOGIN_C");
    ASSERT_TRUE(runUntil([&] { return sent(recorder, "ShowHGameHallLayer_E"); }))
        << ::testing::PrintToString(server.failures());
    EXPECT_EQ(0x80000010u, Hero::getInstance()->getUID());
}

// ---- The wiring ----------------------------------------------------------------

using AppStartupWiring = AppStartFlow;

// One expected screen: the mediator's registered name and the place of its layer among the
// children of the root node.
struct ScreenRow {
    const char* mediator;
    int zOrder;
};

// Mediators whose screens are built here, with their z-orders on the root node.
const std::vector<ScreenRow> kScreens = {
    {"HLoginMediator", 0},
    {"HSettingMediator", 0},
    {"HGameHallMediator", 0},
    {"HCastleMediator", 0},
    {"HWorldMapMediator", 0},
    {"HSectionMapMediator", 0},
    {"HGameMapMediator", 1},
    {"HTaskMediator", 0},
    {"HCardMediator", 0},
    {"HPortMediator", 0},
    {"HTwoerMediator", 0},
    {"HFloatMessageMediator", 0},
    {"HFriendMediator", 0},
    {"HCharacterMediator", 0},
    {"HShopMediator", 0},
    {"HChangeJobMediator", 0},
    {"HSmithStoreMediator", 0},
    {"HKaibaoMediator", 0},
    {"HContestMediator", 0},
    {"SmithyQianghuaBuyStoneMediator", 0},
    {"HCreateActorMediator", 0},
    {"QivGuildHallMediator", 0},
    {"HTeachMediator", 100},
    {"QivRechargeVIPMediator", 0},
    {"QivDialogMediator", 0},
    {"HFusionRoomMediator", 0},
    {"HLuckyDrawMediator", 0},
    {"HPrestigeMediator", 0},
    {"HFigureDisMediator", 0},
    {"HViewAwardsMediator", 0},
    {"HEnergyMediator", 101},
    {"HMailMediator", 0},
    {"HWaitAnimateMediator", 101},
    {"HChatMediator", 2},
    {"HAnnouceMessageMediator", 1000},
};

// The command table of the start-up, in its order.
const std::vector<const char*> kCommands = {
    "LOGIN_C", "REV_CMD_ROOT_THING_MAIN_ACTION", "REV_CMD_ROOT_THING_MAIN_PRIVATECONTEXT",
    "REV_CMD_ROOT_THING_MAIN_PUBLICCONTEXT", "REV_CONTAINER", "REV_CMD_ROOT_SCENEMGR", "REQ_OPEN_SCENE",
    "REQ_LEAVE_SCENE", "SCENE_TRIGGER_CLICK", "REV_CMD_ROOT_BATTLEMGR", "UI_BATTLE_SELECT_CARD_C",
    "UI_BATTLE_CLICK_TILE_C", "BATTLE_TURN_END", "BATTLE_PLAY_CARD", "BATTLE_MONSTER", "BATTLE_CAPITULATE",
    "BATTLE_OUT_CC", "REV_CMD_ROOT_ZONEMGR", "REQ_ENTER_ZONE", "REQ_LEAVE_ZONE", "REQ_CREATE_ROOM", "ZONEUSER",
    "REQ_LEAVE_ROOM", "REQ_ROOM_START", "CC_LEAVE_ZONE", "CC_LEAVE_ROOM", "REV_DATA_CNETER_CHANGE",
    "MESSAGE_MOVE_END", "MESSAGE_SKILL_HIT", "MESSAGE_BATTLESKILL_HIT", "MESSAGE_FLY_CARD_END",
    "BATTLE_RESOUCE_PREPARED", "FRIEND_SC_EVENT", "FRIEND_CS_EVENT", "TASK_UPDATE_E", "C_TASK_PRIZE",
    "TASKVIEW_EVENT", "LOGOUT_CLEARDATA", "ACTIVITY_MSG", "LUNPAN_MSG", "REV_WORKSKILL_MSG", "ACTIVITY_GAIN_PRIZE", "MAIL_MSG",
    "MAIL_CS_REQUEST_PAGE_MSG", "MAIL_CS_REQUEST_DELETE_MSG", "MAIL_CS_REQUEST_GETGOODS_MSG",
    "MAIL_CS_REQUEST_READ_MSG", "MAIL_CS_REQUEST_SEND_MAIL", "CASTLE_TAX_COMMAND", "CASTLE_UPGRADE_COMMAND",
    "CASTLE_OPEN", "CITY_MSG", "JINGJISAI_MSG", "RECV_CHAT", "SEND_CHAT", "CLAN_MSG", "GUILD_CS_SEARCH",
    "GUILD_CS_CREATEGUILD", "GUILD_CS_JOINGUILD", "GUILD_CS_GETRANKLIST", "GUILD_CS_INVITIESLIST",
    "GUILD_CS_CONTRIBUTE", "GUILD_CS_HANDLEAPPLY", "GUILD_CS_SENDINVITED", "GUILD_CS_UPGRADE",
    "GUILD_CS_UPGRADE_SCIENCE", "GUILD_CS_NOTICEBOX_EVENT", "GUILD_CS_QUITGUILD", "GUILD_CS_MODIFYANNOUNCE"};

// These are only looked up by name, so a proxy that is not listed here does not fail a test. The
// command table, by contrast, is compared as a whole.
const std::vector<const char*> kProxies = {
    "HSocketProxy",   "HSceneProxy",         "HLoginUserProxy", "HMapProxy",
    "HCardPartProxy", "HMessageQueueProxy",  "HTaskPartProxy",  "HFriendsProxy",
    "HMailProxy",     "HChatProxy",          "GuildProxy",      "HBattleProxy",
    "SkillViewProxy", "HTimedActivityProxy", "JingjisaiProxy",  "HFiveStarConTestProxy",
    "HActivityProxy", "HWorldBossProxy",     "ThingTableProxy"};

TEST_F(AppStartupWiring, EveryCommandMediatorProxyAndScreenIsInPlace) {
    launch();
    NotificationRecorder recorder(kFlowNames);
    ASSERT_TRUE(runUntil([&] { return sent(recorder, "ShowHLoginLayer_E"); }));

    for (const char* name : kCommands)
        EXPECT_TRUE(facade()->hasCommand(name)) << name;
    // The first loop finds a missing command; this comparison also finds an added or moved one.
    // Both lists are turned into std::string, because comparing const char* would compare
    // addresses.
    const std::vector<const char*>& names = HStartupCommand::commandNames();
    EXPECT_EQ(std::vector<std::string>(kCommands.begin(), kCommands.end()),
              std::vector<std::string>(names.begin(), names.end()))
        << "bound in the table's order";

    for (const ScreenRow& row : kScreens) {
        SCOPED_TRACE(row.mediator);
        // The login screen is already up at this point, while the loop expects its screens to be
        // hidden.
        if (std::string(row.mediator) == "HLoginMediator") continue;  // shown by the login request
        mvc::Mediator* mediator = facade()->retrieveMediator(row.mediator);
        ASSERT_NE(nullptr, mediator);
        ASSERT_NE(nullptr, mediator->getViewComponent());
        // The system dialog layer is a plain engine layer; every other screen is a base screen layer.
        eng::Node* screen = nullptr;
        bool shown = false;
        // The view component has to be cast to its own class, as nothing checks the cast at run
        // time. Hence the separate branch for the dialogs.
        if (std::string(row.mediator) == "QivDialogMediator") {
            auto* dialogs = static_cast<HDialogLayer*>(mediator->getViewComponent());
            screen = dialogs;
            shown = dialogs->isShowUI();
        } else {
            auto* layer = static_cast<HBaseLayer*>(mediator->getViewComponent());
            screen = layer;
            shown = layer->isShowUI();
        }
        EXPECT_EQ(world_, screen->getParent());
        EXPECT_EQ(row.zOrder, screen->getZOrder());
        // The chat is the one screen in the table that is open from the start; the others are
        // built hidden and wait for their notification.
        bool chat = std::string(row.mediator) == "HChatMediator";
        EXPECT_EQ(chat, screen->isVisible());
        EXPECT_EQ(chat, shown);
    }
    // Checked by name only and not part of the table, so nothing is said here about a screen.
    EXPECT_TRUE(facade()->hasMediator("HKeyPadMediator"));
    for (const char* name : kProxies)
        EXPECT_TRUE(facade()->hasProxy(name)) << name;
    EXPECT_EQ(nullptr, app_->getMapLayer()) << "the board is the map layer only while it is shown";
}

TEST_F(AppStartupWiring, ASecondStartWiresNothingTwiceAndShowsTheLoginAgain) {
    launch();
    NotificationRecorder recorder(kFlowNames);
    ASSERT_TRUE(runUntil([&] { return sent(recorder, "ShowHLoginLayer_E"); }));
    // The number of layers and these addresses are taken after the first wiring. Any screen or
    // proxy built again would change one of them.
    unsigned int children = world_->getChildrenCount();
    mvc::Mediator* hall = facade()->retrieveMediator("HGameHallMediator");
    mvc::Proxy* socket = facade()->retrieveProxy("HSocketProxy");
    HSqlLite* database = app_->getSqlLite();

    // The notification is handled during the call, so the second login request is there without a
    // single frame.
    facade()->sendNotification("STARTUP_C");
    EXPECT_EQ(2u, recorder.count("ShowHLoginLayer_E"));
    // The login screen's restart runs the whole flow again.
    facade()->sendNotification("CHECK_VERISON_START_C");
    // The third request comes from the restarted check, which runs over several frames and so
    // needs a wait.
    ASSERT_TRUE(runUntil([&] { return recorder.count("ShowHLoginLayer_E") == 3; }));

    EXPECT_EQ(children, world_->getChildrenCount());
    EXPECT_EQ(1u, NodeQuery::findAllOf<HChatLayer>(world_).size());
    EXPECT_EQ(hall, facade()->retrieveMediator("HGameHallMediator"));
    EXPECT_EQ(socket, facade()->retrieveProxy("HSocketProxy"));
    // The same database object as before must be usable after the restart.
    EXPECT_TRUE(database->isOpen());
}

TEST_F(AppStartupWiring, AWiringThatStopsHalfWayIsReportedAndTriedAgain) {
    // Set before the launch, so that the first wiring already meets the refusal.
    HStartupCommand::setRefusedScreenForTests("HMailLayer");
    // Takes the static refusal away even if an ASSERT ends the test early; an empty name refuses
    // no screen.
    struct Reset {
        ~Reset() { HStartupCommand::setRefusedScreenForTests(""); }
    } reset;
    eng::LogCapture log;
    launch();
    NotificationRecorder recorder(kFlowNames);
    // The recorder hears a notification after its handling, so by now the first wiring has already
    // run and failed.
    ASSERT_TRUE(runUntil([&] { return sent(recorder, "STARTUP_C"); }));
    EXPECT_TRUE(log.contains("HMailLayer::create() failed"));
    EXPECT_TRUE(log.contains("stopped half way"));
    EXPECT_FALSE(HStartupCommand::isWired());
    EXPECT_EQ(0u, recorder.count("ShowHLoginLayer_E"));
    // The screens before the failure are in place, but the wiring is not taken as done.
    EXPECT_TRUE(facade()->hasMediator("HGameHallMediator"));
    // A second request while the screen is still refused must fail in the same way, without a
    // login screen and without a mail mediator.
    facade()->sendNotification("STARTUP_C");
    EXPECT_EQ(0u, recorder.count("ShowHLoginLayer_E"));
    EXPECT_FALSE(facade()->hasMediator("HMailMediator"));

    // The retry a second later finds the screen creatable and finishes, adding nothing twice.
    HStartupCommand::setRefusedScreenForTests("");
    // The test sends nothing more: the login can only come from the retry that the failed wiring
    // has scheduled.
    ASSERT_TRUE(runUntil([&] { return sent(recorder, "ShowHLoginLayer_E"); }));
    EXPECT_TRUE(HStartupCommand::isWired());
    for (const ScreenRow& row : kScreens) EXPECT_TRUE(facade()->hasMediator(row.mediator)) << row.mediator;
    for (const char* name : kProxies) EXPECT_TRUE(facade()->hasProxy(name)) << name;
    EXPECT_EQ(1u, NodeQuery::findAllOf<HChatLayer>(world_).size());
    // The hall was built before the refusal. Two of them would mean that the retry started from
    // the beginning without looking at what was there.
    EXPECT_EQ(1u, NodeQuery::findAllOf<HGameHallLayer>(world_).size());
}

TEST_F(AppStartupWiring, ASecondCharacterReplacesEveryProxyButTheProcessWideOnes) {
    launch();
    NotificationRecorder recorder(kFlowNames);
    ASSERT_TRUE(runUntil([&] { return sent(recorder, "ShowHLoginLayer_E"); }));
    // This proxy stays the same for the whole process, so the pointer is still good after the
    // second character's arrival.
    auto* things = static_cast<ThingTableProxy*>(facade()->retrieveProxy(ThingTableProxy::NAME));
    ASSERT_NE(nullptr, things);
    // Plays the arrival of a hero without a server: a record whose property 4 is the given actor,
    // handed over as the player's own thing.
    auto arrive = [things](unsigned int uid, int actorId) {
        std::string record = thingtest::ThingTest::heroRecord({{4, actorId}}).bytes();
        // `record` is a named string, so its bytes outlive the body that is built on them.
        ByteArray body(record.data(), static_cast<int>(record.size()), true);
        things->createPrivateThing(uid, 1, &body);
    };
    // The first character arrives before anything is noted down, so the proxies compared below are
    // already the ones in its use.
    arrive(42, 7);
    // Only these live for the whole process; every other registered proxy belongs to the character.
    const std::set<std::string> processWide = {"HSocketProxy", "ThingTableProxy"};
    const std::vector<std::string> names = facade()->proxyNames();
    std::map<std::string, mvc::Proxy*> before;
    for (const std::string& name : names) before[name] = facade()->retrieveProxy(name);

    arrive(43, 8);
    // Replacing must keep every name and the order of the list; only the objects behind the names
    // change.
    EXPECT_EQ(names, facade()->proxyNames());
    for (const std::string& name : names) {
        if (processWide.count(name)) {
            EXPECT_EQ(before[name], facade()->retrieveProxy(name)) << name;
        } else {
            // A proxy with the same address was not replaced, and would carry the first
            // character's data into the second one's game.
            EXPECT_NE(before[name], facade()->retrieveProxy(name)) << name << " kept the first character's state";
        }
    }
    // Keeps the loop from passing on a nearly empty list: with 2 process-wide names there must be
    // at least 13 in all, so 11 or more were really replaced.
    EXPECT_GT(names.size(), processWide.size() + 10);
}

}  // namespace
