/*
 * Runs the melting tab: slots that show a card with the goods its recipe needs, a countdown for
 * the ordinary refresh, and the requests to melt or refresh. showUI must come first, because it
 * creates the slots and controls that updateMelTingList fills from card ids and the seconds left.
 * A slot compares its recipe with the hero's bag through its items, whose results decide whether
 * melting is sent at once or goes through an alert that asks for gold. The view's fill_ setting is
 * passed on to the slots, where it allows melting with goods short.
 */
#include "Game/View/Cards/HFMeltingView.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/Fusion/RonglianpeifangInfo.h"
#include "Game/Config/Goods/GoodsInfo.h"
#include "Game/Model/Objects/CHeroPartPacket.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/Model/Objects/IThingPart.h"
#include "Game/View/Cards/HCardSprite.h"
#include "Game/View/Character/SmithyPageSupport.h"
#include "Net/ByteArray.h"
#include "Net/HSocketProxy.h"
#include "engine/base/Array.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/LabelTTF.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/MenuItemToggle.h"

namespace {

const eng::Color3B kGreen(41, 228, 27);
const eng::Color3B kRed(231, 0, 0);
const eng::Color3B kLockColour(255, 255, 120);
const eng::Size kSlotSize(176.0f, 420.0f);
const eng::Point kItemPoints[] = {eng::Point(8.0f, 194.0f), eng::Point(96.0f, 194.0f), eng::Point(8.0f, 80.0f),
                                  eng::Point(96.0f, 80.0f)};

Hero* hero() { return Hero::hasInstance() ? Hero::getInstance() : nullptr; }

// Without a hero the level is 0, which keeps the buttons gated at level 5 disabled.
int alchemyLevel() { return hero() ? hero()->getMoFaShangDianLevel() : 0; }

// Packs each extra value into one byte, so values must lie within 0 to 255 and no more than eight
// fit the buffer. Operation 2 melts and carries the slot number counted from 1 and the fill flag;
// operation 3 refreshes and carries 0 for the ordinary or 1 for the forced kind. With no socket
// proxy nothing is sent.
void sendMelting(int operation, std::initializer_list<int> extra) {
    HSocketProxy* proxy = smithy::socketProxy();
    if (!proxy) return;
    char bytes[8] = {};
    ByteArray block(bytes, sizeof bytes, false);
    for (int value : extra) block.writeByte(static_cast<unsigned char>(value));
    proxy->sendMeltingRequest(operation, extra.size() ? &block : nullptr);
}

std::string goodsPicture(GoodsInfo* goods) {
    return goods && goods->getArticleID_z() ? std::string(goods->getArticleID_z()->getCString()) + ".jpg" : "";
}

}  // namespace

// ---- Item ------------------------------------------------------------------------------------------

HFMeltingItem* HFMeltingItem::create() { return eng::initAndAutorelease(new HFMeltingItem(), &HFMeltingItem::init); }

HFMeltingItem::~HFMeltingItem() { eng::safeRelease(goods_); }

void HFMeltingItem::setGoodsInfo(GoodsInfo* goods) { eng::safeAssign(goods_, goods); }

// Rebuilds the whole item, so it can be called again for another recipe entry. An entry without
// known goods or with a need below 1 is hidden and marked as enough at no cost, so it cannot block
// melting or add to the price.
void HFMeltingItem::updateItem(int id, int need) {
    goodsId = id;
    needed = need;
    removeAllChildrenWithCleanup(true);
    heldLabel_ = nullptr;
    ConfigDataCenter* centre = ConfigDataCenter::current();
    GoodsInfo* goods = id >= 1 && centre ? centre->GetGoodsInfoByID(id) : nullptr;
    setGoodsInfo(goods);
    if (!goods || need < 1) {
        enough = true;
        missingCost = 0;
        setVisible(false);
        return;
    }
    setVisible(true);
    eng::Sprite* frame = eng::Sprite::create("Character_FrameBoxB.png");
    const eng::Size size = frame ? frame->getContentSize() : eng::Size(76.0f, 76.0f);
    setContentSize(size);
    if (frame) {
        frame->setAnchorPoint(eng::Point(0.0f, 0.0f));
        addChild(frame, 0);
    }
    const std::string picture = goodsPicture(goods);
    if (eng::Sprite* icon = picture.empty() ? nullptr : eng::Sprite::create(picture.c_str())) {
        icon->setPosition(eng::Point(size.width / 2.0f, size.height / 2.0f));
        addChild(icon, 1);
    }
    auto* bag = hero() ? dynamic_cast<CHeroPartPacket*>(hero()->getPart(PART_ID_PACKET)) : nullptr;
    // The unsigned bag count is capped at the largest int before the cast, so a huge stock does
    // not turn negative; with no bag the count is 0.
    held = bag ? static_cast<int>(std::min<unsigned int>(bag->GetNumByGoodsID(static_cast<unsigned int>(id)), 0x7fffffffu)) : 0;
    enough = held >= needed;
    // Only the shortfall is priced: with 4 held of 10 needed at a price of 50, the cost is 6 * 50
    // = 300. Widening to long long before multiplying avoids int overflow.
    missingCost = enough ? 0 : static_cast<long long>(needed - held) * goods->GetButPrice();
    // Held and needed are two labels at one point with opposite alignments, so that they read as
    // 4/10 while only the held part turns red.
    heldLabel_ = HCommonFun::addLabelInNodeW(this, 2, -1, eng::Point(size.width / 2.0f, -12.0f), std::to_string(held).c_str(),
                                             "Arial", 20.0f, 0.0f, enough ? kGreen : kRed, eng::TextHAlignment::Right);
    char need_[16];
    std::snprintf(need_, sizeof need_, "/%d", needed);
    HCommonFun::addLabelInNodeW(this, 2, -1, eng::Point(size.width / 2.0f, -12.0f), need_, "Arial", 20.0f, 0.0f, kGreen,
                                eng::TextHAlignment::Left);
}

// ---- Slot ------------------------------------------------------------------------------------------

HFMeltingSlot* HFMeltingSlot::create() { return eng::initAndAutorelease(new HFMeltingSlot(), &HFMeltingSlot::init); }

HFMeltingSlot::~HFMeltingSlot() { eng::safeRelease(items_); }

bool HFMeltingSlot::init() {
    if (!eng::Node::init()) return false;
    eng::safeAssign(items_, eng::Array::create());
    setContentSize(kSlotSize);
    return true;
}

// Items are children and also entries of items_, so both places are emptied; _updateItemList
// builds new ones only when items_ is empty. melt_ and lockLabel_ pointed to removed children and
// are reset too.
void HFMeltingSlot::clearSlot() {
    removeAllChildrenWithCleanup(true);
    items_->removeAllObjects();
    melt_ = nullptr;
    lockLabel_ = nullptr;
}

void HFMeltingSlot::showLockView(int index) {
    index_ = index;
    clearSlot();
    if (eng::Sprite* lock = eng::Sprite::create("funsionRoom_icon_melting_lock.jpg")) {
        setContentSize(lock->getContentSize());
        lock->setAnchorPoint(eng::Point(0.0f, 0.0f));
        addChild(lock, 0, kTagLock);
    }
    char text[128];
    // The level shown rises by 3 per slot: index 0 gives 5, index 1 gives 8 and index 2 gives 11.
    std::snprintf(text, sizeof text, "%s %s %d", smithy::key("AlchemyRoom").c_str(), smithy::key("Level").c_str(),
                  5 + 3 * index);
    const eng::Size size = getContentSize();
    lockLabel_ = HCommonFun::addLabelInNodeW(this, 2, -1, eng::Point(size.width / 2.0f, size.height / 2.0f - 60.0f),
                                             text, "Arial", 20.0f, size.width - 8.0f, kLockColour);
}

// Turns the slot into a recipe view. An id below 1 returns before anything changes, so the slot
// keeps what it shows, such as the lock. A card with no recipe leaves just the background, with
// melt_ null and no items.
void HFMeltingSlot::showMeltingCardView(int index, int cardId, bool fill) {
    if (cardId < 1) return;
    index_ = index;
    cardId_ = cardId;
    fill_ = fill;
    clearSlot();
    if (eng::Sprite* back = eng::Sprite::create("funsionRoom_icon_melting_1.png")) {
        setContentSize(back->getContentSize());
        back->setAnchorPoint(eng::Point(0.0f, 0.0f));
        addChild(back, 0);
    }
    ConfigDataCenter* centre = ConfigDataCenter::current();
    RonglianpeifangInfo* recipe = centre ? centre->getRonglianpeifangInfoOfCardID(cardId) : nullptr;
    if (!recipe) return;
    const eng::Size size = getContentSize();
    if (HCardSprite* card = HCardSprite::create(cardId, false, true)) {
        card->tapToDetail = true;
        card->setScale(0.8f);
        card->setPosition(eng::Point(size.width / 2.0f, size.height - 80.0f));
        addChild(card, 1);
        card->showUI();
    }
    // Must run before the melt button is set up, because isEnoughMaterial reads the items filled
    // here.
    _updateItemList(recipe);
    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(eng::Point(0.0f, 0.0f));
    addChild(menu, 3);
    melt_ = HCommonFun::getScaleMenuItemSprite("fusionRoom_btn_melting.png", nullptr, nullptr, this,
                                               menu_selector(HFMeltingSlot::onMult), true);
    if (melt_) {
        melt_->setTag(kTagMelt);
        melt_->setPosition(eng::Point(size.width / 2.0f, 30.0f));
        melt_->setEnabled(fill_ || isEnoughMaterial());
        menu->addChild(melt_);
    }
}

void HFMeltingSlot::_updateItemList(RonglianpeifangInfo* recipe) {
    if (items_->count() == 0)
        for (const eng::Point& at : kItemPoints) {
            HFMeltingItem* item = HFMeltingItem::create();
            item->setPosition(at);
            addChild(item, 2);
            items_->addObject(item);
        }
    // The recipe numbers its goods from 1 while items_ counts from 0, so item 0 takes goods 1 and
    // item 3 takes goods 4.
    for (int n = 0; n < 4; ++n)
        static_cast<HFMeltingItem*>(items_->objectAtIndex(static_cast<std::size_t>(n)))
            ->updateItem(recipe->getGoodsIDByIndex(n + 1), recipe->getGoodsNumByIndex(n + 1));
}

// Hidden items are ignored, and a slot without items counts as having enough. The answer reflects
// the bag at the last updateItem, not its present contents.
bool HFMeltingSlot::isEnoughMaterial() const {
    for (eng::Ref* object : *items_) {
        auto* item = static_cast<HFMeltingItem*>(object);
        if (item->isVisible() && !item->enough) return false;
    }
    return true;
}

// Sums in long long, so several large shortfalls do not overflow; the total is narrowed only when
// it is stored in the alert.
long long HFMeltingSlot::missingTotal() const {
    long long total = 0;
    for (eng::Ref* object : *items_) {
        auto* item = static_cast<HFMeltingItem*>(object);
        if (item->isVisible() && !item->enough) total += item->missingCost;
    }
    return total;
}

void HFMeltingSlot::setMeltEnable(bool fill) {
    fill_ = fill;
    if (melt_) melt_->setEnabled(fill);
}

// Sends at once when filling is off or nothing is missing; for the first slot with filling off the
// request carries 1 and 0. With filling on and goods short, an alert opens instead and the request
// waits for its main button.
void HFMeltingSlot::onMult(eng::Ref*) {
    if (!fill_ || isEnoughMaterial()) {
        sendMelting(2, {index_ + 1, fill_ ? 1 : 0});
        return;
    }
    QivAlertView* alert =
        QivAlertView::createAlertView("tower_alert_background.png", this, kTagAlert, ALERTVIEW_TYPE_CLOSE_AND_MAIN);
    if (!alert) return;
    alert->m_mainCaption = smithy::key("OK");
    alert->showAlertView();
}

// Draws one column for each item still short, 120 apart from x = 70, so if just the first and
// third items are short they land at 70 and 190 with no gap. A column shows the shortfall and the
// unit price, and a line lower down gives the total.
void HFMeltingSlot::willShowQivAlertView(QivAlertView* view, const eng::Size& size, int) {
    if (!view) return;
    float x = 70.0f;
    const float y = size.height * 0.6f;
    for (eng::Ref* object : *items_) {
        auto* item = static_cast<HFMeltingItem*>(object);
        if (!item->isVisible() || item->enough) continue;
        eng::Node* frame = eng::Sprite::create("Character_FrameBoxB.png");
        if (!frame) frame = eng::Node::create();
        frame->setPosition(eng::Point(x, y));
        view->addChild(frame, 1);
        const std::string picture = goodsPicture(item->getGoodsInfo());
        if (eng::Sprite* icon = picture.empty() ? nullptr : eng::Sprite::create(picture.c_str())) {
            icon->setPosition(eng::Point(x, y));
            view->addChild(icon, 2);
        }
        HCommonFun::addLabelInNodeW(view, 3, -1, eng::Point(x + 28.0f, y - 28.0f),
                                    std::to_string(item->needed - item->held).c_str(), "Arial", 18.0f, 0.0f,
                                    eng::Color3B(255, 255, 255));
        if (eng::Sprite* gold = eng::Sprite::create("castle_icon_gold.png")) {
            gold->setPosition(eng::Point(x - 20.0f, y - 60.0f));
            view->addChild(gold, 2);
        }
        char price[64];
        std::snprintf(price, sizeof price, "%d/%s", item->getGoodsInfo()->GetButPrice(), smithy::key("Ge").c_str());
        HCommonFun::addLabelInNodeW(view, 3, -1, eng::Point(x + 10.0f, y - 60.0f), price, "Arial", 16.0f, 0.0f,
                                    eng::Color3B(255, 255, 255));
        x += 120.0f;
    }
    const long long total = missingTotal();
    const std::string line = smithy::key("NeedPay") + " " + std::to_string(total);
    HCommonFun::addLabelInNodeW(view, 3, -1, eng::Point(size.width / 2.0f, size.height * 0.3f), line.c_str(), "Arial",
                                20.0f, 0.0f, eng::Color3B(255, 255, 255));
    if (eng::Sprite* gold = eng::Sprite::create("castle_icon_gold.png")) {
        gold->setPosition(eng::Point(size.width / 2.0f + 90.0f, size.height * 0.3f));
        view->addChild(gold, 2);
    }
    // The total travels with the alert, so that didClickQivAlertViewButton checks the amount
    // worked out here. It is capped at the largest int before the narrowing cast.
    view->setUserInfo(eng::Integer::create(static_cast<int>(std::min<long long>(total, 0x7fffffff))));
}

// Only the main button goes on; other buttons send nothing. A missing hero is handled like too
// little gold, with a toast and no request, while gold equal to the price is enough. The request
// carries fill flag 1, since onMult opens the alert only with filling on.
void HFMeltingSlot::didClickQivAlertViewButton(QivAlertView* view, int buttonTag, int) {
    if (!view || buttonTag != view->m_mainTag) return;
    auto* total = dynamic_cast<eng::Integer*>(view->getUserInfo());
    const int due = total ? total->getValue() : 0;
    if (!hero() || hero()->getGold() < due) {
        smithy::toast(smithy::text(30411));
        return;
    }
    sendMelting(2, {index_ + 1, 1});
}

// ---- View ------------------------------------------------------------------------------------------

HFMeltingView* HFMeltingView::create() { return eng::initAndAutorelease(new HFMeltingView(), &HFMeltingView::init); }

HFMeltingView::~HFMeltingView() { eng::safeRelease(slots_); }

bool HFMeltingView::init() {
    if (!eng::Node::init()) return false;
    eng::safeAssign(slots_, eng::Array::create());
    return true;
}

// Gives null outside the slots built so far, which covers every index before showUI has run.
HFMeltingSlot* HFMeltingView::slot(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < slots_->count()
               ? static_cast<HFMeltingSlot*>(slots_->objectAtIndex(static_cast<std::size_t>(index)))
               : nullptr;
}

// Pads each part to two digits, so 3725 seconds gives 01:02:05. Negative input counts as 0, and
// hours are not wrapped, so 360000 gives 100:00:00.
std::string HFMeltingView::clockText(int seconds) {
    seconds = std::max(0, seconds);
    const int parts[] = {seconds / 3600, seconds % 3600 / 60, seconds % 60};
    std::string text;
    for (int i = 0; i < 3; ++i) {
        if (i) text += ":";
        text += (parts[i] > 9 ? "" : "0") + std::to_string(parts[i]);
    }
    return text;
}

void HFMeltingView::showUI() {
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    setContentSize(win);
    for (int i = 0; i < kSlots; ++i) {
        HFMeltingSlot* s = HFMeltingSlot::create();
        // Every slot begins locked and stays so until a list names a card for it.
        s->showLockView(i);
        const eng::Size size = s->getContentSize();
        const float step = (win.width - 40.0f) / kSlots;
        s->setAnchorPoint(eng::Point(0.5f, 0.0f));
        s->setPosition(eng::Point(20.0f + step * (i + 0.5f), 110.0f));
        (void)size;
        addChild(s, 1);
        slots_->addObject(s);
    }
    char text[96];
    std::snprintf(text, sizeof text, "%s 00:00:00", smithy::key("RefreshRecipe").c_str());
    refreshLabel_ = HCommonFun::addLabelInNodeW(this, 2, -1, eng::Point(150.0f, 70.0f), text, "Arial", 24.0f, 0.0f,
                                                kGreen);
    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(eng::Point(0.0f, 0.0f));
    addChild(menu, 3);
    refresh_ = HCommonFun::getScaleMenuItemSprite("fusionroom_GengXin_Btn.png", nullptr, nullptr, this,
                                                  menu_selector(HFMeltingView::onHandle), true);
    if (refresh_) {
        refresh_->setTag(kTagRefresh);
        refresh_->setPosition(eng::Point(150.0f, 30.0f));
        // Stays disabled until updateMelTingList has the time left and checks the alchemy level.
        refresh_->setEnabled(false);
        menu->addChild(refresh_);
    }
    eng::Sprite* off = eng::Sprite::create("SmithStore_SelectCancel.png");
    eng::Sprite* on = eng::Sprite::create("SmithStore_Select.png");
    if (off && on) {
        fillBox_ = eng::MenuItemToggle::createWithTarget(this, menu_selector(HFMeltingView::onHandle),
                                                         eng::MenuItemSprite::create(off, nullptr),
                                                         eng::MenuItemSprite::create(on, nullptr), nullptr);
        fillBox_->setTag(kTagFill);
        fillBox_->setPosition(eng::Point(340.0f, 50.0f));
        menu->addChild(fillBox_);
    }
    HCommonFun::addLabelInNodeW(this, 2, -1, eng::Point(365.0f, 50.0f), smithy::key("FillMaterial").c_str(), "Arial",
                                20.0f, 0.0f, eng::Color3B(255, 255, 255), eng::TextHAlignment::Left);
    eng::Node* panel = eng::Sprite::create("fusionRoom_icon_5.png");
    if (!panel) {
        panel = eng::Node::create();
        panel->setContentSize(eng::Size(260.0f, 90.0f));
    }
    panel->setAnchorPoint(eng::Point(0.5f, 0.5f));
    panel->setPosition(eng::Point(win.width - 170.0f, 55.0f));
    addChild(panel, 2);
    const eng::Size ps = panel->getContentSize();
    eng::Menu* panelMenu = eng::Menu::create();
    panelMenu->setPosition(eng::Point(0.0f, 0.0f));
    panel->addChild(panelMenu, 3);
    force_ = HCommonFun::getScaleMenuItemSprite("fusionroom_QiangZhiGengXin_Btn.png", nullptr, nullptr, this,
                                                menu_selector(HFMeltingView::onHandle), true);
    if (force_) {
        force_->setTag(kTagForce);
        force_->setPosition(eng::Point(ps.width * 0.3f, ps.height / 2.0f));
        force_->setEnabled(false);
        panelMenu->addChild(force_);
    }
    if (eng::Sprite* gold = eng::Sprite::create("castle_icon_gold.png")) {
        gold->setPosition(eng::Point(ps.width * 0.7f, ps.height / 2.0f));
        panel->addChild(gold, 2);
    }
    costLabel_ = HCommonFun::addLabelInNodeW(panel, 2, -1, eng::Point(ps.width * 0.7f + 22.0f, ps.height / 2.0f), "0",
                                             "Arial", 24.0f, 0.0f, eng::Color3B(255, 255, 255), eng::TextHAlignment::Left);
}

// Applies a new list and restarts the clock. Slots past the end of the list, or with an id below
// 1, keep their current view, and a null list only updates the time, the buttons and the cost.
void HFMeltingView::updateMelTingList(eng::Array* cardIds, int seconds) {
    const std::size_t shown = cardIds ? std::min<std::size_t>(cardIds->count(), kSlots) : 0;
    int recipes = 0;
    for (std::size_t i = 0; i < shown; ++i) {
        auto* id = dynamic_cast<eng::Integer*>(cardIds->objectAtIndex(i));
        const int cardId = id ? id->getValue() : 0;
        if (cardId >= 1) ++recipes;
        if (HFMeltingSlot* s = slot(static_cast<int>(i))) s->showMeltingCardView(static_cast<int>(i), cardId, fill_);
    }
    seconds_ = std::max(0, seconds);
    showTime();
    // The force refresh renews the recipes for gold at any time, the countdown included.
    const bool open = alchemyLevel() >= 5;
    if (seconds_ > 0) {
        if (refresh_) refresh_->setEnabled(false);
        startTimer();
    } else {
        stopTimer();
        if (refresh_) refresh_->setEnabled(open);
    }
    if (force_) force_->setEnabled(open);
    // Each card id of 1 or more adds 10 gold, so a list with 3 recipes costs 30 to force.
    forceCost_ = 10 * recipes;
    if (costLabel_) costLabel_->setString(std::to_string(forceCost_));
    if (force_ && hero() && hero()->getGold() < forceCost_) force_->setEnabled(false);
}

void HFMeltingView::startTimer() {
    // One countdown at a time: a new list replaces the running one.
    stopTimer();
    schedule(schedule_selector(HFMeltingView::_updateRefreshTime), 1.0f);
    timerRunning_ = true;
    ++timersStarted_;
}

// The flag lets this be called at any time: unschedule runs only for a timer that startTimer
// began.
void HFMeltingView::stopTimer() {
    if (!timerRunning_) return;
    unschedule(schedule_selector(HFMeltingView::_updateRefreshTime));
    timerRunning_ = false;
}

void HFMeltingView::showTime() {
    if (!refreshLabel_) return;
    const std::string text = smithy::key("RefreshRecipe") + ": " + clockText(seconds_);
    refreshLabel_->setString(text);
}

// Takes one second off per tick. On reaching 0 it opens the refresh button if the level allows,
// stops the timer and still draws the final 00:00:00.
void HFMeltingView::_updateRefreshTime(float) {
    seconds_ = std::max(0, seconds_ - 1);
    if (seconds_ == 0) {
        if (refresh_) refresh_->setEnabled(alchemyLevel() >= 5);
        stopTimer();
    }
    showTime();
}

// Stops the countdown before the base class handles the exit, so timerRunning_ stays in step with
// the schedule.
void HFMeltingView::onExit() {
    stopTimer();
    eng::Node::onExit();
}

void HFMeltingView::onHandle(eng::Ref* sender) {
    auto* item = dynamic_cast<eng::Node*>(sender);
    if (!item) return;
    switch (item->getTag()) {
        case kTagRefresh: sendMelting(3, {0}); return;
        case kTagForce: sendMelting(3, {1}); return;
        case kTagFill:
            // Filling needs a VIP level of 8 or more. Below that, or with no hero, the setting is
            // forced off and a toast is shown.
            if (hero() && hero()->getVipLevel() > 7) {
                fill_ = !fill_;
                _updateSlotStatus();
            } else {
                fill_ = false;
                smithy::toast(smithy::text(30519));
            }
            // Set from fill_ after either branch, so a refused tap leaves the box unticked.
            if (fillBox_) fillBox_->setSelectedIndex(fill_ ? 1 : 0);
            return;
        default: return;
    }
}

// Only slots with a card and goods short need the change, since showMeltingCardView enables the
// button in the others whatever the setting.
void HFMeltingView::_updateSlotStatus() {
    for (eng::Ref* object : *slots_) {
        auto* s = static_cast<HFMeltingSlot*>(object);
        if (s->getCardId() >= 1 && !s->isEnoughMaterial()) s->setMeltEnable(fill_);
    }
}
