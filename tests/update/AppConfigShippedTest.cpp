#include <gtest/gtest.h>

#include <tinyxml2.h>

#include <string>
#include <vector>

#include "Update/CCAppConfig.h"
#include "Update/CCDownloadManager.h"
#include "engine/platform/FileUtils.h"
#include "engine/base/String.h"
#include "engine/scene/GLView.h"
#include "support/EngineFixture.h"

namespace {

class UpdateAppConfigShipped : public testsupport::EngineFixture {
protected:
    void TearDown() override {
        CCDownloadManager::purgeSharedManager();
        eng::FileUtils::getInstance()->clearFilenameLookup();
        EngineFixture::TearDown();
    }
};

// "id port" of every server the shipped list file holds for `site`.
std::vector<std::string> shippedServers(const std::string& file, int site) {
    tinyxml2::XMLDocument document;
    std::vector<std::string> servers;
    if (document.LoadFile(file.c_str()) != tinyxml2::XML_SUCCESS || !document.RootElement()) return servers;
    for (const tinyxml2::XMLElement* server = document.RootElement()->FirstChildElement("server"); server;
         server = server->NextSiblingElement("server")) {
        if (server->IntAttribute("siteid") == site) {
            servers.push_back(std::to_string(server->IntAttribute("id")) + " " +
                              std::to_string(server->IntAttribute("port")));
        }
    }
    return servers;
}

bool isLoopbackOrEmpty(const std::string& url) {
    return url.empty() || url.rfind("http://127.0.0.1:", 0) == 0 || url == "127.0.0.1";
}

// The embedded default starts the client with no network: the lists come
// from the package's own folder, nothing needs updating and every address
// stays on this machine.
TEST_F(UpdateAppConfigShipped, StartsFromThePackageWithNothingToUpdate) {
    CCAppConfig config;
    ASSERT_TRUE(config.init());
    EXPECT_EQ(1, config.getScreenMode());  // 960 points wide
    EXPECT_GT(config.getSite(), 0);
    ASSERT_NE(nullptr, config.getGlobalUrl());
    const std::string resources = eng::FileUtils::getInstance()->fullPathForFilename("appconfig.plist");
    EXPECT_EQ("file://" + resources.substr(0, resources.rfind('/')) + "/update",
              config.getGlobalUrl()->str());

    ASSERT_TRUE(config.downloadVersionList());
    EXPECT_FALSE(config.needupdate());
    EXPECT_TRUE(config.isAutoupdate());
    EXPECT_EQ(config.getVer(), config.getNewestVer());

    ASSERT_TRUE(config.downloadServerlist());
    ASSERT_FALSE(config.getServerList().empty());
    for (const server_item& item : config.getServerList()) {
        EXPECT_TRUE(isLoopbackOrEmpty(item.url)) << item.url;
        EXPECT_GT(item.port, 0);
        EXPECT_TRUE(isLoopbackOrEmpty(item.patchurl)) << item.patchurl;
        EXPECT_TRUE(isLoopbackOrEmpty(item.adurl)) << item.adurl;
        EXPECT_TRUE(isLoopbackOrEmpty(item.apiurl)) << item.apiurl;
    }
    // Every server of the site in the shipped file is offered (none needs a
    // newer client), and a second pass of the loading flow sees the same.
    const std::vector<std::string> shipped =
        shippedServers(resources.substr(0, resources.rfind('/')) + "/update/serverlist.xml", config.getSite());
    ASSERT_FALSE(shipped.empty());
    for (int pass = 0; pass < 2; ++pass) {
        ASSERT_TRUE(config.downloadServerlist());
        std::vector<std::string> offered;
        for (const server_item& item : config.getServerList())
            offered.push_back(std::to_string(item.id) + " " + std::to_string(item.port));
        EXPECT_EQ(shipped, offered) << "pass " << pass;
    }
}

// The screen mode follows the window width in points; other widths leave it
// as it was.
TEST_F(UpdateAppConfigShipped, ScreenModeFollowsTheWindowWidth) {
    struct Case {
        float width;
        int mode;
    };
    const Case cases[] = {{800, 0}, {960, 1}, {1024, 2}, {1280, 3}, {1136, 7}, {961, 7}, {640, 7}};
    CCAppConfig config;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        view()->setDesignResolutionSize(c.width, kHeight, eng::ResolutionPolicy::ShowAll);
        ASSERT_EQ(c.width, director()->getWinSize().width);
        config.setScreenMode(7);
        config.configScreen();
        EXPECT_EQ(c.mode, config.getScreenMode());
    }
    view()->setDesignResolutionSize(kWidth, kHeight, eng::ResolutionPolicy::ShowAll);
    ASSERT_TRUE(config.init());
    EXPECT_EQ(1, config.getScreenMode());
}

}  // namespace
