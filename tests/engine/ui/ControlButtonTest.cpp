/*
 * Drives a control button with injected touches and checks the events it sends, in order, and how
 * its look follows its state. The fixture puts one button in a running scene and registers a log
 * object for eight touch events, which the log turns into short names. Tests then compare the
 * whole list, so a missing, extra or misplaced event fails. Other tests set states directly and
 * look at the background, title, scale and size.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/ui/ControlButton.h"
#include "engine/text/LabelTTF.h"
#include "engine/ui/Scale9Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Touch.h"
#include "support/EngineFixture.h"
#include "support/TouchInjector.h"

namespace {

using eng::ControlButton;
using eng::ControlEvent;
using eng::ControlState;
using eng::Point;
using eng::Size;

// The caller gets an autoreleased sprite with no picture, so whoever wants to keep it must retain
// it. It is enough for the size and visibility checks.
eng::Scale9Sprite* emptyBackground() {
    return eng::autoreleased(new eng::Scale9Sprite());
}

const std::pair<ControlEvent, const char*> kEventNames[] = {
    {ControlEvent::TouchDown, "down"},
    {ControlEvent::DragInside, "inside"},
    {ControlEvent::DragOutside, "outside"},
    {ControlEvent::DragEnter, "enter"},
    {ControlEvent::DragExit, "exit"},
    {ControlEvent::TouchUpInside, "up-inside"},
    {ControlEvent::TouchUpOutside, "up-outside"},
    {ControlEvent::TouchCancel, "cancel"},
};

const char* eventName(ControlEvent event) {
    for (const auto& entry : kEventNames) {
        if (entry.first == event) return entry.second;
    }
    // Reached for an event outside the table; the odd name then shows up in the failed comparison.
    return "other";
}

class EventLog : public eng::Ref {
public:
    void onEvent(eng::Ref* sender, ControlEvent event) {
        (void)sender;
        // Recorded before the hook runs, so the event is in the list even when the hook removes
        // the sender.
        events.push_back(eventName(event));
        if (onUpInside && event == ControlEvent::TouchUpInside) onUpInside();
    }
    std::vector<std::string> events;
    // Optional; left empty it is skipped. It lets a test act from inside the button's own
    // callback.
    std::function<void()> onUpInside;
};

class EngineControlButton : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        scene_ = runScene();
        // Created with new, so the fixture holds this reference and gives it up in TearDown.
        log_ = new EventLog();
        button_ = ControlButton::create(eng::LabelTTF::create("OK", "Arial", 20), emptyBackground());
        // Centred on (400, 300), the button covers x 340 to 460 and y 275 to 325. The touch points
        // in the tests are chosen against these edges.
        button_->setPreferredSize(Size(120, 50));
        button_->setPosition(Point(400, 300));
        scene_->addChild(button_);
        // The events are bit flags joined into one mask, so a single registration covers them all.
        const unsigned int all = ControlEvent::TouchDown | ControlEvent::DragInside |
                                 ControlEvent::DragOutside | ControlEvent::DragEnter |
                                 ControlEvent::DragExit | ControlEvent::TouchUpInside |
                                 ControlEvent::TouchUpOutside | ControlEvent::TouchCancel;
        button_->addTargetWithActionForControlEvents(log_, cccontrol_selector(EventLog::onEvent), all);
    }
    void TearDown() override {
        log_->release();
        EngineFixture::TearDown();
    }

    eng::Scene* scene_ = nullptr;
    EventLog* log_ = nullptr;
    ControlButton* button_ = nullptr;
    testsupport::TouchInjector touches_;
};

TEST_F(EngineControlButton, TapInsideAndDragsOut) {
    EXPECT_EQ(Size(120, 50), button_->getContentSize());
    touches_.tap(Point(400, 300));
    EXPECT_EQ((std::vector<std::string>{"down", "up-inside"}), log_->events);

    log_->events.clear();
    // The drag starts inside, and each later point gives one event: 355 is still inside, 600
    // leaves, 610 moves on outside, and (400, 300) comes back in. Lifting at 600 without a move
    // there gives up-outside directly, with no second exit.
    touches_.begin(0, Point(350, 290));
    EXPECT_TRUE(button_->isHighlighted());
    EXPECT_EQ(ControlState::Highlighted, button_->getState());
    touches_.move(0, Point(355, 290));
    touches_.move(0, Point(600, 290));
    EXPECT_FALSE(button_->isHighlighted());
    touches_.move(0, Point(610, 290));
    touches_.move(0, Point(400, 300));
    touches_.end(0, Point(600, 300));
    EXPECT_EQ((std::vector<std::string>{"down", "inside", "exit", "outside", "enter", "up-outside"}),
              log_->events);
    EXPECT_EQ(ControlState::Normal, button_->getState());

    log_->events.clear();
    touches_.begin(0, Point(400, 300));
    // A cancel over the button is not a release: no up event follows, though the point is inside.
    touches_.cancel(0, Point(400, 300));
    EXPECT_EQ((std::vector<std::string>{"down", "cancel"}), log_->events);
}

TEST_F(EngineControlButton, DisabledOrHiddenButtonsTakeNoTouch) {
    button_->setEnabled(false);
    EXPECT_EQ(ControlState::Disabled, button_->getState());
    touches_.tap(Point(400, 300));
    button_->setEnabled(true);
    // Hiding the parent is enough; the button's own visible flag is not touched.
    scene_->setVisible(false);
    touches_.tap(Point(400, 300));
    EXPECT_TRUE(log_->events.empty());
    scene_->setVisible(true);
    // Half the size is 60 by 25, so (459, 324) is one unit inside the right and top edges and 461
    // is one past the right one.
    touches_.tap(Point(459, 324));  // inside, near the corner
    touches_.tap(Point(461, 300));  // just outside
    EXPECT_EQ((std::vector<std::string>{"down", "up-inside"}), log_->events);
}

TEST_F(EngineControlButton, BackgroundAndTitleFollowTheState) {
    eng::Scale9Sprite* normal = button_->getBackgroundSprite();
    eng::Scale9Sprite* pressed = emptyBackground();
    // A background set for a state that is not current stays hidden until the button enters that
    // state.
    button_->setBackgroundSpriteForState(pressed, ControlState::Highlighted);
    button_->setTitleForState("Pressed", ControlState::Highlighted);
    button_->setTitleColorForState(eng::Color3B(255, 0, 0), ControlState::Highlighted);
    auto* title = dynamic_cast<eng::LabelTTF*>(button_->getTitleLabel());
    ASSERT_NE(nullptr, title);
    EXPECT_TRUE(normal->isVisible());
    EXPECT_FALSE(pressed->isVisible());
    EXPECT_EQ(Size(120, 50), normal->getContentSize());

    button_->setHighlighted(true);
    EXPECT_EQ(pressed, button_->getBackgroundSprite());
    EXPECT_FALSE(normal->isVisible());
    EXPECT_TRUE(pressed->isVisible());
    // The pressed background was never given a size here; the button stretches it to its own.
    EXPECT_EQ(Size(120, 50), pressed->getContentSize());
    EXPECT_EQ("Pressed", title->getString());
    EXPECT_EQ(eng::Color3B(255, 0, 0), title->getColor());
    // A highlighted button is drawn a tenth larger, and the scale must return to exactly 1
    // afterwards.
    EXPECT_FLOAT_EQ(1.1f, button_->getScale());

    button_->setHighlighted(false);
    EXPECT_EQ("OK", title->getString());
    EXPECT_EQ(normal, button_->getBackgroundSprite());
    EXPECT_FLOAT_EQ(1.0f, button_->getScale());
    // The disabled state has no background of its own: the normal one shows.
    button_->setEnabled(false);
    EXPECT_EQ(normal, button_->getBackgroundSprite());
    EXPECT_EQ("OK", title->getString());
}

TEST_F(EngineControlButton, WithoutPreferredSizeTheTitleSetsTheSize) {
    // An empty preferred size makes the button follow its title, with 24 added to the width and 12
    // to the height. As the title is centred, that is 12 at each side and 6 above and below.
    button_->setPreferredSize(Size());
    Size title = button_->getTitleLabel()->getContentSize();
    EXPECT_EQ(Size(title.width + 24, title.height + 12), button_->getContentSize());
    EXPECT_EQ(Point(button_->getContentSize().width / 2, button_->getContentSize().height / 2),
              button_->getTitleLabel()->getPosition());
    // Changing the title lays the button out again without another call.
    button_->setTitleForState("A much longer title", ControlState::Normal);
    EXPECT_GT(button_->getContentSize().width, title.width + 24);
}

TEST_F(EngineControlButton, ActionMayRemoveTheButton) {
    // The removal happens while the button is still sending its event, so the button has to stay
    // valid until that call returns.
    log_->onUpInside = [this] { button_->removeFromParentAndCleanup(true); };
    touches_.tap(Point(400, 300));
    EXPECT_EQ(0u, scene_->getChildrenCount());
    step();
}

TEST_F(EngineControlButton, RemovedActionsAreNotCalled) {
    // Taking away one flag leaves the others of the same registration in force, so the tap still
    // reports its release.
    button_->removeTargetWithActionForControlEvents(log_, cccontrol_selector(EventLog::onEvent),
                                                    static_cast<unsigned int>(ControlEvent::TouchDown));
    touches_.tap(Point(400, 300));
    EXPECT_EQ((std::vector<std::string>{"up-inside"}), log_->events);
    // A null action with all bits set drops whatever is left for this target. The count stays at
    // the one event from the tap before.
    button_->removeTargetWithActionForControlEvents(log_, nullptr, ~0u);
    touches_.tap(Point(400, 300));
    EXPECT_EQ(1u, log_->events.size());
    step();
}

}  // namespace
