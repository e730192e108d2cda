/*
 * Draws the smithy's frame and turns tab presses into delegate calls. showUI builds the
 * background, close button and tabs, then opens the starting page by calling OnPage as if its tab
 * had been pressed, so the delegate, open index and goods id must be set beforehand. removeUI
 * resets the index and the goods id, so these hold for one visit.
 */
#include "Game/View/Character/HSmithStoreLayer.h"

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/CommonUI/Helpers/HSoundHelper.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"

namespace {

struct TabPictures {
    const char* normal;
    const char* current;
};
// Indexed by page number, like kTabOffsets and tabs_. The second picture serves both the pressed
// and the disabled state, and as OnPage disables the open tab, that tab shows it.
const TabPictures kTabs[3] = {{"SmithStore_QiangHua_BtnB.png", "SmithStore_QiangHua_BtnA.png"},
                              {"SmithStore_HeCheng_BtnB.png", "SmithStore_HeCheng_BtnA.png"},
                              {"SmithStore_bqduanzao_2.png", "SmithStore_bqduanzao_1.png"}};
// Horizontal distances from the first tab: in a window 960 wide the tabs stand at 91, 236 and 386.
const float kTabOffsets[3] = {0.0f, 145.0f, 295.0f};

}  // namespace

HSmithStoreLayer* HSmithStoreLayer::create() {
    return eng::initAndAutorelease(new HSmithStoreLayer(), &HSmithStoreLayer::init);
}

bool HSmithStoreLayer::init() {
    if (!HBaseLayer::init()) return false;
    setFullScreen(true);
    return true;
}

void HSmithStoreLayer::showUI() {
    if (isShowUI()) return;
    HBaseLayer::showUI();
    setModeDialog(true);
    const eng::Size window = eng::Director::getInstance()->getWinSize();
    if (eng::Sprite* background = eng::Sprite::create("SmithStore_Bg.jpg")) {
        background->setPosition(eng::Point(window.width / 2.0f, window.height / 2.0f));
        addChild(background, -1);
    }
    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(eng::Point(0.0f, 0.0f));
    addChild(menu, 5, kMenuTag);
    if (eng::MenuItemSprite* close = HCommonFun::getScaleMenuItemSprite(
            "task_btn_close_n.png", nullptr, nullptr, this, menu_selector(HSmithStoreLayer::OnExit))) {
        // The button has a single picture, so its selected image is darkened to make a press
        // visible.
        if (auto* pressed = dynamic_cast<eng::Sprite*>(close->getSelectedImage()))
            pressed->setColor(eng::Color3B(129, 129, 129));
        const eng::Size size = close->getContentSize();
        close->setPosition(eng::Point(window.width - size.width / 2.0f, window.height - size.height / 2.0f));
        close->setTag(kCloseTag);
        menu->addChild(close);
    }
    for (int page = 0; page < 3; ++page) {
        eng::MenuItemSprite* item =
            HCommonFun::getScaleMenuItemSprite(kTabs[page].normal, kTabs[page].current, kTabs[page].current, this,
                                               menu_selector(HSmithStoreLayer::OnPage));
        // A tab that can't be made leaves its slot null; the others keep their tag and place,
        // since both follow from the page number.
        if (!item) continue;
        item->setTag(kTabTagBase + page);
        item->setPosition(eng::Point(window.width * 0.1f - 5.0f + kTabOffsets[page], window.height - 46.0f));
        menu->addChild(item);
        tabs_[page] = item;
    }
    // Any index other than 1 or 2 opens page 0, so a stray 7 cannot read past tabs_.
    const int open = openIndex_ == 1 || openIndex_ == 2 ? openIndex_ : 0;
    // Goes through OnPage so that the tab is disabled too; without a tab item the delegate is told
    // directly and the page still opens.
    if (tabs_[open]) {
        OnPage(tabs_[open]);
    } else if (getDelegate()) {
        getDelegate()->OnPage(open);
    }
}

void HSmithStoreLayer::OnPage(eng::Ref* sender) {
    auto* item = dynamic_cast<eng::MenuItem*>(sender);
    if (!item) return;
    // Tag 22 gives page 2; a tag outside 20 to 22 is ignored.
    const int page = item->getTag() - kTabTagBase;
    if (page < 0 || page > 2) return;
    // Removed on each switch, so leaving the rune page uncovers the common background and
    // reopening it does not stack a second backdrop.
    if (getChildByTag(kRuneBackdropTag)) removeChildByTag(kRuneBackdropTag, true);
    if (page == 2) {
        if (eng::Sprite* backdrop = eng::Sprite::create("SmithStore_tjpdi_2.jpg")) {
            const eng::Size window = eng::Director::getInstance()->getWinSize();
            backdrop->setPosition(eng::Point(window.width / 2.0f, window.height / 2.0f));
            addChild(backdrop, 0, kRuneBackdropTag);
        }
    }
    if (getDelegate()) getDelegate()->OnPage(page);
    // Disables the pressed tab and enables the others, so the open page cannot be requested again
    // by its own tab.
    for (eng::MenuItem* tab : tabs_)
        if (tab) tab->setEnabled(tab != item);
}

// The layer does not close itself: the mediator answers Exit by removing the pages and then
// calling removeUI.
void HSmithStoreLayer::OnExit(eng::Ref* /*sender*/) {
    if (getDelegate()) getDelegate()->Exit();
    HSoundHelper::playSoundEffect(28);
}

void HSmithStoreLayer::removeUI() {
    if (!isShowUI()) return;
    openIndex_ = 0;
    selectGoodId_ = 0;
    // The items belong to the menu and are not retained here, so the pointers are dropped before
    // the base clears the layer.
    for (eng::MenuItem*& tab : tabs_) tab = nullptr;
    HBaseLayer::removeUI();
}
