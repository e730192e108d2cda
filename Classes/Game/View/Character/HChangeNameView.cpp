/*
 * Runs two popups that spend an item, one to change the hero's name and one to change the sex.
 * Both get their background and buttons from the same helper, and both send the item's uid with
 * the new value through the socket proxy. The goods must be set before the player confirms,
 * because without them nothing is sent. Confirming, cancelling and touching outside the background
 * all end in removeUI, which clears the control pointers and then detaches the popup from its
 * parent.
 */
#include "Game/View/Character/HChangeNameView.h"

#include "Game/CommonUI/Dialogs/QivAlertView.h"
#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/Config/Battle/StringResInfo.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Model/Objects/IContainerGoods.h"
#include "Net/HSocketProxy.h"
#include "engine/base/String.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Touch.h"
#include "engine/text/LabelTTF.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/MenuItemToggle.h"
#include "engine/ui/Scale9Sprite.h"
#include "facade/Facade.h"

namespace {

const eng::Color3B kWhite(255, 255, 255);

// Missing configuration, entry or text yields an empty string, so a label comes out blank instead
// of failing.
std::string resText(int id) {
    ConfigDataCenter* data = ConfigDataCenter::current();
    StringResInfo* info = data ? data->getStringResInfoOf(id) : nullptr;
    return info && info->getContentDes() ? info->getContentDes()->str() : std::string();
}

// The cast gives null if the proxy is absent or of another type, and both confirm handlers then
// skip the request.
HSocketProxy* socket() {
    return dynamic_cast<HSocketProxy*>(mvc::Facade::getInstance()->retrieveProxy(HSocketProxy::NAME));
}

void toast(const std::string& text) {
    mvc::Facade::getInstance()->sendNotification("FLOAT_MESSAGE", eng::String::create(text));
}

void stroke(eng::Node* parent, const eng::Point& at, const std::string& text, float size) {
    HCommonFun::addStrokeLabelInNode(parent, 2, 0, at, text.c_str(), "Arial", size, 0, kWhite,
                                     eng::TextHAlignment::Center, eng::TextVAlignment::Center, 1,
                                     eng::Color3B(0, 0, 0));
}

// The shared frame of both identity popups: background, title and the two buttons; the background.
eng::Sprite* frame(HBaseLayer* popup, int title, eng::SEL_MenuHandler sure, eng::SEL_MenuHandler cancel, int sureTag,
                   int cancelTag) {
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    eng::Sprite* background = eng::Sprite::create("tower_alert_background.png");
    if (!background) return nullptr;
    background->setPosition(win.width / 2, win.height / 2);
    // Tag 11 is how outsideBackground finds this sprite again, so the two numbers must agree.
    popup->addChild(background, 1, 11);
    const eng::Size size = background->getContentSize();
    stroke(background, eng::Point(0.5f * size.width, 0.9f * size.height), resText(title), 24);
    QivAlertView::createButton(background, "deck_btn_cancel.png", nullptr, popup, cancel,
                               eng::Point(0.75f * size.width, 0.2f * size.height), cancelTag);
    QivAlertView::createButton(background, "deck_btn_sure.png", nullptr, popup, sure,
                               eng::Point(0.25f * size.width, 0.2f * size.height), sureTag);
    return background;
}

bool outsideBackground(HBaseLayer* popup, eng::Touch* touch) {
    eng::Node* background = popup->getChildByTag(11);
    // boundingBox is in the coordinates of the background's parent, which is the popup, so the
    // touch is converted to the popup's space first. Without a touch or a background the answer is
    // false and the popup stays open.
    return touch && background && !background->boundingBox().containsPoint(popup->convertToNodeSpace(touch->getLocation()));
}

// Removes a popup that may be running one of its own callbacks: it lives until the frame ends.
void leave(HBaseLayer* popup) {
    // Has to come before the removals: the parent may hold the last reference, and the popup would
    // then be destroyed in the middle of its own method. The autorelease balances this retain.
    popup->retain();
    popup->autorelease();
    popup->removeAllChildrenWithCleanup(true);
    popup->removeFromParentAndCleanup(true);
}

}  // namespace

// ---- HChangeNameView -------------------------------------------------------

HChangeNameView::~HChangeNameView() { eng::safeRelease(goods_); }

void HChangeNameView::setUserGoods(IContainerGoods* goods) { eng::safeAssign(goods_, goods); }

void HChangeNameView::showUI() {
    if (isShowUI()) return;
    HBaseLayer::showUI();
    setModeDialog(true);
    eng::Sprite* background =
        frame(this, 70004, static_cast<eng::SEL_MenuHandler>(&HChangeNameView::SureChangeNameButton),
              static_cast<eng::SEL_MenuHandler>(&HChangeNameView::CancelChangeNameButton), kSureTag, kCancelTag);
    if (!background) return;
    const eng::Size size = background->getContentSize();
    HCommonFun::addLabelInNode(background, 2, 0, eng::Point(0.5f * size.width, 0.75f * size.height),
                               resText(70005).c_str(), "Arial", 20, 0, kWhite);
    HCommonFun::addLabelInNode(background, 2, 0, eng::Point(0.5f * size.width, 0.35f * size.height),
                               resText(30013).c_str(), "Arial", 16, 0, eng::Color3B(255, 246, 0));
    box_ = eng::EditBox::create(eng::Size(245, 45), eng::Scale9Sprite::create("GuildHall_input_frame.png"));
    if (box_) {
        // The box is a child of the popup, not of the background, so it takes the background's
        // position and sits 20 above its centre.
        box_->setPosition(background->getPosition() + eng::Point(0, 20));
        box_->setMaxLength(10);
        box_->setReturnType(eng::KeyboardReturnType::Done);
        box_->setDelegate(this);
        addChild(box_, 2, kNameBoxTag);
    }
}

// An empty or overlong name gives a toast and leaves the popup open for another try; an accepted
// one is sent and the popup closes.
void HChangeNameView::SureChangeNameButton(eng::Ref* sender) {
    (void)sender;
    if (!isShowUI() || !box_) return;
    const std::string name = box_->getText();
    if (name.empty()) {
        toast(resText(70007));
        return;
    }
    // Counts bytes, not characters, so a name within the box's limit of 10 can still be refused
    // when its characters take several bytes.
    if (name.size() >= kNameBytesLimit) {
        box_->setText("");
        toast(HLocalizedStringGetter::getStringByKey("ActorNameLenght"));
        return;
    }
    // The name was copied from the box earlier, and the request goes out before removeUI takes the
    // box away.
    if (HSocketProxy* proxy = socket(); proxy && goods_) proxy->requestUseChangeName(goods_->GetUID(), name);
    removeUI();
}

void HChangeNameView::CancelChangeNameButton(eng::Ref* sender) {
    (void)sender;
    removeUI();
}

bool HChangeNameView::onTouchBegan(eng::Touch* touch, eng::Event* event) {
    (void)touch;
    (void)event;
    // Claiming the touch lets onTouchEnded decide whether it fell outside the background.
    return true;
}

void HChangeNameView::onTouchEnded(eng::Touch* touch, eng::Event* event) {
    (void)event;
    if (isShowUI() && outsideBackground(this, touch)) removeUI();
}

void HChangeNameView::removeUI() {
    if (!isShowUI()) return;
    HBaseLayer::removeUI();
    // Cleared before leave removes the children, so nothing can reach the box through a dangling
    // pointer. The check at the top makes a repeated removal harmless.
    box_ = nullptr;
    leave(this);
}

// ---- HChangeSexView --------------------------------------------------------

HChangeSexView::~HChangeSexView() { eng::safeRelease(goods_); }

void HChangeSexView::setUserGoods(IContainerGoods* goods) { eng::safeAssign(goods_, goods); }

void HChangeSexView::showUI() {
    if (isShowUI()) return;
    HBaseLayer::showUI();
    setModeDialog(true);
    eng::Sprite* background =
        frame(this, 90374, static_cast<eng::SEL_MenuHandler>(&HChangeSexView::SureChangeNameButton),
              static_cast<eng::SEL_MenuHandler>(&HChangeSexView::CancelChangeNameButton), kSureTag, kCancelTag);
    if (!background) return;
    const eng::Size size = background->getContentSize();
    stroke(background, eng::Point(0.5f * size.width, 0.7f * size.height), resText(90372), 20);
    // Makes one choice with its own menu and label. Index 0 shows the empty picture and 1 the
    // selected one. If either picture is missing the result is null, which the handlers below
    // allow for.
    auto makeToggle = [this, background](int tag, const eng::Point& at, int text, int index) -> eng::MenuItemToggle* {
        eng::Sprite* off = eng::Sprite::create("SmithStore_SelectCancel.png");
        eng::Sprite* on = eng::Sprite::create("SmithStore_Select.png");
        if (!off || !on) return nullptr;
        eng::MenuItemToggle* toggle = eng::MenuItemToggle::createWithTarget(
            this, static_cast<eng::SEL_MenuHandler>(&HChangeSexView::onChangeSexMenu),
            eng::MenuItemSprite::create(off, nullptr), eng::MenuItemSprite::create(on, nullptr), nullptr);
        toggle->setTag(tag);
        toggle->setSelectedIndex(index);
        eng::Menu* menu = eng::Menu::create(toggle, nullptr);
        menu->setPosition(at);
        background->addChild(menu, 10);
        const eng::Size t = toggle->getContentSize();
        // The text is left aligned and starts 10 past the toggle's right edge: a toggle 40 wide
        // puts it at x 30 from the menu's origin.
        HCommonFun::addStrokeLabelInNode(menu, 2, 0, eng::Point(t.width / 2 + 10, 0),
                                         resText(text).c_str(), "Arial", 20, 0, kWhite, eng::TextHAlignment::Left,
                                         eng::TextVAlignment::Center, 1, eng::Color3B(0, 0, 0));
        return toggle;
    };
    // The popup opens with the first choice on and the second off, so confirming without a tap
    // sends 1.
    first_ = makeToggle(1, eng::Point(120, 132), 90370, 1);
    second_ = makeToggle(2, eng::Point(300, 132), 90371, 0);
}

// Sets both indices outright instead of flipping them, so tapping the choice that is already on
// leaves it on and the two stay opposite. A sender that is not the node tagged 1 selects the
// second.
void HChangeSexView::onChangeSexMenu(eng::Ref* sender) {
    auto* node = dynamic_cast<eng::Node*>(sender);
    const bool first = node && node->getTag() == 1;
    if (first_) first_->setSelectedIndex(first ? 1 : 0);
    if (second_) second_->setSelectedIndex(first ? 0 : 1);
}

void HChangeSexView::SureChangeNameButton(eng::Ref* sender) {
    (void)sender;
    if (!isShowUI()) return;
    // The first toggle's index is itself the value sent: 1 when the first choice is on, 0 when the
    // second is. If that toggle could not be made, 1 is sent.
    if (HSocketProxy* proxy = socket(); proxy && goods_)
        proxy->requestUseChangeSex(goods_->GetUID(), first_ ? static_cast<int>(first_->getSelectedIndex()) : 1);
    removeUI();
}

void HChangeSexView::CancelChangeNameButton(eng::Ref* sender) {
    (void)sender;
    removeUI();
}

bool HChangeSexView::onTouchBegan(eng::Touch* touch, eng::Event* event) {
    (void)touch;
    (void)event;
    return true;
}

void HChangeSexView::onTouchEnded(eng::Touch* touch, eng::Event* event) {
    (void)event;
    if (isShowUI() && outsideBackground(this, touch)) removeUI();
}

void HChangeSexView::removeUI() {
    if (!isShowUI()) return;
    HBaseLayer::removeUI();
    first_ = nullptr;
    second_ = nullptr;
    // Comes last, after the toggle pointers are cleared, because it destroys the children and
    // detaches this popup.
    leave(this);
}
