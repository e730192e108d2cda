/*
 * Builds the quantity part of a purchase box and keeps its count and price labels in step with the
 * chosen number. The owner sets the offer, currency and stepper options first and then calls show,
 * which rebuilds all children and starts again at one. Stepper calls arrive in onClick, which
 * bounds the number and refreshes the labels; the owner reads the result through getTotalNum. For
 * a card offer, show also looks up the copies held, and may close the whole box instead of leaving
 * it open.
 */
#include "Game/View/Shop/HTowerBuyAlertView.h"

#include "Game/CommonUI/Dialogs/QivAlertView.h"
#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/CommonUI/Text/HStringRes.h"
#include "Game/Model/Objects/Card.h"
#include "Game/Model/Objects/HCardPartProxy.h"
#include "Game/Model/Shop/HTowerShopCellInfo.h"
#include "Game/View/Shop/SarvTouchLayer.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/graphics/Sprite.h"
#include "engine/text/LabelTTF.h"
#include "facade/Facade.h"

namespace {

const eng::Color3B kTextColour(227, 193, 142);
const eng::Color3B kWhite(255, 255, 255);

// The x of a node's right edge in its parent, whatever its anchor: at x 219, 30 wide with anchor
// 0.5, it is 219 + 30 * 0.5 = 234. Null gives 0. Scale is not taken into account.
float rightOf(eng::Node* node) {
    return node ? node->getPositionX() + node->getContentSize().width * (1.0f - node->getAnchorPoint().x) : 0.0f;
}

}  // namespace

HTowerBuyAlertView* HTowerBuyAlertView::create() {
    auto* view = new HTowerBuyAlertView();
    if (!view->init()) {
        delete view;
        return nullptr;
    }
    return eng::autoreleased(view);
}

HTowerBuyAlertView* HTowerBuyAlertView::createWithSize(const eng::Size& size) {
    HTowerBuyAlertView* view = create();
    if (view) view->setContentSize(size);
    return view;
}

HTowerBuyAlertView::~HTowerBuyAlertView() { eng::safeRelease(info_); }

void HTowerBuyAlertView::setInfo(HTowerShopCellInfo* info) { eng::safeAssign(info_, info); }

// Stores the number as given; the bounds are applied in onClick. Since show resets the number to
// 1, a different starting count has to be set after it.
void HTowerBuyAlertView::setTotalNum(int count) {
    totalNum_ = count;
    updateLabels();
}

const char* HTowerBuyAlertView::currencyPicture(int index) {
    switch (index) {
        case 0: return "castle_icon_gold.png";
        case 1: return "tower_icon_ttb0.png";
        case 2: return "rongyuxunzhang.png";
        case 3: return "MoneyIcon_yinbi.png";
        default: return nullptr;
    }
}

void HTowerBuyAlertView::show() {
    removeAllChildrenWithCleanup(true);
    // These point at children just removed, so they are cleared before anything can use them.
    // updateLabels skips labels that are null.
    count_ = price_ = countCaption_ = nullptr;
    currency_ = nullptr;
    totalNum_ = 1;
    const eng::Size size = getContentSize();
    HCommonFun::addStrokeLabelInNodeW(this, 2, kTitleTag, eng::Point(size.width / 2, size.height - 24),
                                      HLocalizedStringGetter::getStringByKey("Buy"), "Arial", 28, 0, kWhite,
                                      eng::TextHAlignment::Center, eng::TextVAlignment::Center, 1,
                                      eng::Color3B(0, 0, 0));
    countCaption_ = HCommonFun::addLabelInNodeW(this, 2, kCountCaptionTag, eng::Point(144, 168),
                                                HLocalizedStringGetter::getStringByKey("BuyNum"), "Arial", 22,
                                                0, kTextColour, eng::TextHAlignment::Left);
    count_ = HCommonFun::addLabelInNodeW(this, 2, kCountTag, eng::Point(rightOf(countCaption_) + 10, 168), "1",
                                         "Arial", 22, 0, kWhite, eng::TextHAlignment::Left);
    if (stepperShown) {
        if (SarvTouchLayer* stepper = SarvTouchLayer::create()) {
            stepper->setPosition(368, 168);
            // Both sides share one handler; onClick tells them apart by the tag of the picture it
            // receives as sender.
            const auto handler = static_cast<SarvTouchLayer::Handler>(&HTowerBuyAlertView::onClick);
            stepper->setPlusCallback(this, handler);
            stepper->setMinusCallback(this, handler);
            addChild(stepper, 10, kStepperTag);
        }
    }
    HCommonFun::addLabelInNodeW(this, 2, kPriceCaptionTag, eng::Point(144, 106),
                                HLocalizedStringGetter::getStringByKey("NeedPay"), "Arial", 20, 0, kTextColour,
                                eng::TextHAlignment::Left);
    // An index without a picture gives null, and a null name is not passed to Sprite::create. The
    // price then starts at a fixed x of 229 instead of following the icon.
    const char* picture = currencyPicture(currencyIndex);
    if (eng::Sprite* icon = picture ? eng::Sprite::create(picture) : nullptr) {
        icon->setPosition(219, 105);
        addChild(icon, 2, kCurrencyTag);
        currency_ = icon;
    }
    price_ = HCommonFun::addLabelInNodeW(this, 2, kPriceTag, eng::Point(currency_ ? rightOf(currency_) + 10 : 229, 106),
                                         "0", "Arial", 20, 0, kWhite, eng::TextHAlignment::Left);
    updateLabels();
    // Goods type 2 is handled as a card, with itemId as the card id. Other types leave the limit
    // as setBuyMaxNub set it.
    if (info_ && info_->goodsType == 2) {
        mvc::Facade* facade = mvc::Facade::getInstance();
        auto* cards = facade ? dynamic_cast<HCardPartProxy*>(facade->retrieveProxy(HCardPartProxy::NAME)) : nullptr;
        Card* card = cards ? cards->getCard(info_->itemId) : nullptr;
        // A card that is not found counts as none held, which gives a limit of 99.
        const int held = card ? card->getNum() : 0;
        if (held > 98) {
            eng::log("HTowerBuyAlertView: %d copies of card %d held; nothing to buy", held, info_->itemId);
            // The enclosing box is found through the parent links before this view leaves its
            // parent, as the links are gone afterwards.
            eng::Node* box = getParent();
            while (box && !dynamic_cast<QivAlertView*>(box)) box = box->getParent();
            if (auto* alert = dynamic_cast<QivAlertView*>(box)) alert->removeUI();
            // This may free the view, so what follows uses locals and no members.
            removeFromParentAndCleanup(true);
            const std::string text = stringResText(407);
            if (!text.empty() && facade) facade->sendNotification("FLOAT_MESSAGE", eng::String::create(text));
            return;
        }
        // Here held is at most 98, so the limit is at least 1: 98 copies allow 1 more, 40 allow
        // 59. It can therefore not become 0, which would mean no limit.
        buyMaxNub_ = 99 - held;
    }
}

void HTowerBuyAlertView::onClick(eng::Ref* sender) {
    auto* node = dynamic_cast<eng::Node*>(sender);
    totalNum_ += node && node->getTag() == SarvTouchLayer::kPlusTag ? 1 : -1;
    // Zero is the lower bound, so stepping down from 1 gives a count and a price of 0. With a
    // limit of 5, a step up from 5 stays at 5.
    if (totalNum_ < 0) totalNum_ = 0;
    if (buyMaxNub_ > 0 && totalNum_ > buyMaxNub_) totalNum_ = buyMaxNub_;
    updateLabels();
}

void HTowerBuyAlertView::updateLabels() {
    if (count_) {
        count_->setString(eng::String::createWithFormat("%d", totalNum_)->str());
        // The caption's width depends on the language, so the number is placed 10 past its
        // measured right edge.
        count_->setPositionX(rightOf(countCaption_) + 10);
    }
    if (price_) {
        const long long unit = info_ ? info_->price : 0;
        // The unit price is 64-bit, so the product is too: 2000000000 * 3 gives 6000000000 instead
        // of overflowing an int.
        price_->setString(eng::String::createWithFormat("%lld", unit * totalNum_)->str());
        if (currency_) price_->setPositionX(rightOf(currency_) + 10);
    }
}
