#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Game/CommonUI/Base/HBaseLayer.h"
#include "support/EngineFixture.h"
#include "support/FrameStepper.h"
#include "support/NotificationRecorder.h"
#include "support/TouchInjector.h"

namespace eng {
class Layer;
class Menu;
}  // namespace eng

namespace mvc {
class Mediator;
}

namespace commonui {

// A screen for the tests: full-screen or not, a screen type, and in showUI one button (a 100 x 60 menu
// item centred at buttonAt) whose press runs onPress. Counts its touch hooks.
class TestScreen : public HBaseLayer {
public:
    static TestScreen* create(bool fullScreen, int screenType = 0);

    void showUI() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onTouchCancelled(eng::Touch* touch, eng::Event* event) override;

    // Where the button goes; no button when hasButton is false.
    bool hasButton = true;
    eng::Point buttonAt = eng::Point(480.0f, 320.0f);
    std::function<void(TestScreen*)> onPress;
    int presses = 0;
    int began = 0;
    int moved = 0;
    int ended = 0;
    int cancelled = 0;
    eng::Menu* menu = nullptr;  // while shown

private:
    void pressed(eng::Ref* sender);
};

// The engine fixture with a running scene whose child is the root node of the screens, a fresh facade
// and a recorder of the window notifications; missing pictures draw as the engine's placeholder, as in
// the program. With VULD_SCREEN_PICTURES set, a test that saved no picture of its own leaves one of
// how it ends ("-end"). Window state and facade are reset afterwards.
class ScreenFixture : public testsupport::EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    eng::Node* root() const { return root_; }
    // A test screen added hidden to the root node at the z-order, as start-up adds screens.
    TestScreen* addScreen(int zOrder, bool fullScreen, int screenType = 0);
    // A screen and its mediator as start-up makes them: added hidden at the z-order, its delegate the
    // mediator, the mediator registered.
    template <typename Screen, typename ScreenMediator>
    Screen* addScreenWithMediator(int zOrder) {
        Screen* screen = Screen::create();
        root_->addChild(screen, zOrder);
        screen->setVisible(false);
        auto* mediator = new ScreenMediator(screen);
        screen->setDelegate(mediator);
        registerMediator(mediator);
        return screen;
    }
    // Frames of 1/60 s covering `seconds`.
    void run(float seconds) { testsupport::FrameStepper().seconds(seconds); }

    testsupport::NotificationRecorder& notes() { return *recorder_; }

    testsupport::TouchInjector touch;

private:
    static void registerMediator(mvc::Mediator* mediator);

    eng::Node* root_ = nullptr;
    std::unique_ptr<testsupport::NotificationRecorder> recorder_;
};

}  // namespace commonui
