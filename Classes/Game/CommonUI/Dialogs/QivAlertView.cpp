/*
 * Shows a modal box made of a background picture, buttons chosen by style and whatever children
 * the caller adds. initWithAlertView sets defaults and the picture; showAlertView or showView then
 * creates the buttons and tells the delegate the picture's size. A button tap, or a touch that
 * ends outside the picture, reports a tag to the delegate and then closes the box. background_ is
 * the shared hinge: while it is set, children go onto the picture, and without it no buttons are
 * made.
 */
#include "Game/CommonUI/Dialogs/QivAlertView.h"

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "engine/base/Log.h"
#include "engine/base/ScopedRetain.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Touch.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"

QivAlertView* QivAlertView::create() {
    auto* view = new QivAlertView();
    if (!view->init()) {
        // The view is not yet autoreleased here, so its creation reference has to be given up by
        // hand.
        view->release();
        return nullptr;
    }
    view->autorelease();
    return view;
}

QivAlertView* QivAlertView::createAlertView(const char* background, QivAlertViewDeletate* delegate, int ownerTag,
                                            ALERTVIEW_TYPE style) {
    QivAlertView* view = create();
    if (view) view->initWithAlertView(background, delegate, ownerTag, style);
    return view;
}

QivAlertView::~QivAlertView() { eng::safeRelease(userInfo_); }

void QivAlertView::setUserInfo(eng::Ref* info) { eng::safeAssign(userInfo_, info); }

// Resets the button tags, the close and main pictures and the main caption, so custom values must
// be set after this call and before the box is shown with its buttons.
void QivAlertView::initWithAlertView(const char* background, QivAlertViewDeletate* delegate, int ownerTag,
                                     ALERTVIEW_TYPE style) {
    // Marks the view as shown and modal already now; the buttons follow only with showAlertView or
    // showView.
    showUI();
    m_closeTag = 0;
    m_secondTag = 1;
    m_mainTag = 2;
    ownerTag_ = ownerTag;
    m_closePicture = "tower_button_close.png";
    m_mainPicture = "tower_button_red.png";
    m_mainCaption.clear();
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    setContentSize(win);
    style_ = style;
    delegate_ = delegate;
    // On a repeated call the old picture goes away together with the buttons and children on it.
    if (background_) {
        background_->removeFromParentAndCleanup(true);
        background_ = nullptr;
    }
    eng::Sprite* picture = background ? eng::Sprite::create(background) : nullptr;
    // background_ stays null here: later children land on the view itself, no buttons are made,
    // and the delegate gets an empty size.
    if (!picture) {
        eng::log("alert view: no background picture %s", background ? background : "(null)");
        return;
    }
    picture->setPosition(eng::Point(win.width / 2.0f, win.height / 2.0f));
    addingBackground_ = true;
    HBaseLayer::addChild(picture, 0, kBackgroundTag);
    addingBackground_ = false;
    // Set only once the picture is on the view; from here on addChild sends children to the
    // picture.
    background_ = picture;
}

void QivAlertView::addChild(eng::Node* child) {
    if (child) addChild(child, child->getZOrder(), child->getTag());
}

void QivAlertView::addChild(eng::Node* child, int zOrder) {
    if (child) addChild(child, zOrder, child->getTag());
}

// The other two overloads end here. A child placed on the picture is positioned in the picture's
// coordinates, not the window's. The test against background_ keeps the picture from being added
// to itself.
void QivAlertView::addChild(eng::Node* child, int zOrder, int tag) {
    if (!child) return;
    if (addingBackground_ || !background_ || child == background_) {
        HBaseLayer::addChild(child, zOrder, tag);
        return;
    }
    background_->addChild(child, zOrder, tag);
}

void QivAlertView::showAlertView() {
    if (eng::Node* root = getRootNode()) {
        // A view that already has a parent stays where it is, as a node can have only one.
        if (!getParent()) root->addChild(this, kRootZOrder);
    }
    showUI();
    // The buttons exist before the delegate is called, so it can find or cover them when it adds
    // its own content.
    createStyleFromtype();
    if (delegate_) delegate_->willShowQivAlertView(this, background_ ? background_->getContentSize() : eng::Size(),
                                                   ownerTag_);
}

// Same as showAlertView, but leaves it to the caller to put the view into the scene.
void QivAlertView::showView() {
    showUI();
    createStyleFromtype();
    if (delegate_) delegate_->willShowQivAlertView(this, background_ ? background_->getContentSize() : eng::Size(),
                                                   ownerTag_);
}

void QivAlertView::showUI() {
    if (isShowUI()) return;
    HBaseLayer::showUI();
    setModeDialog(true);
}

void QivAlertView::removeUI() {
    if (!isShowUI()) return;
    // Keeps the view alive to the end of this method even if closing drops its last other
    // reference.
    eng::ScopedRetain hold(this);
    HBaseLayer::removeUI();
    // A closed box has no picture any more; it needs initWithAlertView again before it can show
    // buttons.
    background_ = nullptr;
    setModeDialog(false);
    eng::log("alert view %d closed", ownerTag_);
    if (getParent()) {
        // Kept until the end of the frame: the touch that closed the box is still being handled.
        retain();
        autorelease();
        removeFromParentAndCleanup(true);
    }
}

void QivAlertView::createStyleFromtype() {
    if (!background_) return;
    const eng::Size size = background_->getContentSize();
    void (QivAlertView::*exitButton)(eng::Ref*) = &QivAlertView::onExit;
    const eng::SEL_MenuHandler onClose = static_cast<eng::SEL_MenuHandler>(exitButton);
    const eng::SEL_MenuHandler onMain = menu_selector(QivAlertView::onSure);
    // Mode 6 with a zero offset pulls the button in by half its size: on a 600 x 400 picture a 60
    // x 60 button sits at (570, 370).
    if (style_ == ALERTVIEW_TYPE_CLOSE || style_ == ALERTVIEW_TYPE_CLOSE_AND_MAIN)
        createButton(background_, m_closePicture.c_str(), nullptr, this, onClose,
                     eng::Point(size.width, size.height), m_closeTag, 6, kCaptionTag, eng::Point(0.0f, 0.0f), true,
                     m_captionSize, m_captionColor);
    // Mode 1 lifts the button by half its height, so an 80 high button on a 600 wide picture sits
    // at (300, 60), its lower edge 20 above the picture's.
    if (style_ == ALERTVIEW_TYPE_CLOSE_AND_MAIN)
        createButton(background_, m_mainPicture.c_str(), m_mainCaption.empty() ? nullptr : m_mainCaption.c_str(),
                     this, onMain, eng::Point(size.width / 2.0f, 20.0f), m_mainTag, 1, kCaptionTag,
                     eng::Point(0.0f, 0.0f), m_mainEnabled, m_captionSize, m_captionColor);
    // The buttons sit at a quarter and three quarters of the width, 150 and 450 on a 600 wide
    // picture. Both call onSure, and the delegate tells them apart by tag. An empty second picture
    // gives no second button.
    if (style_ == ALERTVIEW_TYPE_TWO_BUTTONS) {
        createButton(background_, m_mainPicture.c_str(), m_mainCaption.empty() ? nullptr : m_mainCaption.c_str(),
                     this, onMain, eng::Point(size.width / 4.0f, 20.0f), m_mainTag, 1, kCaptionTag,
                     eng::Point(0.0f, 0.0f), true, m_captionSize, m_captionColor);
        createButton(background_, m_secondPicture.empty() ? nullptr : m_secondPicture.c_str(),
                     m_secondCaption.empty() ? nullptr : m_secondCaption.c_str(), this, onMain,
                     eng::Point(3.0f * size.width / 4.0f, 20.0f), m_secondTag, 1, kCaptionTag,
                     eng::Point(0.0f, 0.0f), true, m_captionSize, m_captionColor);
    }
}

void QivAlertView::report(int buttonTag) {
    if (delegate_) delegate_->didClickQivAlertViewButton(this, buttonTag, ownerTag_);
}

// Reports before closing, so the delegate still finds the box with its content. The hold covers a
// delegate that lets go of the view; if it closes the box itself, removeUI below returns at once.
// Taps after closing are ignored.
void QivAlertView::onSure(eng::Ref* sender) {
    if (!isShowUI()) return;
    eng::ScopedRetain hold(this);
    auto* button = dynamic_cast<eng::Node*>(sender);
    report(button ? button->getTag() : m_mainTag);
    removeUI();
}

void QivAlertView::onExit(eng::Ref* sender) {
    if (!isShowUI()) return;
    eng::ScopedRetain hold(this);
    auto* button = dynamic_cast<eng::Node*>(sender);
    // The sender is the menu item, whose tag createButton set; a sender that is not a node counts
    // as the close button.
    report(button ? button->getTag() : m_closeTag);
    removeUI();
}

void QivAlertView::onTouchEnded(eng::Touch* touch, eng::Event* event) {
    (void)event;
    if (!isShowUI() || !background_) return;
    // The picture is a child of this view, so the touch has to be in the view's own space for the
    // hit test.
    const eng::Point point = convertToNodeSpace(touch->getLocation());
    if (HCommonFun::isHitSprite(background_, point)) return;
    eng::ScopedRetain hold(this);
    // Outside the box: a dismiss, which no button's tag stands for.
    report(kDismissTag);
    removeUI();
}

// Shifts a point up, down, left, right, up-right or down-left for modes 1 to 6. A zero offset
// stands for half the size: (300, 20) with size 100 x 40 in mode 1 gives (300, 40). To get no
// shift at all, pass another mode.
eng::Point QivAlertView::offsetAt(const eng::Point& point, const eng::Size& size, int mode, const eng::Point& offset) {
    eng::Point by = offset;
    if (offset.x == 0.0f && offset.y == 0.0f) by = eng::Point(size.width / 2.0f, size.height / 2.0f);
    switch (mode) {
        case 1: return point + eng::Point(0.0f, by.y);
        case 2: return point - eng::Point(0.0f, by.y);
        case 3: return point - eng::Point(by.x, 0.0f);
        case 4: return point + eng::Point(by.x, 0.0f);
        case 5: return point + by;
        case 6: return point - by;
        default: return point;
    }
}

eng::MenuItemSprite* QivAlertView::createButton(eng::Node* parent, const char* picture, const char* caption,
                                                eng::Ref* target, eng::SEL_MenuHandler callback,
                                                const eng::Point& position, int tag, int mode, int captionTag,
                                                const eng::Point& offset, bool enabled, float fontSize,
                                                const eng::Color3B& captionColor) {
    // Returns before the old button is removed, so a null picture leaves an existing button in
    // place, whereas a failure to build the new item comes after the removal.
    if (!parent || !picture) return nullptr;
    // The child with the button's own tag is replaced.
    if (parent->getChildByTag(tag)) parent->removeChildByTag(tag, true);
    eng::MenuItemSprite* item = HCommonFun::getScaleMenuItemSprite(picture, nullptr, nullptr, target, callback);
    if (!item) return nullptr;
    item->setEnabled(enabled);
    // The tag is used twice: on the item, where onSure and onExit read it from the sender, and on
    // the menu, where the next createButton call finds it. Looking up the tag on the parent
    // therefore gives the menu, not the item.
    item->setTag(tag);
    eng::Menu* menu = eng::Menu::createWithItem(item);
    menu->setPosition(offsetAt(position, item->getContentSize(), mode, offset));
    parent->addChild(menu, 10, tag);
    if (caption) {
        const eng::Size size = item->getContentSize();
        // The caption is a child of the item, centred on it, so it moves with the button and is
        // removed with it.
        HCommonFun::addStrokeLabelInNode(item, 1, captionTag, eng::Point(size.width / 2.0f, size.height / 2.0f),
                                         caption, "Arial", fontSize, 10, captionColor, eng::TextHAlignment::Center,
                                         eng::TextVAlignment::Center, 1.0f, eng::Color3B(0, 0, 0));
    }
    return item;
}
