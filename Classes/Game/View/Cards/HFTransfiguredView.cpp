/*
 * Runs the transfigure tab: a card picked in the deck reaches HFDeckViewDidSelectedCard and
 * becomes the main card or, while the material panel is visible, a material. chooseMain finds the
 * conversion record and target card, addMaterial and PageCellTouched keep entries_, points_ and
 * materials_ in step, and onUpdateNum turns those totals into a price and a button state.
 * onTransfigured sends the request and sets requestSent_, which blocks picks until
 * onTransfiguredResult or onRequestLost clears it. showUI must run before a card is picked,
 * because the slots and labels it creates are then used without null checks.
 */
#include "Game/View/Cards/HFTransfiguredView.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/Config/Battle/CardInfo.h"
#include "Game/Config/Battle/MonsterInfo.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/Fusion/TransfiguredInfo.h"
#include "Game/Config/Goods/GoodsInfo.h"
#include "Game/Model/Objects/CHeroPartPacket.h"
#include "Game/Model/Objects/Card.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/Model/Objects/IThingPart.h"
#include "Game/View/Cards/HCardPageViewCell.h"
#include "Game/View/Cards/HCardSprite.h"
#include "Game/View/Cards/HFCardSprite.h"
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

const eng::Size kPanelSize(470.0f, 558.0f);
const eng::Size kPageSize(416.0f, 380.0f);
const eng::Size kCellSize(109.0f, 139.0f);
const eng::Color3B kYellow(255, 246, 0);
const eng::Color3B kRed(231, 0, 0);
const eng::Color3B kWhite(255, 255, 255);

ConfigDataCenter* centre() { return ConfigDataCenter::current(); }

// Gives null without a current config centre, so callers treat missing config like an unknown id.
// A non-null result also proves that centre() is set, which chooseMain relies on later.
CardInfo* cardInfo(int id) { return centre() ? centre()->getCardInfoOf(id) : nullptr; }

// Null means that the key has no conversion row: chooseMain then refuses the card and valueOf
// reports -1.
TransfiguredInfo* recordOf(const HFTransfiguredView::Key& key) {
    return centre() ? centre()->getTransfiguredInfoOfQualityAndUnique(key.quality, key.unique, key.phyle) : nullptr;
}

// Without a hero the property reads as 0, which gives no discount and fails a positive level
// requirement.
int heroProp(int id) { return Hero::hasInstance() ? Hero::getInstance()->getPropNum(id) : 0; }

eng::LabelTTF* label(eng::Node* parent, const eng::Point& at, const std::string& text, float size = 18.0f,
                     const eng::Color3B& colour = kYellow) {
    return HCommonFun::addLabelInNodeW(parent, 2, -1, at, text.c_str(), "Arial", size, 0.0f, colour);
}

// The longest int takes 11 characters, so with "/20" and the terminator at most 15 of the 16 bytes
// are used. The 20 repeats kMaxEntries and has to change with it, as do the "0/20" texts
// elsewhere.
std::string entriesText(int entries) {
    char text[16];
    std::snprintf(text, sizeof text, "%d/20", entries);
    return text;
}

}  // namespace

HFTransfiguredView* HFTransfiguredView::create(HFusionPending* pending) {
    return eng::initAndAutorelease(new HFTransfiguredView(), &HFTransfiguredView::initWith, pending);
}

// Gives back the references taken through safeAssign. Panels, slots and labels belong to the node
// tree and are not released here.
HFTransfiguredView::~HFTransfiguredView() {
    eng::safeRelease(mainInfo_);
    eng::safeRelease(record_);
    eng::safeRelease(materials_);
}

// materials_ exists from here on and is later only filled and emptied, never replaced, so the
// other methods use it without a null check.
bool HFTransfiguredView::initWith(HFusionPending* pending) {
    if (!eng::Node::init()) return false;
    pending_ = pending;
    eng::safeAssign(materials_, eng::Array::create());
    return true;
}

// phyle counts only for quality 5 with unique other than 1. A quality 5 monster with unique 0 and
// phyle 3 gives (5, 0, 3), while the same monster at quality 4 gives (4, 0, 0). A null card gives
// all zeros, and a card without a monster keeps only its quality.
HFTransfiguredView::Key HFTransfiguredView::keyOf(CardInfo* info) {
    Key key;
    if (!info) return key;
    key.quality = info->m_iQuality;
    MonsterInfo* monster = info->m_iMonsterID >= 1 && centre() ? centre()->getMonsterInfoOf(info->m_iMonsterID) : nullptr;
    if (monster) {
        key.unique = monster->m_iUnique;
        key.phyle = (key.unique != 1 && key.quality == 5) ? monster->m_iPhyle : 0;
    }
    return key;
}

// Takes half a percent of the full price per level and drops the fraction: 10000 at level 10 gives
// 500, and 999 at level 1 gives 4 (from 4.995).
int HFTransfiguredView::discountFor(int required, int level) {
    return static_cast<int>(static_cast<double>(required) * 0.005 * level);
}

// The rate is a hair below 0.005, so a whole result lands just above the integer and survives the
// cut: 10000 with 3000 points at level 10 leaves about 6500.00001, hence 6500. Points and discount
// together may exceed the price, and the result then stops at 0.
int HFTransfiguredView::silverDueFor(int required, int points, int level) {
    const double due = static_cast<double>(required - points) - static_cast<double>(required) * 0.004999999888241291 * level;
    return std::max(0, static_cast<int>(due));
}

// Both records change together, so they are either both set (by chooseMain) or both null (by
// reset).
void HFTransfiguredView::setRecords(CardInfo* main, TransfiguredInfo* record) {
    eng::safeAssign(mainInfo_, main);
    eng::safeAssign(record_, record);
}

// This visibility is the tab's mode switch: it decides whether a picked card is a main card or a
// material, and which rule checkIsEnable applies.
bool HFTransfiguredView::materialPanelShown() const { return materialPanel_ && materialPanel_->isVisible(); }

// reset comes last so that it finds the labels and the button and puts them into the empty state.
void HFTransfiguredView::showUI() {
    setContentSize(eng::Director::getInstance()->getWinSize());
    buildMainPanel();
    buildMaterialPanel();
    reset();
}

// A picture or button that cannot be created is left out, so the button members may stay null and
// are checked at each use.
void HFTransfiguredView::buildMainPanel() {
    mainPanel_ = eng::Node::create();
    mainPanel_->setContentSize(kPanelSize);
    addChild(mainPanel_, 1);
    main_ = HFCardSprite::create("fusionroom_icon_card_2.png", true);
    main_->setPosition(eng::Point(64.0f + main_->getContentSize().width / 2.0f, 357.0f + main_->getContentSize().height / 2.0f));
    main_->addClickListener(this, menu_selector(HFTransfiguredView::onCancel));
    mainPanel_->addChild(main_, 2);
    result_ = HFCardSprite::create("fusionroom_icon_card_1.png", false);
    result_->setPosition(eng::Point(310.0f + result_->getContentSize().width / 2.0f, 350.0f + result_->getContentSize().height / 2.0f));
    mainPanel_->addChild(result_, 2);
    if (eng::Sprite* arrow = eng::Sprite::create("fusionRoom_icon_4.png")) {
        arrow->setPosition(eng::Point(250.0f, 400.0f));
        mainPanel_->addChild(arrow, 1);
    }
    stoneLabel_ = label(mainPanel_, eng::Point(245.0f, 460.0f), "0/0");
    stoneLabel_->setVisible(false);
    if (eng::Sprite* stone = eng::Sprite::create("dianhuajingshi.jpg")) {
        stone->setScale(0.6f);
        stoneBox_ = stone;
    } else {
        // An empty node is used when the picture does not load, because onUpdateStoneView reads
        // the position of stoneBox_ without a null check.
        stoneBox_ = eng::Node::create();
    }
    stoneBox_->setPosition(eng::Point(245.0f, 510.0f));
    stoneBox_->setVisible(false);
    mainPanel_->addChild(stoneBox_, 2);
    if (eng::Sprite* strip = eng::Sprite::create("numBg.png")) {
        strip->setPosition(eng::Point(240.0f, 150.0f));
        mainPanel_->addChild(strip, 1);
    }
    const char* captions[] = {"cailiao", "lianjinfang", "xiaohaoyinbi"};
    // Matches captions by index, with columns at x = 100, 240 and 380. Another column needs an
    // entry in both arrays and a higher loop bound.
    eng::LabelTTF** values[] = {&materialsLabel_, &discountLabel_, &silverLabel_};
    for (int i = 0; i < 3; ++i) {
        const float x = 100.0f + 140.0f * i;
        label(mainPanel_, eng::Point(x, 165.0f), smithy::key(captions[i]));
        *values[i] = label(mainPanel_, eng::Point(x, 138.0f), "0");
    }
    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(eng::Point(0.0f, 0.0f));
    mainPanel_->addChild(menu, 4);
    transfigureButton_ = HCommonFun::getScaleMenuItemSprite("fusionRoom_dianhua_bt.png", nullptr, nullptr, this,
                                                           menu_selector(HFTransfiguredView::onTransfigured), true);
    if (transfigureButton_) {
        transfigureButton_->setTag(kTagTransfigure);
        transfigureButton_->setAnchorPoint(eng::Point(0.0f, 0.0f));
        transfigureButton_->setPosition(eng::Point(120.0f, 14.0f));
        transfigureButton_->setEnabled(false);
        menu->addChild(transfigureButton_);
    }
    eng::Sprite* addBg = eng::Sprite::create("AddCardBg.png");
    eng::Node* addHolder = addBg ? static_cast<eng::Node*>(addBg) : eng::Node::create();
    addHolder->setPosition(eng::Point(255.0f, 300.0f));
    mainPanel_->addChild(addHolder, 1);
    const eng::Size addSize = addHolder->getContentSize();
    eng::Menu* addMenu = eng::Menu::create();
    addMenu->setPosition(eng::Point(0.0f, 0.0f));
    addHolder->addChild(addMenu, 2);
    addButton_ = HCommonFun::getScaleMenuItemSprite("fusionRoom_AddCard.png", nullptr, nullptr, this,
                                                   menu_selector(HFTransfiguredView::onAddCard));
    if (addButton_) {
        addButton_->setTag(kTagAdd);
        addButton_->setPosition(eng::Point(addSize.width * 0.2f, addSize.height / 2.0f));
        addMenu->addChild(addButton_);
    }
    label(addHolder, eng::Point(addSize.width * 0.55f, addSize.height / 2.0f), smithy::key("cailiaopaishu"));
    entriesLabel_ = label(addHolder, eng::Point(addSize.width * 0.85f, addSize.height / 2.0f), "0/20");
    HCommonFun::addLabelInNodeW(mainPanel_, 2, -1, eng::Point(250.0f, 215.0f - 10.0f),
                                smithy::key("tishixiaohao").c_str(), "Arial", 16.0f, 440.0f, kWhite);
}

// The panel starts hidden and one screen width to the right; onAddCard and onOK swap it with the
// main panel. The page view gets this object as its data source, so its slots are filled by
// reloadDataForCell.
void HFTransfiguredView::buildMaterialPanel() {
    materialPanel_ = eng::Node::create();
    materialPanel_->setContentSize(kPanelSize);
    materialPanel_->setVisible(false);
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    materialPanel_->setPosition(eng::Point(win.width, 0.0f));
    addChild(materialPanel_, 1);
    label(materialPanel_, eng::Point(250.0f, 535.0f), smithy::key("biaoqian"), 20.0f, kWhite);
    pageView_ = HPageView::create(this, 2, 3, kPageSize, kCellSize, nullptr);
    pageView_->setPosition(eng::Point(40.0f, 165.0f - 20.0f));
    pageView_->setPageNuberLabelColor(kWhite);
    materialPanel_->addChild(pageView_, 2);
    if (eng::Sprite* back = eng::Sprite::create("fusionRoom_icon_3.jpg")) {
        back->setPosition(eng::Point(250.0f, 140.0f - 30.0f));
        materialPanel_->addChild(back, 1);
    }
    label(materialPanel_, eng::Point(110.0f, 110.0f), smithy::key("kapaishuliang"));
    panelEntriesLabel_ = label(materialPanel_, eng::Point(200.0f, 110.0f), "0/20");
    label(materialPanel_, eng::Point(290.0f, 110.0f), smithy::key("discount"));
    if (eng::Sprite* silver = eng::Sprite::create("castle_icon_silver.png")) {
        silver->setPosition(eng::Point(350.0f, 110.0f));
        materialPanel_->addChild(silver, 2);
    }
    panelPointsLabel_ = label(materialPanel_, eng::Point(400.0f, 110.0f), "0");
    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(eng::Point(0.0f, 0.0f));
    materialPanel_->addChild(menu, 4);
    okButton_ = HCommonFun::getScaleMenuItemSprite("deck_btn_sure.png", nullptr, nullptr, this,
                                                  menu_selector(HFTransfiguredView::onOK));
    if (okButton_) {
        okButton_->setTag(kTagOK);
        okButton_->setAnchorPoint(eng::Point(0.0f, 0.0f));
        okButton_->setPosition(eng::Point(165.0f, 15.0f));
        menu->addChild(okButton_);
    }
}

// Holds the coarse rule for the current mode: a material may not be of quality 6, and a main card
// needs a next card. It also greys and filters the deck, where toast is false to keep it silent;
// chooseMain and addMaterial add the finer checks.
bool HFTransfiguredView::checkIsEnable(Card* card, bool toast) const {
    CardInfo* info = card ? cardInfo(card->getID()) : nullptr;
    if (!info) return false;
    const bool accepted = materialPanelShown() ? info->m_iQuality != 6 : info->m_iNextCardID > 0;
    if (!accepted && toast) smithy::toast(smithy::text(30439));
    return accepted;
}

// While a request is out, picks are dropped so that the selection still matches what was sent.
void HFTransfiguredView::HFDeckViewDidSelectedCard(HFDeckView*, Card* card) {
    if (!card || requestSent_) return;
    if (materialPanelShown()) {
        addMaterial(card);
    } else {
        chooseMain(card);
    }
}

// Every check comes before the first change, so a refused card leaves the earlier main card, its
// materials and the price as they were.
void HFTransfiguredView::chooseMain(Card* card) {
    Card* held = main_->getCard();
    // Picking the same main card again keeps the materials already chosen.
    if (held && held->getID() == card->getID()) return;
    CardInfo* info = cardInfo(card->getID());
    if (!info || !checkIsEnable(card, true)) return;
    TransfiguredInfo* record = recordOf(keyOf(info));
    if (!record) {
        smithy::toast(smithy::text(30439));
        return;
    }
    // Property 95 is the level compared here, and onUpdateNum uses the same property for the
    // discount.
    if (heroProp(95) < record->m_iAlchemyLevel) {
        smithy::toast(HLocalizedStringGetter::formatByKey("lianjinfangdengji", record->m_iAlchemyLevel));
        return;
    }
    // The target is searched from the next card's id at the quality named by the record, so it
    // need not be the next card itself. centre() cannot be null here, since cardInfo has just
    // found a card through it.
    CardInfo* target = centre()->getCardInfoWithCardIDAndQuality(info->m_iNextCardID, record->m_iResultQuality);
    if (!target) {
        smithy::toast(smithy::text(30439));
        return;
    }
    setRecords(info, record);
    main_->updateCardSprite(Card::create(card->getID(), card->getNum()));
    result_->updateCardSprite(Card::create(target->m_iCardID, 1));
    // This is provisional: onUpdateStoneView may disable the button again, and onUpdateNum decides
    // last from the silver and stone_, so both have to run after it.
    if (transfigureButton_) transfigureButton_->setEnabled(true);
    onUpdateStoneView(record->m_iNeedGoodsID, record->m_iNeedGoodsNum);
    points_ = discount_ = entries_ = 0;
    required_ = record->m_iNeedMoney;
    // The old materials cannot be kept, because the allowed type, the quality limit and the
    // doubled value all depend on the main card.
    materials_->removeAllObjects();
    if (pageView_) pageView_->removeAllCell();
    onUpdateNum();
    onUpdateNum2();
}

// Shows the needed goods and records in stone_ whether the hero holds enough. stone_ must be set
// before onUpdateNum runs, which reads it to enable the button.
void HFTransfiguredView::onUpdateStoneView(int goodsId, int needed) {
    GoodsInfo* goods = centre() ? centre()->GetGoodsInfoByID(goodsId) : nullptr;
    if (goods && goods->getArticleID_z()) {
        const std::string name = std::string(goods->getArticleID_z()->getCString()) + ".jpg";
        if (eng::Sprite* picture = eng::Sprite::create(name.c_str())) {
            picture->setScale(0.6f);
            // The position has to be copied before the old box is removed, since removal may
            // destroy it. If no picture loads, the old box simply stays.
            picture->setPosition(stoneBox_->getPosition());
            stoneBox_->removeFromParentAndCleanup(true);
            mainPanel_->addChild(picture, 2);
            stoneBox_ = picture;
        }
    }
    stoneBox_->setVisible(true);
    stoneLabel_->setVisible(true);
    auto* bag = Hero::hasInstance() ? dynamic_cast<CHeroPartPacket*>(Hero::getInstance()->getPart(PART_ID_PACKET)) : nullptr;
    // A negative id is raised to 0 first, as the cast to unsigned would turn it into a huge
    // number.
    const int held = bag ? static_cast<int>(bag->GetNumByGoodsID(static_cast<unsigned int>(std::max(0, goodsId)))) : 0;
    char text[32];
    // The label shows all or nothing, not the real stock: with 5 needed, holding 3 shows 0/5 and
    // holding 8 shows 5/5.
    if (held < needed) {
        if (transfigureButton_) transfigureButton_->setEnabled(false);
        stone_ = false;
        std::snprintf(text, sizeof text, "%d/%d", 0, needed);
        stoneLabel_->setColor(kRed);
    } else {
        stone_ = true;
        std::snprintf(text, sizeof text, "%d/%d", needed, needed);
        stoneLabel_->setColor(kYellow);
    }
    stoneLabel_->setString(text);
}

// Recomputes the main panel from required_, points_ and the level. With a price of 10000, 3000
// points and level 10 the labels read -3000, -500 and 6500.
void HFTransfiguredView::onUpdateNum() {
    const int level = heroProp(95);
    discount_ = discountFor(required_, level);
    const int due = silverDueFor(required_, points_, level);
    materialsLabel_->setString(std::to_string(-points_));
    discountLabel_->setString(std::to_string(-discount_));
    silverLabel_->setString(std::to_string(due));
    entriesLabel_->setString(entriesText(entries_));
    const int silver = Hero::hasInstance() ? Hero::getInstance()->getSliver() : 0;
    if (silver < due) {
        silverLabel_->setColor(kRed);
        if (transfigureButton_) transfigureButton_->setEnabled(false);
    } else {
        silverLabel_->setColor(kYellow);
        // Enough silver alone is not sufficient: the goods must be there, a main card chosen and
        // no request under way.
        if (transfigureButton_) transfigureButton_->setEnabled(stone_ && mainInfo_ && !requestSent_);
    }
}

// Refreshes the material panel only. The main panel's price catches up when onOK calls
// onUpdateNum.
void HFTransfiguredView::onUpdateNum2() {
    panelPointsLabel_->setString(std::to_string(-points_));
    panelEntriesLabel_->setString(entriesText(entries_));
}

// Each card id has one entry in materials_, whose number is the copies added. The pointer returned
// still belongs to that array.
Card* HFTransfiguredView::GetExcard(int cardId) const {
    for (eng::Ref* object : *materials_)
        if (static_cast<Card*>(object)->getID() == cardId) return static_cast<Card*>(object);
    return nullptr;
}

// A copy of the main card itself counts double: a row value of 400 gives 800. -1 marks a card
// without a row, which differs from a real value of 0.
int HFTransfiguredView::valueOf(int cardId) const {
    TransfiguredInfo* row = recordOf(keyOf(cardInfo(cardId)));
    if (!row) return -1;
    const int value = row->m_iReplaceMoney;
    return mainInfo_ && cardId == mainInfo_->m_iCardID ? value * 2 : value;
}

// Adds one copy per call. The checks run before any change, so a refusal leaves points_, entries_
// and materials_ untouched.
void HFTransfiguredView::addMaterial(Card* card) {
    CardInfo* info = cardInfo(card->getID());
    if (!info || !checkIsEnable(card, true) || !mainInfo_ || !record_) return;
    const Key key = keyOf(info);
    // Only the points already present are compared, so the last copy may overshoot: at 9900 of
    // 10000 a copy worth 400 is still accepted and brings 10300.
    if (points_ >= required_) {
        smithy::toast(smithy::key("materialEnough"));
        return;
    }
    if (entries_ >= kMaxEntries) {
        smithy::toast(smithy::key("NumEnough"));
        return;
    }
    if (info->m_iQuality >= record_->m_iResultQuality) {
        smithy::toast(smithy::key("CanNotAdd"));
        return;
    }
    if (key.unique == 1 && key.quality == 5) {
        smithy::toast(smithy::key("noJingying"));
        return;
    }
    if (info->m_iType != mainInfo_->m_iType) {
        smithy::toast(smithy::key("SameType"));
        return;
    }
    // One copy of the main card must remain for the main slot, so a single owned copy cannot serve
    // as material.
    const bool isMain = card->getID() == mainInfo_->m_iCardID;
    if (isMain && card->getNum() <= 1) {
        smithy::toast(smithy::text(30546));
        return;
    }
    // A material whose key has no conversion row has no value: refused.
    const int value = valueOf(card->getID());
    if (value < 0) {
        smithy::toast(smithy::key("CanNotAdd"));
        return;
    }
    if (Card* entry = GetExcard(card->getID())) {
        // With 3 copies of the main card owned, the second is accepted (1 + 1 < 3) and the third
        // refused (2 + 1 >= 3). Other cards may be used up to the number owned.
        if ((isMain && entry->getNum() + 1 >= card->getNum()) || entry->getNum() >= card->getNum()) {
            smithy::toast(smithy::text(30546));
            return;
        }
        entry->setNum(entry->getNum() + 1);
        const int index = static_cast<int>(materials_->indexOfObject(entry));
        // A slot whose cell is not built yet needs no redraw, because reloadDataForCell reads the
        // current number when it fills it.
        if (eng::Node* slot = pageView_->getCellAtIndex(index))
            if (slot->getChildByTag(kTagCell)) reloadDataForCell(pageView_, slot);
    } else {
        // The entry goes in before its slot, because reloadDataForCell ignores an index at or
        // beyond the array's count. Both are appended, which keeps slot index and entry index
        // equal.
        materials_->addObject(Card::create(card->getID(), 1));
        eng::Node* slot = eng::Node::create();
        slot->setContentSize(kCellSize);
        slot->setAnchorPoint(eng::Point(0.5f, 0.5f));
        pageView_->addCellToPage(slot);
    }
    points_ += value;
    ++entries_;
    onUpdateNum2();
}

// Takes one copy back. It relies on slots and entries sharing the same order, and a touch outside
// that range or during a request does nothing.
void HFTransfiguredView::PageCellTouched(HPageView* view, eng::Node* slot, eng::Touch*) {
    const int index = view ? view->getIndexAtCell(slot) : -1;
    if (index < 0 || static_cast<std::size_t>(index) >= materials_->count() || requestSent_) return;
    auto* entry = static_cast<Card*>(materials_->objectAtIndex(static_cast<std::size_t>(index)));
    // The value is read while the entry is still in the array, as removing it below may destroy
    // it. It equals the value added earlier, since a change of main card empties the list.
    points_ -= std::max(0, valueOf(entry->getID()));
    --entries_;
    if (entry->getNum() < 2) {
        materials_->removeObjectAtIndex(static_cast<std::size_t>(index));
        view->removeCellAtIndex(static_cast<unsigned int>(index));
    } else {
        entry->setNum(entry->getNum() - 1);
        reloadDataForCell(view, slot);
    }
    onUpdateNum2();
}

// Rebuilds the slot's content from the entry at the same index. The old cell is removed by its tag
// first, otherwise a second one would be stacked over it.
void HFTransfiguredView::reloadDataForCell(HPageView* view, eng::Node* slot) {
    const int index = view ? view->getIndexAtCell(slot) : -1;
    if (index < 0 || static_cast<std::size_t>(index) >= materials_->count()) return;
    if (slot->getChildByTag(kTagCell)) slot->removeChildByTag(kTagCell, true);
    auto* entry = static_cast<Card*>(materials_->objectAtIndex(static_cast<std::size_t>(index)));
    HCardPageViewCell* cell = HCardPageViewCell::create(entry);
    cell->setPosition(eng::Point(kCellSize.width / 2.0f, kCellSize.height / 2.0f));
    cell->setScale(0.85f);
    slot->addChild(cell, 1, kTagCell);
    cell->updateFontColor(kWhite);
    cell->updateNewNumber(kCardCellTimes);
}

void HFTransfiguredView::setDisableCard(HCardPageViewCell* cell, Card* card) {
    if (cell) cell->CardSpriteWithGrayColor(!checkIsEnable(card, false));
}

// With hide set, only cards that pass the current mode's rule are kept. If listFor gives no list,
// cards is shown as it came in.
void HFTransfiguredView::setHideCard(bool hide, HPageView* view, eng::Array* cards, int quality, int race) {
    if (!cards) return;
    if (eng::Array* list = HFDeckView::listFor(quality, race)) {
        cards->removeAllObjects();
        for (eng::Ref* object : *list)
            if (!hide || checkIsEnable(static_cast<Card*>(object), false)) cards->addObject(object);
    }
    HFDeckView::fillPageView(view, cards);
}

// A main card is required first, because a material's type, quality limit and value are judged
// against it.
void HFTransfiguredView::onAddCard(eng::Ref*) {
    if (!main_->getCard()) {
        smithy::toast(smithy::key("AddCard"));
        return;
    }
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    mainPanel_->setVisible(false);
    mainPanel_->setPosition(eng::Point(win.width, 0.0f));
    materialPanel_->setVisible(true);
    materialPanel_->setPosition(eng::Point(0.0f, 0.0f));
    // The redraw must follow the visibility change, since the greying asks checkIsEnable, which
    // depends on the panel shown. The same holds in onOK.
    if (deckView_) deckView_->redrawCells();
}

void HFTransfiguredView::onOK(eng::Ref*) {
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    materialPanel_->setVisible(false);
    materialPanel_->setPosition(eng::Point(win.width, 0.0f));
    mainPanel_->setVisible(true);
    mainPanel_->setPosition(eng::Point(0.0f, 0.0f));
    if (deckView_) deckView_->redrawCells();
    // Adding and removing materials updated only the material panel, so the main panel's price and
    // button are brought up to date here.
    onUpdateNum();
}

// Sends the main card's id and, for each material, a pair of id and number of copies. A second tap
// during a request is ignored.
void HFTransfiguredView::onTransfigured(eng::Ref*) {
    Card* held = main_ ? main_->getCard() : nullptr;
    if (!held || requestSent_) return;
    std::vector<std::pair<int, int>> entries;
    for (eng::Ref* object : *materials_)
        entries.emplace_back(static_cast<Card*>(object)->getID(), static_cast<Card*>(object)->getNum());
    HSocketProxy* proxy = smithy::socketProxy();
    // Leaving before requestSent_ is set keeps the tab usable when there is no connection object
    // to send through.
    if (!proxy) return;
    proxy->sendDianhuaCard(held->getID(), entries);
    requestSent_ = true;
    HFusionPending::startReplyWait(this, [this] { onRequestLost(); });
    if (transfigureButton_) transfigureButton_->setEnabled(false);
    if (pending_) {
        pending_->transfigureMain = held->getID();
        pending_->transfigureMaterials.clear();
        // Only the ids are remembered, one per distinct card, without the number of copies.
        for (const auto& entry : entries) pending_->transfigureMaterials.push_back(entry.first);
    }
}

// Keeps the selection so that the player can try again; onUpdateNum decides afresh whether the
// button may be enabled. If the reply has already arrived, only the wait is stopped.
void HFTransfiguredView::onRequestLost() {
    HFusionPending::stopReplyWait(this);
    if (!requestSent_) return;
    requestSent_ = false;
    onUpdateNum();
}

// Ends the wait and the lock before reading anything, so even a null or short body frees the tab.
// Fewer than 4 bytes count as 0, which skips the effect and the toast, and the selection is
// cleared in either case.
int HFTransfiguredView::onTransfiguredResult(ByteArray* body) {
    HFusionPending::stopReplyWait(this);
    requestSent_ = false;
    const int cardId = body && body->leftLength() >= 4 ? body->readInt() : 0;
    if (cardId > 0) {
        HCommonFun::playAnimationEffectInNode(this, 10, kTagEffect, eng::Point(240.0f, 400.0f), 3);
        // A new card without a record has no name to show.
        if (CardInfo* info = cardInfo(cardId))
            if (info->getName()) smithy::toast(HLocalizedStringGetter::formatByKey("obtainCard", info->getName()->getCString()));
    }
    reset();
    return cardId;
}

// Clears the selection, totals and button but leaves the result slot alone, so its card stays
// until chooseMain replaces it. With the records null, addMaterial refuses cards until a new main
// card is chosen. The null checks let it run before the panels are built.
void HFTransfiguredView::reset() {
    if (stoneBox_) stoneBox_->setVisible(false);
    if (stoneLabel_) stoneLabel_->setVisible(false);
    entries_ = points_ = discount_ = required_ = 0;
    stone_ = false;
    setRecords(nullptr, nullptr);
    const char* zeros[] = {"0", "0", "0"};
    eng::LabelTTF* labels[] = {materialsLabel_, discountLabel_, silverLabel_};
    for (int i = 0; i < 3; ++i)
        if (labels[i]) labels[i]->setString(zeros[i]);
    if (entriesLabel_) entriesLabel_->setString("0/20");
    if (panelEntriesLabel_) panelEntriesLabel_->setString("0/20");
    if (panelPointsLabel_) panelPointsLabel_->setString("0");
    materials_->removeAllObjects();
    if (pageView_) pageView_->removeAllCell();
    if (main_) main_->updateCardSprite(nullptr);
    if (transfigureButton_) transfigureButton_->setEnabled(false);
}
