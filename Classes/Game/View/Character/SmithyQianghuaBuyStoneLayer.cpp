/*
 * Builds a purchase popup from the shop offers of type 1 and turns touches into a chosen offer and
 * a quantity, which OnBuy hands to the delegate. showUI must run first, because
 * CreateUIWithSmeltlevel returns at once while the layer is not shown. Selecting, stepping and the
 * first build end in SetBuyNum, which clamps the quantity and rewrites both labels. Boxes are
 * found again by tag, the base tag plus the index in the sorted offers. A held plus or minus sets
 * direction_, which the scheduled repeatStep reads until the touch ends.
 */
#include "Game/View/Character/SmithyQianghuaBuyStoneLayer.h"

#include <algorithm>
#include <climits>
#include <string>

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/CommonUI/Helpers/HSoundHelper.h"
#include "Game/CommonUI/Items/CItemViewBox.h"
#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/Goods/GoodsInfo.h"
#include "Game/Config/Shop/TradecityInfo.h"
#include "Game/Model/Objects/Hero.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Array.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Touch.h"
#include "engine/text/LabelTTF.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"

namespace {

// Enlarges the touch area of plus, minus and the close button by 1.8 on both axes, so a finger may
// land a little beside the picture.
const eng::Point kHitScale(1.8f, 1.8f);
const eng::Color3B kWhite(255, 255, 255);

std::string key(const char* name) { return HLocalizedStringGetter::getStringByKey(name); }

}  // namespace

SmithyQianghuaBuyStoneLayer* SmithyQianghuaBuyStoneLayer::create() {
    return eng::initAndAutorelease(new SmithyQianghuaBuyStoneLayer(), &SmithyQianghuaBuyStoneLayer::init);
}

// Lets go of the offers still held when the layer is destroyed without a removeUI before it.
SmithyQianghuaBuyStoneLayer::~SmithyQianghuaBuyStoneLayer() { eng::safeRelease(offers_); }

void SmithyQianghuaBuyStoneLayer::showUI() {
    if (isShowUI()) return;
    HBaseLayer::showUI();
    setModeDialog(true);
    const eng::Size window = eng::Director::getInstance()->getWinSize();
    // The shade starts fully transparent and darkens to an opacity of 120 out of 255 within a
    // second. Its order of -1 puts it behind the contents, which start at 0.
    if (eng::LayerColor* shade = eng::LayerColor::create(eng::Color4B(0, 0, 0, 0), window.width, window.height)) {
        addChild(shade, -1, kShadeTag);
        shade->runAction(eng::FadeTo::create(1.0f, 120));
    }
}

// Levels outside 5 to 14, the -1 for no equipment among them, give 0. The index may belong to an
// offer without a box, so CreateUIWithSmeltlevel has a fallback for it.
int SmithyQianghuaBuyStoneLayer::preselectedIndex(int level) {
    if (level >= 5 && level <= 9) return 1;
    if (level >= 10 && level <= 14) return 2;
    return 0;
}

void SmithyQianghuaBuyStoneLayer::CreateUIWithSmeltlevel(int level) {
    if (!isShowUI()) return;
    const eng::Size window = eng::Director::getInstance()->getWinSize();
    const eng::Point centre(window.width / 2.0f, window.height / 2.0f);
    // Stands in for the picture size when the background cannot be loaded, so the title, buy and
    // close positions still have a panel to refer to.
    eng::Size panel(480.0f, 360.0f);
    if (eng::Sprite* background = eng::Sprite::create("Energy_goumaijinglikuang.png")) {
        background->setPosition(centre);
        addChild(background, 0);
        panel = background->getContentSize();
    }
    const float top = centre.y + panel.height / 2.0f;
    HCommonFun::addStrokeLabelInNode(this, 2, 0, eng::Point(centre.x, top - 30.0f), key("BuyMaterials").c_str(),
                                     "Arial", 28.0f, 20, kWhite, eng::TextHAlignment::Center,
                                     eng::TextVAlignment::Center, 2.0f, eng::Color3B(0, 0, 0));

    // Offers by sort index, an offer after every offer whose index is not above its own.
    eng::Array* sorted = eng::Array::create();
    ConfigDataCenter* centreData = ConfigDataCenter::current();
    if (eng::Array* all = centreData ? centreData->GetTradecityInfoByType(1) : nullptr) {
        for (eng::Ref* object : *all) {
            auto* offer = dynamic_cast<TradecityInfo*>(object);
            if (!offer) continue;
            // Insertion keeps equal indexes in their incoming order: offers with 3, 1, 3 grow as
            // [3], [1, 3], [1, 3, 3], the last one landing behind the first 3.
            std::size_t at = 0;
            while (at < sorted->count() &&
                   static_cast<TradecityInfo*>(sorted->objectAtIndex(at))->m_sortIndex <= offer->m_sortIndex)
                ++at;
            sorted->insertObject(offer, at);
        }
    }
    // Holds the sorted array beyond this call, until removeUI or the destructor releases it.
    eng::safeAssign(offers_, sorted);
    offerCount_ = static_cast<int>(sorted->count());
    // Centres the row on the panel: three offers give a middle of 1 and offsets of -100, 0 and
    // 100, four give 1.5 and -150, -50, 50 and 150.
    const float middle = static_cast<float>(offerCount_ - 1) / 2.0f;
    for (int i = 0; i < offerCount_; ++i) {
        auto* offer = static_cast<TradecityInfo*>(sorted->objectAtIndex(static_cast<std::size_t>(i)));
        // centreData needs no null check here, since the loop has something to visit only when the
        // offers came from it.
        GoodsInfo* goods = centreData->GetGoodsInfoByID(offer->m_sellGoodsID);
        // A skipped offer keeps its index, which leaves a gap in the row and a tag without a box.
        // Lookups by tag therefore have to accept a null result.
        if (offer->m_goodsType != 1 || !goods) continue;
        CItemViewBox* box = CItemViewBox::create(eng::Color4B(0, 0, 0, 0), 50.0f, 50.0f);
        if (!box) continue;
        box->ignoreAnchorPointForPosition(false);
        box->setAnchorPoint(eng::Point(0.5f, 0.5f));
        const eng::Point at(centre.x + (static_cast<float>(i) - middle) * 100.0f, centre.y + 80.0f);
        box->setPosition(at);
        box->SetData(offer);
        box->ShowGoods(offer->m_sellGoodsID, 1);
        // Box tags run upwards from 350 and the quantity label owns 400, so there is room for 50
        // offers before the tags would meet.
        addChild(box, 2, kOfferTagBase + i);
        if (eng::Sprite* gold = eng::Sprite::create("castle_icon_gold.png")) {
            gold->setScale(0.6f);
            gold->setPosition(eng::Point(at.x - 30.0f, at.y - 45.0f));
            addChild(gold, 2);
        }
        const std::string price = std::to_string(offer->m_price) + "/" + key("Ge");
        HCommonFun::addLabelInNode(this, 2, 0, eng::Point(at.x - 18.0f, at.y - 45.0f), price.c_str(), "Arial", 18.0f,
                                   5, kWhite, eng::TextHAlignment::Left, eng::TextVAlignment::Center);
    }
    if (eng::Sprite* divider = eng::Sprite::create("Energy_gmjlxian.png")) {
        divider->setPosition(eng::Point(centre.x, centre.y));
        addChild(divider, 1);
    }
    HCommonFun::addLabelInNode(this, 2, 0, eng::Point(centre.x - 150.0f, centre.y - 40.0f), key("BuyNum").c_str(),
                               "Arial", 22.0f, 6, kWhite, eng::TextHAlignment::Left, eng::TextVAlignment::Center);
    const std::string pay = key("NeedPay") + ":";
    HCommonFun::addLabelInNode(this, 2, 0, eng::Point(centre.x - 150.0f, centre.y - 90.0f), pay.c_str(), "Arial",
                               22.0f, 6, kWhite, eng::TextHAlignment::Left, eng::TextVAlignment::Center);
    // Both step pictures are plain sprites rather than menu items, because the layer's own touch
    // handlers must see the press, the hold and the release.
    minus_ = eng::Sprite::create("tower_icon_sub.png");
    if (minus_) {
        minus_->setPosition(eng::Point(centre.x - 10.0f, centre.y - 40.0f));
        addChild(minus_, 2);
    }
    quantityLabel_ = HCommonFun::addLabelInNode(this, 2, kQuantityTag, eng::Point(centre.x + 50.0f, centre.y - 40.0f),
                                                "1", "Arial", 22.0f, 6, kWhite);
    plus_ = eng::Sprite::create("tower_icon_add.png");
    if (plus_) {
        plus_->setPosition(eng::Point(centre.x + 110.0f, centre.y - 40.0f));
        addChild(plus_, 2);
    }
    if (eng::Sprite* gold = eng::Sprite::create("castle_icon_gold.png")) {
        gold->setPosition(eng::Point(centre.x - 10.0f, centre.y - 90.0f));
        addChild(gold, 2);
    }
    totalLabel_ = HCommonFun::addLabelInNode(this, 2, kTotalTag, eng::Point(centre.x + 20.0f, centre.y - 90.0f), "1",
                                             "Arial", 22.0f, 10, eng::Color3B(255, 255, 55), eng::TextHAlignment::Left,
                                             eng::TextVAlignment::Center);
    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(eng::Point(0.0f, 0.0f));
    addChild(menu, 3, kMenuTag);
    if (eng::MenuItemSprite* buy = HCommonFun::getScaleMenuItemSprite(
            "tower_button_goumai.png", nullptr, nullptr, this, menu_selector(SmithyQianghuaBuyStoneLayer::OnBuy))) {
        buy->setPosition(eng::Point(centre.x, centre.y - panel.height / 2.0f + 40.0f));
        buy->setTag(kBuyTag);
        menu->addChild(buy);
    }
    if (eng::MenuItemSprite* close = HCommonFun::getScaleMenuItemSprite(
            "tower_button_close.png", nullptr, nullptr, this, menu_selector(SmithyQianghuaBuyStoneLayer::OnClose),
            false, kHitScale)) {
        close->setPosition(eng::Point(centre.x + panel.width / 2.0f, top));
        close->setTag(kCloseTag);
        menu->addChild(close);
    }

    // The preselected offer, or the first shown one when that one has no box.
    CItemViewBox* preselected = dynamic_cast<CItemViewBox*>(getChildByTag(kOfferTagBase + preselectedIndex(level)));
    // The loop body is skipped when the preselected box exists. Otherwise it takes the lowest
    // index that has a box, and finds nothing if no offer was shown.
    for (int i = 0; !preselected && i < offerCount_; ++i)
        preselected = dynamic_cast<CItemViewBox*>(getChildByTag(kOfferTagBase + i));
    // The quantity is reset before select, which clamps whatever quantity it finds. The closing
    // SetBuyNum fills the labels even when there was no box to select.
    quantity_ = 1;
    if (preselected) select(preselected);
    SetBuyNum(1);
}

// Moves the frame to the new box and takes over its price. The quantity is kept but clamped again:
// with 100 gold, 10 pieces at price 10 become 3 when an offer at price 30 is chosen.
void SmithyQianghuaBuyStoneLayer::select(CItemViewBox* box) {
    if (selectedBox_) selectedBox_->RemoveSelectedFrame();
    selectedBox_ = box;
    box->AddSelectedFrame();
    auto* offer = static_cast<TradecityInfo*>(box->GetData());
    // A missing offer or a price of zero or less counts as 1, which keeps the division in
    // maxQuantity valid.
    unitPrice_ = offer && offer->m_price > 0 ? offer->m_price : 1;
    SetBuyNum(quantity_);
}

// The first bound is what the gold buys, the second keeps price times quantity within an int. With
// 130 gold at price 20 the result is min(6, 107374182), so 6; with 10 gold the division gives 0
// and the floor raises it to 1.
int SmithyQianghuaBuyStoneLayer::maxQuantity() const {
    const int price = unitPrice_ > 0 ? unitPrice_ : 1;
    const int gold = Hero::getInstance()->getPropNum(62);
    return std::max(1, std::min(gold / price, INT_MAX / price));
}

void SmithyQianghuaBuyStoneLayer::SetBuyNum(int quantity) {
    // Pressing minus at 1 asks for 0 and is ignored, so the quantity stays at 1.
    if (quantity <= 0) return;
    quantity_ = std::min(quantity, maxQuantity());
    if (quantityLabel_) quantityLabel_->setString(std::to_string(quantity_));
    // The product cannot overflow, because maxQuantity has limited the quantity to INT_MAX divided
    // by this price.
    if (totalLabel_) totalLabel_->setString(std::to_string(unitPrice_ * quantity_));
}

// Returns 1 for plus, -1 for minus and 0 elsewhere. The value is added directly to the quantity,
// and plus wins where the two areas overlap.
int SmithyQianghuaBuyStoneLayer::directionAt(const eng::Point& point) const {
    if (HCommonFun::isHitSprite(plus_, point, kHitScale)) return 1;
    if (HCommonFun::isHitSprite(minus_, point, kHitScale)) return -1;
    return 0;
}

void SmithyQianghuaBuyStoneLayer::stepQuantity() {
    if (direction_ != 0) SetBuyNum(quantity_ + direction_);
}

// Once the finger has left both pictures the next tick ends the repetition. Sliding back after
// that tick sets direction_ again but starts no new schedule, so stepping needs a new touch.
void SmithyQianghuaBuyStoneLayer::repeatStep(float /*dt*/) {
    if (direction_ == 0) return stopStepping();
    stepQuantity();
}

void SmithyQianghuaBuyStoneLayer::stopStepping() {
    direction_ = 0;
    if (isScheduled(schedule_selector(SmithyQianghuaBuyStoneLayer::repeatStep)))
        unschedule(schedule_selector(SmithyQianghuaBuyStoneLayer::repeatStep));
}

bool SmithyQianghuaBuyStoneLayer::onTouchBegan(eng::Touch* touch, eng::Event* /*event*/) {
    if (!isShowUI() || !touch) return false;
    const eng::Point point = convertTouchToNodeSpace(touch);
    direction_ = directionAt(point);
    if (direction_ != 0) {
        // The first step happens on the press itself, so a short tap changes the quantity by
        // exactly one unless the clamp stops it.
        stepQuantity();
        // A repetition left from an earlier touch is dropped first, so the new hold begins with
        // its full delay of 0.3 seconds before stepping every 0.1 seconds.
        if (isScheduled(schedule_selector(SmithyQianghuaBuyStoneLayer::repeatStep)))
            unschedule(schedule_selector(SmithyQianghuaBuyStoneLayer::repeatStep));
        schedule(schedule_selector(SmithyQianghuaBuyStoneLayer::repeatStep), 0.1f, eng::kRepeatForever, 0.3f);
        return true;
    }
    for (int i = 0; i < offerCount_; ++i) {
        auto* box = dynamic_cast<CItemViewBox*>(getChildByTag(kOfferTagBase + i));
        if (box && box->CheckTapBoxWithTouchPos(point)) {
            select(box);
            return true;
        }
    }
    // A touch that hits nothing is claimed as well, which keeps it from the layers below the
    // popup.
    return true;
}

void SmithyQianghuaBuyStoneLayer::onTouchMoved(eng::Touch* touch, eng::Event* /*event*/) {
    if (!isShowUI() || !touch) return;
    // Sliding from plus to minus during a hold reverses the running repetition without restarting
    // it.
    direction_ = directionAt(convertTouchToNodeSpace(touch));
}

void SmithyQianghuaBuyStoneLayer::onTouchEnded(eng::Touch* /*touch*/, eng::Event* /*event*/) { stopStepping(); }

void SmithyQianghuaBuyStoneLayer::onTouchCancelled(eng::Touch* /*touch*/, eng::Event* /*event*/) { stopStepping(); }

void SmithyQianghuaBuyStoneLayer::OnBuy(eng::Ref* /*sender*/) {
    SmithyQianghuaBuyStoneLayerDelegate* delegate = getDelegate();
    if (!delegate) return;
    CItemViewBox* chosen = nullptr;
    // The selected box is used only if it is still a child under one of the offer tags, and it is
    // compared by address before anything is read from it.
    for (int i = 0; !chosen && i < offerCount_; ++i) {
        auto* box = dynamic_cast<CItemViewBox*>(getChildByTag(kOfferTagBase + i));
        if (box && box == selectedBox_) chosen = box;
    }
    if (chosen) {
        auto* offer = static_cast<TradecityInfo*>(chosen->GetData());
        if (offer) delegate->OnBuyWithSellID(offer->m_sellID, quantity_);
    }
    // Exit comes after the request, because closing resets quantity_ and the selection. It also
    // runs when nothing was chosen, so the button closes the popup either way.
    delegate->Exit();
}

void SmithyQianghuaBuyStoneLayer::OnClose(eng::Ref* /*sender*/) {
    if (getDelegate()) getDelegate()->Exit();
    HSoundHelper::playSoundEffect(28);
}

// Stops the repetition before the labels and pictures go away. The pointers to children are
// borrowed, so they are cleared rather than released, and price and quantity return to 1 for the
// next opening.
void SmithyQianghuaBuyStoneLayer::removeUI() {
    if (!isShowUI()) return;
    stopStepping();
    quantityLabel_ = nullptr;
    totalLabel_ = nullptr;
    plus_ = nullptr;
    minus_ = nullptr;
    selectedBox_ = nullptr;
    eng::safeRelease(offers_);
    offerCount_ = 0;
    unitPrice_ = 1;
    quantity_ = 1;
    HBaseLayer::removeUI();
}
