/*
 * Sets up what a screen test runs in and provides a plain screen to put there. SetUp starts the
 * engine, hangs a layer under the running scene and hands it to HBaseLayer as the root node, and
 * addScreen then places hidden screens under that layer. Window state, sound state and the facade
 * outlive a single test, so TearDown resets them before the engine fixture's own teardown.
 */
#include "game/CommonUI/ScreenFixture.h"

#include "game/CommonUI/CellFace.h"

#include "Game/CommonUI/Helpers/HSoundHelper.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Layer.h"
#include "engine/text/PlaceholderNames.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "facade/Facade.h"
#include "support/ScreenPicture.h"

namespace commonui {

TestScreen* TestScreen::create(bool fullScreen, int screenType) {
    auto* screen = new TestScreen();
    if (!screen->init()) {
        // The new screen has not been autoreleased yet, so a failed init must give back the
        // creating reference here.
        screen->release();
        return nullptr;
    }
    screen->setFullScreen(fullScreen);
    screen->setScreenType(screenType);
    // Hands the creating reference to the pool: a caller that wants to keep the screen has to add
    // it to a parent, as addScreen does, or retain it.
    screen->autorelease();
    return screen;
}

void TestScreen::showUI() {
    // A repeated call while shown ends here, so the screen never gets a second menu.
    if (isShowUI()) return;
    HBaseLayer::showUI();
    if (!hasButton) return;
    eng::MenuItem* item = eng::MenuItem::create(this, menu_selector(TestScreen::pressed));
    item->setContentSize(eng::Size(100.0f, 60.0f));
    item->setAnchorPoint(eng::Point(0.5f, 0.5f));
    item->setPosition(buttonAt);
    item->addChild(cellFace("Button", item->getContentSize(), false, eng::Color4B(70, 110, 70, 255)));
    menu = eng::Menu::createWithItem(item);
    menu->setPosition(eng::Point(0.0f, 0.0f));
    addChild(menu);
}

void TestScreen::pressed(eng::Ref* sender) {
    (void)sender;
    ++presses;
    if (onPress) onPress(this);
}

bool TestScreen::onTouchBegan(eng::Touch*, eng::Event*) {
    ++began;
    return false;
}

void TestScreen::onTouchMoved(eng::Touch*, eng::Event*) {
    ++moved;
}

void TestScreen::onTouchEnded(eng::Touch*, eng::Event*) {
    ++ended;
}

void TestScreen::onTouchCancelled(eng::Touch*, eng::Event*) {
    ++cancelled;
}

void ScreenFixture::SetUp() {
    EngineFixture::SetUp();
    eng::TextureCache::setPlaceholderForMissing(true);
    eng::usePictureNamesOnPlaceholders();
    testsupport::ScreenPicture::begin();
    eng::Scene* scene = runScene();
    root_ = eng::Layer::create();
    scene->addChild(root_);
    HBaseLayer::setRootNode(root_);
    HSoundHelper::resetState();
    recorder_.reset(new testsupport::NotificationRecorder(
        {"ShowHBaseLayerUI_E", "RemoveHBaseLayerUI_E", "HIdleTime_E", "RemoveHIdleTip_E"}));
}

void ScreenFixture::TearDown() {
    // A test that kept no picture of its own leaves one of how it ends.
    if (!testsupport::ScreenPicture::savedSinceBegin()) testsupport::ScreenPicture::save("end");
    recorder_.reset();
    HBaseLayer::resetWindowState();
    HSoundHelper::resetState();
    mvc::Facade::destroyInstance();
    // A plain pointer that owns nothing, so it is cleared before the engine teardown can take the
    // scene and its layer away.
    root_ = nullptr;
    EngineFixture::TearDown();
    // Both settings are global and were switched on in SetUp; left on, they would leak into tests
    // that use other fixtures.
    eng::TextureCache::setPlaceholderForMissing(false);
    eng::usePictureNamesOnPlaceholders(false);
}

void ScreenFixture::registerMediator(mvc::Mediator* mediator) {
    mvc::Facade::getInstance()->registerMediator(mediator);
}

TestScreen* ScreenFixture::addScreen(int zOrder, bool fullScreen, int screenType) {
    TestScreen* screen = TestScreen::create(fullScreen, screenType);
    root_->addChild(screen, zOrder);
    screen->setVisible(false);
    return screen;
}

}  // namespace commonui
