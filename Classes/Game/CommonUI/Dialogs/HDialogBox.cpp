/*
 * Builds a modal question box and reports the answer to a delegate. A factory stores the texts and
 * flags through initWith, then calls showUI, which adds the backdrop and panel and fills the panel
 * with texts, optional renewal choices and buttons. Each button callback tells the delegate first
 * and closes the box afterwards through removeUI. The flags must be set before showUI, because the
 * contents are built from them once. The choice on a renewal box lives in chosen_, which
 * OnSelectItem updates and the OK callback passes on.
 */
#include "Game/CommonUI/Dialogs/HDialogBox.h"

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/CommonUI/Text/HStringRes.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/Goods/EquipmentInfo.h"
#include "Game/Model/Objects/IContainerGoods.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Array.h"
#include "engine/base/ScopedRetain.h"
#include "engine/base/String.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/TouchDispatcher.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"

namespace {

const eng::Color3B kWhite(255, 255, 255);
const eng::Color3B kBlack(0, 0, 0);
const eng::Color3B kPressedTint(129, 129, 129);

// A button of the picture whose pressed picture is the same picture tinted.
eng::MenuItemSprite* tintedButton(const char* file, eng::Ref* target, eng::SEL_MenuHandler selector) {
    // Two separate sprites, because a node can have only one parent and the tint must not reach
    // the normal picture.
    eng::Sprite* normal = eng::Sprite::create(file);
    eng::Sprite* pressed = eng::Sprite::create(file);
    // A missing picture gives null, and AddOkAndCancelMenu then leaves that button out.
    if (!normal || !pressed) return nullptr;
    pressed->setColor(kPressedTint);
    return eng::MenuItemSprite::create(normal, pressed, nullptr, target, selector);
}

}  // namespace

// Before C++17 a static constexpr array indexed at run time needs this definition outside the
// class, or linking can fail.
constexpr int HDialogBox::kRenewalDays[3];

// A template so that each class gets its own object and overrides while sharing the same steps.
// HExitDialog has a private constructor and names HDialogBox as a friend so that the new here
// compiles.
template <typename Box>
Box* HDialogBox::make(HDialogBoxDelegate* delegate, const char* message, const char* title, bool okOnly,
                      DIALOG_MENU_TYPE menuType) {
    auto* box = new Box();
    if (!box->initWith(delegate, message, title, okOnly, menuType)) {
        // Not yet autoreleased, so this release gives up the one reference from new.
        box->release();
        return nullptr;
    }
    box->autorelease();
    box->showUI();
    return box;
}

HDialogBox* HDialogBox::create(HDialogBoxDelegate* delegate, const char* message, const char* title, bool okOnly,
                               DIALOG_MENU_TYPE menuType) {
    return make<HDialogBox>(delegate, message, title, okOnly, menuType);
}

HDialogBox* HDialogBox::createWithEquipExtend(HDialogBoxDelegate* delegate, IContainerGoods* equipment) {
    auto* box = new HDialogBox();
    // Local strings may back the pointers passed below, since initWith copies both texts.
    const std::string message = stringResText(20019);
    const std::string title = stringResText(20020);
    if (!box->initWith(delegate, message.c_str(), title.c_str(), false, DIALOG_MENU_TYPE_CAPTION)) {
        box->release();
        return nullptr;
    }
    // Must come after initWith, which resets renewal_ to false, and before showUI, which reads it
    // to choose the contents.
    box->renewal_ = true;
    box->equipment_.set(equipment);
    box->autorelease();
    box->showUI();
    return box;
}

bool HDialogBox::initWith(HDialogBoxDelegate* delegate, const char* message, const char* title, bool okOnly,
                          DIALOG_MENU_TYPE menuType) {
    if (!HBaseLayer::init()) return false;
    delegate_ = delegate;
    // The flag keeps null apart from an empty text: a std::string cannot be built from null, so
    // both are stored as "". Only null suppresses the label on an ordinary box.
    hasMessage_ = message != nullptr;
    message_ = message ? message : "";
    hasTitle_ = title != nullptr;
    title_ = title ? title : "";
    okOnly_ = okOnly;
    renewal_ = false;
    menuType_ = menuType;
    return true;
}

// Releases only the option array; the delegate is a plain pointer and must outlive the box or be
// cleared.
HDialogBox::~HDialogBox() { eng::safeRelease(optionItems_); }

void HDialogBox::setTapMenuItemArray(eng::Array* items) { eng::safeAssign(optionItems_, items); }

void HDialogBox::showUI() {
    // Checked here as well as in the base: without it a second call would add another backdrop and
    // panel.
    if (isShowUI()) return;
    HBaseLayer::showUI();
    // Claims touches that miss the buttons, so they do not fall through to the layers below.
    setModeDialog(true);
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    // The base init leaves the content size at (0, 0).
    setContentSize(win);

    // Starts fully transparent and fades to opacity 100 of 255 within 0.2 seconds.
    eng::LayerColor* dim = eng::LayerColor::create(eng::Color4B(0, 0, 0, 0), win.width, win.height);
    dim->setPosition(eng::Point(0.0f, 0.0f));
    addChild(dim);
    dim->runAction(eng::FadeTo::create(0.2f, 100));

    // If the picture is missing, panel_ stays null and both calls below return early, leaving only
    // the backdrop.
    panel_ = eng::Sprite::create("tower_alert_background.png");
    if (panel_) {
        panel_->setPosition(eng::Point(win.width / 2.0f, win.height / 2.0f));
        addChild(panel_);
    }
    AddContentForContentType();
    AddOkAndCancelMenu();
}

void HDialogBox::AddContentForContentType() {
    if (!panel_) return;
    const eng::Size size = panel_->getContentSize();
    const float w = size.width;
    const float h = size.height;
    if (!renewal_) {
        if (hasTitle_)
            HCommonFun::addLabelInNode(panel_, 0, 0, eng::Point(w / 2.0f, 0.9f * h + 4.0f), title_.c_str(), "Arial",
                                       26.0f, 16, kWhite, eng::TextHAlignment::Center, eng::TextVAlignment::Center);
        if (hasMessage_)
            HCommonFun::addLabelInNode(panel_, 0, 0, eng::Point(w / 2.0f, 0.7f * h), message_.c_str(), "Arial", 26.0f,
                                       16, kWhite, eng::TextHAlignment::Center, eng::TextVAlignment::Top);
        return;
    }
    // No hasTitle_ or hasMessage_ test is needed here: renewal_ is set only by
    // createWithEquipExtend, which passes two non-null texts.
    HCommonFun::addLabelInNode(panel_, 0, 0, eng::Point(w / 2.0f, 0.9f * h + 4.0f), title_.c_str(), "Arial", 26.0f,
                               10, kWhite, eng::TextHAlignment::Center, eng::TextVAlignment::Center);
    HCommonFun::addLabelInNode(panel_, 0, 0, eng::Point(0.1f * w, 0.72f * h), message_.c_str(), "Arial", 26.0f, 10,
                               kWhite, eng::TextHAlignment::Left, eng::TextVAlignment::Top);
    addRenewalOptions();
}

void HDialogBox::addRenewalOptions() {
    // Starts from an empty array and no choice, so an early return below leaves chosen_ at -1,
    // which OK then reports.
    setTapMenuItemArray(eng::Array::create());
    chosen_ = -1;
    IContainerGoods* entry = equipment_.resolve();
    ConfigDataCenter* centre = ConfigDataCenter::current();
    GoodsInfo* record = entry && centre ? centre->GetGoodsInfoByID(static_cast<int>(entry->GetGoodsID())) : nullptr;
    auto* equipment = dynamic_cast<EquipmentInfo*>(record);
    // The cast of a null record is null too, so this one test covers a missing entry, config
    // centre or record as well as goods of another kind.
    if (!equipment || equipment->GetType() != 1) return;
    const eng::Size size = panel_->getContentSize();
    int shown = 0;
    for (int period = 0; period < EquipmentInfo::kRenewalCount; ++period) {
        const int price = equipment->m_iXufei[period];
        // A price below 1 means the period is not offered.
        if (price < 1) continue;
        eng::Sprite* normal = eng::Sprite::create("SmithStore_SelectCancel.png");
        eng::Sprite* pressed = eng::Sprite::create("SmithStore_SelectCancel.png");
        eng::Sprite* ticked = eng::Sprite::create("SmithStore_Select.png");
        if (!normal || !pressed || !ticked) continue;
        eng::MenuItemSprite* item =
            eng::MenuItemSprite::create(normal, pressed, ticked, this, menu_selector(HDialogBox::OnSelectItem));
        // The tag is the period index, so the choice names the period whatever prices are missing.
        item->setTag(period);
        // Placed by the number already shown, not by period, so skipped periods leave no gap. With
        // prices 0, 50 and 90, period 1 sits at half the width - 140 and period 2 at half the
        // width + 60, with tags 1 and 2.
        const eng::Point at(size.width / 2.0f + 200.0f * static_cast<float>(shown) - 140.0f, 0.4f * size.height + 4.0f);
        // Each option has a menu of its own, so the menus do not enforce a single choice;
        // OnSelectItem does that through optionItems_.
        eng::Menu* menu = eng::Menu::createWithItem(item);
        menu->setPosition(at);
        panel_->addChild(menu);
        optionItems_->addObject(item);

        // Without the coin picture the price is not drawn either, but the option still works.
        if (eng::Sprite* coin = eng::Sprite::create("castle_icon_gold.png")) {
            const eng::Point coinAt = at + eng::Point(40.0f, 0.0f);
            coin->setPosition(coinAt);
            panel_->addChild(coin);
            const std::string text = std::to_string(price);
            HCommonFun::addLabelInNode(
                panel_, 0, 0, coinAt + eng::Point(coin->getContentSize().width / 2.0f + 4.0f, 2.0f), text.c_str(),
                "Arial", 28.0f, static_cast<int>(text.size()) + 1, kWhite, eng::TextHAlignment::Left,
                eng::TextVAlignment::Center);
        }
        // The days come from the period index: period 1 puts 30 between the two localized texts.
        const std::string caption = std::string(HLocalizedStringGetter::getStringByKey("Renewals")) +
                                    std::to_string(kRenewalDays[period]) +
                                    HLocalizedStringGetter::getStringByKey("DayLabel2");
        HCommonFun::addLabelInNode(panel_, 0, 0, at + eng::Point(-60.0f, 40.0f), caption.c_str(), "Arial", 28.0f, 10,
                                   kWhite, eng::TextHAlignment::Center, eng::TextVAlignment::Center);
        ++shown;
    }
    // Preselects the first option offered, so chosen_ is -1 only when none is listed.
    if (optionItems_->count() > 0) OnSelectItem(optionItems_->objectAtIndex(0));
}

void HDialogBox::AddOkAndCancelMenu() {
    if (!panel_) return;
    const eng::Size size = panel_->getContentSize();
    const bool captions = menuType_ == DIALOG_MENU_TYPE_CAPTION;
    // With any other menu type the box has no buttons and stays until something else calls
    // removeUI.
    if (!captions && menuType_ != DIALOG_MENU_TYPE_PICTURE) return;
    eng::Array* items = eng::Array::create();
    const char* okPicture = captions ? "tower_button_red.png" : "deck_btn_sure.png";
    const char* cancelPicture = captions ? "tower_button_red.png" : "deck_btn_cancel.png";
    eng::MenuItemSprite* ok = tintedButton(okPicture, this, menu_selector(HDialogBox::okMenuItemCallback));
    eng::MenuItemSprite* cancel =
        okOnly_ ? nullptr : tintedButton(cancelPicture, this, menu_selector(HDialogBox::cancelMenuItemCallback));
    // Cancel is null on an OK-only box, and either can be null when its picture is missing.
    for (eng::MenuItemSprite* item : {ok, cancel}) {
        if (!item) continue;
        // Both caption buttons use the same red picture, so the label is what tells them apart.
        if (captions) {
            const eng::Size itemSize = item->getContentSize();
            HCommonFun::addStrokeLabelInNode(
                item, 1, 0, eng::Point(itemSize.width / 2.0f, itemSize.height / 2.0f),
                HLocalizedStringGetter::getStringByKey(item == ok ? "OK" : "Cancel"), "Arial", 24.0f, 12, kWhite,
                eng::TextHAlignment::Center, eng::TextVAlignment::Center, 1.0f, kBlack);
        }
        items->addObject(item);
    }
    if (items->count() == 0) return;
    eng::Menu* menu = eng::Menu::createWithArray(items);
    menu->alignItemsHorizontallyWithPadding(52.0f);
    const float buttonHeight = static_cast<eng::Node*>(items->objectAtIndex(0))->getContentSize().height;
    // The first button's height sets the offset from the panel's bottom: at height 60, caption
    // buttons are centred at y 50 and picture buttons at y 72.
    menu->setPosition(captions ? eng::Point(size.width / 2.0f, buttonHeight / 2.0f + 20.0f)
                               : eng::Point(size.width / 2.0f, buttonHeight * 0.5f + 42.0f));
    panel_->addChild(menu);
}

// Works like a radio group: the sender is disabled, which shows its ticked picture and stops a
// second tap, and the others are enabled again. A sender that is not a menu item sprite leaves
// chosen_ as it was.
void HDialogBox::OnSelectItem(eng::Ref* sender) {
    if (!optionItems_) return;
    for (eng::Ref* object : *optionItems_) {
        auto* item = static_cast<eng::MenuItemSprite*>(object);
        item->setEnabled(item != sender);
    }
    if (auto* tapped = dynamic_cast<eng::MenuItemSprite*>(sender)) chosen_ = tapped->getTag();
}

void HDialogBox::okMenuItemCallback(eng::Ref* sender) {
    (void)sender;
    // Ignores a press that arrives after the box was closed, so the delegate hears one answer at
    // most.
    if (!isShowUI()) return;
    eng::ScopedRetain hold(this);  // the delegate may remove the box
    if (delegate_) {
        if (renewal_) {
            // When the entry no longer resolves, the delegate is not called, yet the box still
            // closes below.
            if (IContainerGoods* entry = equipment_.resolveOrToast()) delegate_->OnEquipExtend(entry, chosen_);
        } else {
            delegate_->okMenuItemCallback(this);
        }
    }
    // Does nothing if the delegate has already removed the box.
    removeUI();
}

void HDialogBox::cancelMenuItemCallback(eng::Ref* sender) {
    (void)sender;
    if (!isShowUI()) return;
    // Keeps the box alive through removeUI even if the delegate drops the last other reference.
    eng::ScopedRetain hold(this);
    if (delegate_) delegate_->cancelMenuItemCallback(this);
    removeUI();
}

void HDialogBox::removeUI() {
    if (!isShowUI()) return;
    eng::ScopedRetain hold(this);
    HBaseLayer::removeUI();
    // The base call removed every child, the panel included, so the pointer must not be kept.
    panel_ = nullptr;
    if (getParent()) {
        // Kept until the end of the frame: the touch that pressed the button is still being handled.
        retain();
        autorelease();
        removeFromParentAndCleanup(true);
    }
}

// Naming HExitDialog as the box type is what brings in its own touch registration.
HExitDialog* HExitDialog::create(HDialogBoxDelegate* delegate, const char* message, const char* title, bool okOnly,
                                 DIALOG_MENU_TYPE menuType) {
    return make<HExitDialog>(delegate, message, title, okOnly, menuType);
}

// Lower numbers are served first, so -134 gets a touch before the screens at -129. The constant is
// passed directly, so changing the layer's own touch priority has no effect here.
void HExitDialog::registerWithTouchDispatcher() {
    eng::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}
