/*
 * Drives the two screens that fetch missing resource files, one at start-up for Media/ and one in
 * the game for Card/, on a copied package and against a local HTTP server. SetUp() puts the file
 * list and the served files in place before a test creates a screen. A test then opens a screen,
 * starts the fetch and steps frames until the screen has closed or stopped downloading. Results
 * are read from the writable folder, the screens' counters, their labels and their retain counts.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Game/View/Login/HLoadResourceEx.h"
#include "Game/View/Login/HLoadResourceLayer.h"
#include "Game/View/Login/HResourceFileList.h"
#include "app/StartFlowFixture.h"
#include "engine/base/String.h"
#include "engine/graphics/TextureCache.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemToggle.h"
#include "support/FixtureHttpServer.h"
#include "support/LabelQuery.h"

namespace {

using testsupport::FixtureHttpServer;
using testsupport::LabelQuery;

// A sink of its own for a request beside the screen's.
class OtherSink : public ILoadSink {
public:
    void onProgress(int) override {}
    void onLoaded(bool succeeded) override {
        loaded = true;
        ok = succeeded;
    }
    void onFileLoaded(const std::string&) override {}
    void onFileLoadedFailed(const std::string&) override {}
    // No references are counted: the sink is a local of the test, so its life follows the test
    // body and not the request.
    void aquire() override {}
    void unaquire() override {}
    bool loaded = false;
    bool ok = false;
};

// The application object on a copy of the package, with a plain scene as the root node and the fixture
// HTTP server as the patch address. The package lists, for both screens' directories, one file present in
// the package, one present in the writable folder and two missing ones, plus a file of neither screen and
// one whose name would leave the writable folder.
class AppResourceDownload : public testsupport::StartFlowFixture {
protected:
    void SetUp() override {
        StartFlowFixture::SetUp();
        eng::TextureCache::setPlaceholderForMissing(true);
        writeFiles({"Media/", "Card/"});
        // launch() is not used here, so splash_ stays empty and runUntil() goes straight to its
        // condition without the splash's frames.
        app_ = new HGameApp();
        ASSERT_TRUE(app_->init());
        root_ = runScene();
        HBaseLayer::setRootNode(root_);
        // Only the two missing names are served. A request for a file that is already present
        // would fail and raise the screen's failed count.
        for (const char* dir : {"Media", "Card"}) {
            ASSERT_TRUE(served_.write(std::string(dir) + "/Sub/m1.png", "one"));
            ASSERT_TRUE(served_.write(std::string(dir) + "/Sub/m2.png", "two"));
        }
        server_ = std::make_unique<FixtureHttpServer>(served_.path());
    }
    void TearDown() override {
        // The manager goes before the server, so that it does not outlive the address its requests
        // point to.
        CCDownloadManager::purgeSharedManager();
        server_.reset();
        eng::TextureCache::setPlaceholderForMissing(false);
        StartFlowFixture::TearDown();
    }

    // Each directory must end in a slash, as "Media/" gives the path "Media/Sub". A directory adds
    // five entries, so the two of SetUp() and the foreign file make a list of eleven.
    void writeFiles(const std::vector<std::string>& dirs) {
        std::string xml = "<files>";
        for (const std::string& dir : dirs) {
            std::string path = dir + "Sub";
            ASSERT_TRUE(package_.write(path + "/inpackage.png", "x"));
            ASSERT_TRUE(writableDir().write(path + "/written.png", "x"));
            for (const char* name : {"inpackage.png", "written.png", "m1.png", "m2.png"})
                xml += "<file name=\"" + std::string(name) + "\" path=\"" + path + "\"/>";
            // Three steps up from "Media/Sub" end one level above the writable folder, so this
            // entry must not be listed as missing.
            xml += "<file name=\"x.png\" path=\"" + path + "/../../..\"/>";
        }
        xml += "<file name=\"other.png\" path=\"Elsewhere\"/></files>";
        ASSERT_TRUE(package_.write("files.xml", xml));
        // File lookups remembered from before these writes must not answer for the new files.
        eng::FileUtils::getInstance()->purgeCachedEntries();
    }

    eng::Node* root_ = nullptr;
    testsupport::TempDir served_;
    std::unique_ptr<FixtureHttpServer> server_;
};

TEST_F(AppResourceDownload, TheCheckListsOnlyMissingFilesOfTheScreensDirectories) {
    std::vector<std::string> missing;
    EXPECT_TRUE(getMissingResources({"Media/"}, missing));
    EXPECT_EQ((std::vector<std::string>{"Media/Sub/m1.png", "Media/Sub/m2.png"}), missing);

    // An empty list, one cut off inside a tag and one without a root element. On the first round
    // `missing` still holds two names, so the check for empty also shows that a failed read clears
    // the caller's vector.
    for (const char* broken : {"", "<files><file name=", "<?xml version=\"1.0\"?>"}) {
        SCOPED_TRACE(broken);
        ASSERT_TRUE(package_.write("files.xml", broken));
        eng::FileUtils::getInstance()->purgeCachedEntries();
        HLoadResourceEx* screen = HLoadResourceEx::create();
        EXPECT_FALSE(screen->getResourceList(missing));
        EXPECT_TRUE(missing.empty());
        EXPECT_FALSE(screen->needDownloadResoure());
    }
}

TEST_F(AppResourceDownload, TheStartUpScreenFetchesTheMissingFilesAndClosesItself) {
    HLoadResourceEx* screen = HLoadResourceEx::create();
    ASSERT_TRUE(screen->needDownloadResoure());
    ASSERT_EQ(2u, screen->getMissingFiles().size());
    root_->addChild(screen, 100, 100);
    screen->setLoadUrl(eng::String::create(server_->baseUrl()));
    screen->showUI();
    EXPECT_TRUE(screen->isDownloading());
    eng::Node* bar = screen->getChildByTag(HLoadResourceEx::kBarTag);
    ASSERT_NE(nullptr, bar);
    EXPECT_EQ("0 / 2 " + std::string(HLocalizedStringGetter::getStringByKey("fileNumber")),
              LabelQuery::textOf(bar->getChildByTag(HLoadResourceEx::kCountLabelTag)));

    // The screen takes itself off its parent when it is done. Without this hold it could be gone
    // before its counters are read.
    screen->retain();
    ASSERT_TRUE(runUntil([&] { return screen->getParent() == nullptr; }));
    EXPECT_EQ(0, screen->getFailedCount());
    EXPECT_EQ(1u, screen->retainCount()) << "only the test's own hold is left";
    screen->release();
    EXPECT_EQ("one", writableDir().read("Media/Sub/m1.png"));
    EXPECT_EQ("two", writableDir().read("Media/Sub/m2.png"));
}

TEST_F(AppResourceDownload, AFileThatFailsIsCountedAndTheStartUpScreenStillCloses) {
    // With m2.png gone from the server, one of the two requests fails. The screen must still
    // close, with a count of 1 and m1.png written.
    std::filesystem::remove(served_.file("Media/Sub/m2.png"));
    HLoadResourceEx* screen = HLoadResourceEx::create();
    ASSERT_TRUE(screen->needDownloadResoure());
    root_->addChild(screen, 100, 100);
    screen->setLoadUrl(eng::String::create(server_->baseUrl()));
    screen->showUI();
    screen->retain();
    ASSERT_TRUE(runUntil([&] { return screen->getParent() == nullptr; }));
    EXPECT_EQ(1, screen->getFailedCount());
    screen->release();
    EXPECT_EQ("one", writableDir().read("Media/Sub/m1.png"));
}

// The screen for the game takes its address from CCAppConfig, so the tests that download set it
// there before open().
class AppResourceDownloadInGame : public AppResourceDownload {
protected:
    HLoadResourceLayer* open() {
        HLoadResourceLayer* screen = HLoadResourceLayer::create();
        root_->addChild(screen, 101);
        screen->showUI();
        return screen;
    }
    eng::MenuItemToggle* toggle(HLoadResourceLayer* screen) {
        auto* menu = dynamic_cast<eng::Menu*>(screen->getChildByTag(HLoadResourceLayer::kToggleMenuTag));
        if (!menu || menu->getChildrenCount() == 0) return nullptr;
        return dynamic_cast<eng::MenuItemToggle*>(menu->getChildren()->objectAtIndex(0));
    }
    // Leaves the toggle as a tap would and calls the handler directly: index 1 starts the
    // download, index 0 pauses it.
    void press(HLoadResourceLayer* screen, unsigned int index) {
        eng::MenuItemToggle* item = toggle(screen);
        ASSERT_NE(nullptr, item);
        item->setSelectedIndex(index);
        screen->onLoadMenu(item);
    }
    std::string finishText() const { return HLocalizedStringGetter::getStringByKey("LoadResourceFinish"); }
};

TEST_F(AppResourceDownloadInGame, NothingMissingIsReportedCompleteOnceAtOpening) {
    // With these two written, all the Card/ files that count are present and the screen opens with
    // nothing to fetch.
    for (const char* name : {"Card/Sub/m1.png", "Card/Sub/m2.png"})
        ASSERT_TRUE(writableDir().write(name, "x"));
    HLoadResourceLayer* screen = open();
    EXPECT_TRUE(screen->isFinished());
    EXPECT_EQ(1u, LabelQuery::findAllByText(screen, finishText()).size());
    // These repeat the end of a download; a second finish text would show that completion was not
    // remembered.
    screen->onProgress(100);
    screen->onLoaded(true);
    EXPECT_EQ(1u, LabelQuery::findAllByText(screen, finishText()).size()) << "completion is shown once";
}

TEST_F(AppResourceDownloadInGame, CompletionWaitsForEveryFile) {
    CCAppConfig::shareAppConfig()->setDownloadUrl(eng::String::create(server_->baseUrl()));
    HLoadResourceLayer* screen = open();
    EXPECT_FALSE(screen->isFinished());
    EXPECT_EQ(2, screen->getMissingCount());
    press(screen, 1);
    EXPECT_TRUE(screen->isDownloading());
    // Waits for the download to stop and not for success, so a failed file ends the wait too and
    // the next line tells the two apart.
    ASSERT_TRUE(runUntil([&] { return !screen->isDownloading(); }));
    EXPECT_TRUE(screen->isFinished());
    EXPECT_EQ("two", writableDir().read("Card/Sub/m2.png"));
}

TEST_F(AppResourceDownloadInGame, AFailedFileLeavesTheDownloadUnfinished) {
    std::filesystem::remove(served_.file("Card/Sub/m1.png"));
    CCAppConfig::shareAppConfig()->setDownloadUrl(eng::String::create(server_->baseUrl()));
    HLoadResourceLayer* screen = open();
    press(screen, 1);
    ASSERT_TRUE(runUntil([&] { return !screen->isDownloading(); }));
    EXPECT_EQ(1, screen->getFailedCount());
    EXPECT_FALSE(screen->isFinished());
    EXPECT_TRUE(LabelQuery::findAllByText(screen, finishText()).empty());
}

TEST_F(AppResourceDownloadInGame, PausingCancelsOnlyThisScreensRequest) {
    // The delays keep both of the screen's requests unanswered while it is paused. The other
    // sink's file has the same name in a different directory and is not delayed.
    server_->setDelay("/Card/Sub/m1.png", 2000);
    server_->setDelay("/Card/Sub/m2.png", 2000);
    CCAppConfig::shareAppConfig()->setDownloadUrl(eng::String::create(server_->baseUrl()));
    HLoadResourceLayer* screen = open();
    OtherSink other;
    app_->getDownloadMgr()->requestAsyLoad("Media/Sub/m1.png", server_->baseUrl(), &other);
    // Taken after opening and before the press, so the difference is the download's own hold: n,
    // then n + 1 while loading, then n again.
    unsigned int before = screen->retainCount();
    press(screen, 1);
    EXPECT_EQ(before + 1, screen->retainCount());
    press(screen, 0);
    EXPECT_FALSE(screen->isDownloading());
    EXPECT_EQ(before, screen->retainCount()) << "the hold is given back";
    server_->releaseDelays();
    ASSERT_TRUE(runUntil([&] { return other.loaded; }));
    EXPECT_TRUE(other.ok);
    EXPECT_FALSE(screen->isFinished());
}

}  // namespace
