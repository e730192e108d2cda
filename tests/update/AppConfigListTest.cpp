#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Update/CCAppConfig.h"
#include "Update/CCDownloadManager.h"
#include "engine/platform/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/platform/UserDefault.h"
#include "support/FixtureHttpServer.h"
#include "update/AppConfigFixture.h"
#include "update/DownloadRecorder.h"

namespace {

using testsupport::FixtureHttpServer;

// The lists come from a loopback HTTP server whose "/lists" folder is the
// global address; the writable folder is searched, as after init.
class AppConfigListFixture : public appconfigtest::AppConfigFixture {
protected:
    AppConfigListFixture() : server(served.path()) {}

    void SetUp() override {
        AppConfigFixture::SetUp();
        eng::FileUtils::getInstance()->setSearchPaths({package.path(), writablePath()});
        config.setGlobalUrl(eng::String::create(server.url("/lists")));
        config.setSite(1);
    }

    void serve(const std::string& name, const std::string& text) {
        ASSERT_TRUE(served.write("lists/" + name, text));
    }

    std::vector<int> serverIds() const {
        std::vector<int> ids;
        for (const server_item& item : config.getServerList())
            ids.push_back(item.id);
        return ids;
    }
    std::vector<int> versions() const {
        std::vector<int> list;
        for (const version_item& item : config.getVersionList())
            list.push_back(item.ver);
        return list;
    }

    // A fetch or parse of a list file that fails: what the server answers
    // (null: 404) and the line it must log.
    struct Failure {
        const char* what;
        const char* text;
        const char* line;
    };
    // Serves each failure as `name` in turn: `download` must fail with the
    // failure's line, and `list` must still be `kept`.
    void expectFailuresKeepTheList(const std::string& name, const std::vector<Failure>& failures,
                                   bool (CCAppConfig::*download)(),
                                   const std::function<std::vector<int>()>& list,
                                   const std::vector<int>& kept) {
        for (const Failure& c : failures) {
            SCOPED_TRACE(c.what);
            if (c.text) {
                server.clearAnswers();
                serve(name, c.text);
            } else {
                server.setStatus("/lists/" + name, 404);
            }
            eng::LogCapture capture;
            EXPECT_FALSE((config.*download)());
            EXPECT_TRUE(capture.contains(c.line)) << testing::PrintToString(capture.lines());
            EXPECT_EQ(kept, list());
        }
    }

    testsupport::TempDir served;
    FixtureHttpServer server;
    CCAppConfig config;
};

class UpdateAppConfigServerList : public AppConfigListFixture {};
class UpdateAppConfigVersionList : public AppConfigListFixture {};

const char kServers[] =
    "<?xml version=\"1.0\"?><serverlist>"
    "<server siteid=\"1\" ver=\"0\" id=\"1\" serverid=\"11\" name=\"every client\" url=\"127.0.0.1\" "
    "state=\"2\""
    " port=\"4000\" adurl=\"http://127.0.0.1/ad\" patchurl=\"http://127.0.0.1/patch\" debug=\"1\""
    " apiurl=\"http://127.0.0.1/api\"/>"
    "<server siteid=\"1\" ver=\"7\" id=\"2\" name=\"needs 7\"/>"
    "<server siteid=\"2\" ver=\"0\" id=\"3\" name=\"other site\" url=\"127.0.0.2\" port=\"1\"/>"
    "<server siteid=\"1\" id=\"4\" name=\"no ver\"/>"
    "<server siteid=\"1\" ver=\"3\" id=\"5\" name=\"needs 3\"/>"
    "<comment siteid=\"1\" id=\"6\"/>"
    "</serverlist>";

TEST_F(UpdateAppConfigServerList, OffersTheServersOfTheSiteThatTheClientCanReach) {
    serve("serverlist.xml", kServers);
    struct Case {
        int ver;
        std::vector<int> ids;
    };
    const Case cases[] = {
        {0, {1, 4}}, {3, {1, 4, 5}}, {6, {1, 4, 5}}, {7, {1, 2, 4, 5}}, {100, {1, 2, 4, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ver);
        config.setVer(c.ver);
        ASSERT_TRUE(config.downloadServerlist());
        EXPECT_EQ(c.ids, serverIds());
    }
    EXPECT_EQ(5u, server.requestCount("/lists/serverlist.xml"));

    const server_item* first = config.getServerItem(1);
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(11, first->serverid);
    EXPECT_EQ("every client", first->name);
    EXPECT_EQ("127.0.0.1", first->url);
    EXPECT_EQ("2", first->state);
    EXPECT_EQ(4000, first->port);
    EXPECT_EQ("http://127.0.0.1/ad", first->adurl);
    EXPECT_EQ("http://127.0.0.1/patch", first->patchurl);
    EXPECT_EQ(1, first->debug);
    EXPECT_EQ("http://127.0.0.1/api", first->apiurl);
    const server_item* sparse = config.getServerItem(4);
    ASSERT_NE(nullptr, sparse);
    EXPECT_EQ("", sparse->url);
    EXPECT_EQ(0, sparse->port);
    EXPECT_EQ(0, sparse->serverid);
    EXPECT_EQ(nullptr, config.getServerItem(3));
}

// Running the loading flow again (the login screen can) must not list every
// server twice; a failed fetch or parse keeps the list the player sees.
TEST_F(UpdateAppConfigServerList, EachParsedFetchReplacesTheList) {
    config.setVer(10);
    serve("serverlist.xml", kServers);
    ASSERT_TRUE(config.downloadServerlist());
    ASSERT_TRUE(config.downloadServerlist());
    EXPECT_EQ((std::vector<int>{1, 2, 4, 5}), serverIds());

    serve("serverlist.xml", "<list><server siteid=\"1\" id=\"9\"/></list>");
    ASSERT_TRUE(config.downloadServerlist());
    EXPECT_EQ(std::vector<int>{9}, serverIds());

    const std::vector<Failure> failures = {
        {"404", nullptr, "error when download package"},
        {"malformed", "<list><server siteid=\"1\" id=\"10\">", "is not a valid document"},
        {"no root element", "<?xml version=\"1.0\"?>", "read files error 2"},
        {"empty body", "", "is not a valid document"},
    };
    expectFailuresKeepTheList("serverlist.xml", failures, &CCAppConfig::downloadServerlist,
                              [this] { return serverIds(); }, {9});

    // An empty document is a list without servers.
    server.clearAnswers();
    serve("serverlist.xml", "<list/>");
    ASSERT_TRUE(config.downloadServerlist());
    EXPECT_TRUE(config.getServerList().empty());
}

TEST_F(UpdateAppConfigServerList, ListsThatNeverArriveFailAfterTheSyncTimeOut) {
    CCDownloadManager* manager = CCDownloadManager::shareDownloadManager();
    manager->setSyncTimeouts(1000, 300);
    struct Restore {
        CCDownloadManager* manager;
        ~Restore() { manager->setSyncTimeouts(CCDownloadManager::kSyncConnectTimeoutMs, CCDownloadManager::kSyncTimeoutMs); }
    } restore{manager};
    serve("serverlist.xml", "<list><server siteid=\"1\" id=\"9\"/></list>");
    serve("update.xml", "<list/>");
    // Answers held back longer than the time-out: the whole answer, or the body after its first bytes.
    server.setDelay("/lists/serverlist.xml", 3000);
    server.setPause("/lists/update.xml", 3);
    eng::LogCapture capture;
    EXPECT_FALSE(config.downloadServerlist());
    EXPECT_FALSE(config.downloadVersionList());
    EXPECT_TRUE(capture.contains("timed out")) << testing::PrintToString(capture.lines());
    EXPECT_TRUE(config.getServerList().empty());
    server.releaseDelays();
}

TEST_F(UpdateAppConfigServerList, WithoutGlobalAddressNothingIsFetched) {
    config.setGlobalUrl(nullptr);
    EXPECT_FALSE(config.downloadServerlist());
    EXPECT_FALSE(config.downloadVersionList());
    config.setGlobalUrl(eng::String::create(""));
    EXPECT_FALSE(config.downloadServerlist());
    EXPECT_EQ(0u, server.requestCount());
}

TEST_F(UpdateAppConfigServerList, ChoosingAServerTakesItsAddresses) {
    config.setVer(10);
    serve("serverlist.xml",
          "<list><server siteid=\"1\" id=\"5\" patchurl=\"http://127.0.0.1/p5\" "
          "apiurl=\"http://127.0.0.1/a5\"/>"
          "<server siteid=\"1\" id=\"5\" patchurl=\"http://127.0.0.1/second\"/>"
          "<server siteid=\"1\" id=\"6\" patchurl=\"http://127.0.0.1/p6\" "
          "apiurl=\"http://127.0.0.1/a6\"/></list>");
    ASSERT_TRUE(config.downloadServerlist());

    config.setServerID(5);
    EXPECT_EQ(5, config.getServer());
    ASSERT_NE(nullptr, config.getDownloadUrl());
    EXPECT_EQ("http://127.0.0.1/p5", config.getDownloadUrl()->str());
    EXPECT_EQ("http://127.0.0.1/a5", config.getPlatformUrl()->str());

    config.setServerID(42);
    EXPECT_EQ(5, config.getServer());
    EXPECT_EQ("http://127.0.0.1/p5", config.getDownloadUrl()->str());

    config.setServerID(6);
    EXPECT_EQ("http://127.0.0.1/p6", config.getDownloadUrl()->str());
    EXPECT_EQ("http://127.0.0.1/a6", config.getPlatformUrl()->str());
}

TEST_F(UpdateAppConfigVersionList, KeepsVersionsAscendingAndPicksTheNextOne) {
    serve("update.xml",
          "<update><platform id=\"1\">"
          "<version ver=\"12\"><url fullversion_android=\"full12\" partversion_android=\"part12\" "
          "updateWay=\"1\"/>"
          "</version>"
          "<version ver=\"10\"><url partversion_android=\"part10\" updateWay=\"1\"/></version>"
          "<version ver=\"11\"><url fullversion_android=\"full11\" updateWay=\"0\"/></version>"
          "</platform>"
          "<platform id=\"2\"><version ver=\"50\"><url partversion_android=\"x\"/></version></platform>"
          "</update>");
    config.setVer(10);
    ASSERT_TRUE(config.downloadVersionList());
    EXPECT_EQ((std::vector<int>{10, 11, 12}), versions());
    EXPECT_EQ(12, config.getNewestVer());
    EXPECT_TRUE(config.needupdate());
    // 11 comes next and must be installed as a whole program.
    EXPECT_FALSE(config.isAutoupdate());
    EXPECT_EQ("full11", config.getDownPath());
    ASSERT_NE(nullptr, config.getVerItem(12));
    EXPECT_EQ("part12", config.getVerItem(12)->partversion);
    EXPECT_EQ(nullptr, config.getVerItem(50));

    config.setVer(11);
    EXPECT_TRUE(config.isAutoupdate());
    EXPECT_EQ("full12", config.getDownPath());
    config.setVer(12);
    EXPECT_FALSE(config.needupdate());
    EXPECT_TRUE(config.isAutoupdate());
    EXPECT_EQ("", config.getDownPath());
    EXPECT_EQ(12, config.getNewestVer());

    // Equal versions keep their arrival order.
    version_item second;
    second.ver = 11;
    second.partversion = "again";
    config.addversion(second);
    ASSERT_EQ((std::vector<int>{10, 11, 11, 12}), versions());
    EXPECT_EQ("", config.getVersionList()[1].partversion);
    EXPECT_EQ("again", config.getVersionList()[2].partversion);
}

TEST_F(UpdateAppConfigVersionList, EmptyListMeansNothingToDo) {
    serve("update.xml", "<update><platform id=\"1\"/></update>");
    config.setVer(30);
    ASSERT_TRUE(config.downloadVersionList());
    EXPECT_TRUE(config.getVersionList().empty());
    EXPECT_FALSE(config.needupdate());
    EXPECT_TRUE(config.isAutoupdate());
    EXPECT_EQ("", config.getDownPath());
    EXPECT_EQ(30, config.getNewestVer());
    int ver = -1;
    EXPECT_FALSE(config.updateversion(ver, nullptr));
    EXPECT_EQ(-1, ver);
}

TEST_F(UpdateAppConfigVersionList, UrlMatchesItsChannelOrEveryChannel) {
    serve("update.xml",
          "<update><platform id=\"1\">"
          "<version ver=\"1\"><url partversion_android=\"no channel\"/></version>"
          "<version ver=\"2\"><url channel=\"0\" partversion_android=\"channel 0\"/></version>"
          "<version ver=\"3\"><url channel=\"3\" partversion_android=\"channel 3\"/></version>"
          "<version ver=\"4\"><url channel=\"4\" partversion_android=\"channel 4\"/></version>"
          "<version ver=\"5\"><url channel=\"4\" partversion_android=\"channel 4\"/>"
          "<url channel=\"3\" fullversion_android=\"then 3\"/></version>"
          "</platform></update>");
    config.setChannel(3);
    ASSERT_TRUE(config.downloadVersionList());
    ASSERT_EQ((std::vector<int>{1, 2, 3, 4, 5}), versions());
    const std::vector<version_item>& list = config.getVersionList();
    EXPECT_EQ("no channel", list[0].partversion);
    EXPECT_EQ("channel 0", list[1].partversion);
    EXPECT_EQ("channel 3", list[2].partversion);
    EXPECT_EQ("", list[3].partversion);  // listed all the same
    EXPECT_EQ("", list[4].partversion);
    EXPECT_EQ("then 3", list[4].fullversion);
}

TEST_F(UpdateAppConfigVersionList, ScanStopsAtTheFirstMatchingUrlWithAnAddress) {
    serve("update.xml",
          "<update><platform id=\"1\">"
          // Both addresses empty: the next matching url gives the values.
          "<version ver=\"1\"><appstore path=\"store1\"/>"
          "<url pathcache=\"1\" program=\"1\" updateWay=\"0\"/>"
          "<url partversion_android=\"p1\" pathcache=\"0\" updateWay=\"2\"/></version>"
          // An address: later urls and elements are not read.
          "<version ver=\"2\"><url fullversion_android=\"f2\" program=\"1\" pathcache=\"1\" updateWay=\"1\"/>"
          "<url partversion_android=\"ignored\" program=\"0\"/><appstore path=\"late\"/></version>"
          // No url matches: the entry keeps empty texts and zero flags.
          "<version ver=\"3\"><url channel=\"9\" partversion_android=\"p3\"/></version>"
          "</platform></update>");
    ASSERT_TRUE(config.downloadVersionList());
    const std::vector<version_item>& list = config.getVersionList();
    ASSERT_EQ(3u, list.size());

    EXPECT_EQ("store1", list[0].appstore);
    EXPECT_EQ("", list[0].fullversion);
    EXPECT_EQ("p1", list[0].partversion);
    EXPECT_EQ(0, list[0].pathcache);
    EXPECT_EQ(1, list[0].noRestart);  // "program" missing on the url that counted
    EXPECT_EQ(2, list[0].updateWay);

    EXPECT_EQ("", list[1].appstore);
    EXPECT_EQ("f2", list[1].fullversion);
    EXPECT_EQ("", list[1].partversion);
    EXPECT_EQ(1, list[1].pathcache);
    EXPECT_EQ(0, list[1].noRestart);
    EXPECT_EQ(1, list[1].updateWay);

    EXPECT_EQ("", list[2].partversion);
    EXPECT_EQ(0, list[2].noRestart);
    EXPECT_EQ(0, list[2].updateWay);
}

TEST_F(UpdateAppConfigVersionList, EachParsedFetchReplacesTheList) {
    const char kList[] =
        "<update><platform id=\"1\"><version ver=\"5\"/><version ver=\"6\"/></platform></update>";
    serve("update.xml", kList);
    ASSERT_TRUE(config.downloadVersionList());
    ASSERT_TRUE(config.downloadVersionList());
    EXPECT_EQ((std::vector<int>{5, 6}), versions());

    const std::vector<Failure> failures = {
        {"404", nullptr, "error when download package"},
        {"malformed", "<update><platform id=\"1\"><version ver=\"9\">", "is not a valid document"},
        {"no root element", "<!-- none -->", "read files error 2"},
    };
    expectFailuresKeepTheList("update.xml", failures, &CCAppConfig::downloadVersionList,
                              [this] { return versions(); }, {5, 6});

    server.clearAnswers();
    serve("update.xml", "<update><platform id=\"1\"><version ver=\"7\"/></platform></update>");
    ASSERT_TRUE(config.downloadVersionList());
    EXPECT_EQ(std::vector<int>{7}, versions());
}

// Versions are installed one at a time in ascending order: the package of the
// next one lands in the writable folder, and recording it moves on.
TEST_F(UpdateAppConfigVersionList, InstallsPackagesOneVersionAtATime) {
    serve("update.xml",
          "<update><platform id=\"1\">"
          "<version ver=\"12\"><url partversion_android=\"" +
              server.url("/pkg/p12.zip") +
              "\" updateWay=\"1\"/></version>"
              "<version ver=\"11\"><url partversion_android=\"" +
              server.url("/pkg/p11.zip") +
              "\" updateWay=\"1\"/></version>"
              "</platform></update>");
    ASSERT_TRUE(served.write("pkg/p11.zip", "package 11"));
    ASSERT_TRUE(served.write("pkg/p12.zip", "package 12"));
    config.setVer(10);
    ASSERT_TRUE(config.downloadVersionList());

    CCDownloadManager* manager = CCDownloadManager::shareDownloadManager();
    downloadtest::RecordingSink first;
    int ver = 0;
    ASSERT_TRUE(config.updateversion(ver, &first));
    EXPECT_EQ(11, ver);
    ASSERT_TRUE(downloadtest::pumpManager(manager, [&first] { return first.ended(); }));
    EXPECT_EQ(std::vector<std::string>{writablePath() + "p11.zip"}, first.files);
    EXPECT_EQ("package 11", writableDir().read("p11.zip"));
    EXPECT_EQ(0, first.holds);

    config.setNewVer(ver);
    EXPECT_EQ(11, config.getVer());
    eng::UserDefault::getInstance()->reload();
    EXPECT_EQ(11, eng::UserDefault::getInstance()->getIntegerForKey("ver"));

    downloadtest::RecordingSink second;
    ASSERT_TRUE(config.updateversion(ver, &second));
    EXPECT_EQ(12, ver);
    ASSERT_TRUE(downloadtest::pumpManager(manager, [&second] { return second.ended(); }));
    EXPECT_EQ("package 12", writableDir().read("p12.zip"));
    config.setNewVer(ver);
    EXPECT_FALSE(config.needupdate());
    EXPECT_FALSE(config.updateversion(ver, &second));
}

}  // namespace
