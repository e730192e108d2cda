/*
 * Lets the player stack copies of one card, shows the success rate and cost of merging them into
 * its next card, and sends the mix request. A deck tap passes accepts(), sets record_ and count_,
 * then runs updateCount() and calculate(), which the cancel tap runs too. onMix() sends the
 * choice, and either onMixResult() or onRequestLost() ends the wait. The tap and reply handlers
 * use nodes built by showUI(), so it has to run before them.
 */
#include "Game/View/Cards/HFMixView.h"

#include <algorithm>
#include <cstdio>

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/CommonUI/Helpers/HSoundHelper.h"
#include "Game/CommonUI/Items/HEquipInfoLayer.h"
#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/Config/Battle/CardInfo.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/Fusion/CardFenjieMaterial.h"
#include "Game/Model/Objects/Card.h"
#include "Game/Model/Objects/ClanPart.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/Model/Objects/IThingPart.h"
#include "Game/View/Cards/HCardPageViewCell.h"
#include "Game/View/Cards/HFCardSprite.h"
#include "Game/View/Cards/HFMaterialView.h"
#include "Game/View/Cards/HFusionRoomLayer.h"
#include "Game/View/Character/SmithyPageSupport.h"
#include "Net/ByteArray.h"
#include "Net/HSocketProxy.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/LabelTTF.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/MenuItemToggle.h"

namespace {

// Both cost tables are indexed by card quality, 0 to 5.
constexpr int kSilverPerUnit[] = {20, 80, 300, 1500, 10000, 100000};
constexpr int kGoldPerCopy[] = {1, 2, 4, 30, 400, 1000};
// Highest quality that may be mixed, indexed by the hero's property 95: 0 to 2 allow quality 0, 3
// to 6 allow 1, 7 to 10 allow 2, 11 to 14 allow 3 and 15 to 20 allow 4.
constexpr int kMaxQuality[HFMixView::kLevels] = {0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3,
                                                 3, 3, 4, 4, 4, 4, 4, 4, 0, 0, 0, 0};
const eng::Color3B kYellow(255, 246, 0);
const eng::Color3B kRed(231, 0, 0);

// A quality outside 0 to 5 yields 0 instead of reading past the table.
int byQuality(const int (&table)[6], int quality) { return quality >= 0 && quality < 6 ? table[quality] : 0; }

// Null while no hero instance exists. Callers then count the level and the guild bonus as 0.
Hero* hero() { return Hero::hasInstance() ? Hero::getInstance() : nullptr; }

}  // namespace

HFMixView* HFMixView::create(HFusionPending* pending) {
    return eng::initAndAutorelease(new HFMixView(), &HFMixView::initWith, pending);
}

HFMixView::~HFMixView() { eng::safeRelease(record_); }

bool HFMixView::initWith(HFusionPending* pending) {
    if (!eng::Node::init()) return false;
    // Held as a plain pointer with no retain here, so the object must outlive this view's use of
    // it. It may be null; onMix() checks.
    pending_ = pending;
    return true;
}

int HFMixView::maxQualityFor(int level) { return kMaxQuality[std::clamp(level, 0, kLevels - 1)]; }

// The first copy is free and the rest are charged per unit, but one or two extra copies are billed
// as three. At quality 1, two, three or four copies all cost 80 * 3 = 240, five cost 80 * 4 = 320,
// and a single copy costs 0.
int HFMixView::silverCost(int quality, int count) {
    const int n = std::max(0, count - 1);
    const int m = (n == 1 || n == 2) ? 3 : n;
    return byQuality(kSilverPerUnit, quality) * m;
}

// Linear in the copies beyond the first, without the minimum that silver has: quality 2 with four
// copies costs 4 * 3 = 12.
int HFMixView::goldCost(int quality, int count) { return byQuality(kGoldPerCopy, quality) * std::max(0, count - 1); }

// Limits a count read from a reply to the entries the remaining bytes can hold, so the read loop
// can't run past the body. With 20 bytes left and 8 per entry, an announced 5 becomes 2. A
// negative count or a null body gives 0.
int HFMixView::boundedEntries(ByteArray* body, int announced, int entryBytes) {
    if (announced < 0) {
        eng::log("HFusionRoom: a goods list with a negative count; refused");
        return 0;
    }
    const int fit = body ? body->leftLength() / entryBytes : 0;
    if (announced > fit) {
        eng::log("HFusionRoom: a goods list of %d entries with room for %d; the rest is dropped", announced, fit);
        return fit;
    }
    return announced;
}

void HFMixView::showUI() {
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    setContentSize(win);
    source_ = HFCardSprite::create("fusionroom_icon_card_2.png", true);
    source_->setPosition(eng::Point(64.0f + source_->getContentSize().width / 2.0f, 324.0f + source_->getContentSize().height / 2.0f));
    source_->addClickListener(this, menu_selector(HFMixView::onCancel));
    addChild(source_, 2);
    result_ = HFCardSprite::create("fusionroom_icon_card_1.png", false);
    result_->setPosition(eng::Point(308.0f + result_->getContentSize().width / 2.0f, 315.0f + result_->getContentSize().height / 2.0f));
    addChild(result_, 2);
    if (eng::Sprite* arrow = eng::Sprite::create("fusionRoom_icon_4.png")) {
        arrow->setPosition(eng::Point(250.0f, 400.0f));
        addChild(arrow, 1);
    }
    countLabel_ = HCommonFun::addStrokeLabelInNodeW(this, 3, -1, eng::Point(64.0f + source_->getContentSize().width / 2.0f, 306.0f),
                                                   "X0", "Arial", 22.0f, 0.0f, kYellow, eng::TextHAlignment::Center,
                                                   eng::TextVAlignment::Center, 1.0f, eng::Color3B(0, 0, 0));
    countLabel_->setVisible(false);
    if (eng::Sprite* title = eng::Sprite::create("funsionRoom_chenggonglv.png")) {
        title->setPosition(eng::Point(257.0f, 247.0f));
        addChild(title, 1);
    }
    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(eng::Point(0.0f, 0.0f));
    addChild(menu, 4);
    // The rate label is created without a parent because it becomes the face of a menu item, which
    // makes the rate itself tappable and opens the breakdown.
    eng::LabelTTF* rateText = HCommonFun::addLabelInNodeW(nullptr, 0, -1, eng::Point(), "", "Arial", 22.0f, 0.0f, kYellow);
    if (auto* rateItem = eng::MenuItemSprite::create(rateText, nullptr, this, menu_selector(HFMixView::onClickSuccse))) {
        rateItem->setPosition(eng::Point(257.0f, 208.0f));
        rateItem->setTag(kTagRate);
        menu->addChild(rateItem);
    }
    rateLabel_ = rateText;
    ratePanel_ = createRateView();
    // The panel's top edge stays below the rate label.
    ratePanel_->setPosition(eng::Point(44.0f, std::min(116.0f, 196.0f - ratePanel_->getContentSize().height)));
    addChild(ratePanel_, 2);
    goods_ = HFMaterialView::createWithTitle(smithy::key("FusionFail").c_str());
    // The goods list takes the same spot as the rate panel, so the two are shown in turn: the
    // goods after a failed mix, the rate panel again on the next deck tap.
    goods_->setPosition(ratePanel_->getPosition());
    goods_->setVisible(false);
    addChild(goods_, 2);
    mixButton_ = HCommonFun::getScaleMenuItemSprite("fusionroom_HeCheng_Btn.png", nullptr, nullptr, this,
                                                   menu_selector(HFMixView::onMix), true);
    if (mixButton_) {
        mixButton_->setTag(kTagMix);
        mixButton_->setPosition(eng::Point(250.0f, 34.0f));
        mixButton_->setEnabled(false);
        menu->addChild(mixButton_);
    }
    // Runs last because it writes the starting texts into the labels created above.
    reset(false);
}

eng::Node* HFMixView::createRateView() {
    eng::Node* panel = eng::Node::create();
    // Fallback size when the background image can't be loaded; the rows below are placed as
    // fractions of it.
    eng::Size size(400.0f, 130.0f);
    if (eng::Sprite* back = eng::Sprite::create("fusionRoom_icon_2.png")) {
        size = back->getContentSize();
        back->setAnchorPoint(eng::Point(0.0f, 0.0f));
        panel->addChild(back, 0);
    }
    panel->setContentSize(size);
    if (eng::Sprite* inner = eng::Sprite::create("fusionRoom_icon_3.jpg")) {
        inner->setPosition(eng::Point(size.width / 2.0f, size.height / 2.0f));
        panel->addChild(inner, 1);
    }
    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(eng::Point(0.0f, 0.0f));
    panel->addChild(menu, 3);
    eng::Sprite* off = eng::Sprite::create("SmithStore_SelectCancel.png");
    eng::Sprite* on = eng::Sprite::create("SmithStore_Select.png");
    if (off && on) {
        // The order of the two faces matters: index 0 is off and index 1 is on, which is what
        // onCheckbox() tests.
        checkbox_ = eng::MenuItemToggle::createWithTarget(this, menu_selector(HFMixView::onCheckbox),
                                                          eng::MenuItemSprite::create(off, nullptr),
                                                          eng::MenuItemSprite::create(on, nullptr), nullptr);
        checkbox_->setTag(kTagCheckbox);
        checkbox_->setPosition(eng::Point(40.0f, size.height * 0.68f));
        menu->addChild(checkbox_);
    }
    char caption[96];
    std::snprintf(caption, sizeof caption, "%sX1.3", smithy::key("SuccessRate").c_str());
    HCommonFun::addLabelInNodeW(panel, 2, -1, eng::Point(64.0f, size.height * 0.68f), caption, "Arial", 18.0f, 0.0f,
                                kYellow, eng::TextHAlignment::Left);
    if (eng::Sprite* gold = eng::Sprite::create("castle_icon_gold.png")) {
        gold->setPosition(eng::Point(size.width * 0.68f, size.height * 0.68f));
        panel->addChild(gold, 2);
    }
    goldLabel_ = HCommonFun::addLabelInNodeW(panel, 2, -1, eng::Point(size.width * 0.68f + 22.0f, size.height * 0.68f),
                                             "0", "Arial", 18.0f, 0.0f, kYellow, eng::TextHAlignment::Left);
    HCommonFun::addLabelInNodeW(panel, 2, -1, eng::Point(24.0f, size.height * 0.3f), smithy::key("Consume").c_str(),
                                "Arial", 18.0f, 0.0f, kYellow, eng::TextHAlignment::Left);
    if (eng::Sprite* silver = eng::Sprite::create("castle_icon_silver.png")) {
        silver->setPosition(eng::Point(size.width * 0.4f, size.height * 0.3f));
        panel->addChild(silver, 2);
    }
    silverLabel_ = HCommonFun::addLabelInNodeW(panel, 2, -1, eng::Point(size.width * 0.4f + 22.0f, size.height * 0.3f),
                                               "0", "Arial", 18.0f, 0.0f, kYellow, eng::TextHAlignment::Left);
    return panel;
}

// Tests whether a card can start a mix: it needs a next card, a quality within the hero's limit
// and at least two copies. The first failed test picks the message, shown only when toast is set,
// so list filtering stays silent. A null card or one without a config record is refused with no
// message.
bool HFMixView::accepts(Card* card, bool toast) const {
    ConfigDataCenter* centre = ConfigDataCenter::current();
    CardInfo* info = card && centre ? centre->getCardInfoOf(card->getID()) : nullptr;
    if (!info) return false;
    int refusal = 0;
    Hero* h = hero();
    if (info->m_iNextCardID <= 0) {
        refusal = 30439;
    } else if (info->m_iQuality > maxQualityFor(h ? h->getPropNum(95) : 0)) {
        refusal = 30440;
    } else if (card->getNum() <= 1) {
        refusal = 30441;
    }
    if (refusal && toast) smithy::toast(smithy::text(refusal));
    return refusal == 0;
}

// record_ holds a reference that the destructor releases, so changes to it go through here. Null
// means nothing is selected.
void HFMixView::setSourceRecord(CardInfo* info) { eng::safeAssign(record_, info); }

void HFMixView::HFDeckViewDidSelectedCard(HFDeckView*, Card* card) {
    // At a full rate more copies would add nothing, so further taps are ignored. The limit sits
    // just under 100 to absorb float rounding.
    if (rate_ > 99.999f || !card || isPending()) return;
    if (goods_ && goods_->isVisible()) {
        goods_->clear();
        goods_->setVisible(false);
        ratePanel_->setVisible(true);
    }
    Card* held = source_->getCard();
    // A tap on the card already in the slot adds a copy, up to the number owned; a tap on another
    // card starts over with one copy.
    if (held && held->getID() == card->getID()) {
        if (count_ >= card->getNum()) {
            smithy::toast(smithy::text(30546));
            return;
        }
        ++count_;
    } else {
        // Checked before anything changes, so a refused card leaves the current selection intact.
        // It also proves that the config centre and the record used below exist.
        if (!accepts(card, true)) return;
        ConfigDataCenter* centre = ConfigDataCenter::current();
        CardInfo* info = centre->getCardInfoOf(card->getID());
        source_->updateCardSprite(Card::create(card->getID(), card->getNum()));
        count_ = 1;
        result_->updateCardSprite(Card::create(info->m_iNextCardID, 1));
        setSourceRecord(info);
    }
    // The order matters: updateCount() enables the mix button by count alone, then calculate()
    // disables it again if silver is short.
    updateCount();
    calculate();
}

void HFMixView::updateCount() {
    char text[24];
    std::snprintf(text, sizeof text, "X%d", count_);
    countLabel_->setString(text);
    countLabel_->setVisible(count_ > 0);
    // A mix needs at least two copies.
    if (mixButton_) mixButton_->setEnabled(count_ > 1);
}

// Derives rate and costs from record_ and count_. Four copies with m_iHeChengRate 1500 give a base
// of 3 * 1500 / 100 = 45%. Level 10 adds a quarter of that, 11.25, and a guild parameter of 500
// adds 5% of it, 2.25, making 58.5%. The gold option adds 30% of the base, 13.5, for 72%. The
// bonuses scale the base, not each other, and the sum is capped at 100.
void HFMixView::calculate() {
    // With no record the selection is gone, so the card slots are emptied too.
    if (!record_) {
        reset(false);
        return;
    }
    const int n = std::max(0, count_ - 1);
    base_ = n == 0 ? 0.0f : std::min(100.0f, static_cast<float>(n) * static_cast<float>(record_->m_iHeChengRate) / 100.0f);
    Hero* h = hero();
    const float level = static_cast<float>(h ? h->getPropNum(95) : 0);
    alchemy_ = base_ * (level * 5.0f * 0.5f / 100.0f);
    auto* clan = h ? dynamic_cast<ClanPart*>(h->getPart(PART_ID_CLAN)) : nullptr;
    const float guildParam = static_cast<float>(clan ? clan->getSkillParam(4) : 0);
    guild_ = base_ * guildParam / 100.0f / 100.0f;
    rate_ = std::min(100.0f, base_ + alchemy_ + guild_);
    if (goldOption_) rate_ = std::min(100.0f, rate_ + base_ * 30.0f / 100.0f);
    char text[96];
    std::snprintf(text, sizeof text, "%s:%0.1f%%", smithy::key("SuccessRate").c_str(), static_cast<double>(rate_));
    rateLabel_->setString(text);
    const int silver = silverCost(record_->m_iQuality, count_);
    silverLabel_->setString(std::to_string(silver));
    if (h && h->getSliver() < silver) {
        silverLabel_->setColor(kRed);
        if (mixButton_) mixButton_->setEnabled(false);
    } else {
        silverLabel_->setColor(kYellow);
    }
    goldCost_ = goldCost(record_->m_iQuality, count_);
    goldLabel_->setString(std::to_string(goldCost_));
    // Gold is optional, so a shortage only turns the label red; onMix() refuses if the option is
    // ticked.
    goldLabel_->setColor(h && h->getGold() < goldCost_ ? kRed : kYellow);
}

// Clears the numbers, the labels and the source card, but not count_, record_ or the gold option,
// which callers handle themselves. keepResult leaves the result card on display after a win.
void HFMixView::reset(bool keepResult) {
    base_ = alchemy_ = guild_ = rate_ = 0.0f;
    goldCost_ = 0;
    if (silverLabel_) silverLabel_->setString("0");
    if (goldLabel_) goldLabel_->setString("0");
    if (silverLabel_) silverLabel_->setColor(kYellow);
    if (goldLabel_) goldLabel_->setColor(kYellow);
    if (rateLabel_) {
        char text[96];
        std::snprintf(text, sizeof text, "%s:%0.1f%%", smithy::key("SuccessRate").c_str(), 0.0);
        rateLabel_->setString(text);
    }
    if (source_) source_->updateCardSprite(nullptr);
    if (result_ && !keepResult) result_->updateCardSprite(nullptr);
}

void HFMixView::onCancel(eng::Ref*) {
    if (count_ == 0 || isPending()) return;
    --count_;
    // Dropped before calculate(), which then takes its reset path and empties both slots.
    if (count_ == 0) setSourceRecord(nullptr);
    updateCount();
    calculate();
}

void HFMixView::onCheckbox(eng::Ref*) {
    goldOption_ = checkbox_ && checkbox_->getSelectedIndex() == 1;
    if (goldOption_) {
        // Adds the same 30% of the base as calculate(), so ticking the box needs no full
        // recalculation.
        rate_ = std::min(100.0f, rate_ + base_ * 30.0f / 100.0f);
    } else if (rate_ >= 100.0f) {
        // A capped rate can't be undone by subtraction. With base 80 and bonuses of 10, ticking
        // gives 114, capped to 100; taking 24 off would leave 76 instead of 90. goldOption_ is
        // already false here, so calculate() finds the 90.
        calculate();
        return;
    } else {
        rate_ -= base_ * 30.0f / 100.0f;
    }
    char text[96];
    std::snprintf(text, sizeof text, "%s:%0.1f%%", smithy::key("SuccessRate").c_str(), static_cast<double>(rate_));
    rateLabel_->setString(text);
}

void HFMixView::onClickSuccse(eng::Ref*) {
    eng::Node* root = HBaseLayer::getRootNode();
    HEquipInfoLayer* detail = HEquipInfoLayer::create();
    if (!root || !detail) return;
    root->addChild(detail, 100);
    eng::Dictionary* terms = eng::Dictionary::create();
    // The terms are shown uncapped, so their sum can exceed the rate on the label.
    const float values[] = {base_, alchemy_, guild_, goldOption_ ? base_ * 30.0f / 100.0f : 0.0f};
    const char* keys[] = {"BaseRate_Key", "BuildRate_Key", "GuildRate_Key", "GoldRate_Key"};
    for (int i = 0; i < 4; ++i)
        terms->setObject(eng::String::createWithFormat("%.1f", static_cast<double>(values[i])), keys[i]);
    detail->ShowUIWithKind(3, terms, true);
    HSoundHelper::playSoundEffect(28);
}

void HFMixView::onMix(eng::Ref*) {
    Card* held = source_ ? source_->getCard() : nullptr;
    if (!held || !record_ || isPending()) return;
    Hero* h = hero();
    if (goldOption_ && h && h->getGold() < goldCost_) {
        smithy::toast(smithy::text(30411));
        return;
    }
    HSocketProxy* proxy = smithy::socketProxy();
    if (!proxy) return;
    proxy->sendMixCard(held->getID(), count_, goldOption_ ? 1 : 0);
    requestSent_ = true;
    // If the wait ends without a reply, onRequestLost() clears requestSent_, while the cards and
    // count stay selected for another try.
    HFusionPending::startReplyWait(this, [this] { onRequestLost(); });
    if (pending_) {
        pending_->mixSource = held->getID();
        pending_->mixNext = record_->m_iNextCardID;
    }
}

void HFMixView::onRequestLost() {
    HFusionPending::stopReplyWait(this);
    requestSent_ = false;
}

// Ends the wait and applies the reply: a 16-bit result, non-zero for a win, followed on failure by
// a 32-bit entry count and entries of two 32-bit values, goods id and amount. Returns the source
// card's id, or -1 with body and success untouched when either slot is empty. A missing or short
// body counts as a failure without goods.
int HFMixView::onMixResult(ByteArray* body, bool* success) {
    HFusionPending::stopReplyWait(this);
    requestSent_ = false;
    Card* held = source_ ? source_->getCard() : nullptr;
    Card* next = result_ ? result_->getCard() : nullptr;
    if (!held || !next) return -1;
    // Read now because reset() below empties the source slot.
    const int sourceId = held->getID();
    setSourceRecord(nullptr);
    goods_->clear();
    const bool won = body && body->leftLength() >= 2 && body->readUnsignedShort() != 0;
    if (success) *success = won;
    if (won) {
        HCommonFun::playAnimationEffectInNode(this, 10, kTagEffect, eng::Point(240.0f, 400.0f), 3);
    } else {
        ratePanel_->setVisible(false);
        goods_->setTitle(smithy::key("FusionFail").c_str());
        goods_->setVisible(true);
        const unsigned int announced = body && body->leftLength() >= 4 ? body->readUnsignedInt() : 0;
        // A count too large for an int is passed as -1, which boundedEntries() turns into no
        // entries.
        const int entries = boundedEntries(body, announced > 0x7fffffffu ? -1 : static_cast<int>(announced), 8);
        for (int i = 0; i < entries; ++i) {
            CardFenjieMaterial* material = CardFenjieMaterial::create();
            material->m_iGoodsID = static_cast<int>(body->readUnsignedInt());
            const unsigned int count = body->readUnsignedInt();
            goods_->addMaterial(material, count > 0x7fffffffu ? 0 : static_cast<int>(count));
        }
    }
    // Calls reset() directly because calculate(), with record_ now null, would also clear the card
    // just won.
    reset(won);
    count_ = 0;
    updateCount();
    return sourceId;
}

void HFMixView::setDisableCard(HCardPageViewCell* cell, Card* card) {
    // A null card is greyed as well: accepts() fails first, so getNum() is never reached.
    if (cell) cell->CardSpriteWithGrayColor(!(accepts(card, false) && card->getNum() > 1));
}

// Refills cards from the deck list for this quality and race, leaving out those that can't be
// mixed when hide is set. If there is no list, the old contents are shown again.
void HFMixView::setHideCard(bool hide, HPageView* view, eng::Array* cards, int quality, int race) {
    if (!cards) return;
    eng::Array* list = HFDeckView::listFor(quality, race);
    if (list) {
        // Emptied before the list is read, so cards must not be the same array as list.
        cards->removeAllObjects();
        for (eng::Ref* object : *list)
            if (!hide || (accepts(static_cast<Card*>(object), false) && static_cast<Card*>(object)->getNum() > 1))
                cards->addObject(object);
    }
    HFDeckView::fillPageView(view, cards);
}
