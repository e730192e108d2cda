/*
 * Builds one dialog at a time inside a tagged container node and claims touches while it is shown.
 * Callers run showUI before showDialogWithKind, because building alone does not mark the layer as
 * shown; showDialogWithDelegate does both. Each build resets the per-dialog state, then a builder
 * chosen by kind fills the container and ties its buttons to the On... callbacks. A touch goes
 * from ccTouchBegan to the menu kept in control_, whose callback reports to getDelegate().
 * removeUI puts the per-dialog state back to idle and keeps only the layer's own delegate.
 */
#include "Game/CommonUI/Dialogs/HDialogLayer.h"

#include <cstdio>
#include <string>

#include "Game/CommonUI/Base/HBaseLayer.h"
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
#include "engine/scene/Touch.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"

namespace {

const eng::Color3B kWhite(255, 255, 255);
const eng::Color3B kBlack(0, 0, 0);

// Indexed by the same period index as EquipmentInfo::m_iXufei, so kRenewalCount must not exceed
// the three entries here.
const int kRenewalDays[3] = {7, 30, 90};

const char* key(const char* name) { return HLocalizedStringGetter::getStringByKey(name); }

eng::LabelTTF* stroked(eng::Node* parent, const eng::Point& at, const char* text, float size,
                       const eng::Color3B& color = kWhite,
                       eng::TextHAlignment align = eng::TextHAlignment::Center) {
    return HCommonFun::addStrokeLabelInNode(parent, 1, 0, at, text, "Arial", size, 20, color, align,
                                            eng::TextVAlignment::Center, 1.0f, kBlack);
}

// Alignment comes before colour here, while stroked takes colour first; mind the order when
// switching a call between the two.
eng::LabelTTF* plain(eng::Node* parent, const eng::Point& at, const char* text, float size,
                     eng::TextHAlignment align = eng::TextHAlignment::Center,
                     const eng::Color3B& color = kWhite) {
    return HCommonFun::addLabelInNode(parent, 1, 0, at, text, "Arial", size, 20, color, align,
                                      eng::TextVAlignment::Center);
}

// A red button with a stroked caption.
eng::MenuItemSprite* captionButton(const char* caption, float size, eng::Ref* target, eng::SEL_MenuHandler selector) {
    eng::MenuItemSprite* item =
        HCommonFun::getScaleMenuItemSprite("tower_button_red.png", nullptr, nullptr, target, selector);
    // A null result is passed on to buttonRow, which leaves it out, so one missing picture does
    // not cost the other button.
    if (!item) return nullptr;
    const eng::Size s = item->getContentSize();
    stroked(item, eng::Point(s.width / 2.0f, s.height / 2.0f), caption, size);
    return item;
}

// Lays the buttons out side by side in list order with a gap of 15. The caller still has to
// position the menu and add it to a parent.
eng::Menu* buttonRow(const std::vector<eng::MenuItemSprite*>& buttons) {
    eng::Array* items = eng::Array::create();
    for (eng::MenuItemSprite* b : buttons)
        if (b) items->addObject(b);
    eng::Menu* menu = eng::Menu::createWithArray(items);
    menu->alignItemsHorizontallyWithPadding(15.0f);
    return menu;
}

}  // namespace

// ---- DialogVO ----

DialogVO* DialogVO::create() { return eng::autoreleased(new DialogVO()); }

// Drops the reference that setstrData keeps in text_.
DialogVO::~DialogVO() { eng::safeRelease(text_); }

void DialogVO::setstrData(eng::String* text) { eng::safeAssign(text_, text); }

// ---- HDialogLayer ----

HDialogLayer* HDialogLayer::create() {
    auto* layer = new HDialogLayer();
    if (!layer->init()) {
        // A failed init gives up the one reference held since new; on success that same reference
        // goes to the autorelease pool, so callers who keep the layer must retain it.
        layer->release();
        return nullptr;
    }
    return eng::autoreleased(layer);
}

// Covers a layer destroyed while a dialog is still open; after removeUI these references are
// already gone.
HDialogLayer::~HDialogLayer() {
    releaseControl();
    eng::safeRelease(optionItems_);
    eng::safeRelease(data_);
}

bool HDialogLayer::init() {
    if (!eng::Layer::init()) return false;
    // registerWithTouchDispatcher passes the same constant itself, so a change of priority has to
    // reach both places.
    setTouchPriority(kTouchPriority);
    return true;
}

// data_ is an owned reference, given up in removeUI, in the destructor or when the next dialog
// replaces it.
void HDialogLayer::setDialogData(eng::Ref* data) { eng::safeAssign(data_, data); }

void HDialogLayer::showUI() {
    // Repeated calls change nothing, so a caller may use this before replacing an open dialog.
    if (shown_) return;
    shown_ = true;
    setTouchEnabled(true);
    setVisible(true);
}

// Clears the state first and tears down the nodes last. Because shown_ is already false by then, a
// nested call returns at once. Removing the children takes the two hall hints away too, since they
// hang on the layer itself. delegate_ is kept for the next dialog.
void HDialogLayer::removeUI() {
    if (!shown_) return;
    eng::ScopedRetain hold(this);
    closeOnTouch_ = false;
    passThrough_.clear();
    eng::safeRelease(optionItems_);
    eng::safeRelease(data_);
    equipment_.clear();
    kind_ = -1;
    chosen_ = -1;
    dialogDelegate_ = nullptr;
    shown_ = false;
    releaseControl();
    setTouchEnabled(false);
    removeAllChildrenWithCleanup(true);
    setVisible(false);
}

void HDialogLayer::showDialogWithDelegate(HDialogLayerDelegate* delegate, int kind, IContainerGoods* equipment) {
    // An open dialog is not replaced: the call is dropped and the given delegate is never stored.
    if (shown_) return;
    showUI();
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    showDialogWithKind(kind, equipment, eng::Point(win.width / 2.0f, win.height / 2.0f));
    // Must follow showDialogWithKind, which clears dialogDelegate_. The pointer is stored without
    // a retain, so the delegate has to outlive the dialog or its replacement.
    dialogDelegate_ = delegate;
}

// Replaces whatever the container holds and resets the state of the previous dialog before
// building. It does not touch shown_, so without an earlier showUI the layer refuses touches and
// OnOk does nothing.
void HDialogLayer::showDialogWithKind(int kind, eng::Ref* data, const eng::Point& point) {
    eng::Node* container = getChildByTag(kContainerTag);
    if (container) {
        // A tip runs its endless sway on the container itself, not on a child. Without this stop,
        // the next dialog in the reused container would sway too.
        container->stopAllActions();
        container->removeAllChildrenWithCleanup(true);
    } else {
        container = eng::Node::create();
        addChild(container, 0, kContainerTag);
    }
    // Set before the builders run, because buildPriceTable converts window coordinates through the
    // container's position.
    container->setPosition(point);
    // A new dialog answers to the layer's delegate unless showDialogWithDelegate names its own.
    dialogDelegate_ = nullptr;
    // Pass-through rectangles and the close-on-touch flag belong to one dialog, so callers set
    // them after this call, not before it.
    passThrough_.clear();
    closeOnTouch_ = false;
    kind_ = kind;
    equipment_.clear();
    eng::safeRelease(optionItems_);
    chosen_ = -1;
    setDialogData(data);

    // Null when the data is missing or is not a string; the prompt and tip builders then draw
    // their picture without text.
    auto* text = dynamic_cast<eng::String*>(data);
    switch (kind) {
        case kKindRenewal:
            // Has to be set before buildRenewal, which resolves the entry from equipment_.
            equipment_.set(dynamic_cast<IContainerGoods*>(data));
            buildRenewal(container);
            break;
        case kKindPrompt: buildPrompt(container, text, false); break;
        case kKindTip:
        case kKindTip2: buildTip(container, text); break;
        case kKindPriceTable: buildPriceTable(container); break;
        case kKindConnectionLost: buildPrompt(container, text, true); break;
        default: break;
    }
}

// Adds one selectable option per period that has a price, then the OK and Cancel row. Positions
// are measured in the panel's own space, as fractions of its size.
void HDialogLayer::buildRenewal(eng::Node* container) {
    eng::Sprite* panel = eng::Sprite::create("tower_alert_background.png");
    if (!panel) return;
    container->addChild(panel);
    const eng::Size s = panel->getContentSize();
    stroked(panel, eng::Point(s.width / 2.0f, s.height - 12.0f), stringResText(20020).c_str(), 28.0f);
    HCommonFun::addLabelInNode(panel, 1, 0, eng::Point(0.1f * s.width, 0.73f * s.height), stringResText(20019).c_str(),
                               "Arial", 24.0f, 14, kWhite, eng::TextHAlignment::Left, eng::TextVAlignment::Top);

    optionItems_ = eng::Array::create();
    // create() hands back an autoreleased array, and OnSelectItem needs it for as long as the
    // dialog is open.
    optionItems_->retain();
    IContainerGoods* entry = equipment_.resolve();
    ConfigDataCenter* centre = ConfigDataCenter::current();
    // No entry, no configuration or a record of another class all give null here. The panel then
    // still opens with OK and Cancel but offers no option.
    auto* record =
        dynamic_cast<EquipmentInfo*>(entry && centre ? centre->GetGoodsInfoByID(static_cast<int>(entry->GetGoodsID()))
                                                     : nullptr);
    if (record && record->GetType() == 1) {
        int shown = 0;
        for (int period = 0; period < EquipmentInfo::kRenewalCount; ++period) {
            const int price = record->m_iXufei[period];
            // A price below 1 means the period is not offered. It is skipped without using up a
            // column.
            if (price < 1) continue;
            eng::MenuItemSprite* item =
                HCommonFun::getScaleMenuItemSprite("SmithStore_SelectCancel.png", nullptr, "SmithStore_Select.png",
                                                   this, menu_selector(HDialogLayer::OnSelectItem), false,
                                                   eng::Point(2.5f, 1.8f));
            if (!item) continue;
            // Tagged with the period index, so the choice names the period whatever prices are missing.
            item->setTag(period);
            // Columns follow the number shown, not the period. With prices {100, 0, 500} the
            // options stand at 70 left and 30 right of the centre, tagged 0 and 2.
            const eng::Point at(s.width / 2.0f - 70.0f + 100.0f * static_cast<float>(shown), 0.4f * s.height + 2.0f);
            eng::Menu* menu = eng::Menu::createWithItem(item);
            menu->setPosition(at);
            panel->addChild(menu);
            optionItems_->addObject(item);
            // Without the coin picture the price and caption are left out as well, but the option
            // stays selectable and keeps its column.
            if (eng::Sprite* coin = eng::Sprite::create("castle_icon_gold.png")) {
                const eng::Point coinAt = at + eng::Point(20.0f, 0.0f);
                coin->setPosition(coinAt);
                panel->addChild(coin);
                // Relative to the option button this is 10 left and 20 up, since the coin already
                // stands 20 to its right.
                plain(panel, coinAt + eng::Point(-30.0f, 20.0f), std::to_string(price).c_str(), 24.0f);
                // For period 1 this gives the "Renewals" text, then 30, then the "DayLabel2" text.
                const std::string caption = std::string(key("Renewals")) +
                                            std::to_string(kRenewalDays[period]) + key("DayLabel2");
                plain(panel, coinAt + eng::Point(coin->getContentSize().width / 2.0f + 2.0f, 1.0f), caption.c_str(),
                      24.0f, eng::TextHAlignment::Left);
            }
            ++shown;
        }
    }
    // Preselects the first offered period, so OK without a tap still reports a real index. With no
    // options chosen_ stays -1, and OnOk passes that on.
    if (optionItems_->count() > 0) OnSelectItem(optionItems_->objectAtIndex(0));

    eng::Menu* menu = buttonRow({captionButton(key("OK"), 28.0f, this, menu_selector(HDialogLayer::OnOk)),
                                 captionButton(key("Cancel"), 28.0f, this, menu_selector(HDialogLayer::OnClose))});
    menu->setPosition(eng::Point(s.width / 2.0f, 0.15f * s.height));
    panel->addChild(menu);
}

// Shared by the plain prompt and the connection-lost dialog, which differ in their buttons: one
// OK, or Reconnect and Exit.
void HDialogLayer::buildPrompt(eng::Node* container, eng::String* text, bool connectionLost) {
    eng::Sprite* panel = eng::Sprite::create("tower_alert_background.png");
    if (!panel) return;
    container->addChild(panel);
    const eng::Size s = panel->getContentSize();
    stroked(panel, eng::Point(s.width / 2.0f, s.height - 12.0f), key("Prompt"), 28.0f);
    if (text) plain(panel, eng::Point(s.width / 2.0f, 0.6f * s.height), text->getCString(), 24.0f);
    eng::Menu* menu =
        connectionLost
            ? buttonRow({captionButton(key("Reconnect"), 24.0f, this, menu_selector(HDialogLayer::OnDialogReconnect)),
                         captionButton(key("Exit"), 24.0f, this, menu_selector(HDialogLayer::OnDialogExit))})
            : buttonRow({captionButton(key("OK"), 28.0f, this, menu_selector(HDialogLayer::OnOk))});
    menu->setPosition(eng::Point(s.width / 2.0f, 0.2f * s.height));
    panel->addChild(menu);
}

void HDialogLayer::buildTip(eng::Node* container, eng::String* text) {
    // Set here because showDialogWithKind has just cleared it. It holds even if the bubble picture
    // fails to load, so the tip can still be dismissed.
    closeOnTouch_ = true;
    if (eng::Sprite* bubble = eng::Sprite::create("GameHall_zjmTIP.png")) {
        container->addChild(bubble);
        const eng::Size s = bubble->getContentSize();
        if (text) stroked(bubble, eng::Point(0.45f * s.width, s.height / 2.0f), text->getCString(), 22.0f);
    }
    // Six right and six left, one second each, add up to zero, so the container does not drift
    // from its point however long it runs.
    container->runAction(eng::RepeatForever::create(
        eng::Sequence::createWithTwoActions(eng::MoveBy::create(1.0f, eng::Point(6.0f, 0.0f)),
                                            eng::MoveBy::create(1.0f, eng::Point(-6.0f, 0.0f)))));
}

void HDialogLayer::buildPriceTable(eng::Node* container) {
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    eng::LayerColor* dim = eng::LayerColor::create(eng::Color4B(0, 0, 0, 0), win.width, win.height);
    // Covers the window whatever the container's position.
    dim->setPosition(container->convertToNodeSpace(eng::Point(0.0f, 0.0f)));
    container->addChild(dim, -1);
    // The dimmer starts fully transparent and rises to an opacity of 100 out of 255.
    dim->runAction(eng::FadeTo::create(0.2f, 100));

    eng::Sprite* panel = eng::Sprite::create("Energy_goumaijinglikuang.png");
    eng::Size scaled;
    // The panel is stretched unevenly and children would inherit that, so the texts and icons
    // below are added to the container and use the scaled size worked out here.
    if (panel) {
        panel->setScaleX(1.5f);
        panel->setScaleY(1.2f);
        container->addChild(panel);
        scaled = eng::Size(panel->getContentSize().width * 1.5f, panel->getContentSize().height * 1.2f);
    }
    // The container's origin is the panel's centre, so this is just under the upper edge: a scaled
    // height of 400 gives y = 178. The rest of the table is placed relative to it.
    const eng::Point top(0.0f, 0.45f * scaled.height - 2.0f);
    stroked(container, top, stringResText(30203).c_str(), 24.0f);
    const auto line = [&](int textId, float down, bool withStroke) {
        const eng::Point at = top - eng::Point(160.0f, down);
        if (withStroke)
            stroked(container, at, stringResText(textId).c_str(), 24.0f, kWhite, eng::TextHAlignment::Left);
        else
            plain(container, at, stringResText(textId).c_str(), 24.0f, eng::TextHAlignment::Left);
    };
    line(30204, 25.0f, true);
    line(30205, 41.0f, false);
    line(30206, 57.0f, false);
    line(30207, 73.0f, false);
    line(30208, 89.0f, false);
    line(30209, 105.0f, false);

    // A null note means the row has no label after its prices, and its colour is then not used.
    struct Row {
        int text;
        int coins;
        int medals;
        const char* note;
        eng::Color3B color;
    };
    const Row rows[5] = {{40029, 160, 40, "TongjiaHorses", eng::Color3B(218, 5, 226)},
                         {30210, 160, 40, "GrayHorses", eng::Color3B(37, 160, 255)},
                         {30211, 80, 20, nullptr, kWhite},
                         {30212, 40, 10, nullptr, kWhite},
                         {30213, 20, 5, nullptr, kWhite}};
    for (int r = 0; r < 5; ++r) {
        // Carries on the 16-point spacing: the rows sit 121 to 185 below the heading, and the
        // closing note follows at 201.
        const eng::Point at = top - eng::Point(160.0f, 121.0f + 16.0f * static_cast<float>(r));
        const std::string text = stringResText(rows[r].text);
        plain(container, at, text.c_str(), 24.0f, eng::TextHAlignment::Left);
        // Estimates the text width at 12 per character instead of measuring it: a count of 5 puts
        // the first icon 60 right of the row's start.
        float x = at.x + 12.0f * static_cast<float>(HCommonFun::getLabelCharCount(text));
        for (int icon = 0; icon < 2; ++icon) {
            eng::Sprite* picture = eng::Sprite::create(icon == 0 ? "castle_icon_gold.png" : "rongyuxunzhang.png");
            // A missing picture skips its number and the step to the right, so the next icon takes
            // its place.
            if (!picture) continue;
            picture->setPosition(eng::Point(x, at.y));
            container->addChild(picture);
            const int count = icon == 0 ? rows[r].coins : rows[r].medals;
            // Starts the number just past the icon's right edge, as 0.51 of the width is slightly
            // more than half.
            plain(container, eng::Point(x + 0.51f * picture->getContentSize().width, at.y),
                  std::to_string(count).c_str(), 24.0f, eng::TextHAlignment::Left);
            x += 45.0f;
        }
        if (rows[r].note)
            stroked(container, eng::Point(at.x + 85.0f, at.y), key(rows[r].note), 28.0f, rows[r].color);
    }
    HCommonFun::addLabelInNode(container, 1, 0, top - eng::Point(160.0f, 201.0f), stringResText(30214).c_str(), "Arial",
                               24.0f, 20, eng::Color3B(255, 255, 205), eng::TextHAlignment::Left,
                               eng::TextVAlignment::Center);
    // The table's one button. It goes through OnClose, so the delegate hears nothing of the
    // closing.
    if (eng::MenuItemSprite* close = HCommonFun::getScaleMenuItemSprite(
            "tower_button_close.png", nullptr, nullptr, this, menu_selector(HDialogLayer::OnClose))) {
        close->setScale(1.8f);
        eng::Menu* menu = eng::Menu::createWithItem(close);
        menu->setPosition(top + eng::Point(0.45f * scaled.width + 4.0f, 0.0f));
        container->addChild(menu, 2);
    }
}

// Hints hang on the layer, not in the container, so they survive a change of dialog and go with
// removeUI. They do not show the layer: on a hidden one they appear with the next showUI.
void HDialogLayer::addHint(int tag, const eng::Point& at, const char* textKey) {
    // The tag marks a hint already present; a repeated call neither duplicates nor restarts it.
    if (getChildByTag(tag)) return;
    eng::Sprite* hint = eng::Sprite::create("GameHall_Tip_BG.png");
    if (!hint) return;
    hint->setPosition(at);
    addChild(hint, 0, tag);
    const eng::Size s = hint->getContentSize();
    HCommonFun::addStrokeLabelInNode(hint, 1, 0, eng::Point(s.width / 2.0f, s.height / 2.0f + 3.0f), key(textKey),
                                     "Arial", 18.0f, 20, kWhite, eng::TextHAlignment::Center,
                                     eng::TextVAlignment::Center, 1.0f, kBlack);
    hint->runAction(eng::RepeatForever::create(
        eng::Sequence::createWithTwoActions(eng::MoveBy::create(1.0f, eng::Point(0.0f, 2.0f)),
                                            eng::MoveBy::create(1.0f, eng::Point(0.0f, -2.0f)))));
}

void HDialogLayer::showshuishouTip() { addHint(kShuishouTipTag, eng::Point(600.0f, 450.0f), "shuishouGet"); }

void HDialogLayer::showronlianTip() { addHint(kRonlianTipTag, eng::Point(327.0f, 420.0f), "ronlianRefresh"); }

// Compared with the touch's location in ccTouchBegan, so the rectangle is in that same coordinate
// space, not relative to the dialog. It counts when a touch begins, not while it moves.
void HDialogLayer::AddTouchArea(const eng::Rect& rect) { passThrough_.push_back(rect); }

// ---- Buttons ----

void HDialogLayer::OnSelectItem(eng::Ref* sender) {
    if (!optionItems_) return;
    // Works like a radio group: the chosen item is disabled and the others enabled. The static
    // cast holds because buildRenewal puts nothing but menu item sprites into the array.
    for (eng::Ref* object : *optionItems_) static_cast<eng::MenuItemSprite*>(object)->setEnabled(object != sender);
    if (auto* item = dynamic_cast<eng::Node*>(sender)) chosen_ = item->getTag();
}

void HDialogLayer::OnOk(eng::Ref* sender) {
    (void)sender;
    // A second OK arriving after the dialog has closed must not report again.
    if (!shown_) return;
    eng::ScopedRetain hold(this);
    HDialogLayerDelegate* delegate = getDelegate();
    // The callback may drop the last other reference to the delegate. It is fetched before
    // removeUI, which forgets a dialog's own delegate.
    eng::ScopedRetain holdDelegate(delegate);
    if (kind_ == kKindRenewal) {
        // Only a renewal dialog passes an entry, looked up again by its UID.
        IContainerGoods* entry = equipment_.resolveOrToast();
        // If the entry no longer exists nothing is reported, yet the dialog still closes below.
        if (entry && delegate) delegate->OnEquipExtend(entry, chosen_);
    } else if (delegate) {
        delegate->OnDialogOk();
    }
    // Runs after the callback, so a dialog opened on this layer from inside the callback is closed
    // here too.
    removeUI();
}

void HDialogLayer::OnClose(eng::Ref* sender) {
    (void)sender;
    // Cancel and the price table's close button end here without telling the delegate;
    // OnDialogClose is reported by a touch on a close-on-touch dialog instead.
    removeUI();
}

void HDialogLayer::OnDialogReconnect(eng::Ref* sender) {
    (void)sender;
    eng::ScopedRetain hold(this);
    // Unlike OnOk, this leaves the dialog open; closing it is up to the delegate.
    if (HDialogLayerDelegate* delegate = getDelegate()) delegate->OnDialogReconnect();
}

void HDialogLayer::OnDialogExit(eng::Ref* sender) {
    (void)sender;
    eng::ScopedRetain hold(this);
    if (HDialogLayerDelegate* delegate = getDelegate()) delegate->OnDialogExit();
}

// ---- Touch ----

void HDialogLayer::registerWithTouchDispatcher() {
    // The last argument makes the dispatcher swallow: a touch accepted in ccTouchBegan is kept
    // from later handlers, while a refused one travels on to them.
    eng::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

void HDialogLayer::releaseControl() {
    eng::safeRelease(control_);
    controlTouch_ = -1;
}

bool HDialogLayer::ccTouchBegan(eng::Touch* touch, eng::Event* event) {
    if (!shown_ || !isVisible()) return false;
    // A node's own flag stays true under a hidden parent, so every ancestor is checked; otherwise
    // an unseen dialog would still block touches.
    for (const eng::Node* node = getParent(); node; node = node->getParent())
        if (!node->isVisible()) return false;
    eng::ScopedRetain hold(this);
    // Comes before the pass-through test, so a touch anywhere dismisses the tip. Returning false
    // lets the same touch also reach the screen below.
    if (closeOnTouch_) {
        if (HDialogLayerDelegate* delegate = getDelegate()) delegate->OnDialogClose();
        return false;
    }
    const eng::Point at = touch->getLocation();
    for (const eng::Rect& rect : passThrough_)
        if (rect.containsPoint(at)) return false;
    // One touch is tracked at a time: a new one makes the layer forget the menu of an earlier
    // finger, whose later events are then ignored.
    releaseControl();
    if (eng::Layer* control = HBaseLayer::getTouchedMenu(this, touch, event)) {
        control_ = control;
        control_->retain();
        controlTouch_ = touch->getID();
    }
    // Claimed even when no button was hit, which is what blocks the screen underneath.
    return true;
}

void HDialogLayer::ccTouchMoved(eng::Touch* touch, eng::Event* event) {
    if (control_ && controlTouch_ == touch->getID()) control_->ccTouchMoved(touch, event);
}

void HDialogLayer::ccTouchEnded(eng::Touch* touch, eng::Event* event) {
    if (!control_ || controlTouch_ != touch->getID()) return;
    eng::ScopedRetain hold(this);
    eng::Layer* control = control_;
    eng::ScopedRetain holdControl(control);  // its callback may close the dialog
    control->ccTouchEnded(touch, event);
    // The callback may already have run removeUI and cleared control_, or a new menu may have been
    // stored; it is released here only if it is still the same one.
    if (control_ == control) releaseControl();
}

// Follows the same holding and release steps as ccTouchEnded, passing a cancel to the menu instead
// of a finished tap.
void HDialogLayer::ccTouchCancelled(eng::Touch* touch, eng::Event* event) {
    if (!control_ || controlTouch_ != touch->getID()) return;
    eng::ScopedRetain hold(this);
    eng::Layer* control = control_;
    eng::ScopedRetain holdControl(control);
    control->ccTouchCancelled(touch, event);
    if (control_ == control) releaseControl();
}
