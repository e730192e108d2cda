#include <gtest/gtest.h>

#include <string>

#include "Update/CCAppConfig.h"
#include "Update/CCDownloadManager.h"
#include "engine/platform/FileUtils.h"
#include "engine/base/String.h"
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
    // A second pass of the loading flow sees the same lists.
    ASSERT_TRUE(config.downloadServerlist());
    EXPECT_EQ(1u, config.getServerList().size());
}

}  // namespace
