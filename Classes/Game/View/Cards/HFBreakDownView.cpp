/*
 * Handles breaking down copies of a card, from the choice to the server's reply. Selecting a card
 * fills the slot and loads the cost per copy and the material preview; the count then moves
 * between 1 and the copies owned, and updateLabels derives the cost and the button's state from
 * it. Sending sets requestSent_, which blocks selection, count changes and a second request until
 * the reply comes or the wait for it ends. Between calls, a count of 0 goes with an empty slot.
 */
#include "Game/View/Cards/HFBreakDownView.h"

#include <string>

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/Config/Battle/CardInfo.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/Fusion/CardFenjieMaterial.h"
#include "Game/Config/Fusion/CardfenjieInfo.h"
#include "Game/Config/Goods/GoodsInfo.h"
#include "Game/Model/Objects/Card.h"
#include "Game/Model/Objects/HCardPartProxy.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/View/Cards/HCardPageViewCell.h"
#include "Game/View/Cards/HFCardSprite.h"
#include "Game/View/Cards/HFMaterialView.h"
#include "Game/View/Cards/HFMixView.h"
#include "Game/View/Cards/HFusionRoomLayer.h"
#include "Game/View/Character/SmithyPageSupport.h"
#include "Net/ByteArray.h"
#include "Net/HSocketProxy.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/LabelTTF.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"

namespace {

const eng::Color3B kYellow(255, 246, 0);
const eng::Color3B kRed(231, 0, 0);

}  // namespace

HFBreakDownView* HFBreakDownView::create(HFusionPending* pending) {
    return eng::initAndAutorelease(new HFBreakDownView(), &HFBreakDownView::initWith, pending);
}

bool HFBreakDownView::initWith(HFusionPending* pending) {
    if (!eng::Node::init()) return false;
    pending_ = pending;
    // Read once, so a later change of the property does not reach the kMinLevel checks of this
    // view. Without a hero it is 0.
    level_ = Hero::hasInstance() ? Hero::getInstance()->getPropNum(95) : 0;
    return true;
}

// Asks the proxy on each call, so the limit follows the current holdings, not the number stored in
// the slot's card. No proxy or no such card counts as 0.
int HFBreakDownView::owned(int cardId) const {
    HCardPartProxy* proxy = HFDeckView::cardProxy();
    Card* card = proxy ? proxy->getCard(cardId) : nullptr;
    return card ? card->getNum() : 0;
}

// Creates the slot, the labels and the material view that the selection and updateLabels use
// without a test, so it has to run before any card is selected.
void HFBreakDownView::showUI() {
    setContentSize(eng::Director::getInstance()->getWinSize());
    slot_ = HFCardSprite::create("fusionroom_icon_card_1.png", true);
    slot_->setPosition(eng::Point(180.0f + slot_->getContentSize().width / 2.0f, 340.0f + slot_->getContentSize().height / 2.0f));
    slot_->addClickListener(this, menu_selector(HFBreakDownView::onCancel));
    addChild(slot_, 2);
    if (eng::Sprite* title = eng::Sprite::create("funsionRoom_chenggonglv.png")) {
        title->setPosition(eng::Point(250.0f, 310.0f));
        addChild(title, 1);
    }
    HCommonFun::addLabelInNodeW(this, 2, -1, eng::Point(50.0f, 262.0f), smithy::key("DecomposeNum").c_str(), "Arial",
                                18.0f, 0.0f, kYellow, eng::TextHAlignment::Left);
    countLabel_ = HCommonFun::addLabelInNodeW(this, 2, -1, eng::Point(140.0f, 262.0f), "0", "Arial", 18.0f, 0.0f,
                                              kYellow, eng::TextHAlignment::Left);
    HCommonFun::addLabelInNodeW(this, 2, -1, eng::Point(290.0f, 262.0f), smithy::key("Consume").c_str(), "Arial",
                                18.0f, 0.0f, kYellow, eng::TextHAlignment::Left);
    if (eng::Sprite* silver = eng::Sprite::create("castle_icon_silver.png")) {
        silver->setPosition(eng::Point(362.0f, 262.0f));
        addChild(silver, 2);
    }
    costLabel_ = HCommonFun::addLabelInNodeW(this, 2, -1, eng::Point(382.0f, 262.0f), "0", "Arial", 18.0f, 0.0f,
                                             kYellow, eng::TextHAlignment::Left);
    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(eng::Point(0.0f, 0.0f));
    addChild(menu, 4);
    const struct {
        const char* picture;
        int tag;
        float x;
    } buttons[] = {{"tower_icon_add.png", kTagPlus, 0.0f}, {"tower_icon_sub.png", kTagMinus, 1.0f}};
    for (const auto& b : buttons) {
        eng::MenuItemSprite* item = HCommonFun::getScaleMenuItemSprite(b.picture, nullptr, nullptr, this,
                                                                       menu_selector(HFBreakDownView::onHandle));
        if (!item) continue;
        const float w = item->getContentSize().width;
        item->setTag(b.tag);
        // Here x is a column number, not a coordinate. Buttons 40 wide are centred at 215 and 265,
        // which leaves a gap of 10.
        item->setPosition(eng::Point(195.0f + w / 2.0f + b.x * (w + 10.0f), 262.0f));
        menu->addChild(item);
    }
    goods_ = HFMaterialView::createWithTitle(smithy::key("DecomposePreview").c_str());
    goods_->setPosition(eng::Point(44.0f, 116.0f));
    addChild(goods_, 2);
    breakButton_ = HCommonFun::getScaleMenuItemSprite("fusionRoom_btn_break.png", nullptr, nullptr, this,
                                                     menu_selector(HFBreakDownView::onBreakDown), true);
    if (breakButton_) {
        breakButton_->setTag(kTagBreak);
        breakButton_->setPosition(eng::Point(250.0f, 60.0f));
        // Stays off until updateLabels finds a count of at least 1 and enough silver.
        breakButton_->setEnabled(false);
        menu->addChild(breakButton_);
    }
}

void HFBreakDownView::HFDeckViewDidSelectedCard(HFDeckView*, Card* card) {
    if (!card || requestSent_) return;
    if (level_ < kMinLevel) {
        smithy::toast(smithy::text(30436));
        return;
    }
    Card* held = slot_->getCard();
    if (held && held->getID() == card->getID()) {
        // Tapping the same card again adds a copy. With 3 owned, the first three taps give 1, 2
        // and 3; the fourth only shows the message.
        if (count_ < owned(card->getID())) {
            ++count_;
        } else {
            smithy::toast(smithy::text(30546));
        }
    } else {
        count_ = 0;
        goods_->clear();
        // The slot gets a Card of its own, which is why the test above compares ids and not
        // pointers.
        slot_->updateCardSprite(Card::create(card->getID(), card->getNum()));
        // preview adds to the material view without emptying it, so the clear above has to come
        // first.
        preview(card->getID());
        count_ = 1;
    }
    updateLabels();
}

void HFBreakDownView::preview(int cardId) {
    // Reset before the lookups, so a card without a record does not keep the cost of the card
    // before it.
    costPerCopy_ = 0;
    ConfigDataCenter* centre = ConfigDataCenter::current();
    CardInfo* info = centre ? centre->getCardInfoOf(cardId) : nullptr;
    CardfenjieInfo* record = info ? centre->getCardFenjieInfoByQuality(info->m_iQuality, 3) : nullptr;
    if (!record) return;
    costPerCopy_ = record->m_iSilver;
    for (eng::Ref* object : *record->m_pMaterials) {
        auto* material = static_cast<CardFenjieMaterial*>(object);
        // Materials with a minimum below 1 are left out. The amount passed is 0 because the real
        // counts come only with the reply.
        if (material->m_iGoodsMin >= 1) goods_->addMaterial(material, 0);
    }
    goods_->setTitle(smithy::key("DecomposePreview").c_str());
}

void HFBreakDownView::updateLabels() {
    countLabel_->setString(std::to_string(count_));
    // Widened before multiplying: 3000 copies at 1000000 each cost 3000000000, more than a 32-bit
    // int holds.
    const long long cost = static_cast<long long>(count_) * costPerCopy_;
    costLabel_->setString(std::to_string(cost));
    bool enabled = count_ >= 1;
    // Silver equal to the cost is enough. Without a hero this test is skipped and the count alone
    // decides.
    if (Hero::hasInstance() && Hero::getInstance()->getSliver() < cost) {
        costLabel_->setColor(kRed);
        enabled = false;
    } else {
        costLabel_->setColor(kYellow);
    }
    if (breakButton_) breakButton_->setEnabled(enabled && !requestSent_);
}

void HFBreakDownView::onHandle(eng::Ref* sender) {
    auto* item = dynamic_cast<eng::Node*>(sender);
    if (!item || requestSent_) return;
    // A count of 0 means that the slot is empty, so there is nothing to add to or take from.
    if (count_ == 0) {
        smithy::toast(smithy::text(30550));
        return;
    }
    Card* held = slot_->getCard();
    if (item->getTag() == kTagPlus) {
        // With 3 owned, going from 2 to 3 passes, and going from 3 to 4 shows the message.
        if (count_ + 1 > owned(held ? held->getID() : 0)) {
            smithy::toast(smithy::text(30546));
        } else {
            ++count_;
        }
    } else if (count_ > 1) {
        // The minus button stops at 1; only a tap on the slot, in onCancel, takes the last copy
        // away.
        --count_;
    }
    updateLabels();
}

void HFBreakDownView::onCancel(eng::Ref*) {
    if (count_ == 0 || requestSent_) return;
    // Each tap on the slot takes back one copy. The last one also clears the card, the preview and
    // the cost, so the next selection starts afresh.
    if (--count_ == 0) {
        slot_->updateCardSprite(nullptr);
        goods_->clear();
        costPerCopy_ = 0;
    }
    updateLabels();
}

void HFBreakDownView::onBreakDown(eng::Ref*) {
    Card* held = slot_ ? slot_->getCard() : nullptr;
    if (!held || requestSent_ || count_ < 1) return;
    HSocketProxy* proxy = smithy::socketProxy();
    if (!proxy) return;
    proxy->sendBreakDown(held->getID(), count_);
    // Set before updateLabels below, which then turns the button off. The count and the slot stay
    // as they are until the reply.
    requestSent_ = true;
    HFusionPending::startReplyWait(this, [this] { onRequestLost(); });
    if (pending_) pending_->breakCard = held->getID();
    updateLabels();
}

// Ends the wait without a result. The card and the count are kept, so the player can send the same
// request again.
void HFBreakDownView::onRequestLost() {
    HFusionPending::stopReplyWait(this);
    if (!requestSent_) return;
    requestSent_ = false;
    updateLabels();
}

// Returns the id of the card broken down, or -1 when the slot is empty, in which case the body is
// not read.
int HFBreakDownView::onBreakDownResult(ByteArray* body) {
    HFusionPending::stopReplyWait(this);
    requestSent_ = false;
    Card* held = slot_ ? slot_->getCard() : nullptr;
    if (!held) return -1;
    const int cardId = held->getID();
    lastCard_ = cardId;
    goods_->clear();
    goods_->setTitle(smithy::key("DecomposeResult").c_str());
    // A missing body or one with fewer than 4 bytes left counts as no entries, and the rest still
    // runs.
    const int announced = body && body->leftLength() >= 4 ? body->readInt() : 0;
    // The 8 is the size of one entry: two four-byte numbers, the goods id and the count, read in
    // that order below.
    const int entries = HFMixView::boundedEntries(body, announced, 8);
    ConfigDataCenter* centre = ConfigDataCenter::current();
    std::string toast;
    for (int i = 0; i < entries; ++i) {
        CardFenjieMaterial* material = CardFenjieMaterial::create();
        material->m_iGoodsID = body->readInt();
        const int count = body->readInt();
        goods_->addMaterial(material, count);
        GoodsInfo* goods = centre ? centre->GetGoodsInfoByID(material->m_iGoodsID) : nullptr;
        // An entry without a known name or with a count below 1 is already in the material view;
        // it is only left out of the message.
        if (!goods || !goods->getName() || count < 1) continue;
        const std::string entry = std::string(goods->getName()->getCString()) + " X " + std::to_string(count);
        // Two entries read like "A X 2  B X 1", with two spaces between them.
        toast = toast.empty() ? entry : toast + "  " + entry;
    }
    if (!toast.empty()) smithy::toast(toast);
    HCommonFun::playAnimationEffectInNode(this, 10, kTagEffect, eng::Point(240.0f, 400.0f), 3);
    // While copies remain, the card stays in the slot with the count back at 1, and the cost per
    // copy loaded by preview still applies. The material view goes on showing the result.
    if (owned(cardId) > 0) {
        count_ = 1;
    } else {
        slot_->updateCardSprite(nullptr);
        count_ = 0;
        costPerCopy_ = 0;
    }
    updateLabels();
    return cardId;
}

void HFBreakDownView::setDisableCard(HCardPageViewCell* cell, Card*) {
    // The card itself does not matter: below the minimum level all cells turn gray, otherwise none
    // does.
    if (cell) cell->CardSpriteWithGrayColor(level_ < kMinLevel);
}

void HFBreakDownView::setHideCard(bool hide, HPageView* view, eng::Array* cards, int quality, int race) {
    if (!cards) return;
    if (eng::Array* list = HFDeckView::listFor(quality, race)) {
        cards->removeAllObjects();
        // Hiding empties the page only below the minimum level; from that level on, the full list
        // is shown whether hide is set or not.
        if (!(hide && level_ < kMinLevel))
            for (eng::Ref* object : *list) cards->addObject(object);
    }
    // Runs even when listFor gives no list; the array then keeps its former cards.
    HFDeckView::fillPageView(view, cards);
}
