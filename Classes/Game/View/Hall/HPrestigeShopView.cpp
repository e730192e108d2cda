/*
 * Builds the shop tab, with a title and one row of goods for each shop level, and carries out the
 * purchase of a card. _refreshData fills two parallel lists, titles in sections_ and goods in
 * cells_, and the table callbacks read both with the same section index. A goods item sees a
 * purchase through: onBuy opens the box, willShowQivAlertView puts the count view into it and
 * stores that as the box's user info, and didClickQivAlertViewButton reads the count back,
 * compares the cost with the hero's money and sends the request.
 */
#include "Game/View/Hall/HPrestigeShopView.h"

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/CommonUI/Text/HStringRes.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/Reputation/ReputationGoodsInfo.h"
#include "Game/Config/Reputation/ReputationLevel.h"
#include "Game/Config/Reputation/ReputationShopInfo.h"
#include "Game/Model/Hall/HPrestigeInfo.h"
#include "Game/Model/Hall/HPrestigeTabInfo.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/Model/Shop/HTowerShopCellInfo.h"
#include "Game/View/Cards/HCardSprite.h"
#include "Game/View/Shop/HTowerBuyAlertView.h"
#include "Net/HSocketProxy.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/LayerColor.h"
#include "engine/text/LabelTTF.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "facade/Facade.h"

namespace {

const eng::Size kItemSize(210, 230);
constexpr int kGoldCurrency = 0;
constexpr int kSilverCurrency = 3;
constexpr int kTextNoGold = 30449;
constexpr int kTextNoSilver = 30517;

void toast(const std::string& text) {
    // The text travels as the notification's body; an empty text sends nothing.
    if (!text.empty()) mvc::Facade::getInstance()->sendNotification("FLOAT_MESSAGE", eng::String::create(text));
}

}  // namespace

// ---- Goods item ----

HPShopGoodsItem* HPShopGoodsItem::create() {
    auto* item = new HPShopGoodsItem();
    if (!item->init()) {
        delete item;
        return nullptr;
    }
    return eng::autoreleased(item);
}

bool HPShopGoodsItem::init() {
    if (!eng::Node::init()) return false;
    eng::Sprite* back = eng::Sprite::create("Prestige_shop_cell.png");
    // The fallback keeps the card, price and lock in place when the picture is missing, since they
    // are laid out from the content size.
    const eng::Size size = back ? back->getContentSize() : kItemSize;
    setContentSize(size);
    if (back) {
        back->setPosition(size.width / 2, size.height / 2);
        addChild(back, 0);
    }
    buy_ = HCommonFun::getScaleMenuItemSprite("tower_button_goumai.png", nullptr, "tower_button_goumai.png", this,
                                              static_cast<eng::SEL_MenuHandler>(&HPShopGoodsItem::onBuy), true);
    if (buy_) {
        buy_->setPosition(155, 26);
        buy_->setTag(kBuyTag);
        // The menu sits at 0, 0, so the button's position counts from the item's own corner. Menu
        // and button can share a tag because they have different parents.
        eng::Menu* menu = eng::Menu::createWithItem(buy_);
        menu->setPosition(0, 0);
        addChild(menu, 3, kBuyTag);
    }
    // A missing button does not fail the item, so buy_ may stay null and setLock has to test it.
    return true;
}

HPShopGoodsItem::~HPShopGoodsItem() {
    // A box still open must not call back a removed item.
    if (alert_ && alert_->isShowUI()) alert_->removeUI();
    // The item holds its own reference to the box, taken in onBuy, so the pointer can still be
    // asked above whether the box is open.
    eng::safeRelease(alert_);
    eng::safeRelease(info_);
}

// Without goods the item is hidden and the rest is skipped, which is how a row shows an unused
// slot. An item that is hidden this way keeps its former card and price underneath until it gets
// goods again.
void HPShopGoodsItem::setInfo(HPShopCellInfo* info) {
    eng::safeAssign(info_, info);
    setVisible(info_ && info_->getGoods());
    if (!info_ || !info_->getGoods()) return;
    updateCardByID(info_->cardId());
    updateCardPrice(info_->isGold(), info_->price());
    setLock(info_->locked);
}

void HPShopGoodsItem::updateCardByID(int cardId) {
    // The old card goes first, so an id without a card leaves the place empty rather than showing
    // the wrong card.
    if (getChildByTag(kCardTag)) removeChildByTag(kCardTag, true);
    HCardSprite* card = HCardSprite::create(cardId, false, true);
    if (!card) {
        eng::log("HPShopGoodsItem: no card %d", cardId);
        return;
    }
    card->setScale(0.96f);
    const eng::Size size = getContentSize();
    // Lifts the card above the middle to clear the price and button at height 26: an item 230 high
    // puts it at (230 + 52) / 2 = 141 instead of 115.
    card->setPosition(size.width / 2, (size.height + 52) / 2);
    addChild(card, 1, kCardTag);
}

void HPShopGoodsItem::updateCardPrice(bool gold, int price) {
    if (getChildByTag(kPriceIconTag)) removeChildByTag(kPriceIconTag, true);
    if (getChildByTag(kPriceTag)) removeChildByTag(kPriceTag, true);
    // x moves along as parts are added: an icon 30 wide puts the price at 18 + 30 + 4 = 52.
    // Without an icon the price itself starts at 18.
    float x = 18;
    if (eng::Sprite* icon = eng::Sprite::create(gold ? "MoneyIcon_jingbi.png" : "MoneyIcon_yinbi.png")) {
        icon->setPosition(x + icon->getContentSize().width / 2, 26);
        addChild(icon, 2, kPriceIconTag);
        x += icon->getContentSize().width + 4;
    }
    HCommonFun::addLabelInNodeW(this, 2, kPriceTag, eng::Point(x, 26),
                                eng::String::createWithFormat("%d", price)->str().c_str(), "Arial", 18, 0,
                                eng::Color3B(255, 255, 255), eng::TextHAlignment::Left);
}

// Makes the cover and the lock on the first call and from then on just shows or hides them, so it
// can be called with each new info. The cover is at order 4, over the card, price and menu, and
// the lock at 5 stays clear on top of it.
void HPShopGoodsItem::setLock(bool locked) {
    const eng::Size size = getContentSize();
    if (!getChildByTag(kCoverTag)) {
        if (eng::LayerColor* cover = eng::LayerColor::create(eng::Color4B(0, 0, 0, 125), size.width, size.height))
            addChild(cover, 4, kCoverTag);
    }
    if (!getChildByTag(kLockTag)) {
        if (eng::Sprite* lock = eng::Sprite::create("Prestige_btn_lock.png")) {
            lock->setPosition(size.width / 2, size.height / 2);
            addChild(lock, 5, kLockTag);
        }
    }
    if (eng::Node* cover = getChildByTag(kCoverTag)) cover->setVisible(locked);
    if (eng::Node* lock = getChildByTag(kLockTag)) lock->setVisible(locked);
    if (buy_) buy_->setEnabled(!locked);
}

void HPShopGoodsItem::onBuy(eng::Ref* sender) {
    (void)sender;
    if (!info_ || info_->locked) return;
    // One box at a time: a second press while it is open changes nothing.
    if (alert_ && alert_->isShowUI()) return;
    QivAlertView* alert =
        QivAlertView::createAlertView("tower_alert_background.png", this, 0, ALERTVIEW_TYPE_CLOSE_AND_MAIN);
    if (!alert) return;
    alert->m_mainPicture = "tower_button_blue.png";
    alert->m_mainCaption = HLocalizedStringGetter::getStringByKey("Buy");
    // Stored before it is shown, so that the destructor can close it and the test above can find
    // it open.
    eng::safeAssign(alert_, alert);
    alert->showAlertView();
}

// Describes the goods as a tower shop offer, which lets the tower shop's buy view serve as the
// body of this box.
void HPShopGoodsItem::willShowQivAlertView(QivAlertView* view, const eng::Size& size, int ownerTag) {
    (void)ownerTag;
    if (!view || !info_) return;
    HTowerShopCellInfo* offer = HTowerShopCellInfo::create();
    offer->itemId = info_->cardId();
    offer->cardId = info_->cardId();
    offer->price = info_->price();
    offer->goodsType = 2;
    HTowerBuyAlertView* body = HTowerBuyAlertView::createWithSize(size);
    if (!body) return;
    body->setInfo(offer);
    body->currencyIndex = info_->isGold() ? kGoldCurrency : kSilverCurrency;
    view->addChild(body, 5);
    // The body has to be in the box before show runs, because the test below takes a missing
    // parent to mean that the box was closed.
    body->show();
    // show closes the box when nothing can be bought.
    if (!body->getParent()) return;
    // The request's count is one byte: the screen never shows more than it holds.
    if (body->getBuyMaxNub() <= 0 || body->getBuyMaxNub() > kMaxCount) body->setBuyMaxNub(kMaxCount);
    // Set last, so a body that closed its box is never stored. Without user info the click handler
    // below finds no count and buys nothing.
    view->setUserInfo(body);
}

// Reacts to the main button only. Lock, price and currency are read from info_ at the moment of
// the click, not from the offer made when the box opened.
void HPShopGoodsItem::didClickQivAlertViewButton(QivAlertView* view, int buttonTag, int ownerTag) {
    (void)ownerTag;
    if (!view || buttonTag != view->m_mainTag || !info_ || info_->locked) return;
    auto* body = dynamic_cast<HTowerBuyAlertView*>(view->getUserInfo());
    const int count = body ? body->getTotalNum() : 0;
    if (count < 1) return;
    // Too large a count is refused, not cut down, so no other amount than the one chosen is
    // requested.
    if (count > kMaxCount) {
        eng::log("HPShopGoodsItem: a count of %d does not fit the request; nothing sent", count);
        return;
    }
    // Widened before multiplying: 100 cards at 30,000,000 cost 3,000,000,000, more than a 32-bit
    // int can hold.
    const long long cost = static_cast<long long>(count) * info_->price();
    Hero* hero = Hero::getInstance();
    const bool gold = info_->isGold();
    const long long held = gold ? hero->getGold() : hero->getSliver();
    // Having exactly the cost is enough. Nothing is deducted here; the method ends with the
    // request.
    if (held < cost) {
        toast(stringResText(gold ? kTextNoGold : kTextNoSilver));
        return;
    }
    mvc::Facade* facade = mvc::Facade::getInstance();
    // Without a socket proxy nothing is sent. The request also carries the reputation key and the
    // level of the shop section, both stored in the info by _refreshData.
    if (auto* socket = dynamic_cast<HSocketProxy*>(facade->retrieveProxy(HSocketProxy::NAME)))
        socket->sendPrestigeShopBuyCard(info_->cardId(), count, info_->key, info_->requiredLevel);
}

// ---- Row ----

HPShopCell* HPShopCell::create() {
    auto* cell = eng::autoreleased(new HPShopCell());
    cell->setAnchorPoint(eng::Point(0.5f, 0.5f));
    cell->setContentSize(eng::Size(HPrestigeShopView::kWidth, HPrestigeShopView::kRowHeight));
    return cell;
}

HPShopCell::~HPShopCell() { eng::safeRelease(items_); }

void HPShopCell::setItems(eng::Array* items) { eng::safeAssign(items_, items); }

// Tags are the index plus 1, as layout sets them, so indexes 0 to 2 find the slots and others give
// null.
HPShopGoodsItem* HPShopCell::itemAt(int index) const { return dynamic_cast<HPShopGoodsItem*>(getChildByTag(index + 1)); }

void HPShopCell::layout() {
    removeAllChildrenWithCleanup(true);
    const eng::Size size = getContentSize();
    // Three equal slots with the item centred in each: a row 660 wide has slots of 220, and items
    // 210 wide stand at 5, 225 and 445.
    const float slot = size.width / 3;
    for (int i = 0; i < 3; ++i) {
        HPShopGoodsItem* item = HPShopGoodsItem::create();
        if (!item) continue;
        const eng::Size own = item->getContentSize();
        item->setPosition(slot * i + (slot - own.width) / 2, (size.height - own.height) / 2);
        // A slot without goods still gets an item, hidden by setInfo(nullptr), so the positions
        // and tags of the others do not shift.
        const bool has = items_ && static_cast<std::size_t>(i) < items_->count();
        item->setInfo(has ? static_cast<HPShopCellInfo*>(items_->objectAtIndex(static_cast<std::size_t>(i))) : nullptr);
        addChild(item, 1, i + 1);
    }
}

// ---- Tab ----

HPrestigeShopView* HPrestigeShopView::create() {
    auto* view = new HPrestigeShopView();
    if (!view->init()) {
        delete view;
        return nullptr;
    }
    return eng::autoreleased(view);
}

HPrestigeShopView::~HPrestigeShopView() {
    eng::safeRelease(sections_);
    eng::safeRelease(cells_);
}

void HPrestigeShopView::setSectionNodeList(eng::Array* sections) { eng::safeAssign(sections_, sections); }

void HPrestigeShopView::setCellList(eng::Array* cells) { eng::safeAssign(cells_, cells); }

// Stops at the end of the list: from five entries, start 3 and length 3 give the last two. A null
// list gives an empty array, so the result needs no null test.
eng::Array* HPrestigeShopView::subArrayWithRange(eng::Array* list, std::size_t start, std::size_t length) {
    eng::Array* part = eng::Array::create();
    if (!list) return part;
    for (std::size_t i = start; i < list->count() && i < start + length; ++i) part->addObject(list->objectAtIndex(i));
    return part;
}

void HPrestigeShopView::showUI() {
    if (table_) return;
    table_ = HTableView::create(this, eng::Size(kWidth, 536));
    if (!table_) return;
    table_->tableDelegate = this;
    table_->recycleCells = false;
    table_->setOpenWay(kHTableViewOpenAll);
    table_->setPosition(290, 20);
    addChild(table_, 1, kTableTag);
}

// The lists have to be rebuilt first, because reloadData makes the table ask for titles and goods
// from them.
void HPrestigeShopView::refresh() {
    _refreshData();
    if (table_) table_->reloadData();
}

void HPrestigeShopView::_refreshData() {
    eng::Array* sections = eng::Array::create();
    eng::Array* cells = eng::Array::create();
    // Swapped in before the record is looked up, so a reputation without a shop shows an empty
    // table and not the goods of the one before.
    setSectionNodeList(sections);
    setCellList(cells);
    HPCellInfo* info = getInfo();
    ConfigDataCenter* data = ConfigDataCenter::current();
    ReputationShopInfo* shop = info && data ? data->getReputationShopInfoByType(info->key()) : nullptr;
    if (!shop) {
        if (info) eng::log("HPrestigeShopView: no shop record for key %d", info->key());
        return;
    }
    const std::string words = stringResText(30178);
    for (eng::Ref* object : *shop->getLevels()) {
        auto* level = static_cast<ReputationLevel*>(object);
        sections->addObject(
            eng::String::createWithFormat("%s%s%d", info->name.c_str(), words.c_str(), level->m_iLevel));
        eng::Array* goods = eng::Array::create();
        for (eng::Ref* entry : *level->getGoods()) {
            HPShopCellInfo* item = HPShopCellInfo::create();
            item->setGoods(static_cast<ReputationGoodsInfo*>(entry));
            // The level itself opens the goods: a level 10 section is locked at 9 and open at 10.
            item->locked = info->level < level->m_iLevel;
            item->requiredLevel = level->m_iLevel;
            item->key = info->key();
            goods->addObject(item);
        }
        // Added once for every title, even when the level has no goods; skipping one would shift
        // the goods of later sections under the wrong titles.
        cells->addObject(goods);
    }
}

int HPrestigeShopView::NubSectionForTableView(const HTableView* table) {
    (void)table;
    return sections_ ? static_cast<int>(sections_->count()) : 0;
}

int HPrestigeShopView::NubSubSectionForTableView(const HTableView* table, int section) {
    (void)table;
    // A valid section has a single row, which holds its goods side by side.
    return section >= 0 && section < NubSectionForTableView(table) ? 1 : 0;
}

eng::Size HPrestigeShopView::SizeForSection(const HTableView* table) {
    (void)table;
    return eng::Size(kWidth, kHeaderHeight);
}

eng::Size HPrestigeShopView::SizeForSubSection(const HTableView* table, int section) {
    (void)table;
    (void)section;
    return eng::Size(kWidth, kRowHeight);
}

HTableCell* HPrestigeShopView::CellForSection(const HTableView* table, int section) {
    if (section < 0 || section >= NubSectionForTableView(table)) return nullptr;
    auto* title = static_cast<eng::String*>(sections_->objectAtIndex(static_cast<std::size_t>(section)));
    HTableCell* header = HTableCell::create();
    header->setAnchorPoint(eng::Point(0.5f, 0.5f));
    header->setContentSize(eng::Size(kWidth, kHeaderHeight));
    // The title never shows a lock in this tab; the goods items show it themselves.
    eng::Node* node = HPrestigeNode::sectionTitleNode(title->str(), false);
    node->setPosition((kWidth - node->getContentSize().width) / 2, (kHeaderHeight - node->getContentSize().height) / 2);
    header->addChild(node, 1, 1);
    return header;
}

HTableCell* HPrestigeShopView::CellForSubSection(const HTableView* table, int section, int row) {
    // Rows count from 1, so 1 is the one row there is. The section check also guards the reads
    // from cells_, which has as many entries as sections_.
    if (row != 1 || section < 0 || section >= NubSectionForTableView(table)) return nullptr;
    HPShopCell* cell = HPShopCell::create();
    // The length of 3 matches the slots laid out by HPShopCell; with fewer goods the remaining
    // slots stay hidden.
    cell->setItems(subArrayWithRange(static_cast<eng::Array*>(cells_->objectAtIndex(static_cast<std::size_t>(section))),
                                     0, 3));
    cell->layout();
    return cell;
}
