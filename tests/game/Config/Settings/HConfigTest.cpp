/*
 * Exercises the client settings held by the HConfig singleton: server address, account, device
 * token and the server picked from a list. Values set directly are read back from the object,
 * while the choice of a built-in server must also reach UserDefault. The announcement tests add a
 * server list loaded from a temporary directory and look up the entry whose id matches the
 * selected one.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "Game/Config/Settings/HConfig.h"
#include "Update/CCAppConfig.h"
#include "Update/CCDownloadManager.h"
#include "engine/platform/FileUtils.h"
#include "engine/base/String.h"
#include "engine/platform/UserDefault.h"
#include "support/TempDir.h"

namespace {

class GameConfigClientSettingsTest : public ::testing::Test {
protected:
    // The instance is shared by the whole process, so it is destroyed after each test; otherwise
    // the next would start with this one's server and account.
    void TearDown() override { HConfig::destroyInstance(); }

    static HConfig* config() { return HConfig::getInstance(); }
    static std::string stored(const char* key) {
        // The "-" default marks a key that was never stored, which an empty default could not tell
        // from stored empty text.
        return eng::UserDefault::getInstance()->getStringForKey(key, "-");
    }

    testsupport::ScopedWritableDir writable_;
};

TEST_F(GameConfigClientSettingsTest, StartsWithThePlaceholderServer) {
    EXPECT_EQ(config(), HConfig::getInstance());
    EXPECT_FALSE(config()->GetServerIP().empty());
    EXPECT_EQ(config()->GetServerPort(), 0);
    EXPECT_EQ(config()->GetUserName(), "");
    EXPECT_EQ(config()->GetPassWord(), "");
    EXPECT_STREQ(config()->getDeviceToken(), "");
    EXPECT_EQ(config()->getSelectServerID(), 0);
    EXPECT_EQ(config()->getInHall(), 1);
    EXPECT_EQ(config()->getSelectServer().id, 0);
    EXPECT_EQ(config()->getSelectServer().url, "");
}

TEST_F(GameConfigClientSettingsTest, KeepsTheLow16BitsOfThePort) {
    // 70000 - 65536 leaves 4464, and 65536 itself leaves 0. -1 has all its bits set, so its low 16
    // give 65535.
    const std::pair<int, int> cases[] = {
        {4000, 4000}, {65535, 65535}, {65536, 0}, {70000, 4464}, {-1, 65535}};
    for (const auto& c : cases) {
        config()->SetServerIP("game.invalid", c.first);
        EXPECT_EQ(config()->GetServerPort(), c.second) << c.first;
        EXPECT_EQ(config()->GetServerIP(), "game.invalid");
    }
    config()->SetServerIP(nullptr, 1);
    EXPECT_EQ(config()->GetServerIP(), "");
}

TEST_F(GameConfigClientSettingsTest, StoresTheAccountAndToken) {
    config()->SetUserName("player", "secret");
    EXPECT_EQ(config()->GetUserName(), "player");
    EXPECT_EQ(config()->GetPassWord(), "secret");
    config()->SetUserName(nullptr, nullptr);
    EXPECT_EQ(config()->GetUserName(), "");
    EXPECT_EQ(config()->GetPassWord(), "");
    config()->setDeviceToken("token");
    // Passing a different token here must not replace the one held by the configuration.
    config()->saveSendDeviceToken("other");
    EXPECT_STREQ(config()->getDeviceToken(), "token");
}

TEST_F(GameConfigClientSettingsTest, FallbackDeviceIdIs32LowerCaseHexDigits) {
    const char* uuid = config()->GetDeviceUUID();
    ASSERT_NE(uuid, nullptr);
    ASSERT_EQ(std::strlen(uuid), 32u);
    for (const char* c = uuid; *c; ++c)
        EXPECT_TRUE(std::isxdigit(*c) && !std::isupper(*c)) << uuid;
}

TEST_F(GameConfigClientSettingsTest, BuiltInServersAreChosenByIndexAndRow) {
    std::string hosts[2];
    for (int index = 0; index < 2; ++index) {
        for (int row = 0; row < 2; ++row) {
            SCOPED_TRACE("index " + std::to_string(index) + " row " + std::to_string(row));
            config()->SetServerIPByMajorRow(index, row);
            EXPECT_EQ(stored("ServerIP_Key"), config()->GetServerIP());
            EXPECT_FALSE(config()->GetServerIP().empty());
            EXPECT_EQ(stored("ServerPort_Key"), row == 0 ? "4000" : "7000");
            EXPECT_EQ(config()->GetServerPort(), row == 0 ? 4000 : 7000);
            // The second row overwrites the first, so the final check compares the hosts of the
            // two indexes at row 1.
            hosts[index] = config()->GetServerIP();
        }
    }
    EXPECT_NE(hosts[0], hosts[1]);
}

TEST_F(GameConfigClientSettingsTest, OtherIndexesOrRowsChangeNothing) {
    config()->SetServerIP("chosen.invalid", 1234);
    // Index and row are each valid as 0 or 1. The pairs put one or both outside that range,
    // including a valid index with a bad row.
    const std::pair<int, int> cases[] = {{2, 0}, {0, -1}, {-1, 1}, {1, 2}, {5, 5}};
    for (const auto& c : cases) {
        config()->SetServerIPByMajorRow(c.first, c.second);
        EXPECT_EQ(config()->GetServerIP(), "chosen.invalid");
        EXPECT_EQ(config()->GetServerPort(), 1234);
    }
    // Still the default, which also shows that SetServerIP changes the object in memory without
    // storing anything.
    EXPECT_EQ(stored("ServerIP_Key"), "-");
    EXPECT_EQ(stored("ServerPort_Key"), "-");
    EXPECT_FALSE(eng::FileUtils::getInstance()->isFileExist(eng::UserDefault::filePath()));
}

// The announcement address comes from the server list entry of the selected server id.
class GameConfigAnnounceTest : public GameConfigClientSettingsTest {
protected:
    void SetUp() override {
        // A fresh configuration: site and version left by an earlier test would filter the list.
        CCAppConfig::purgeAppConfig();
        eng::FileUtils* files = eng::FileUtils::getInstance();
        // FileUtils is shared, so its search paths are kept here and put back in TearDown for the
        // tests that follow.
        savedPaths_ = files->getSearchPaths();
        files->setSearchPaths({list_.path()});
    }
    void TearDown() override {
        CCAppConfig::purgeAppConfig();
        CCDownloadManager::purgeSharedManager();
        eng::FileUtils::getInstance()->setSearchPaths(savedPaths_);
        GameConfigClientSettingsTest::TearDown();
    }

    testsupport::TempDir list_;

private:
    std::vector<std::string> savedPaths_;
};

TEST_F(GameConfigAnnounceTest, GivesTheAdAddressOfTheSelectedServer) {
    EXPECT_EQ(config()->getSystemAnnounceURL(), nullptr);

    // Server 3 has an adurl and server 4 has none. That separates two results below: a listed
    // server without the attribute gives empty text, while an id that is not in the list gives
    // null.
    ASSERT_TRUE(list_.write("serverlist.xml",
                            "<?xml version=\"1.0\"?><root>"
                            "<server siteid=\"0\" ver=\"0\" id=\"3\" url=\"127.0.0.1\" port=\"4000\""
                            " adurl=\"file:///ads/three.html\"/>"
                            "<server siteid=\"0\" ver=\"0\" id=\"4\" url=\"127.0.0.1\" port=\"4000\"/>"
                            "</root>"));
    CCAppConfig* app = CCAppConfig::shareAppConfig();
    // A file address makes the download read serverlist.xml from the temporary directory, so no
    // network is needed. It must be set before downloadServerlist runs.
    app->setGlobalUrl(eng::String::create("file://" + list_.path()));
    ASSERT_TRUE(app->downloadServerlist());
    ASSERT_EQ(app->getServerList().size(), 2u);

    EXPECT_EQ(config()->getSystemAnnounceURL(), nullptr);  // id 0 is not listed
    config()->setSelectServerID(3);
    ASSERT_NE(config()->getSystemAnnounceURL(), nullptr);
    EXPECT_STREQ(config()->getSystemAnnounceURL(), "file:///ads/three.html");
    config()->setSelectServerID(4);
    ASSERT_NE(config()->getSystemAnnounceURL(), nullptr);
    EXPECT_STREQ(config()->getSystemAnnounceURL(), "");
    config()->setSelectServerID(9);
    EXPECT_EQ(config()->getSystemAnnounceURL(), nullptr);
}

}  // namespace
