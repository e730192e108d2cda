#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Update/AsyTextureManager.h"
#include "Update/CCAppConfig.h"
#include "Update/CCDownloadManager.h"
#include "Update/NetTextureSink.h"
#include "engine/base/Dictionary.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Image.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "support/EngineFixture.h"
#include "support/FixtureGameServer.h"
#include "support/FixtureHttpServer.h"
#include "support/TempDir.h"

namespace {

using testsupport::FixtureHttpServer;

// A requester of pictures: keeps every texture it is handed.
class Requester : public eng::Ref {
public:
    void onTexture(eng::Ref* texture) {
        textures.push_back(dynamic_cast<eng::Texture2D*>(texture));
        if (onTextureHook) onTextureHook();
    }
    std::vector<eng::Texture2D*> textures;
    std::function<void()> onTextureHook;
};

bool writePng(const std::string& path, int width, int height) {
    std::vector<uint8_t> pixels(static_cast<std::size_t>(width * height * 4), 0x7f);
    eng::Image* image = eng::Image::create();
    return image->initWithRawData(width, height, pixels.data()) && image->saveToFile(path);
}

class UpdateAsyTexture : public testsupport::EngineFixture {
protected:
    UpdateAsyTexture() : server(served.path()) {}

    void SetUp() override {
        EngineFixture::SetUp();
        eng::FileUtils::getInstance()->addSearchPath(package.path(), true);
        CCAppConfig::shareAppConfig()->setDownloadUrl(eng::String::create(server.url("/patch")));
        // Where the missing pictures live, as the shipped file list says.
        ASSERT_TRUE(package.write("files.xml",
                                  "<files><file name=\"card7.png\" path=\"Images/Card\"/>"
                                  "<file name=\"gone.png\" path=\"Images/Card\"/>"
                                  "<file name=\"known.png\" path=\"Images/Card\"/></files>"));
        CCAppConfig::shareAppConfig()->configPath(true);
    }
    void TearDown() override {
        AsyTextureManager::purgeAsyTextureManager();
        CCDownloadManager::purgeSharedManager();
        CCAppConfig::purgeAppConfig();
        eng::FileUtils::getInstance()->clearFilenameLookup();
        for (Requester* requester : requesters)
            requester->release();
        EngineFixture::TearDown();
    }

    Requester* requester() {
        requesters.push_back(new Requester());
        return requesters.back();
    }
    void load(const std::string& name, Requester* target) {
        AsyTextureManager::shareAsyTextureManager()->loadAsyTexture(name, target,
                                                                    callfuncO_selector(Requester::onTexture));
    }
    // Frames of the program: downloads are pumped, then the director runs.
    bool frameUntil(const std::function<bool()>& done) {
        return testsupport::pumpUntil(
            [this] {
                CCDownloadManager::shareDownloadManager()->update();
                step();
            },
            done, 4000, 2);
    }
    std::size_t pending() const {
        return AsyTextureManager::shareAsyTextureManager()->getRequestDic()->count();
    }

    testsupport::TempDir package;
    testsupport::TempDir served;
    FixtureHttpServer server;
    std::vector<Requester*> requesters;
};

TEST_F(UpdateAsyTexture, PictureInThePackageLoadsAsynchronouslyThenFromTheCache) {
    ASSERT_TRUE(writePng(package.file("hero.png"), 4, 2));
    runScene();
    Requester* first = requester();

    load("hero.png", first);
    EXPECT_TRUE(first->textures.empty());  // never from inside the call
    ASSERT_TRUE(frameUntil([&] { return !first->textures.empty(); }));
    ASSERT_NE(nullptr, first->textures[0]);
    EXPECT_EQ(4, first->textures[0]->getPixelsWide());
    EXPECT_EQ(0u, pending());

    Requester* second = requester();
    load("hero.png", second);
    ASSERT_EQ(1u, second->textures.size());  // cached: at once
    EXPECT_EQ(first->textures[0], second->textures[0]);
    EXPECT_EQ(1u, first->retainCount());
    EXPECT_EQ(0u, server.requestCount());
}

TEST_F(UpdateAsyTexture, MissingPictureIsDownloadedOnceForEveryWaitingTarget) {
    ASSERT_TRUE(served.makeDir("patch/Images/Card"));
    ASSERT_TRUE(writePng(served.file("patch/Images/Card/card7.png"), 3, 3));
    runScene();
    Requester* first = requester();
    Requester* second = requester();

    load("card7.png", first);
    load("card7.png", second);
    EXPECT_EQ(2u, first->retainCount());  // held while it waits
    ASSERT_TRUE(frameUntil([&] { return !first->textures.empty() && !second->textures.empty(); }));

    EXPECT_EQ(1u, server.requestCount("/patch/Images/Card/card7.png"));
    EXPECT_TRUE(eng::FileUtils::getInstance()->isFileExist(writablePath() + "Images/Card/card7.png"));
    ASSERT_NE(nullptr, first->textures[0]);
    EXPECT_EQ(first->textures[0], second->textures[0]);
    EXPECT_EQ(1u, first->retainCount());
    EXPECT_EQ(1u, second->retainCount());
    EXPECT_EQ(0u, pending());
}

// A failed download drops the waiting targets uncalled; the picture is not
// asked for again while the program runs.
TEST_F(UpdateAsyTexture, FailedDownloadDropsTargetsAndIsNotRetried) {
    runScene();
    Requester* first = requester();

    load("gone.png", first);
    ASSERT_TRUE(frameUntil([&] { return first->retainCount() == 1; }));
    EXPECT_TRUE(first->textures.empty());
    EXPECT_EQ(2u, server.requestCount());  // the transfer and its second try
    EXPECT_EQ(1u, pending());

    ASSERT_TRUE(served.makeDir("patch/Images/Card"));
    ASSERT_TRUE(writePng(served.file("patch/Images/Card/card7.png"), 3, 3));
    Requester* second = requester();
    load("gone.png", second);
    // A picture asked for afterwards arrives, and no transfer is left: one
    // for gone.png would have been asked for before it and be over too.
    Requester* later = requester();
    load("card7.png", later);
    ASSERT_TRUE(frameUntil([&] {
        return !later->textures.empty() && CCDownloadManager::shareDownloadManager()->getFileCount() == 0;
    }));
    EXPECT_EQ(2u, server.requestCount("/patch/Images/Card/gone.png"));
    EXPECT_EQ(1u, server.requestCount("/patch/Images/Card/card7.png"));
    EXPECT_TRUE(second->textures.empty());
}

// The picture loader's table loses an entry only to the sink it still holds.
TEST_F(UpdateAsyTexture, ASinkIsRemovedOnlyWhileItIsTheCurrentOne) {
    AsyTextureManager* manager = AsyTextureManager::shareAsyTextureManager();
    const std::string path = writablePath() + "Images/Card/card7.png";
    NetTextureSink* old = new NetTextureSink(path);
    NetTextureSink* current = new NetTextureSink(path);
    manager->addTextureSink(path, old);
    manager->addTextureSink(path, current);
    EXPECT_EQ(current, manager->getTextureSink(path));

    manager->removeTextureSink(path, old);
    EXPECT_EQ(current, manager->getTextureSink(path));
    manager->removeTextureSink(path, current);
    EXPECT_EQ(nullptr, manager->getTextureSink(path));
    old->release();
    current->release();
}

// The loader is purged while a picture downloads and asked for the same
// picture again: the first sink, finishing late, must not take the new
// sink's entry away; every target gets the picture from one transfer.
TEST_F(UpdateAsyTexture, PurgeDuringADownload) {
    ASSERT_TRUE(served.makeDir("patch/Images/Card"));
    ASSERT_TRUE(writePng(served.file("patch/Images/Card/card7.png"), 3, 3));
    server.setDelay("/patch/Images/Card/card7.png", FixtureHttpServer::kMaxDelayMs);
    runScene();
    Requester* first = requester();
    load("card7.png", first);
    ASSERT_TRUE(server.waitForRequests(1));

    AsyTextureManager::purgeAsyTextureManager();
    EXPECT_EQ(2u, first->retainCount());  // still held by the transfer's sink
    Requester* second = requester();
    load("card7.png", second);
    const std::string path = writablePath() + "Images/Card/card7.png";
    NetTextureSink* current = AsyTextureManager::shareAsyTextureManager()->getTextureSink(path);
    ASSERT_NE(nullptr, current);

    // The old sink's picture comes first: the new entry stays until its own.
    bool currentKeptUntilItsPicture = true;
    first->onTextureHook = [&] {
        if (second->textures.empty() &&
            AsyTextureManager::shareAsyTextureManager()->getTextureSink(path) != current) {
            currentKeptUntilItsPicture = false;
        }
    };
    server.releaseDelays();
    ASSERT_TRUE(frameUntil([&] { return !first->textures.empty() && !second->textures.empty(); }));
    EXPECT_TRUE(currentKeptUntilItsPicture);
    EXPECT_EQ(first->textures[0], second->textures[0]);
    EXPECT_EQ(1u, server.requestCount("/patch/Images/Card/card7.png"));
    EXPECT_EQ(1u, first->retainCount());
    EXPECT_EQ(1u, second->retainCount());
    EXPECT_EQ(0u, pending());
}

TEST_F(UpdateAsyTexture, NothingIsRequestedWithoutAFolderOrAnAddress) {
    runScene();
    Requester* unknown = requester();
    load("unknown.png", unknown);

    CCAppConfig::shareAppConfig()->setDownloadUrl(nullptr);
    Requester* known = requester();
    eng::LogCapture log;
    load("known.png", known);
    EXPECT_TRUE(log.contains("no download address for known.png"));

    // A picture of the package asked for afterwards arrives: the loader
    // hands pictures back in order, so the two above got nothing.
    ASSERT_TRUE(writePng(package.file("hero.png"), 4, 2));
    Requester* later = requester();
    load("hero.png", later);
    ASSERT_TRUE(frameUntil([&] { return !later->textures.empty(); }));
    EXPECT_EQ(0u, server.requestCount());
    EXPECT_TRUE(unknown->textures.empty());
    EXPECT_TRUE(known->textures.empty());
    EXPECT_EQ(0u, CCDownloadManager::shareDownloadManager()->getTaskCount());
}

TEST_F(UpdateAsyTexture, UnreadablePictureDropsTargetsUncalled) {
    ASSERT_TRUE(package.write("broken.png", "not a picture"));
    runScene();
    Requester* target = requester();
    eng::LogCapture log;

    load("broken.png", target);
    ASSERT_TRUE(frameUntil([&] { return target->retainCount() == 1; }));
    EXPECT_TRUE(target->textures.empty());
    EXPECT_TRUE(log.contains("can not load picture " + package.file("broken.png")));
    EXPECT_EQ(0u, pending());
}

}  // namespace
