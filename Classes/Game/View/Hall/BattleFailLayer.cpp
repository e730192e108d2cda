/*
 * Shows a panel with three suggestions and a back button after a defeat, and closes itself on any
 * choice or on a touch beside the panel. The caller supplies the scene, the section map and the
 * trigger id, which the tips button needs to reopen a section. Each handler goes through close,
 * which may destroy the layer. The shop and smithy handlers therefore send their notification
 * through the facade afterwards, without using a member.
 */
#include "Game/View/Hall/BattleFailLayer.h"

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/Config/Scenes/ScenesInfo.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/View/Hall/HSectionMapLayer.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Touch.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "facade/Facade.h"

namespace {
constexpr int kSmithyLevel = 94;
const eng::Color3B kTipColour(227, 193, 142);
}  // namespace

BattleFailLayer::~BattleFailLayer() {
    if (scene_) scene_->release();
}

void BattleFailLayer::setCurrentScensInfo(ScenesInfo* scene) {
    // Retaining the new scene before releasing the old one keeps it alive when both are the same
    // object. Null simply drops the current scene.
    if (scene) scene->retain();
    if (scene_) scene_->release();
    scene_ = scene;
}

void BattleFailLayer::showUI() {
    if (isShowUI()) return;
    HBaseLayer::showUI();
    setVisible(true);
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    setModeDialog(true);
    eng::Sprite* panel = eng::Sprite::create("SectionMap_failBg.png");
    if (!panel) return;
    const eng::Size size = panel->getContentSize();
    // The layer shrinks to the panel's size, so its own coordinates are the panel's and
    // onTouchBegan can test against the content size.
    setContentSize(size);
    const eng::Point origin((win.width - size.width) / 2, (win.height - size.height) / 2);
    setPosition(origin);
    // The whole window is claimed: a touch outside the panel closes it.
    setModeDialog(true, eng::Rect(-origin.x, -origin.y, win.width, win.height));
    panel->setPosition(size.width / 2, size.height / 2);
    addChild(panel, 0, kPanelTag);
    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(0, 0);
    panel->addChild(menu, 2);
    const struct {
        const char* picture;
        const char* tip;
        int tag;
        float x;
        eng::SEL_MenuHandler handler;
    } buttons[] = {
        {"SectionMapTipInfo.png", "failTip1", kTipsItemTag, 0.2f, static_cast<eng::SEL_MenuHandler>(&BattleFailLayer::onTipsMenu)},
        {"SectionMap_ ToShop.png", "failTip2", kShopItemTag, 0.5f, static_cast<eng::SEL_MenuHandler>(&BattleFailLayer::onShopMenu)},
        {"SectionMap_toSmile.png", "failTip3", kSmithyItemTag, 0.8f, static_cast<eng::SEL_MenuHandler>(&BattleFailLayer::onSmithyMenu)},
    };
    for (const auto& each : buttons) {
        eng::MenuItemSprite* item = HCommonFun::getScaleMenuItemSprite(each.picture, nullptr, nullptr, this, each.handler, true);
        if (!item) continue;
        item->setTag(each.tag);
        const eng::Point at(size.width * each.x, size.height * 0.5f);
        item->setPosition(at);
        menu->addChild(item);
        // Half the button's height places the tip 16 above its upper edge and the arrow picture 4
        // below its lower edge, whatever the picture's size.
        const float half = item->getContentSize().height / 2;
        HCommonFun::addLabelInNode(panel, 3, 0, eng::Point(at.x, at.y + half + 16),
                                   HLocalizedStringGetter::getStringByKey(each.tip), "Arial", 20, 0, kTipColour);
        if (eng::Sprite* go = eng::Sprite::create("SectionMap_ClickGo.png")) {
            go->setPosition(at.x, at.y - half - go->getContentSize().height / 2 - 4);
            panel->addChild(go, 3);
        }
        // The smithy can be chosen only once the hero's property 94 is above zero; the other
        // buttons stay enabled.
        if (each.tag == kSmithyItemTag) item->setEnabled(Hero::getInstance()->getPropNum(kSmithyLevel) > 0);
    }
    if (eng::MenuItemSprite* back = HCommonFun::getScaleMenuItemSprite(
            "Deck_btn_backgroudn.png", nullptr, nullptr, this, static_cast<eng::SEL_MenuHandler>(&BattleFailLayer::onBackMenu))) {
        back->setTag(kBackItemTag);
        back->setPosition(size.width / 2, size.height * 0.1f);
        // The caption is a child of the button, so its centre is given in the button's coordinates
        // and it moves and scales with the button.
        const eng::Size b = back->getContentSize();
        HCommonFun::addStrokeLabelInNode(back, 1, 0, eng::Point(b.width / 2, b.height / 2),
                                         HLocalizedStringGetter::getStringByKey("back"), "Arial", 28, 0,
                                         eng::Color3B(255, 255, 255), eng::TextHAlignment::Center,
                                         eng::TextVAlignment::Center, 1, eng::Color3B(0, 0, 0));
        menu->addChild(back);
    }
}

bool BattleFailLayer::onTouchBegan(eng::Touch* touch, eng::Event* event) {
    (void)event;
    const eng::Point at = convertToNodeSpace(touch->getLocation());
    const eng::Size size = getContentSize();
    // Points exactly on the border count as inside. The touch is claimed even after closing, and
    // nothing of the layer is read once close has run.
    if (at.x < 0 || at.y < 0 || at.x > size.width || at.y > size.height) close();
    return true;
}

void BattleFailLayer::close() {
    // Leaving the parent can drop the last reference, so an extra one keeps the object alive until
    // both removal steps have returned.
    retain();
    removeUI();
    removeFromParentAndCleanup(true);
    release();
}

void BattleFailLayer::onTipsMenu(eng::Ref* sender) {
    (void)sender;
    // The section map is called while the popup is still open and might remove it, so this
    // reference covers that call as well as close.
    retain();
    if (scene_ && map_) map_->onSelectSection(triggerId_);
    close();
    release();
}

void BattleFailLayer::onShopMenu(eng::Ref* sender) {
    (void)sender;
    // Closing first means the popup is gone before the shop is asked to open.
    close();
    mvc::Facade::getInstance()->sendNotification("ShowHShopLayer_E");
}

void BattleFailLayer::onSmithyMenu(eng::Ref* sender) {
    (void)sender;
    close();
    mvc::Facade::getInstance()->sendNotification("ShowHSmithStoreLayer_E");
}

void BattleFailLayer::onBackMenu(eng::Ref* sender) {
    (void)sender;
    close();
}
