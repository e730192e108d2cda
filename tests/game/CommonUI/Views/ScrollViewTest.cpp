/*
 * Drives an HScrollView with scripted touches and frames and checks its content offset, its
 * delegate reports and its clipping. The fixture hangs one vertical view under the host, and the
 * tests read the result through offsetY() and the counters of a ScrollRecorder. Offsets run from
 * view size minus content size, here 300 - 1000 = -700 for the top of the content, up to 0 for its
 * bottom. A drag adds its distance to the offset and may pass either end, so a test that wants the
 * settled value runs frames first. Later tests build their own views to cover hidden ancestors,
 * scaled parents and nested clips.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game/CommonUI/Views/HScrollView.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/GLView.h"
#include "engine/scene/LayerColor.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "game/CommonUI/CellFace.h"
#include "game/CommonUI/ViewsFixture.h"

namespace commonui {
namespace {

// Tallies the delegate's reports. Tests zero it by assigning a fresh ScrollRecorder in place,
// which keeps the address that the view was given valid.
struct ScrollRecorder : HScrollViewDelegate {
    void scrollViewDidScroll(HScrollView*) override { ++scrolled; }
    void scrollViewDidZoom(HScrollView*) override { ++zoomed; }
    void ScorllViewDidScrollStoped(HScrollView*) override { ++stopped; }
    int scrolled = 0;
    int zoomed = 0;
    int stopped = 0;
};

// Counts the presses of the buttons it is the target of.
struct PressCounter : eng::Ref {
    void pressed(eng::Ref*) { ++presses; }
    void pushed(eng::Ref*, eng::ControlEvent) { ++presses; }
    int presses = 0;
};

// A 100 x 60 button centred at `at` in the node's space.
eng::Menu* addButton(eng::Node* parent, PressCounter* target, const eng::Point& at) {
    eng::MenuItem* item = eng::MenuItem::create(target, menu_selector(PressCounter::pressed));
    item->setContentSize(eng::Size(100.0f, 60.0f));
    item->setAnchorPoint(eng::Point(0.5f, 0.5f));
    item->setPosition(at);
    eng::Menu* menu = eng::Menu::createWithItem(item);
    // With the menu at the parent's origin, the item's position is already in the parent's space,
    // so `at` needs no conversion.
    menu->setPosition(eng::Point(0.0f, 0.0f));
    parent->addChild(menu);
    return menu;
}

// A 400 x 300 vertical view at (100, 100) over a 400 x 1000 content, showing its top.
class GameScrollViewTest : public ViewsFixture {
protected:
    void SetUp() override {
        ViewsFixture::SetUp();
        view_ = HScrollView::create(eng::Size(400.0f, 300.0f), nullptr);
        view_->setPosition(eng::Point(100.0f, 100.0f));
        view_->setDirection(kHScrollViewDirectionVertical);
        view_->setContentSize(eng::Size(400.0f, 1000.0f));
        // 300 - 1000 = -700 is the lowest offset inside the limits; it lines up the content's top
        // edge with the view's.
        view_->setContentOffset(eng::Point(0.0f, -700.0f));
        // Set after the offset, so the moves made while setting up are not counted.
        view_->setDelegate(&recorder_);
        host()->addChild(view_);
        // Twenty rows of 50 points down the content, so a picture shows where it stands.
        for (int i = 0; i < 20; ++i) {
            eng::Node* row = cellFace("Line " + std::to_string(i + 1), eng::Size(400.0f, 50.0f), false);
            // Row 0 is raised by 950 and row 19 by 0, because y grows upward and the first line
            // belongs at the top of the 1000 points.
            row->setPositionY(row->getPositionY() + 950.0f - 50.0f * static_cast<float>(i));
            view_->addChild(row);
        }
    }
    float offsetY() const { return view_->getContentOffset().y; }

    HScrollView* view_ = nullptr;
    ScrollRecorder recorder_;
};

TEST_F(GameScrollViewTest, DragMovesOnlyPastAThirtySecondOfAnInchAndThenByTheWholeDistance) {
    // 160 dpi at scale 1: the threshold is 5 points.
    ASSERT_EQ(view()->getDPI(), 160);
    struct Case {
        float dy;
        float moved;
    };
    // 4 stays under the threshold of 160 / 32 = 5 points and 6 passes it. The last case drags the
    // other way, so the threshold has to look at the distance without its sign.
    for (const Case c : {Case{4.0f, 0.0f}, Case{6.0f, 6.0f}, Case{-30.0f, -30.0f}}) {
        SCOPED_TRACE(c.dy);
        // Each case starts from the middle of the range -700 to 0, so neither end can affect the
        // result.
        view_->setContentOffset(eng::Point(0.0f, -400.0f));
        touch.begin(0, eng::Point(300.0f, 250.0f));
        touch.move(0, eng::Point(300.0f, 250.0f + c.dy));
        // A drag of 6 gives -394, not -399: the 5 points spent on reaching the threshold are not
        // taken off the move.
        EXPECT_FLOAT_EQ(offsetY(), -400.0f + c.moved);
        // Ends the touch before the next case begins one with the same id.
        touch.cancel(0, eng::Point(300.0f, 250.0f + c.dy));
    }
}

TEST_F(GameScrollViewTest, ReleasedDragGlidesAndBouncesBackInsideItsOffsets) {
    view_->setContentOffset(eng::Point(0.0f, -20.0f));
    // Moves up by 80 from -20, so the offset passes the upper limit of 0 while the finger is still
    // down.
    touch.drag(eng::Point(300.0f, 150.0f), eng::Point(300.0f, 230.0f), 4);
    EXPECT_GT(offsetY(), 0.0f);  // dragged beyond the end
    frames(120);
    EXPECT_FLOAT_EQ(offsetY(), 0.0f);
    EXPECT_GE(recorder_.stopped, 1);

    // A glide that stops inside the offsets reports the stop at once and stays there.
    view_->setContentOffset(eng::Point(0.0f, -600.0f));
    recorder_.stopped = 0;
    // The finger alone brings the offset from -600 to -560. Ending strictly above -560 therefore
    // proves that the glide went on after the lift, and ending below 0 that no bounce was needed.
    touch.drag(eng::Point(300.0f, 150.0f), eng::Point(300.0f, 190.0f), 4);
    frames(120);
    EXPECT_GT(offsetY(), -560.0f);
    EXPECT_LT(offsetY(), 0.0f);
    EXPECT_EQ(recorder_.stopped, 1);
}

TEST_F(GameScrollViewTest, ATouchStopsARunningAnimatedMoveAndGlide) {
    // A move over the whole range, from -700 to 0. The touch comes after 12 frames, and the two
    // bounds on `held` confirm that it caught the move halfway.
    view_->setContentOffsetInDuration(eng::Point(0.0f, 0.0f), 1.0f);
    frames(12);
    touch.begin(0, eng::Point(300.0f, 250.0f));
    const float held = offsetY();
    EXPECT_GT(held, -700.0f);
    EXPECT_LT(held, 0.0f);
    // Frames keep running with the finger down. An offset still equal to `held` shows that the
    // touch ended the move and did not just delay it.
    frames(90);
    EXPECT_FLOAT_EQ(offsetY(), held);
    // A move broken off by a touch does not count as stopped while the finger rests on the view.
    EXPECT_FALSE(view_->scrollStopped);
    touch.cancel(0, eng::Point(300.0f, 250.0f));

    // An animated move that ends reports the scroll and then the stop.
    recorder_ = ScrollRecorder();
    view_->setContentOffset(eng::Point(0.0f, -100.0f), true);
    frames(30);
    EXPECT_FLOAT_EQ(offsetY(), -100.0f);
    EXPECT_TRUE(view_->scrollStopped);
    EXPECT_EQ(recorder_.stopped, 1);
    // More than one scroll report means the delegate is told during the move as well, not just at
    // its end.
    EXPECT_GT(recorder_.scrolled, 1);

    // The quiet move reports no stop.
    recorder_ = ScrollRecorder();
    view_->setScolltoOffset(eng::Point(0.0f, -300.0f));
    frames(30);
    EXPECT_FLOAT_EQ(offsetY(), -300.0f);
    EXPECT_EQ(recorder_.stopped, 0);
}

TEST_F(GameScrollViewTest, WithTouchScrollOffADragLeavesTheOffsetAndStartsNoGlide) {
    view_->touchScrollEnabled = false;
    // Without the flag this drag would go from -700 towards -600, well inside the limits, so an
    // unchanged offset can come only from the flag.
    touch.drag(eng::Point(300.0f, 150.0f), eng::Point(300.0f, 250.0f), 4);
    frames(30);
    EXPECT_FLOAT_EQ(offsetY(), -700.0f);
    EXPECT_EQ(recorder_.stopped, 0);
}

TEST_F(GameScrollViewTest, TouchesAreIgnoredWhileAnAncestorIsHiddenAndTheNextTouchStillWorks) {
    // Between the host and the view, so the host still claims the touch.
    view_->removeFromParentAndCleanup(true);
    eng::Node* middle = eng::Node::create();
    host()->addChild(middle);
    // The fixture's view hung directly under the host, so a new one is built under `middle` with
    // the same geometry. It gets no delegate, and the checks here use the offset alone.
    view_ = HScrollView::create(eng::Size(400.0f, 300.0f), nullptr);
    view_->setPosition(eng::Point(100.0f, 100.0f));
    view_->setDirection(kHScrollViewDirectionVertical);
    view_->setContentSize(eng::Size(400.0f, 1000.0f));
    view_->setContentOffset(eng::Point(0.0f, -700.0f));
    middle->addChild(view_);

    touch.begin(0, eng::Point(300.0f, 200.0f));
    touch.move(0, eng::Point(300.0f, 220.0f));
    EXPECT_FLOAT_EQ(offsetY(), -680.0f);
    middle->setVisible(false);
    // This move would bring the offset to -640 if the view still followed the finger; hidden
    // through its ancestor, it stays at -680.
    touch.move(0, eng::Point(300.0f, 260.0f));
    EXPECT_FLOAT_EQ(offsetY(), -680.0f);
    // The lift also arrives while hidden. The frames after it show that no glide starts from the
    // earlier movement.
    touch.end(0, eng::Point(300.0f, 260.0f));
    frames(30);
    EXPECT_FLOAT_EQ(offsetY(), -680.0f);

    middle->setVisible(true);
    // 50 points down from -680 gives -730, which is 30 past the lower limit of -700. The offset is
    // read before the test runs more frames, so the overshoot is still there.
    touch.drag(eng::Point(300.0f, 200.0f), eng::Point(300.0f, 150.0f), 2);
    EXPECT_FLOAT_EQ(offsetY(), -730.0f);
}

TEST_F(GameScrollViewTest, PinchOfTwoFingersReportsZoomButOneOfZeroLengthIsIgnored) {
    // Both fingers at one point: nothing to compare a distance with.
    touch.beginMany({{0, eng::Point(300.0f, 250.0f)}, {1, eng::Point(300.0f, 250.0f)}});
    EXPECT_FALSE(view_->isDragging());
    touch.move(0, eng::Point(280.0f, 250.0f));
    EXPECT_EQ(recorder_.zoomed, 0);
    EXPECT_FLOAT_EQ(view_->getZoomScale(), 1.0f);
    // Both fingers are lifted so that the next pair starts a new pinch with a distance of its own.
    touch.endMany({{0, eng::Point(280.0f, 250.0f)}, {1, eng::Point(300.0f, 250.0f)}});

    touch.beginMany({{0, eng::Point(250.0f, 250.0f)}, {1, eng::Point(350.0f, 250.0f)}});
    // Taken after the touches begin, so the check below counts just the reports caused by the one
    // move.
    const int scrolled = recorder_.scrolled;
    // The distance grows from 100 to 150 points, which would ask for a scale of 1.5.
    touch.move(0, eng::Point(200.0f, 250.0f));
    // Both limits are 1: the scale stays, but the zoom and the scroll are reported.
    EXPECT_EQ(recorder_.zoomed, 1);
    EXPECT_FLOAT_EQ(view_->getZoomScale(), 1.0f);
    EXPECT_EQ(recorder_.scrolled, scrolled + 1);
    touch.endMany({{0, eng::Point(200.0f, 250.0f)}, {1, eng::Point(350.0f, 250.0f)}});
    // Lifting the fingers drops both: a new single drag works.
    touch.drag(eng::Point(300.0f, 200.0f), eng::Point(300.0f, 240.0f), 2);
    EXPECT_FLOAT_EQ(offsetY(), -660.0f);
}

TEST_F(GameScrollViewTest, RelocationClampsAndAContainerSmallerThanTheViewGoesToItsEdges) {
    view_->setDirection(kHScrollViewDirectionBoth);
    // Content smaller than the view turns the limits round: the minimum is 400 - 100 = 300 in x
    // and 300 - 100 = 200 in y, both above the maximum of 0. The order in which the two limits are
    // applied then decides the result.
    view_->setContentSize(eng::Size(100.0f, 100.0f));
    view_->setContentOffset(eng::Point(50.0f, 50.0f));
    recorder_.stopped = 0;
    view_->relocateContainer(false);
    // x: the maximum wins (left edge); y: the minimum wins (top edge, a positive offset).
    EXPECT_EQ(view_->getContentOffset(), eng::Point(0.0f, 200.0f));
    EXPECT_EQ(recorder_.stopped, 0);
    // The first call moved the container and reported no stop. This one finds it already in place,
    // and that is when the stop is reported.
    view_->relocateContainer(false);
    EXPECT_EQ(recorder_.stopped, 1);
}

// The view inside a parent scaled by 0.5, drawn through the off-screen renderer.
TEST_F(GameScrollViewTest, ClipAndTouchRectangleAreTheViewsWorldBoxUnderScaledAncestors) {
    std::unique_ptr<eng::SdlRenderer> sdl = eng::SdlRenderer::createOffscreen(960, 640);
    ASSERT_NE(sdl, nullptr);
    // The director takes ownership below, so this plain pointer is kept for reading the pixels
    // back.
    eng::SdlRenderer* renderer = sdl.get();
    director()->setRenderer(std::move(sdl));

    view_->removeFromParentAndCleanup(true);
    eng::Node* scaled = eng::Node::create();
    scaled->setScale(0.5f);
    scaled->setPosition(eng::Point(100.0f, 100.0f));
    host()->addChild(scaled);
    HScrollView* clipped = HScrollView::create(eng::Size(200.0f, 200.0f), nullptr);
    clipped->setPosition(eng::Point(40.0f, 40.0f));
    scaled->addChild(clipped);
    clipped->addChild(eng::LayerColor::create(eng::Color4B(255, 0, 0, 255), 1000.0f, 1000.0f));
    clipped->setContentSize(eng::Size(1000.0f, 1000.0f));
    // The red layer then spans -30 to 470 in world points on both axes, far beyond the box. Any
    // sample outside the box that is not red must have been cut by the clip.
    clipped->setContentOffset(eng::Point(-300.0f, -300.0f));

    // The origin is 100 + 0.5 * 40 = 120 and the side 200 * 0.5 = 100, so the box runs from 120 to
    // 220 on both axes.
    const eng::Rect box = clipped->getViewRect();
    EXPECT_EQ(box.origin, eng::Point(120.0f, 120.0f));
    EXPECT_EQ(box.size, eng::Size(100.0f, 100.0f));

    step();
    std::vector<uint8_t> pixels;
    int w = 0;
    int h = 0;
    ASSERT_TRUE(renderer->readPixels(0, pixels, w, h));
    // Takes a design point, finds its pixel in rows of w pixels with 4 bytes each, and tests the
    // first two channels.
    auto red = [&](float x, float y) {
        const eng::Point p = view()->convertDesignToPixel(eng::Point(x, y));
        const std::size_t at = (static_cast<std::size_t>(p.y) * static_cast<std::size_t>(w) +
                                static_cast<std::size_t>(p.x)) * 4;
        return pixels[at] == 255 && pixels[at + 1] == 0;
    };
    // The samples lie 5 points inside or outside the edges at 120 and 220: two opposite corners
    // within, then one point beyond each side.
    EXPECT_TRUE(red(125.0f, 125.0f));
    EXPECT_TRUE(red(215.0f, 215.0f));
    EXPECT_FALSE(red(115.0f, 170.0f));
    EXPECT_FALSE(red(170.0f, 225.0f));
    EXPECT_FALSE(red(225.0f, 170.0f));
    EXPECT_FALSE(red(170.0f, 115.0f));

    // Touches follow the same box: one outside it is not tracked and moves nothing.
    clipped->setDirection(kHScrollViewDirectionHorizontal);
    // Starts at x 230, just right of the edge at 220. The starting point decides whether the view
    // follows a touch.
    touch.drag(eng::Point(230.0f, 170.0f), eng::Point(260.0f, 170.0f), 2);
    EXPECT_FLOAT_EQ(clipped->getContentOffset().x, -300.0f);
    touch.drag(eng::Point(200.0f, 170.0f), eng::Point(210.0f, 170.0f), 2);
    EXPECT_FLOAT_EQ(clipped->getContentOffset().x, -280.0f);  // 10 world points = 20 in the view
}

TEST_F(GameScrollViewTest, ATapThatNoScreenClaimsLeavesNoTouchBehindSoTheNextDragScrolls) {
    host()->setModeDialog(false);
    touch.tap(eng::Point(300.0f, 250.0f));
    touch.begin(1, eng::Point(300.0f, 250.0f));
    touch.cancel(1, eng::Point(300.0f, 250.0f));
    EXPECT_FALSE(view_->isDragging());
    host()->setModeDialog(true);
    recorder_.zoomed = 0;
    // A touch left over from the unclaimed taps would count as a second finger and turn this drag
    // into a pinch. Moving exactly 40 points, from -700 to -740, with no zoom report rules that
    // out.
    touch.drag(eng::Point(300.0f, 250.0f), eng::Point(300.0f, 210.0f), 4);
    EXPECT_FLOAT_EQ(offsetY(), -740.0f);
    EXPECT_EQ(recorder_.zoomed, 0) << "a drag, not a pinch";
}

// A 200 x 200 view at (100, 100) over a 600 x 200 content: at content x 450 a button and an edit box lie
// right of the view until it scrolls by 300.
TEST_F(GameScrollViewTest, ControlsInTheContainerTakeATouchOnlyInsideTheClip) {
    HScrollView* strip = HScrollView::create(eng::Size(200.0f, 200.0f), nullptr);
    strip->setPosition(eng::Point(100.0f, 100.0f));
    strip->setDirection(kHScrollViewDirectionHorizontal);
    strip->setContentSize(eng::Size(600.0f, 200.0f));
    host()->addChild(strip);
    PressCounter left;
    PressCounter right;
    PressCounter box;
    addButton(strip->getContainer(), &left, eng::Point(100.0f, 100.0f));
    addButton(strip->getContainer(), &right, eng::Point(450.0f, 100.0f));
    eng::EditBox* edit = eng::EditBox::create(eng::Size(100.0f, 40.0f), nullptr);
    edit->setAnchorPoint(eng::Point(0.5f, 0.5f));
    // The box covers content y 30 to 70 and the button above it 70 to 130, so taps at world y 150
    // and 200 reach one or the other.
    edit->setPosition(eng::Point(450.0f, 50.0f));
    edit->addTargetWithActionForControlEvents(&box, cccontrol_selector(PressCounter::pushed),
                                              eng::ControlEvent::TouchDown);
    strip->getContainer()->addChild(edit);

    struct Case {
        const char* what;
        bool clipping;
        float offset;
        eng::Point at;
        const PressCounter* target;
        int presses;
    };
    // World x is 100 + content x + offset: content 450 lies at 550, outside the clip of 100 to
    // 300, until an offset of -300 brings it to 250. The case with clipping off taps the same
    // point at 550 and gets its press, so it is the clip that refuses the touch.
    for (const Case c : {Case{"button in the view", true, 0.0f, {200.0f, 200.0f}, &left, 1},
                         Case{"button right of the view", true, 0.0f, {550.0f, 200.0f}, &right, 0},
                         Case{"button scrolled in", true, -300.0f, {250.0f, 200.0f}, &right, 1},
                         Case{"button, clipping off", false, 0.0f, {550.0f, 200.0f}, &right, 1},
                         Case{"edit box right of the view", true, 0.0f, {550.0f, 150.0f}, &box, 0},
                         Case{"edit box scrolled in", true, -300.0f, {250.0f, 150.0f}, &box, 1}}) {
        SCOPED_TRACE(c.what);
        strip->setClippingToBounds(c.clipping);
        strip->setContentOffset(eng::Point(c.offset, 0.0f));
        left.presses = right.presses = box.presses = 0;
        touch.tap(c.at);
        EXPECT_EQ(c.target->presses, c.presses);
        // The sum catches a tap that reached a control other than the expected one.
        EXPECT_EQ(left.presses + right.presses + box.presses, c.presses);
    }
    strip->setClippingToBounds(true);
    strip->setContentOffset(eng::Point(0.0f, 0.0f));

    // Every clipping ancestor counts: a view nested in the strip's hidden part takes no drag either.
    strip->getContainer()->removeAllChildrenWithCleanup(true);
    HScrollView* nested = HScrollView::create(eng::Size(100.0f, 100.0f), nullptr);
    // In the world this view covers x 500 to 600 and y 150 to 250. The first drag starts inside
    // its own box, so only the strip's clip can refuse it.
    nested->setPosition(eng::Point(400.0f, 50.0f));
    nested->setDirection(kHScrollViewDirectionVertical);
    nested->setContentSize(eng::Size(100.0f, 400.0f));
    strip->addChild(nested);
    touch.drag(eng::Point(550.0f, 200.0f), eng::Point(550.0f, 240.0f), 2);
    EXPECT_FLOAT_EQ(nested->getContentOffset().y, 0.0f);
    strip->setContentOffset(eng::Point(-300.0f, 0.0f));
    touch.drag(eng::Point(250.0f, 200.0f), eng::Point(250.0f, 240.0f), 2);
    // The same drag, begun where the view now shows, moves it 40 points past its upper limit of 0.
    EXPECT_FLOAT_EQ(nested->getContentOffset().y, 40.0f);
}

}  // namespace
}  // namespace commonui
