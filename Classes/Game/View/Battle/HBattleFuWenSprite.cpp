/*
 * Builds the rune button and keeps its cooldown label and glow in step with the stored cooldown.
 * Creation only stores the values; showUI builds the menu item and labels, which updateReadyTime
 * and runEffectSelecte later find again by tag. A click goes to the delegate, and the cooldown
 * decides which of its two calls is made.
 */
#include "Game/View/Battle/HBattleFuWenSprite.h"

#include <string>

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/View/Cards/HCardCache.h"
#include "engine/actions/ActionInterval.h"
#include "engine/graphics/Sprite.h"
#include "engine/text/LabelTTF.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"

HBattleFuWenSprite* HBattleFuWenSprite::create(int runeId, int cooldown, int cardNo) {
    auto* button = new HBattleFuWenSprite();
    if (!button->initWith(runeId, cooldown, cardNo)) {
        delete button;
        return nullptr;
    }
    // The caller must add the button to a parent or retain it, or the autorelease pool frees it.
    button->autorelease();
    return button;
}

bool HBattleFuWenSprite::initWith(int runeId, int cooldown, int cardNo) {
    if (!HBaseLayer::init()) return false;
    runeId_ = runeId;
    cooldown_ = cooldown < 0 ? 0 : cooldown;
    cardNo_ = cardNo;
    return true;
}

void HBattleFuWenSprite::showUI() {
    if (isShowUI()) return;
    HBaseLayer::showUI();
    eng::MenuItemSprite* item = HCommonFun::getScaleMenuItemSprite(
        "battle_toolfuwengongji.png", nullptr, nullptr, this, menu_selector(HBattleFuWenSprite::onMenu));
    if (!item) return;
    const eng::Size size = item->getContentSize();
    setContentSize(size);
    item->setPosition(eng::Point(size.width / 2.0f, size.height / 2.0f));
    // Item and menu carry the same tag at different levels, and runEffectSelecte looks up one
    // inside the other, so both must keep it.
    item->setTag(kMenuTag);
    eng::Menu* menu = eng::Menu::createWithItem(item);
    menu->setPosition(eng::Point(0.0f, 0.0f));
    addChild(menu, 1, kMenuTag);
    HCommonFun::addLabelInNodeW(this, 2, kCooldownTag,
                                eng::Point(size.width / 2.0f - 65.0f, size.height / 2.0f),
                                std::to_string(cooldown_).c_str(), "Arial", 24.0f, 0.0f,
                                eng::Color3B(255, 255, 255));
    if (HCardModel* model = HCardCache::sharedCardModelOf(runeId_))
        HCommonFun::addLabelInNodeW(this, 2, 0, eng::Point(size.width / 2.0f + 20.0f, size.height / 2.0f - 5.0f),
                                    model->getName().c_str(), "Arial", 24.0f, 0.0f, eng::Color3B(255, 255, 255));
    runEffectSelecte(cooldown_ < 1);
}

void HBattleFuWenSprite::removeUI() {
    if (!isShowUI()) return;
    HBaseLayer::removeUI();
    // The parent may hold the last reference, so no member may be touched after this call.
    removeFromParentAndCleanup(true);
}

void HBattleFuWenSprite::updateReadyTime(int cooldown) {
    // Before showUI there is no label or menu, so only the value is stored, and showUI displays it
    // later.
    cooldown_ = cooldown < 0 ? 0 : cooldown;
    if (auto* label = dynamic_cast<eng::LabelTTF*>(getChildByTag(kCooldownTag)))
        label->setString(std::to_string(cooldown_));
    runEffectSelecte(cooldown_ < 1);
}

void HBattleFuWenSprite::runEffectSelecte(bool on) {
    auto* menu = dynamic_cast<eng::Menu*>(getChildByTag(kMenuTag));
    auto* item = menu ? dynamic_cast<eng::MenuItem*>(menu->getChildByTag(kMenuTag)) : nullptr;
    if (!item) return;
    // Removing the old glow first keeps repeated calls from stacking glows, and is all that
    // switching it off needs.
    if (eng::Node* glow = item->getChildByTag(kGlowTag)) glow->removeFromParentAndCleanup(true);
    // A disabled menu gets no glow, so enabling it again takes another call to bring the glow
    // back.
    if (!on || !menu->isEnabled()) return;
    eng::Sprite* glow = eng::Sprite::create("battle_toolfuwengongji_Effect.png");
    if (!glow) return;
    const eng::Size size = item->getContentSize();
    glow->setScale(1.1f);
    glow->setPosition(eng::Point(size.width / 2.0f, size.height / 2.0f));
    item->addChild(glow, 5, kGlowTag);
    glow->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::FadeTo::create(0.5f, 55), eng::FadeTo::create(0.5f, 255), nullptr)));
}

void HBattleFuWenSprite::onMenu(eng::Ref* sender) {
    (void)sender;
    if (!delegate_) return;
    // With cooldown 1 a click only shows the rune's info; at 0 it reports the button itself for
    // use.
    if (cooldown_ > 0)
        delegate_->showFuWenInfo(runeId_);
    else
        delegate_->onClickFuWenMenu(this);
}
