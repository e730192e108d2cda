/*
 * Shows a modal popup made of a dark shade, a centred picture and a close button placed relative
 * to that picture. Showing and removing are both guarded by the shown state, so a repeated call
 * changes nothing. The close button removes the content first and then takes the layer itself off
 * its parent.
 */
#include "Game/View/Shop/HFirstRechargePrizeLayer.h"

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/CommonUI/Helpers/HSoundHelper.h"
#include "engine/base/ScopedRetain.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"

namespace {

constexpr int kCloseSound = 28;

}  // namespace

HFirstRechargePrizeLayer* HFirstRechargePrizeLayer::create() {
    return eng::initAndAutorelease(new HFirstRechargePrizeLayer(), &HFirstRechargePrizeLayer::init);
}

void HFirstRechargePrizeLayer::showUI() {
    if (isShowUI()) return;
    HBaseLayer::showUI();
    const eng::Size window = eng::Director::getInstance()->getWinSize();
    setContentSize(window);
    setModeDialog(true);
    // Alpha 50 of 255 darkens the screen behind by about a fifth.
    addChild(eng::LayerColor::create(eng::Color4B(0, 0, 0, 50), window.width, window.height), 0, kShadeTag);
    eng::Sprite* background = eng::Sprite::create("GameHallUI_shouchongdi.png");
    if (!background) return;
    const eng::Point at(window.width * 0.5f + 40.0f, window.height * 0.5f);
    background->setPosition(at);
    addChild(background, 1, kBackgroundTag);
    const eng::Size size = background->getContentSize();
    if (eng::MenuItemSprite* close = HCommonFun::getScaleMenuItemSprite(
            "tower_button_close.png", nullptr, nullptr, this, menu_selector(HFirstRechargePrizeLayer::onExitMenu),
            false, eng::Point(1.8f, 1.8f))) {
        // The button sits near the picture's top right corner. In a 960 by 640 window the centre
        // is (520, 320), so a 600 by 400 picture puts the button at (736, 501).
        close->setPosition(eng::Point(at.x + size.width * 0.4f - 24.0f, at.y + size.height * 0.45f + 1.0f));
        eng::Menu* menu = eng::Menu::create();
        menu->setPosition(eng::Point(0.0f, 0.0f));
        menu->addChild(close, 0, kCloseTag);
        addChild(menu, 10, kCloseMenuTag);
    }
}

void HFirstRechargePrizeLayer::removeUI() {
    if (!isShowUI()) return;
    removeAllChildrenWithCleanup(true);
    setModeDialog(false);
    HBaseLayer::removeUI();
}

void HFirstRechargePrizeLayer::onExitMenu(eng::Ref* sender) {
    // Disabled at once, so a second press cannot start the closing again.
    if (auto* button = dynamic_cast<eng::MenuItem*>(sender)) button->setEnabled(false);
    // The parent may hold the last reference; without this one the layer could be destroyed while
    // its own method is still running.
    eng::ScopedRetain keep(this);
    removeUI();
    removeFromParentAndCleanup(true);
    HSoundHelper::playSoundEffect(kCloseSound);
}
