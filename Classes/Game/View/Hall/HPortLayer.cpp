/*
 * Runs the port screen, where the player picks an island, sends an expedition and sees its clock
 * and result. The island list must be set before showUI, which builds the tiles, the buttons and
 * the panel of the selected island. Pressing the expedition button only asks the delegate; the
 * running state changes when startExpeditionOfIsland, endExpedition or endExpeditionWithNoResult
 * is called. The clock, the time limits and the result share timeNode_, so each clears it before
 * drawing. The running flag decides who may redraw that node and what the button means.
 */
#include "Game/View/Hall/HPortLayer.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/CommonUI/Helpers/HSoundHelper.h"
#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/CommonUI/Views/HScrollView.h"
#include "Game/Config/Castle/JostIslandInfo.h"
#include "Game/Config/Castle/LuckInfo.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/Castle/ChuZhengMaTouInfo.h"
#include "Game/Model/Objects/ThingActionVO.h"
#include "Game/Teach/HTipTeachLayer.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Touch.h"
#include "engine/text/LabelTTF.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "facade/Facade.h"

namespace {

constexpr int kMenuTag = 40;
const eng::Color3B kPale(255, 255, 190);
const eng::Color3B kGoldText(227, 193, 142);
const eng::Color3B kYellow(255, 246, 0);

const char* key(const char* name) { return HLocalizedStringGetter::getStringByKey(name); }

std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
// Text beyond 511 characters is cut off, so long localized strings shorten the result instead of
// overrunning the buffer.
std::string format(const char* fmt, ...) {
    char buffer[512];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(buffer, sizeof buffer, fmt, args);
    va_end(args);
    return buffer;
}

// Pads to at least two digits: 7 gives "07", 120 stays "120".
std::string twoDigits(long long value) { return value < 10 ? format("0%lld", value) : format("%lld", value); }

// 3725 seconds give "01:02:05". Hours are not wrapped into days, so 100 hours read "100:00:00".
std::string hms(long long seconds) {
    return twoDigits(seconds / 3600) + ":" + twoDigits(seconds % 3600 / 60) + ":" + twoDigits(seconds % 60);
}

// Source and target of a conversion kind: localized-name keys and icon pictures.
struct Conversion {
    const char* source;
    const char* target;
    const char* sourceIcon;
    const char* targetIcon;
};

// Kinds count from 1, so kind 3 is entry 2, gold to silver. Other values, including the 0 passed
// for an unknown island, give null and callers must check.
const Conversion* conversionOf(int kind) {
    static const Conversion kinds[5] = {
        {"Crystal", "Silver", "castle_icon_crystal.png", "castle_icon_silver.png"},
        {"Silver", "Crystal", "castle_icon_silver.png", "castle_icon_crystal.png"},
        {"Gold", "Silver", "castle_icon_gold.png", "castle_icon_silver.png"},
        {"Gold", "Crystal", "castle_icon_gold.png", "castle_icon_crystal.png"},
        {"Gold", "Experience", "castle_icon_gold.png", "port_icon_exp_prize.png"},
    };
    return kind >= 1 && kind <= 5 ? &kinds[kind - 1] : nullptr;
}

// Pressed and disabled use the same picture tinted grey, so no extra artwork is needed. Null when
// the picture cannot be loaded.
eng::MenuItemSprite* greyPressedButton(const char* picture, eng::Ref* target, eng::SEL_MenuHandler handler) {
    eng::Sprite* normal = eng::Sprite::create(picture);
    if (!normal) return nullptr;
    eng::Sprite* pressed = eng::Sprite::create(picture);
    pressed->setColor(eng::Color3B(129, 129, 129));
    eng::Sprite* disabled = eng::Sprite::create(picture);
    disabled->setColor(eng::Color3B(129, 129, 129));
    return eng::MenuItemSprite::create(normal, pressed, disabled, target, handler);
}

// An icon with "%d" of the amount beside it.
eng::Node* createTradeIcon(const char* picture, long long amount) {
    eng::Node* icon = eng::Node::create();
    float x = 0;
    // If the picture is missing, the amount moves to the icon's place at x 0.
    if (eng::Sprite* sprite = eng::Sprite::create(picture)) {
        sprite->setAnchorPoint(eng::Point(0, 0.5f));
        icon->addChild(sprite, 0);
        x = sprite->getContentSize().width + 4;
    }
    HCommonFun::addLabelInNode(icon, 1, 1, eng::Point(x, 0), format("%lld", amount).c_str(), "Arial", 24, 0, kYellow,
                               eng::TextHAlignment::Left);
    return icon;
}

}  // namespace

// Releases the three objects this layer retains itself; the tiles, the scroll view and the button
// are held as plain pointers and belong to the node tree.
HPortLayer::~HPortLayer() {
    eng::safeRelease(islands_);
    eng::safeRelease(timeNode_);
    eng::safeRelease(conversion_);
}

bool HPortLayer::init() {
    if (!HBaseLayer::init()) return false;
    setFullScreen(true);
    return true;
}

// A call while the screen is shown does nothing, so the children are not added twice.
void HPortLayer::showUI() {
    if (isShowUI()) return;
    HBaseLayer::showUI();
    setVisible(true);
    setModeDialog(true);
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    // Opaque black behind the background picture, covering whatever the picture does not reach.
    addChild(eng::LayerColor::create(eng::Color4B(0, 0, 0, 255), win.width, win.height), -1);
    if (eng::Sprite* background = eng::Sprite::create("port_background.jpg")) {
        background->setPosition(win.width / 2, win.height / 2);
        addChild(background, 0);
    }
    // The menu sits at the origin, so item positions are layer points. It must be added under its
    // tag before showPortUI, which looks it up to add the other buttons.
    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(0, 0);
    addChild(menu, 10, kMenuTag);
    if (eng::MenuItemSprite* close = HCommonFun::getScaleMenuItemSprite(
            "task_btn_close_n.png", nullptr, nullptr, this, static_cast<eng::SEL_MenuHandler>(&HPortLayer::onExitMenu))) {
        close->setTag(kCloseTag);
        const eng::Size size = close->getContentSize();
        close->setPosition(win.width - size.width / 2, win.height - size.height / 2);
        menu->addChild(close);
    }
    showPortUI();
    HTipTeachLayer::createTipsLayer(this, 7, 10128, 10129, 0);
}

// Builds the parts that depend on the island list and the running state. A selection made before
// the screen opened is applied here.
void HPortLayer::showPortUI() {
    islandsView_ = HPortIslandsView::initWithIslandInfo(islands_);
    if (islandsView_) {
        islandsView_->setIslandsDelegate(this);
        const eng::Rect area = HPortIslandsView::scrollArea();
        scroll_ = HScrollView::create(area.size, islandsView_);
        scroll_->setDirection(kHScrollViewDirectionVertical);
        scroll_->setPosition(area.origin);
        addChild(scroll_, 2);
        // This only frames the tile; the island's panel is filled at the end, once the button and
        // the time node exist.
        islandsView_->setSelectedIslandByID(selected_);
        // Scrolled to the top of the list.
        scroll_->setContentOffset(eng::Point(0, area.size.height - islandsView_->getContentSize().height));
    }
    eng::Menu* menu = dynamic_cast<eng::Menu*>(getChildByTag(kMenuTag));
    // A running expedition may be known already, so the picture follows the flag.
    button_ = greyPressedButton(running_ ? "port_button_end.png" : "port_button_expedition.png", this,
                                static_cast<eng::SEL_MenuHandler>(&HPortLayer::expedition));
    if (button_ && menu) {
        button_->setTag(kExpeditionTag);
        button_->setPosition(722, 72);
        menu->addChild(button_);
    }
    if (eng::MenuItemSprite* deck = HCommonFun::getScaleMenuItemSprite(
            "tower_button_taopaigenghuan.png", nullptr, nullptr, this,
            static_cast<eng::SEL_MenuHandler>(&HPortLayer::onDeckMenu));
        deck && menu) {
        deck->setTag(kDeckTag);
        deck->setPosition(368, 44);
        menu->addChild(deck);
    }
    // Retained because it is used beyond the child list: the clock and the result are drawn into
    // it at later calls.
    if (!timeNode_) {
        timeNode_ = eng::Node::create();
        timeNode_->retain();
    }
    addChild(timeNode_, 5, kTimeNodeTag);
    if (selected_ > 0) updateSelectedIslandInfo();
}

// Clears the state even when the screen is not shown, so the next opening starts without list,
// selection or running expedition.
void HPortLayer::removeUI() {
    // Stopped first, because a tick would draw into the time node released below.
    stopClock();
    // These belong to the node tree, so only the pointers are dropped here.
    islandsView_ = nullptr;
    scroll_ = nullptr;
    button_ = nullptr;
    // The islands view was given this same array, so its count also falls to 0.
    if (islands_) islands_->removeAllObjects();
    eng::safeRelease(islands_);
    running_ = false;
    clockShown_ = false;
    selected_ = -1;
    amount_ = 0;
    eng::safeRelease(timeNode_);
    eng::safeRelease(conversion_);
    if (isShowUI()) {
        HBaseLayer::removeUI();
        setVisible(false);
    }
}

// Works on a new array, so the caller's list is neither reordered nor kept; entries of other types
// are dropped. Tiles already on the screen are not rebuilt, as the view holds the list it was
// created with.
void HPortLayer::setIslandInfoList(eng::Array* islands) {
    eng::Array* list = eng::Array::create();
    if (islands)
        for (std::size_t i = 0; i < islands->count(); ++i)
            if (auto* info = dynamic_cast<JostIslandInfo*>(islands->objectAtIndex(i))) list->addObject(info);
    // Locked islands behind the unlocked ones, in their order otherwise.
    const std::size_t n = list->count();
    // A bubble sort that swaps only a locked island standing before an unlocked one, which keeps
    // the order inside both groups: A locked, B open, C locked, D open becomes B, D, A, C. Written
    // as pass + 1 < n because n - 1 would wrap around for an empty list.
    for (std::size_t pass = 0; pass + 1 < n; ++pass)
        for (std::size_t i = 0; i + 1 < n - pass; ++i) {
            auto* a = static_cast<JostIslandInfo*>(list->objectAtIndex(i));
            auto* b = static_cast<JostIslandInfo*>(list->objectAtIndex(i + 1));
            if (a->locked && !b->locked) list->exchangeObjectAtIndex(i, i + 1);
        }
    // The new list is retained before the old one is released and replaced.
    list->retain();
    eng::safeRelease(islands_);
    islands_ = list;
}

// Null without a list or a match; with repeated ids the first entry wins.
JostIslandInfo* HPortLayer::getIslandInfoByID(int id) const {
    if (!islands_) return nullptr;
    for (std::size_t i = 0; i < islands_->count(); ++i)
        if (auto* info = dynamic_cast<JostIslandInfo*>(islands_->objectAtIndex(i)); info && info->islandId == id)
            return info;
    return nullptr;
}

// Selection from outside: refreshes the panel and the frame. Before the screen is shown only the
// id is stored, and showPortUI applies it.
void HPortLayer::setSelectedIslandID(int id) {
    if (id <= 0 || id == selected_) return;
    selected_ = id;
    if (isShowUI()) updateSelectedIslandInfo();
    if (islandsView_) islandsView_->setSelectedIslandByID(id);
}

// Selection by a tap: the islands view has already moved the frame, so only the id and the panel
// follow.
void HPortLayer::didSelectedIsland(JostPortView* tile, int index) {
    (void)index;
    if (!tile || tile->islandId == selected_) return;
    selected_ = tile->islandId;
    updateSelectedIslandInfo();
}

// Ignored while the screen is not shown, so the deck has to be reported after showUI.
void HPortLayer::updateDeckName(const std::string& name, int power, bool flag) {
    (void)flag;
    if (!isShowUI()) return;
    // Both labels are rebuilt, so the old ones go first or the texts would overlap.
    removeChildByTag(kDeckNameTag, true);
    removeChildByTag(kDeckPowerTag, true);
    HCommonFun::addLabelInNode(this, 6, kDeckNameTag, eng::Point(166, 105), name.c_str(), "Arial", 30, 0,
                               eng::Color3B(255, 255, 255));
    HCommonFun::addLabelInNode(this, 6, kDeckPowerTag, eng::Point(164, 51), format("%d", power).c_str(), "Arial", 30,
                               0, eng::Color3B(255, 255, 255));
}

// Null when the selected island is a normal one, since its panel has no slider.
JostSliderView* HPortLayer::getSlider() const {
    eng::Node* panel = getChildByTag(kIslandPanelTag);
    return panel ? dynamic_cast<JostSliderView*>(panel->getChildByTag(kSliderTag)) : nullptr;
}

// For the idle state only: during an expedition the same button ends it and has to stay usable
// whatever island is selected.
void HPortLayer::enableButtonForSelected() {
    JostIslandInfo* island = getIslandInfoByID(selected_);
    if (button_) button_->setEnabled(island && !island->locked);
}

// Fills the time node for the idle state, replacing a clock or a result. An unknown island shows 0
// hours.
void HPortLayer::showTimeLines() {
    if (!timeNode_) return;
    timeNode_->removeAllChildrenWithCleanup(true);
    JostIslandInfo* island = getIslandInfoByID(selected_);
    const int hours = island ? island->maxHours : 0;
    HCommonFun::addLabelInNode(timeNode_, 1, 0, eng::Point(515, 240),
                               format("%s:              %2d:00:00", key("MaxHangTime"), hours).c_str(), "Arial", 24, 0,
                               kPale, eng::TextHAlignment::Left);
    HCommonFun::addLabelInNode(timeNode_, 1, 0, eng::Point(515, 203),
                               format("%s:              10%s", key("MinHangTime"), key("MinuteLabel")).c_str(), "Arial",
                               24, 0, kPale, eng::TextHAlignment::Left);
}

// Rebuilds the panel from scratch for the selected island. An unknown id leaves the panel removed.
void HPortLayer::updateSelectedIslandInfo() {
    if (!isShowUI()) return;
    removeChildByTag(kIslandPanelTag, true);
    JostIslandInfo* island = getIslandInfoByID(selected_);
    if (!island) return;
    // While an expedition runs, the time node holds its clock and the button ends it, so choosing
    // another island must not touch either.
    if (!running_) {
        enableButtonForSelected();
        showTimeLines();
    }
    eng::Node* panel = eng::Node::create();
    addChild(panel, 4, kIslandPanelTag);
    HCommonFun::addLabelInNode(panel, 1, 1, eng::Point(722, 611), island->getName() ? island->getName()->getCString() : "",
                               "Arial", 30, 0, kGoldText);
    if (island->getDes())
        HCommonFun::addHtmlLabelInNodeW(panel, 1, 2, eng::Point(512, 549), island->getDes()->getCString(), 420, 18);
    if (island->normal) {
        // The conversion text hangs on the layer, not on the panel, so removing the panel does not
        // take it away.
        if (conversion_) conversion_->setVisible(false);
        const char* icons[3] = {"port_icon_exp.png", "port_icon_silver.png", "port_icon_crystal.png"};
        // Icons are placed left to right with gaps of 5: with a width of 60 the first is centred
        // at 606 and the next begins at 641. A picture that fails to load takes no room.
        float x = 576;
        for (int i = 0; i < 3; ++i) {
            eng::Sprite* icon = eng::Sprite::create(icons[i]);
            if (!icon) continue;
            const float w = icon->getContentSize().width;
            icon->setPosition(x + w / 2, 408);
            panel->addChild(icon, 1);
            if (eng::Sprite* quality = eng::Sprite::create(format("port_icon_quality_%d.png", island->stars[i]))) {
                quality->setPosition(w / 2, -quality->getContentSize().height / 2);
                icon->addChild(quality, 1);
            }
            x += w + 5;
        }
        return;
    }
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    JostSliderView* slider = JostSliderView::create();
    slider->setContentSize(eng::Size(win.width / 2, win.height / 2));
    slider->setPosition(502, 410);
    slider->setslider(eng::String::create("port_slider_button_2.png"));
    slider->setsliderBackground(eng::String::create("port_slider_background.png"));
    slider->setexpandButton(eng::String::create("port_slider_button_1.png"));
    slider->setDelegate(this);
    // Kept in the panel, so the next selection removes the slider along with it.
    panel->addChild(slider, 2, kSliderTag);
    slider->showUI();
    // Starts with the whole amount, and the text is filled in for the same fraction.
    slider->setPercent(1);
    updateNotNormalExpedition(island, 1);
}

// Sets the amount the expedition will spend and rewrites the text for it. With a maximum of 1000,
// a fraction of 0.25 and a rate of 50 percent, amount_ is 250 and the least gain 125, shown with a
// rate of 0.50. Both amounts drop their fractions.
void HPortLayer::updateNotNormalExpedition(JostIslandInfo* island, float fraction) {
    if (!island || !isShowUI()) return;
    amount_ = static_cast<int>(island->maxAmount * fraction);
    const float rate = island->ratePercent / 100.0f;
    const int least = static_cast<int>(amount_ * rate);
    const Conversion* kind = conversionOf(island->convertKind);
    const std::string head = format("%s      %d,%s", key("Spend"), amount_, key("GetAtLeast"));
    const std::string text = format("%s     %d,\n%s%s%s%.2f%s", head.c_str(), least, key("Per"),
                                    kind ? key(kind->source) : "", key("AtLeastInExchange"), rate,
                                    kind ? key(kind->target) : "");
    // Created once and retained, then reused for each slider movement and each later island.
    if (!conversion_) {
        conversion_ = HCommonFun::addLabelInNode(this, 6, 0, eng::Point(500, 405), text.c_str(), "Arial", 22, 0,
                                                 kGoldText, eng::TextHAlignment::Left);
        if (conversion_) {
            conversion_->retain();
            // Anchored at the top left, so a longer text grows right and down from its place.
            conversion_->setAnchorPoint(eng::Point(0, 1));
            conversion_->setColor(kYellow);
        }
    }
    if (!conversion_) return;
    if (!conversion_->getParent()) addChild(conversion_, 6);
    conversion_->setVisible(true);
    // The text is set before the size is read, because the icons are placed beside the new text.
    conversion_->setString(text);
    // The icons are children of the label, so those of the previous conversion are cleared here.
    conversion_->removeAllChildrenWithCleanup(true);
    if (!kind) return;
    const eng::Size size = conversion_->getContentSize();
    float iconWidth = 0.0f;
    if (eng::Sprite* source = eng::Sprite::create(kind->sourceIcon)) {
        // Source icon beside the upper half of the text, target icon beside the lower half.
        source->setPosition(size.width + 40, size.height * 0.75f);
        conversion_->addChild(source);
        iconWidth = std::max(iconWidth, source->getContentSize().width);
    }
    if (eng::Sprite* target = eng::Sprite::create(kind->targetIcon)) {
        target->setPosition(size.width + 40, size.height * 0.25f);
        conversion_->addChild(target);
        iconWidth = std::max(iconWidth, target->getContentSize().width);
    }
    // The text with its icons stays on the screen: a long text moves left from its place.
    const float right = size.width + 40 + iconWidth / 2 + 4;
    const float winWidth = eng::Director::getInstance()->getWinSize().width;
    // A text 400 wide with a 40 wide icon needs 400 + 40 + 20 + 4 = 464, so in a window of 960 it
    // starts at 496 instead of 500. It never starts left of 0, even if it is then too wide.
    conversion_->setPositionX(std::max(0.0f, std::min(500.0f, winWidth - right)));
}

// The slider's value is the fraction of the island's maximum amount.
void HPortLayer::jostSliderView(JostSliderView* slider, float value) {
    (void)slider;
    updateNotNormalExpedition(getIslandInfoByID(selected_), value);
}

// One button with two meanings, chosen by running_. Neither branch changes that flag: it turns
// only when the start or end call comes back.
void HPortLayer::expedition(eng::Ref* sender) {
    (void)sender;
    if (selected_ <= 0) return;
    if (running_) {
        if (getDelegate()) getDelegate()->expeditionEnd();
        // The clock stands still while the answer is awaited; the result then replaces it.
        stopClock();
        return;
    }
    JostIslandInfo* island = getIslandInfoByID(selected_);
    if (!island || island->locked) return;
    // Type 2 islands trade an amount, so a slider at zero sends nothing. For the other types the
    // amount is passed as 0, even if amount_ still holds a value from an earlier island.
    const bool conversion = island->type == 2;
    if (conversion && amount_ <= 0) return;
    if (timeNode_) timeNode_->setVisible(true);
    if (getDelegate()) getDelegate()->expeditionStartWithIsland(island->islandId, conversion ? std::max(0, amount_) : 0);
}

// Swaps the pictures on the existing button, keeping its tag, place and handler. If a picture
// cannot be loaded, both old ones stay.
void HPortLayer::setButtonRunning(bool running) {
    if (!button_) return;
    const char* picture = running ? "port_button_end.png" : "port_button_expedition.png";
    eng::Sprite* normal = eng::Sprite::create(picture);
    eng::Sprite* pressed = eng::Sprite::create(picture);
    if (!normal || !pressed) return;
    pressed->setColor(eng::Color3B(129, 129, 129));
    button_->setNormalImage(normal);
    button_->setSelectedImage(pressed);
}

// Must name the same selector that startExpeditionOfIsland schedules.
void HPortLayer::stopClock() { unschedule(static_cast<eng::SEL_SCHEDULE>(&HPortLayer::updateExpeditionTime)); }

// Takes the running state and the minutes already spent from the caller. An island of 0 or less
// means nothing is running: the first island, an unlocked one if there is any, is selected
// instead.
void HPortLayer::startExpeditionOfIsland(int island, int minutes) {
    if (!isShowUI()) return;
    if (island <= 0) {
        if (islands_ && islands_->count() > 0)
            if (auto* first = dynamic_cast<JostIslandInfo*>(islands_->objectAtIndex(0)))
                setSelectedIslandID(first->islandId);
        return;
    }
    // Selected before running_ is set, since the hours and the clock below belong to this island.
    // Time limits drawn by this step are replaced by the first tick.
    setSelectedIslandID(island);
    // A start message always means running: a repeated one only restarts the clock from its minutes.
    running_ = true;
    setButtonRunning(true);
    // Enabled explicitly, since the idle rules may have disabled it for a locked or unknown
    // island.
    if (button_) button_->setEnabled(true);
    JostIslandInfo* info = getIslandInfoByID(selected_);
    maxHours_ = info ? std::max(0, info->maxHours) : 0;
    // Negative minutes count as 0; 90 minutes become 5400 seconds. The steady clock then measures
    // from here, so changing the device's time does not move the expedition.
    startOffset_ = static_cast<long long>(std::max(0, minutes)) * 60;
    startTime_ = std::chrono::steady_clock::now();
    // Makes the next tick rebuild the labels, which a new island with other maximum hours needs.
    clockShown_ = false;
    if (eng::Node* result = timeNode_ ? timeNode_->getChildByTag(kResultTag) : nullptr) result->removeFromParent();
    // The luck picture of the last result hangs on the layer, so clearing the time node would not
    // remove it.
    removeChildByTag(kLuckTag, true);
    stopClock();
    // Called once directly, so the clock appears at once instead of a second later.
    updateExpeditionTime(0);
    if (running_) schedule(static_cast<eng::SEL_SCHEDULE>(&HPortLayer::updateExpeditionTime), 1.0f);
}

void HPortLayer::updateExpeditionTime(float dt) {
    (void)dt;
    if (!timeNode_) return;
    const auto now = std::chrono::steady_clock::now();
    // Computed from the start time rather than by adding up ticks, so late or skipped ticks lose
    // nothing.
    elapsed_ = startOffset_ + std::chrono::duration_cast<std::chrono::seconds>(now - startTime_).count();
    const long long cap = static_cast<long long>(maxHours_) * 3600;
    bool capped = false;
    // With 8 hours the cap is 28800 seconds: an offset of 28790 and 15 seconds on the clock show
    // 08:00:00, not more. An unknown island has 0 hours and is capped immediately.
    if (elapsed_ >= cap) {
        elapsed_ = cap;
        capped = true;
    }
    // The first tick clears the node and builds the three labels; later ticks only change the text
    // of the clock label.
    if (!clockShown_) {
        clockShown_ = true;
        timeNode_->removeAllChildrenWithCleanup(true);
        timeNode_->setVisible(true);
        HCommonFun::addLabelInNode(timeNode_, 1, 0, eng::Point(515, 277), key("HangUpAdventure"), "Arial", 24, 0, kPale,
                                   eng::TextHAlignment::Left);
        HCommonFun::addLabelInNode(timeNode_, 1, kClockLabelTag, eng::Point(515, 240),
                                   format("%s:              00:00:00", key("AccumulatedAdventureTime")).c_str(), "Arial",
                                   24, 0, kPale, eng::TextHAlignment::Left);
        HCommonFun::addLabelInNode(timeNode_, 1, 0, eng::Point(515, 203),
                                   format("%s:              %2d:00:00", key("MaxHangTime"), maxHours_).c_str(), "Arial",
                                   24, 0, kPale, eng::TextHAlignment::Left);
    }
    if (auto* label = dynamic_cast<eng::LabelTTF*>(timeNode_->getChildByTag(kClockLabelTag)))
        label->setString(format("%s:              %s", key("AccumulatedAdventureTime"), hms(elapsed_).c_str()));
    // At the cap the display no longer changes, so the ticks end, while the expedition itself
    // counts as running until it is ended.
    if (capped) stopClock();
}

// Shows the result of a finished expedition. The record holds the island id at 0, the result kind
// at 1, the luck key at 2, a percentage at 3, the minutes at 4 and three amounts from 5 to 7 whose
// meaning depends on the kind.
void HPortLayer::endExpedition(const MatouEndVO& record) {
    stopClock();
    // The state is reset before the check for a shown screen, so an end that arrives while it is
    // closed still counts.
    running_ = false;
    setButtonRunning(false);
    enableButtonForSelected();
    if (!timeNode_ || !isShowUI()) return;
    timeNode_->removeAllChildrenWithCleanup(true);
    timeNode_->setVisible(true);
    clockShown_ = false;
    const int kind = record.values[1];
    const int luck = record.values[2];
    const int percent = record.values[3];
    const int minutes = record.values[4];
    const int a = record.values[5], b = record.values[6], c = record.values[7];
    // The result's labels share one tagged node, so a new start can remove them together.
    eng::Node* result = eng::Node::create();
    timeNode_->addChild(result, 1, kResultTag);
    HCommonFun::addLabelInNode(result, 1, 1, eng::Point(515, 300),
                               format("%s!\n%s:%s", key("HookExpeditionReturned"), key("AccumulatedHangTime"),
                                      hms(static_cast<long long>(std::max(0, minutes)) * 60).c_str())
                                   .c_str(),
                               "Arial", 20, 0, kPale, eng::TextHAlignment::Left);
    // The server's values multiplied in 64 bits.
    const auto share = [percent](int value) { return static_cast<long long>(value) * percent / 100; };
    // The result is the island of the server's record, whichever is selected now.
    JostIslandInfo* island = getIslandInfoByID(record.values[0]);
    // Kind 1 lists three gains, each scaled by the percentage: 200 at 150 percent gives 300.
    if (kind == 1) {
        const std::string text = format("%s%s: %lld \n%s%s: %lld \n%s%s: %lld", key("Get"), key("Experience"),
                                        share(a), key("Get"), key("Silver"), share(b), key("Get"), key("Crystal"),
                                        share(c));
        HCommonFun::addLabelInNode(result, 1, 2, eng::Point(515, 230), text.c_str(), "Arial", 24, 0, kYellow,
                                   eng::TextHAlignment::Left);
    } else if (kind == 2) {
        HCommonFun::addLabelInNode(result, 1, 2, eng::Point(515, 240),
                                   format("%s:\n%s:", key("Converted"), key("Unconverted")).c_str(), "Arial", 24, 0,
                                   kYellow, eng::TextHAlignment::Left);
        // If the island is not in the list, or its conversion kind is unknown, only the two
        // headings appear.
        const Conversion* conversion = conversionOf(island ? island->convertKind : 0);
        if (conversion) {
            eng::Node* spent = createTradeIcon(conversion->sourceIcon, static_cast<long long>(c) - b);
            spent->setPosition(650, 255);
            result->addChild(spent, 1, 3);
            eng::Node* gained = createTradeIcon(conversion->targetIcon, share(a));
            gained->setPosition(760, 255);
            result->addChild(gained, 1, 4);
            eng::Node* left = createTradeIcon(conversion->sourceIcon, b);
            left->setPosition(650, 225);
            result->addChild(left, 1, 5);
        }
    }
    // Luck pictures come from the config record of the island, not from the list shown on the
    // screen; a missing record, entry or picture just leaves the place empty.
    ChuZhengMaTouInfo* islandRecord = nullptr;
    if (ConfigDataCenter* data = ConfigDataCenter::current()) islandRecord = data->GetIslandInfoByID(record.values[0]);
    if (islandRecord && islandRecord->getLucks()) {
        if (auto* entry = dynamic_cast<LuckInfo*>(islandRecord->getLucks()->objectForKey(luck)); entry && entry->getPic())
            if (eng::Sprite* picture = eng::Sprite::create(entry->getPic()->str() + ".png")) {
                picture->setAnchorPoint(eng::Point(0, 0.5f));
                picture->setPosition(820, 250);
                addChild(picture, 6, kLuckTag);
            }
    }
}

// Ends an expedition without a record: the button returns to its idle state and the time limits of
// the selected island take the place of the clock.
void HPortLayer::endExpeditionWithNoResult() {
    stopClock();
    running_ = false;
    setButtonRunning(false);
    enableButtonForSelected();
    clockShown_ = false;
    if (isShowUI()) showTimeLines();
}

// Only reports the wish to leave; the screen stays until removeUI is called.
void HPortLayer::onExitMenu(eng::Ref* sender) {
    (void)sender;
    HSoundHelper::playSoundEffect(28);
    // The mediator keeps a running expedition; the clock starts again from the server's minutes.
    if (getDelegate()) getDelegate()->onExit();
}

void HPortLayer::onDeckMenu(eng::Ref* sender) {
    (void)sender;
    if (getDelegate()) getDelegate()->showDeckManager();
}

bool HPortLayer::onTouchBegan(eng::Touch* touch, eng::Event* event) {
    (void)event;
    // Remembered for onTouchEnded, which needs both points to tell a tap from a drag.
    if (touch) down_ = touch->getLocation();
    return true;
}

void HPortLayer::onTouchEnded(eng::Touch* touch, eng::Event* event) {
    (void)event;
    // Passed on for drags as well; tapAt decides from the distance and the scroll area whether a
    // tile was meant.
    if (touch && isShowUI() && islandsView_) islandsView_->tapAt(down_, touch->getLocation());
}
