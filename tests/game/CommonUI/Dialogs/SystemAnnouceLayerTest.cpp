/*
 * Shows the system notice with a recorder in place of the platform bridge, so web view calls are
 * counted and no real view opens. The notice must open one view over the whole screen and remove
 * it exactly once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/CommonUI/Dialogs/HSystemAnnouceLayer.h"
#include "game/CommonUI/ScreenFixture.h"
#include "support/ScreenPicture.h"
#include "support/PlatformRecorder.h"

namespace commonui {
namespace {

class GameSystemAnnouceLayerTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        bridge_ = testsupport::PlatformRecorder::install();
    }
    void TearDown() override {
        // Uninstalls the recorder before the base fixture is taken down, the reverse of SetUp.
        PlatformBridge::set(nullptr);
        ScreenFixture::TearDown();
    }
    testsupport::PlatformRecorder* bridge_ = nullptr;
};

TEST_F(GameSystemAnnouceLayerTest, ShowsTheWebViewAndItsCloseButtonTakesItAway) {
    HSystemAnnouceLayer* notice = HSystemAnnouceLayer::create();
    root()->addChild(notice, 1000);
    notice->showUI();
    testsupport::ScreenPicture::save("notice");
    EXPECT_TRUE(notice->isModeDialog());
    ASSERT_EQ(bridge_->count("displayWebView"), 1);
    EXPECT_EQ(bridge_->callsOf("displayWebView")[0].args, (std::vector<std::string>{"0", "0", "960", "640"}));
    EXPECT_EQ(bridge_->count("updateURL"), 1) << "the page address is loaded (empty without a server list)";
    EXPECT_EQ(HBaseLayer::getWndVisibleCount(), 0) << "not a counted window";

    // The close button sits in the top-right corner (the 64-point placeholder picture).
    touch.tap(eng::Point(928.0f, 608.0f));
    EXPECT_FALSE(notice->isShowUI());
    EXPECT_EQ(bridge_->count("removeWebView"), 1);
    // Already closed by the tap, so this must not remove the web view twice.
    notice->removeUI();
    EXPECT_EQ(bridge_->count("removeWebView"), 1);
}

}  // namespace
}  // namespace commonui
