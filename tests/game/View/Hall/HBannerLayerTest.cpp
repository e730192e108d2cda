/*
 * Runs the hall's banner strip against a local HTTP server and checks downloading, picture
 * replacement, paging and taps. A test writes pictures into the served folder, opens a banner from
 * a map of address to kind, and pumps the shared download manager until the wanted state is
 * reached. The page's file name is its key and the kind becomes its sprite tag, which decides what
 * a tap opens. Paging and tap tests use addresses that lead to no picture, since pages work with
 * the placeholder alone.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <thread>

#include "Game/View/Hall/HBannerLayer.h"
#include "Game/View/Hall/HGameHallLayer.h"
#include "Update/CCDownloadManager.h"
#include "engine/base/Integer.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/platform/FileUtils.h"
#include "game/View/Hall/HallFixture.h"
#include "support/FixtureHttpServer.h"
#include "support/FrameStepper.h"
#include "support/NodeQuery.h"
#include "support/NotificationRecorder.h"
#include "support/ScreenPicture.h"
#include "support/TempDir.h"
#include "support/TestGameApp.h"

using testsupport::NodeQuery;

namespace {

class GameHallBanner : public HallFixture {
protected:
    void SetUp() override {
        HallFixture::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it has to be
        // checked here before going on.
        if (HasFatalFailure()) return;
        std::filesystem::create_directories(served_.path() + "/banners");
        std::filesystem::create_directories(served_.path() + "/other");
        server_.reset(new testsupport::FixtureHttpServer(served_.path()));
        app_.reset(new testsupport::TestGameApp());
        app_->setDownloadMgr(CCDownloadManager::shareDownloadManager());
    }
    // Delayed responses are let go first, then the download manager is purged while the app and
    // the server still exist. The base fixture goes last because the rest was built on top of it.
    void TearDown() override {
        server_->releaseDelays();
        CCDownloadManager::purgeSharedManager();
        app_.reset();
        server_.reset();
        HallFixture::TearDown();
    }
    // A picture served under /banners/<name>.
    void serve(const std::string& name, unsigned char grey) {
        writePicture(served_.path() + "/banners/" + name, 830, 178, grey);
    }
    std::string address(const std::string& name) const { return server_->url("/banners/" + name); }
    // Banners and interval are set before showUI, so the pages and the timer start from them. The
    // returned pointer is for use until removeUI.
    HBannerLayer* show(const std::map<std::string, int>& banners, float interval = 2.0f) {
        HBannerLayer* banner = HBannerLayer::create();
        root()->addChild(banner, 1, 403);
        banner->SetBannerResoure(banners);
        banner->setPageInterval(interval);
        banner->showUI();
        return banner;
    }
    // Runs the manager's update before each check, so finished downloads can be delivered before
    // done looks at the result. Callers that depend on the condition must assert the returned
    // value.
    bool pumpUntil(const std::function<bool()>& done) {
        return testsupport::FrameStepper().waitFor([&] {
            CCDownloadManager::shareDownloadManager()->update();
            return done();
        });
    }
    // Tells that a request reached the server, not that the file was stored or shown.
    bool served(const std::string& name) { return server_->requestCount("/banners/" + name) > 0; }

    testsupport::TempDir served_;
    std::unique_ptr<testsupport::FixtureHttpServer> server_;
    std::unique_ptr<testsupport::TestGameApp> app_;
};

TEST_F(GameHallBanner, MissingPictureArrivesAndReplacesThePlaceholder) {
    serve("a.png", 230);
    serve("b.png", 90);
    testsupport::ScreenPicture::begin();
    // Three addresses make two pages, because a.png occurs twice and pages are keyed by file name.
    // The map sorts by address, so /banners/a.png comes before /other/a.png, and the page kept has
    // tag 1001, not 1. The same sorting puts a.png ahead of b.png.
    HBannerLayer* banner = show({{address("b.png"), 1002}, {address("a.png"), 1001}, {server_->url("/other/a.png"), 1}});
    EXPECT_EQ(2, banner->getPageCount());
    EXPECT_EQ((std::vector<std::string>{"a.png", "b.png"}), banner->getDownloadList());
    auto* a = static_cast<eng::Sprite*>(banner->getBannerSprite("a.png"));
    ASSERT_NE(nullptr, a);
    EXPECT_EQ(1001, a->getTag());
    // The placeholder first.
    EXPECT_FLOAT_EQ(415.0f, a->getContentSize().width * a->getScaleX());
    eng::Texture2D* placeholder = a->getTexture();
    // Waits for b.png on disk and for both sprites to change texture. Sprite b is compared with
    // the texture a started with, which relies on both pages sharing one placeholder.
    ASSERT_TRUE(pumpUntil([&] {
        return eng::FileUtils::getInstance()->isFileExist(writablePath() + "b.png") && a->getTexture() != placeholder &&
               banner->getBannerSprite("b.png") &&
               static_cast<eng::Sprite*>(banner->getBannerSprite("b.png"))->getTexture() != placeholder;
    }));
    EXPECT_FLOAT_EQ(830.0f, a->getContentSize().width);
    // The new texture is 830 wide, so the scale must be 0.5 to keep the strip at 415, the width
    // the placeholder had.
    EXPECT_FLOAT_EQ(415.0f, a->getContentSize().width * a->getScaleX());
    run(1.0f / 60);
    testsupport::ScreenPicture::save("banner");
    banner->removeUI();
}

TEST_F(GameHallBanner, EachFileComesFromItsOwnAddress) {
    serve("a.png", 230);
    // c.png exists only under /other, so building its address from the other banner's folder would
    // never bring the picture.
    writePicture(served_.path() + "/other/c.png", 830, 178, 60);
    HBannerLayer* banner = show({{address("a.png"), 1001}, {server_->url("/other/c.png"), 1002}});
    auto* c = static_cast<eng::Sprite*>(banner->getBannerSprite("c.png"));
    ASSERT_NE(nullptr, c);
    eng::Texture2D* placeholder = c->getTexture();
    ASSERT_TRUE(pumpUntil([&] { return c->getTexture() != placeholder; }));
    EXPECT_TRUE(served("a.png"));
    EXPECT_EQ(1u, server_->requestCount("/other/c.png"));
    banner->removeUI();
}

TEST_F(GameHallBanner, HostileAndOverlongNamesAreRefused) {
    const std::string base = server_->url("/banners");
    const std::string longName(65, 'n');
    // The name is what follows the last slash. Dot names, an empty name, one with backslashes and
    // one of 65 characters are dropped; 64 characters is the longest accepted, so one page of six
    // remains.
    HBannerLayer* banner = show({{base + "/..", 1001},
                                 {base + "/.", 1001},
                                 {base + "/", 1001},
                                 {base + "/..\\..\\evil.png", 1001},
                                 {base + "/" + longName, 1001},
                                 {base + "/" + std::string(64, 'k'), 1003}});
    EXPECT_EQ(1, banner->getPageCount());
    EXPECT_EQ(1u, banner->getBanners().count(std::string(64, 'k')));
    // The result is ignored on purpose: the wait just gives downloads a chance to run before the
    // disk is examined.
    pumpUntil([&] { return served(std::string(64, 'k')); });
    EXPECT_FALSE(eng::FileUtils::getInstance()->isFileExist(writablePath() + "../evil.png"));
    banner->removeUI();
}

TEST_F(GameHallBanner, FailedFileKeepsThePlaceholder) {
    serve("good.png", 200);
    server_->setStatus("/banners/bad.png", 404);
    HBannerLayer* banner = show({{address("good.png"), 1001}, {address("bad.png"), 1002}});
    auto* bad = static_cast<eng::Sprite*>(banner->getBannerSprite("bad.png"));
    auto* good = static_cast<eng::Sprite*>(banner->getBannerSprite("good.png"));
    eng::Texture2D* placeholder = bad->getTexture();
    // An empty task list shows that bad.png has finished too. Without that condition, an unchanged
    // texture could merely mean its download was still pending.
    ASSERT_TRUE(pumpUntil([&] {
        return good->getTexture() != placeholder && CCDownloadManager::shareDownloadManager()->getTaskCount() == 0;
    }));
    EXPECT_EQ(placeholder, bad->getTexture());
    banner->removeUI();
}

TEST_F(GameHallBanner, ClosedWhileDownloadingHearsNothingMore) {
    serve("slow.png", 200);
    server_->setDelay("/banners/slow.png", 3000);
    HBannerLayer* banner = show({{address("slow.png"), 1001}});
    EXPECT_EQ(1u, CCDownloadManager::shareDownloadManager()->getTaskCount());
    // The pending download holds the panel; closing cancels it and lets it go.
    EXPECT_GT(banner->retainCount(), 1u);
    banner->removeUI();
    EXPECT_EQ(0u, CCDownloadManager::shareDownloadManager()->getTaskCount());
    // Lets the late response go after the panel has closed. The file may never appear, so the wait
    // is not asserted; the extra updates give any leftover callback the chance to fire, and the
    // test passes if nothing goes wrong.
    server_->releaseDelays();
    pumpUntil([&] { return eng::FileUtils::getInstance()->isFileExist(writablePath() + "slow.png"); });
    for (int i = 0; i < 10; ++i) CCDownloadManager::shareDownloadManager()->update();
}

TEST_F(GameHallBanner, PagesBackAndForthAndTapsRunTheKind) {
    testsupport::NotificationRecorder notes({"ShowHShopLayer_E", "REQ_ENTER_ZONE", "ShowHPortLayer_E"},
                                            "GameHallBannerRecorder");
    HBannerLayer* single = show({{"file:///nowhere/one.png", 1010}});
    run(5.0f);
    // Five seconds exceed the interval of 2, but a single page has nowhere to turn.
    EXPECT_EQ(1, single->getCurrentPage());
    touch.tap(eng::Point(480, 50));
    // Kind 1010 opens the port layer, even though its picture could not be loaded.
    EXPECT_EQ(1u, notes.count("ShowHPortLayer_E"));
    single->removeUI();

    HBannerLayer* banner = show({{"file:///nowhere/a.png", 1004}, {"file:///nowhere/b.png", 1002},
                                 {"file:///nowhere/c.png", 1010}}, 1.0f);
    std::vector<int> pages;
    for (int i = 0; i < 5; ++i) {
        run(1.0f);
        pages.push_back(banner->getCurrentPage());
    }
    // Paging turns round at the ends instead of wrapping: from page 1 it goes to 2, 3, back to 2,
    // 1, then 2 again.
    EXPECT_EQ((std::vector<int>{2, 3, 2, 1, 2}), pages);
    // The strip now rests on page 2, which is b.png with kind 1002, so this tap opens the shop.
    touch.tap(eng::Point(480, 50));
    ASSERT_EQ(1u, notes.count("ShowHShopLayer_E"));
    // A tap outside the strip or with a window over the hall does nothing.
    touch.tap(eng::Point(480, 300));
    auto* popup = addScreen(50, false, 1);
    auto* full = addScreen(40, true);
    full->showUI();
    popup->showUI();
    touch.tap(eng::Point(480, 50));
    // The count is still 1 from the earlier tap, so neither the tap at height 300 nor the one
    // under the windows got through.
    EXPECT_EQ(1u, notes.count("ShowHShopLayer_E"));
    popup->removeUI();
    full->removeUI();
    banner->removeUI();
    // An interval of 0 (or any below a second) from the server pages once a second, not every frame.
    for (float interval : {0.0f, -3.0f, 0.01f}) {
        SCOPED_TRACE(interval);
        banner = show({{"file:///nowhere/a.png", 1004}, {"file:///nowhere/b.png", 1002},
                       {"file:///nowhere/c.png", 1010}}, interval);
        // 0, -3 and 0.01 are all raised to the minimum when set.
        EXPECT_FLOAT_EQ(banner->getPageInterval(), HBannerLayer::kMinPageInterval);
        run(0.5f);
        EXPECT_EQ(1, banner->getCurrentPage());
        // 0.5 + 0.6 = 1.1 seconds passes the one-second mark once, so the strip is on page 2 and
        // not yet on 3.
        run(0.6f);
        EXPECT_EQ(2, banner->getCurrentPage());
        banner->removeUI();
    }
}

}  // namespace
