/*
 * Fills the guild hall window with one of two sub-screens, chosen by whether the hero has a clan
 * name, and takes them down again. The guild list is tracked by a pointer, the joined view by its
 * tag. The close button only reports to the delegate; the window closes when removeUI is called.
 */
#include "Game/View/Social/HGuildHallLayer.h"

#include "Game/Model/Objects/Hero.h"
#include "Game/View/Social/HGuildScreenSupport.h"
#include "Game/View/Social/HJoinTheGuildLayer.h"
#include "Game/View/Social/HTheJoinedGuildLayer.h"
#include "engine/base/String.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/ui/MenuItemSprite.h"

void HGuildHallLayer::showUI() {
    if (isShowUI()) return;
    HBaseLayer::showUI();
    setVisible(true);
    const eng::Size window = eng::Director::getInstance()->getWinSize();
    setContentSize(window);
    setModeDialog(true);
    addChild(eng::LayerColor::create(eng::Color4B(255, 225, 225, 255), window.width, window.height), 0,
             kBackgroundTag);

    // A missing hero or a missing name counts as having no guild.
    eng::String* clanName = Hero::getInstance() ? Hero::getInstance()->getClanName() : nullptr;
    if (clanName && !clanName->str().empty()) {
        showJoinedGuildLayer();
    } else {
        joinLayer_ = HJoinTheGuildLayer::create();
        if (joinLayer_) {
            addChild(joinLayer_, 1, kJoinLayerTag);
            joinLayer_->showUI();
        }
    }
    // Created at the origin first, because the corner position depends on the button's own size.
    if (eng::MenuItemSprite* close =
            guildui::button(this, "task_btn_close_n.png", this, menu_selector(HGuildHallLayer::onExitMenu),
                            eng::Point(0.0f, 0.0f), kCloseTag, 21))
        close->setPosition(guildui::topRight(window, close->getContentSize()));
}

void HGuildHallLayer::showJoinedGuildLayer() {
    if (!isShowUI()) return;
    if (joinLayer_) {
        // The member is cleared first, so code that runs during the removal already finds no guild
        // list.
        HJoinTheGuildLayer* join = joinLayer_;
        joinLayer_ = nullptr;
        join->removeUI();
    }
    // A second request while the view is open ends here.
    if (getChildByTag(kJoinedViewTag)) return;
    HTheJoinedGuildLayer* joined = HTheJoinedGuildLayer::create();
    if (!joined) return;
    addChild(joined, 1, kJoinedViewTag);
    joined->showUI();
}

void HGuildHallLayer::removeUI() {
    if (!isShowUI()) return;
    if (joinLayer_) {
        HJoinTheGuildLayer* join = joinLayer_;
        joinLayer_ = nullptr;
        join->removeUI();
    }
    if (auto* joined = dynamic_cast<HTheJoinedGuildLayer*>(getChildByTag(kJoinedViewTag))) joined->removeUI();
    HBaseLayer::removeUI();
    setModeDialog(false);
    setVisible(false);
    // The create panel hangs on the root node, so hiding this window would leave it on screen.
    if (eng::Node* root = getRootNode()) {
        if (root->getChildByTag(guildui::kRootTagCreatePanel))
            root->removeChildByTag(guildui::kRootTagCreatePanel, true);
    }
}

void HGuildHallLayer::onExitMenu(eng::Ref* sender) {
    (void)sender;
    guildui::playClose();
    if (HGuildHallLayerDelegate* delegate = getDelegate()) delegate->Exit();
}
