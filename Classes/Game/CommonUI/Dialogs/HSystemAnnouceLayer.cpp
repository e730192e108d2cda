/*
 * Builds a black modal window with a close button and has the platform bridge lay a web view over
 * it. The web view is opened through the bridge and is not a child of the layer, so removeUI has
 * to take it away explicitly. The close button goes through the same removeUI and then plays a
 * sound.
 */
#include "Game/CommonUI/Dialogs/HSystemAnnouceLayer.h"

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/CommonUI/Helpers/HSoundHelper.h"
#include "Game/Config/Settings/HConfig.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "platform/PlatformBridge.h"

namespace {

constexpr int kCloseSound = 28;

// Opens a web view over the rectangle, then loads the address into it.
void showWebView(const char* url, float x, float y, float width, float height) {
    PlatformBridge* bridge = PlatformBridge::get();
    // The casts drop fractions: a width of 1136.5 becomes 1136.
    bridge->displayWebView(static_cast<int>(x), static_cast<int>(y), static_cast<int>(width),
                           static_cast<int>(height));
    bridge->updateURL(url ? url : "");
}

}  // namespace

HSystemAnnouceLayer* HSystemAnnouceLayer::create() {
    return eng::initAndAutorelease(new HSystemAnnouceLayer(), &HSystemAnnouceLayer::init);
}

void HSystemAnnouceLayer::showUI() {
    // A second call while the window is up would add another set of children and open the web view
    // again.
    if (isShowUI()) return;
    HBaseLayer::showUI();
    setModeDialog(true);
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    setContentSize(win);
    eng::LayerColor* black = eng::LayerColor::create(eng::Color4B(0, 0, 0, 255), win.width, win.height);
    black->setPosition(eng::Point(0.0f, 0.0f));
    addChild(black);
    if (eng::MenuItemSprite* close = HCommonFun::getScaleMenuItemSprite(
            "task_btn_close_n.png", nullptr, nullptr, this, menu_selector(HSystemAnnouceLayer::onClose))) {
        const eng::Size size = close->getContentSize();
        // Half the button's size in from the top right corner: an 80 x 80 button in a 960 x 640
        // window sits at (920, 600).
        close->setPosition(eng::Point(win.width - size.width / 2.0f, win.height - size.height / 2.0f));
        eng::Menu* menu = eng::Menu::createWithItem(close);
        // With the menu at the origin, the item's position counts in window coordinates.
        menu->setPosition(eng::Point(0.0f, 0.0f));
        addChild(menu);
    }
    showWebView(HConfig::getInstance()->getSystemAnnounceURL(), 0.0f, 0.0f, win.width, win.height);
}

void HSystemAnnouceLayer::removeUI() {
    if (!isShowUI()) return;
    PlatformBridge::get()->removeWebView();
    HBaseLayer::removeUI();
}

void HSystemAnnouceLayer::onClose(eng::Ref* sender) {
    (void)sender;
    removeUI();
    HSoundHelper::playSoundEffect(kCloseSound);
}
