/*
 * Shows a card slot as a background button with an optional card widget centred above it. A tap on
 * the button runs through onPress to the callback set by addClickListener, and does nothing when
 * there is none. updateCardSprite swaps the widget and holds a reference to the card until another
 * card or null replaces it, or until the slot is destroyed.
 */
#include "Game/View/Cards/HFCardSprite.h"

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/Model/Objects/Card.h"
#include "Game/View/Cards/HCardSprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"

HFCardSprite* HFCardSprite::create(const char* picture, bool ownTap) {
    return eng::initAndAutorelease(new HFCardSprite(), &HFCardSprite::initWith, picture, ownTap);
}

HFCardSprite::~HFCardSprite() { eng::safeRelease(card_); }

bool HFCardSprite::initWith(const char* picture, bool ownTap) {
    if (!eng::Node::init()) return false;
    ownTap_ = ownTap;
    setAnchorPoint(eng::Point(0.5f, 0.5f));
    button_ = HCommonFun::getScaleMenuItemSprite(picture, nullptr, nullptr, this,
                                                 menu_selector(HFCardSprite::onPress));
    if (button_) {
        const eng::Size size = button_->getContentSize();
        setContentSize(size);
        button_->setPosition(eng::Point(size.width / 2.0f, size.height / 2.0f));
        eng::Menu* menu = eng::Menu::create();
        menu->setPosition(eng::Point(0.0f, 0.0f));
        menu->addChild(button_);
        addChild(menu, 1, kTagButton);
    }
    return true;
}

// The target is stored as a plain pointer without a reference, so it has to outlive the slot or be
// replaced first.
void HFCardSprite::addClickListener(eng::Ref* target, eng::SEL_MenuHandler callback) {
    target_ = target;
    callback_ = callback;
}

void HFCardSprite::onPress(eng::Ref*) {
    if (target_ && callback_) (target_->*callback_)(this);
}

void HFCardSprite::updateCardSprite(Card* card) {
    if (widget_) {
        widget_->removeFromParentAndCleanup(true);
        widget_ = nullptr;
    }
    // Assigned even when the card is null, so that clearing the slot also drops the reference to
    // the old card.
    eng::safeAssign(card_, card);
    if (!card) return;
    widget_ = HCardSprite::create(card->getID(), false, true);
    if (!widget_) return;
    widget_->tapToDetail = !ownTap_;
    const eng::Size size = getContentSize();
    widget_->setPosition(eng::Point(size.width / 2.0f, size.height / 2.0f));
    addChild(widget_, 2, kTagCard);
    widget_->showUI();
}
