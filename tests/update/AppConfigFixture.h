#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Update/CCDownloadManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/platform/FileUtils.h"
#include "support/TempDir.h"

namespace appconfigtest {

// A package folder (the only search path) and a fresh writable folder with
// empty stored settings; the file lookup, the search paths and the shared
// download manager are put back afterwards.
class AppConfigFixture : public ::testing::Test {
protected:
    void SetUp() override {
        eng::FileUtils* files = eng::FileUtils::getInstance();
        savedPaths_ = files->getSearchPaths();
        writable_ = std::make_unique<testsupport::ScopedWritableDir>();
        files->clearFilenameLookup();
        files->setSearchPaths({package.path()});
    }

    void TearDown() override {
        CCDownloadManager::purgeSharedManager();
        eng::FileUtils* files = eng::FileUtils::getInstance();
        files->clearFilenameLookup();
        files->setSearchPaths(savedPaths_);
        writable_.reset();
        eng::AutoreleasePool::getInstance()->drain();
    }

    // The writable folder as FileUtils reports it (ends in '/').
    std::string writablePath() const { return writable_->path(); }
    const testsupport::TempDir& writableDir() const { return writable_->dir(); }

    // Writes the package's appconfig.plist.
    void writeConfig(int site, int channel, int ver, int type, const std::string& globalUrl) {
        std::string text =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
            "<key>site</key><integer>" +
            std::to_string(site) + "</integer><key>channel</key><integer>" + std::to_string(channel) +
            "</integer><key>ver</key><integer>" + std::to_string(ver) + "</integer><key>type</key><integer>" +
            std::to_string(type) + "</integer><key>globalurl</key><string>" + globalUrl +
            "</string></dict></plist>\n";
        ASSERT_TRUE(package.write("appconfig.plist", text));
    }

    testsupport::TempDir package;

private:
    std::vector<std::string> savedPaths_;
    std::unique_ptr<testsupport::ScopedWritableDir> writable_;
};

}  // namespace appconfigtest
