/*
 * Checks how HBaseLayer keeps its stack of shown screens: which ones stay visible, how they are
 * counted, which notifications a change sends, and how a snapshot stands in for the windows behind
 * a sliding one. The first half is table-driven: each case lists screens and steps, and one test
 * body replays them and compares the full state after every step. The second half holds single
 * tests for closing the whole root, dropping the card popup and drawing the snapshot. The counts
 * are static to HBaseLayer, so they cover the screens of a test together, wherever those sit in
 * the tree.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/graphics/RenderTexture.h"
#include "engine/platform/Image.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/LayerColor.h"
#include "game/CommonUI/ScreenFixture.h"

namespace commonui {
namespace {

struct ScreenSpec {
    // Key into screens_ and the letter that steps refer to, so it has to be unique within a case.
    char name;
    int zOrder;
    bool fullScreen;
    // Matters for screens that are not full-screen: type 0 stays out of the window count and type
    // 1 is counted. The full-screen screens in the table use 0 and are counted all the same.
    int screenType;
};

// One step of a sequence and what must hold after it: the visible screens (names in root order), the
// two counts and the notifications sent by the step ("Show:A" is ShowHBaseLayerUI_E with A as body).
struct Step {
    char op;  // 's' show, 'r' remove
    char screen;
    std::string visible;
    // Counts shown windows, including those hidden under the top one: with B shown over A, visible
    // is "B" but count is 2.
    int count;
    int fullScreens;
    std::vector<std::string> notes;
};

// The steps of a case run on the same screens without a reset, so each expectation builds on the
// state the previous step left.
struct StackCase {
    const char* title;
    std::vector<ScreenSpec> screens;
    std::vector<Step> steps;
};

class GameBaseLayerStackTest : public ScreenFixture, public ::testing::WithParamInterface<StackCase> {
protected:
    std::string noteText(const testsupport::NotificationRecorder::Entry& e) const {
        for (const auto& s : screens_)
            if (e.body == static_cast<const void*>(static_cast<eng::Ref*>(s.second))) {
                const std::string kind = e.name == "ShowHBaseLayerUI_E" ? "Show:" : "Remove:";
                return kind + s.first;
            }
        return e.name;
    }

    // Filled by the test body before the first step. The lookups use at(), so a step that names an
    // undeclared screen throws instead of adding a null entry.
    std::map<char, TestScreen*> screens_;
};

TEST_P(GameBaseLayerStackTest, SequenceKeepsStackCountsAndNotifications) {
    const StackCase& c = GetParam();
    for (const ScreenSpec& spec : c.screens) {
        TestScreen* screen = addScreen(spec.zOrder, spec.fullScreen, spec.screenType);
        screen->hasButton = false;
        screens_[spec.name] = screen;
    }
    int index = 0;
    for (const Step& step : c.steps) {
        SCOPED_TRACE(std::string(c.title) + ", step " + std::to_string(index++) + " " + step.op + step.screen);
        // Cleared before each step, so the comparison below sees only what this step sent, in
        // order.
        notes().clear();
        TestScreen* screen = screens_.at(step.screen);
        if (step.op == 's')
            screen->showUI();
        else
            screen->removeUI();
        // Letters are collected in the order of the case's screen list, not by z-order or by the
        // time of showing. Expected strings have to follow that list, as in "HP" for the hall and
        // its popup.
        std::string visible;
        for (const ScreenSpec& spec : c.screens)
            if (screens_.at(spec.name)->isVisible()) visible += spec.name;
        EXPECT_EQ(visible, step.visible);
        EXPECT_EQ(HBaseLayer::getWndVisibleCount(), step.count);
        EXPECT_EQ(HBaseLayer::getVisibleFullScreenWnds(), step.fullScreens);
        std::vector<std::string> notesSeen;
        for (const auto& e : notes().entries()) notesSeen.push_back(noteText(e));
        EXPECT_EQ(notesSeen, step.notes);
    }
}

// In the table a step that changes something sends one of these two ahead of its Show or Remove
// note. kIdle comes when the step leaves exactly one counted window, kTip when it leaves none or
// several. Showing a type 0 popup over the hall keeps the count at 1, so kIdle is sent again,
// while a type 1 popup raises it to 2 and sends kTip.
const char* kIdle = "HIdleTime_E";
const char* kTip = "RemoveHIdleTip_E";

// The titles hold spaces and commas, which gtest does not accept in test names, so cases are named
// by position: "Case0", "Case1" and so on. Inserting a case renames those after it. In the
// raised-window case, closing C brings back A, because its z-order 5 beats B's 0. B now lies under
// A, so closing B leaves A visible and only lowers the count from 2 to 1.
INSTANTIATE_TEST_SUITE_P(
    GameWindowStack, GameBaseLayerStackTest,
    ::testing::Values(
        StackCase{"B over A, then B closed",
                  {{'A', 0, true, 0}, {'B', 0, true, 0}},
                  {{'s', 'A', "A", 1, 1, {kIdle, "Show:A"}},
                   {'s', 'B', "B", 2, 2, {kTip, "Show:B"}},
                   {'r', 'B', "A", 1, 1, {kIdle, "Remove:B"}},
                   {'r', 'A', "", 0, 0, {kTip, "Remove:A"}}}},
        // Closing a window below the top only hides it, and still says so.
        StackCase{"A closed under B",
                  {{'A', 0, true, 0}, {'B', 0, true, 0}},
                  {{'s', 'A', "A", 1, 1, {kIdle, "Show:A"}},
                   {'s', 'B', "B", 2, 2, {kTip, "Show:B"}},
                   {'r', 'A', "B", 1, 1, {kIdle, "Remove:A"}},
                   {'r', 'B', "", 0, 0, {kTip, "Remove:B"}}}},
        StackCase{"highest z-order of the rest comes back, the newest on a tie",
                  {{'A', 3, true, 0}, {'B', 3, true, 0}, {'C', 0, true, 0}},
                  {{'s', 'A', "A", 1, 1, {kIdle, "Show:A"}},
                   {'s', 'B', "B", 2, 2, {kTip, "Show:B"}},
                   {'s', 'C', "C", 3, 3, {kTip, "Show:C"}},
                   {'r', 'C', "B", 2, 2, {kTip, "Remove:C"}}}},
        // The pick starts at the newest (C) and only a strictly higher z-order replaces it; the window
        // made visible becomes the top, so closing it brings the next pick.
        StackCase{"z-order pick, and the picked window is the new top",
                  {{'A', 5, true, 0}, {'B', 5, true, 0}, {'C', 1, true, 0}, {'D', 0, true, 0}},
                  {{'s', 'A', "A", 1, 1, {kIdle, "Show:A"}},
                   {'s', 'B', "B", 2, 2, {kTip, "Show:B"}},
                   {'s', 'C', "C", 3, 3, {kTip, "Show:C"}},
                   {'s', 'D', "D", 4, 4, {kTip, "Show:D"}},
                   {'r', 'D', "A", 3, 3, {kTip, "Remove:D"}},
                   {'r', 'C', "A", 2, 2, {kTip, "Remove:C"}},
                   {'r', 'A', "B", 1, 1, {kIdle, "Remove:A"}}}},
        StackCase{"a raised window closed under a newer one",
                  {{'A', 5, true, 0}, {'B', 0, true, 0}, {'C', 0, true, 0}},
                  {{'s', 'A', "A", 1, 1, {kIdle, "Show:A"}},
                   {'s', 'B', "B", 2, 2, {kTip, "Show:B"}},
                   {'s', 'C', "C", 3, 3, {kTip, "Show:C"}},
                   {'r', 'C', "A", 2, 2, {kTip, "Remove:C"}},
                   {'r', 'B', "A", 1, 1, {kIdle, "Remove:B"}},
                   {'s', 'C', "C", 2, 2, {kTip, "Show:C"}},
                   {'r', 'C', "A", 1, 1, {kIdle, "Remove:C"}}}},
        // Popups of type 0 are not counted: with the hall alone counted the idle notification follows
        // them; a popup of type 1 counts as a window.
        StackCase{"popups over the hall",
                  {{'H', 0, true, 0}, {'P', 0, false, 0}, {'Q', 0, false, 1}},
                  {{'s', 'H', "H", 1, 1, {kIdle, "Show:H"}},
                   {'s', 'P', "HP", 1, 1, {kIdle, "Show:P"}},
                   {'r', 'P', "H", 1, 1, {kIdle, "Remove:P"}},
                   {'s', 'Q', "HQ", 2, 1, {kTip, "Show:Q"}},
                   {'r', 'Q', "H", 1, 1, {kIdle, "Remove:Q"}}}},
        StackCase{"showing a shown window or closing a closed one does nothing",
                  {{'A', 0, true, 0}, {'B', 0, true, 0}},
                  {{'r', 'A', "", 0, 0, {}},
                   {'s', 'A', "A", 1, 1, {kIdle, "Show:A"}},
                   {'s', 'B', "B", 2, 2, {kTip, "Show:B"}},
                   {'s', 'A', "B", 2, 2, {}},
                   {'r', 'B', "A", 1, 1, {kIdle, "Remove:B"}},
                   {'r', 'B', "A", 1, 1, {}}}}),
    [](const ::testing::TestParamInfo<StackCase>& info) { return "Case" + std::to_string(info.index); });

class GameBaseLayerTest : public ScreenFixture {};

// A screen that takes itself off the root node when it closes, as the download screen does.
class SelfRemovingScreen : public TestScreen {
public:
    // The pool holds the only reference on return, so the caller has to add the screen to a parent
    // before the pool is drained.
    static SelfRemovingScreen* create() {
        auto* screen = new SelfRemovingScreen();
        screen->init();
        screen->setFullScreen(true);
        screen->autorelease();
        return screen;
    }
    void removeUI() override {
        // Without this check, closing a screen that is not shown would still take it off its
        // parent.
        if (!isShowUI()) return;
        HBaseLayer::removeUI();
        // Has to come last: it can release the last reference to this object. It also changes the
        // root's children while removeRootUI is closing them, which is the case the test below
        // covers.
        removeFromParentAndCleanup(true);
    }
};

TEST_F(GameBaseLayerTest, RemoveRootUIClosesEveryShownScreenAndEndsAtZero) {
    SelfRemovingScreen* first = SelfRemovingScreen::create();
    root()->addChild(first);
    TestScreen* second = addScreen(0, true);
    TestScreen* popup = addScreen(0, false, 1);
    TestScreen* plain = addScreen(0, false, 0);
    // A counted window that is not a child of the root node.
    TestScreen* nested = TestScreen::create(false, 1);
    // This extra reference keeps nested readable for the checks after the root is closed, whatever
    // happens to its parent. The release further down balances it.
    nested->retain();
    plain->addChild(nested);
    first->showUI();
    second->showUI();
    popup->showUI();
    plain->showUI();
    nested->showUI();
    // The four are first, second, popup and nested. plain is a type 0 popup and is not counted.
    ASSERT_EQ(HBaseLayer::getWndVisibleCount(), 4);

    HBaseLayer::removeRootUI();

    EXPECT_EQ(HBaseLayer::getWndVisibleCount(), 0);
    EXPECT_EQ(HBaseLayer::getVisibleFullScreenWnds(), 0);
    EXPECT_EQ(first->getParent(), nullptr);
    for (TestScreen* s : {second, popup, plain}) {
        EXPECT_FALSE(s->isShowUI());
        EXPECT_FALSE(s->isVisible());
    }
    EXPECT_FALSE(nested->isShowUI());
    nested->release();
    // One more than the window count before, because plain also announces its closing although it
    // was never counted.
    EXPECT_EQ(notes().count("RemoveHBaseLayerUI_E"), 5u);
}

// The first screen is not full-screen and must leave the popup alone. Only the full-screen one
// shown after it may remove the popup, so both halves are needed to pin down the condition.
TEST_F(GameBaseLayerTest, ShowingAFullScreenWindowDropsTheCardPopup) {
    eng::Node* popup = eng::Node::create();
    root()->addChild(popup, 201, kRootTagCardDetail);
    addScreen(0, false)->showUI();
    EXPECT_NE(root()->getChildByTag(kRootTagCardDetail), nullptr);
    addScreen(0, true)->showUI();
    EXPECT_EQ(root()->getChildByTag(kRootTagCardDetail), nullptr);
}

TEST_F(GameBaseLayerTest, SnapshotShowsOnlyWhileTheNewWindowSlidesIn) {
    TestScreen* hall = addScreen(0, true);
    hall->showUI();
    // Shown over another full-screen window, so there is something to take a snapshot of and only
    // the enter time of 0 explains its absence.
    TestScreen* plain = addScreen(0, true);
    plain->showUI();
    EXPECT_EQ(root()->getChildByTag(kRootTagSnapshot), nullptr) << "enter time 0 draws no snapshot";

    TestScreen* sliding = addScreen(0, true);
    sliding->setEnterTime(0.2f);
    sliding->showUI();
    auto* snapshot = dynamic_cast<eng::RenderTexture*>(root()->getChildByTag(kRootTagSnapshot));
    ASSERT_NE(snapshot, nullptr);
    EXPECT_EQ(snapshot->getZOrder(), kRootZOrderSnapshot);
    EXPECT_TRUE(snapshot->isVisible());
    // Halfway through the 0.2 s slide. The next run brings the total to 0.25 s, past its end.
    run(0.1f);
    EXPECT_TRUE(snapshot->isVisible());
    run(0.15f);
    EXPECT_FALSE(snapshot->isVisible()) << "left behind the screens after the slide";

    sliding->removeUI();
    TestScreen* again = addScreen(0, true);
    again->setEnterTime(0.2f);
    again->showUI();
    // The hidden snapshot stayed a child of the root, so the pointer from the first slide is still
    // good and must be the very node that the second slide shows again.
    EXPECT_EQ(root()->getChildByTag(kRootTagSnapshot), snapshot) << "the snapshot is reused";
    EXPECT_TRUE(snapshot->isVisible());
}

// RGBA of a picture pixel (rows from the top).
std::vector<int> pixel(eng::Image* image, int x, int y) {
    // Four bytes per pixel, row by row: in a picture 960 wide, pixel (700, 320) starts at byte
    // (320 * 960 + 700) * 4 = 1231600. x and y are not checked and have to lie inside the picture.
    const uint8_t* p = image->getData() + (static_cast<std::size_t>(y) * image->getWidth() + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

TEST_F(GameBaseLayerTest, SnapshotHoldsTheHiddenWindowsOnAClearedPicture) {
    // Set before any screen is shown, so the snapshot is drawn into a picture whose pixels can be
    // read back.
    director()->setRenderer(eng::SdlRenderer::createOffscreen(960, 640));
    TestScreen* hall = addScreen(0, true);
    hall->hasButton = false;
    hall->showUI();
    // Opaque red over the whole 960x640 view, so any pixel of the first snapshot could show it.
    // The one checked, x = 700, lies in the right half, which the second snapshot leaves
    // uncovered.
    hall->addChild(eng::LayerColor::create(eng::Color4B(255, 0, 0, 255), 960.0f, 640.0f));
    TestScreen* sliding = addScreen(0, true);
    sliding->setEnterTime(0.2f);
    sliding->showUI();
    auto* snapshot = dynamic_cast<eng::RenderTexture*>(root()->getChildByTag(kRootTagSnapshot));
    ASSERT_NE(snapshot, nullptr);
    eng::Image* picture = snapshot->readImage();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(pixel(picture, 700, 320), (std::vector<int>{255, 0, 0, 255})) << "the hall behind the slide";

    // Later the windows below cover only the left half: the rest of the picture is clear, not the hall.
    sliding->removeUI();
    // With the red hall closed too, only the half-covered screen is left behind the next slide.
    hall->removeUI();
    TestScreen* half = addScreen(0, true);
    half->hasButton = false;
    half->showUI();
    // Blue covers x from 0 up to 480, so x = 100 falls inside it and x = 700 outside.
    half->addChild(eng::LayerColor::create(eng::Color4B(0, 0, 255, 255), 480.0f, 640.0f));
    TestScreen* next = addScreen(0, true);
    next->setEnterTime(0.2f);
    next->showUI();
    // Read through the pointer from the first slide, which works because the snapshot node is
    // reused.
    picture = snapshot->readImage();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(pixel(picture, 100, 320), (std::vector<int>{0, 0, 255, 255}));
    // Only alpha is compared: 0 means the picture was cleared before drawing. Red left over from
    // the first snapshot would give 255 here.
    EXPECT_EQ(pixel(picture, 700, 320)[3], 0);
}

}  // namespace
}  // namespace commonui
