/*
 * Runs the deck editing screen: one strip shows the selected deck, the other the owned cards with
 * copies left to place. HCardPartProxy holds the decks and cards, while selectCards_ and cards_
 * are this layer's own ordered lists, each matched index by index with the cells of its strip.
 * Cells start as empty slots, and reloadDataForCell fills them from the list of the strip that
 * asks. A drag between strips changes the deck through the proxy first and then adjusts lists,
 * strips and view counts. Any change to a list therefore needs the same change in its strip, or
 * cells show the wrong cards. The filter, the deck statistics and the deck manager are handled
 * here too.
 */
#include "Game/View/Cards/HCardLayer.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/CommonUI/Helpers/HSoundHelper.h"
#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/Config/Battle/ActorLevelInfo.h"
#include "Game/Config/Battle/CardInfo.h"
#include "Game/Config/Battle/MonsterInfo.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Model/Objects/Card.h"
#include "Game/Model/Objects/Deck.h"
#include "Game/Model/Objects/HCardPartProxy.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/Teach/TeachManager.h"
#include "Game/View/Cards/HCardFilter.h"
#include "Game/View/Cards/HCardFilterBarViewNew.h"
#include "Game/View/Cards/HCardManager.h"
#include "Game/View/Cards/HCardPageViewCell.h"
#include "Game/View/Cards/HCardSprite.h"
#include "Game/View/Cards/HCardinfoView.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ScopedRetain.h"
#include "engine/base/String.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/text/LabelTTF.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "facade/Facade.h"

namespace {

const eng::Size kStripSize(960.0f, 226.0f);
// Used for every slot in both strips; half of it is also the point where a card cell is centred
// inside its slot.
const eng::Size kCellSize(126.0f, 200.0f);
const eng::Color3B kWhite(255, 255, 255);
constexpr float kFlySeconds = 0.2f;

// A reference held for as long as some copy of the holder lives (an action's callback that may never run).
std::shared_ptr<eng::Ref> holdRef(eng::Ref* ref) {
    if (ref) ref->retain();
    // A shared_ptr given a deleter runs it even when the pointer is null, hence the check inside.
    // The reference taken above is given back once, when the last copy of the holder goes.
    return std::shared_ptr<eng::Ref>(ref, [](eng::Ref* held) {
        if (held) held->release();
    });
}

// Uses one picture for both states and darkens the pressed copy. Returns null when the picture
// cannot be loaded, and showUI then leaves that button out.
eng::MenuItemSprite* tintedButton(const char* file, eng::Ref* target, eng::SEL_MenuHandler selector) {
    eng::Sprite* normal = eng::Sprite::create(file);
    eng::Sprite* pressed = eng::Sprite::create(file);
    if (!normal || !pressed) return nullptr;
    pressed->setColor(eng::Color3B(129, 129, 129));
    return eng::MenuItemSprite::create(normal, pressed, nullptr, target, selector);
}

// Counters are kept as text objects because the statistics dictionary carries engine objects. Each
// place gets its own "0".
eng::Array* textCounters(int count) {
    eng::Array* list = eng::Array::createWithCapacity(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) list->addObject(eng::String::create("0"));
    return list;
}

// Adds copies to one counter by replacing its string. An index outside the list is ignored, so a
// value without a counter is simply not counted.
void addTo(eng::Array* list, int index, int copies) {
    if (index < 0 || static_cast<std::size_t>(index) >= list->count()) return;
    auto* text = static_cast<eng::String*>(list->objectAtIndex(static_cast<std::size_t>(index)));
    // The sum is worked out before the removal, because the list may hold the last reference to
    // the old string.
    eng::String* sum = eng::String::create(std::to_string(text->intValue() + copies));
    list->removeObjectAtIndex(static_cast<std::size_t>(index));
    list->insertObject(sum, static_cast<std::size_t>(index));
}

}  // namespace

HCardPartProxy* HCardLayerDelegate::getCardPartProxy() {
    return static_cast<HCardPartProxy*>(mvc::Facade::getInstance()->retrieveProxy(HCardPartProxy::NAME));
}

HCardLayer::~HCardLayer() {
    eng::safeRelease(cards_);
    eng::safeRelease(selectCards_);
    eng::safeRelease(levelInfo_);
}

void HCardLayer::setCards(eng::Array* cards) { eng::safeAssign(cards_, cards); }
void HCardLayer::setSelectCards(eng::Array* cards) { eng::safeAssign(selectCards_, cards); }
void HCardLayer::setactorLevelInfo(ActorLevelInfo* info) { eng::safeAssign(levelInfo_, info); }

// Prefers the delegate's proxy and otherwise asks the facade by name. Callers test the result for
// null.
HCardPartProxy* HCardLayer::proxy() const {
    if (getDelegate()) return getDelegate()->getCardPartProxy();
    return static_cast<HCardPartProxy*>(mvc::Facade::getInstance()->retrieveProxy(HCardPartProxy::NAME));
}

// Without a level record the capacity is 0, and that value is passed to the proxy as the deck's
// limit.
int HCardLayer::capacity() const {
    return levelInfo_ ? levelInfo_->m_iDeckCapacity : 0;
}

bool HCardLayer::tutorialRuns() {
    // Only the low byte counts: a value of 259 is 0x103, whose low byte is 3, so the tutorial
    // still runs. Without a hero it does not run.
    return Hero::hasInstance() && (Hero::getInstance()->getPropNum(86) & 0xFF) <= 5;
}

// ---- Showing ---------------------------------------------------------------------------------------

void HCardLayer::showUI() {
    if (isShowUI()) return;
    setFullScreen(true);
    HBaseLayer::showUI();
    setModeDialog(true);
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    setContentSize(win);
    ConfigDataCenter* centre = ConfigDataCenter::current();
    // Needs both the configuration and a hero. If either is missing the record stays null, and
    // updateDeckInfo then draws no counts.
    setactorLevelInfo(centre && Hero::hasInstance() ? centre->getActorLevelInfo(Hero::getInstance()->getLevel())
                                                    : nullptr);
    // Fresh lists are in place before the strips are made, so reloadDataForCell has a list to look
    // into.
    setCards(eng::Array::create());
    setSelectCards(eng::Array::create());

    addChild(eng::LayerColor::create(eng::Color4B(0, 0, 0, 255), win.width, win.height), -3);
    if (eng::Sprite* background = eng::Sprite::create("deck_background.png")) {
        background->setPosition(eng::Point(win.width / 2.0f, win.height / 2.0f));
        addChild(background, -2);
    }
    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(eng::Point(0.0f, 0.0f));
    addChild(menu, 5, kTagMenu);
    const struct {
        int tag;
        const char* picture;
        eng::Point at;
    } buttons[] = {{kTagAuto, "deck_btn_autoDeck.png", eng::Point(333.0f, 589.0f)},
                   {kTagManager, "deck_btn_manager.png", eng::Point(691.0f, 589.0f)},
                   {kTagFilter, "Deck_card_xuanzheBtn.png", eng::Point(615.0f, 265.0f)},
                   {kTagInfo, "deck_btn_info.png", eng::Point(512.0f, 589.0f)}};
    // The four buttons share one handler, which tells them apart by tag. The filter button's tag
    // is also how setFilterLabels finds it.
    for (const auto& b : buttons) {
        eng::MenuItemSprite* item = tintedButton(b.picture, this, menu_selector(HCardLayer::handleTopBarEvent));
        if (!item) continue;
        item->setAnchorPoint(eng::Point(0.0f, 0.5f));
        item->setPosition(b.at);
        item->setTag(b.tag);
        menu->addChild(item);
    }
    if (eng::MenuItemSprite* close = HCommonFun::getScaleMenuItemSprite(
            "task_btn_close_n.png", nullptr, nullptr, this, menu_selector(HCardLayer::onClose))) {
        const eng::Size c = close->getContentSize();
        close->setPosition(eng::Point(win.width - c.width / 2.0f, win.height - c.height / 2.0f));
        close->setTag(kTagClose);
        menu->addChild(close);
    }
    // Has to follow the menu, because the labels are children of the filter button and
    // setFilterLabels returns without a word when that button is not there.
    resetFilterLabels();
    updateDeckInfo();
    addCardTodeck();
}

void HCardLayer::removeUI() {
    if (!isShowUI()) return;
    // An unfinished drag is ended first, while its node and cell can still be reached.
    clearDrag();
    // With these null, a flying card that lands late no longer recognises its strip and leaves the
    // slots untouched.
    deckStrip_ = nullptr;
    collectionStrip_ = nullptr;
    setCards(nullptr);
    setSelectCards(nullptr);
    setactorLevelInfo(nullptr);
    // The card detail hangs on the root node and not on this layer, so it has to be taken down
    // separately.
    if (eng::Node* root = getRootNode())
        if (eng::Node* detail = root->getChildByTag(kRootTagCardDetail)) detail->removeFromParentAndCleanup(true);
    HBaseLayer::removeUI();
    // Done last, since textures used by nodes still on the layer would count as in use.
    eng::TextureCache::getInstance()->removeUnusedTextures();
}

// Builds both strips and selects the default deck. It does not fill the deck strip itself; that is
// the work of fillDeckStrip, called from selectDeckChange.
void HCardLayer::addCardTodeck() {
    deckStrip_ = HPageView::create(this, 1, kPerPage, kStripSize, kCellSize, nullptr);
    deckStrip_->setPosition(eng::Point(0.0f, 342.0f));
    addChild(deckStrip_, 3, kTagDeckStrip);
    if (HCardPartProxy* cards = proxy()) {
        // The deck strip is stored before the deck is selected, because fillDeckStrip does nothing
        // while deckStrip_ is null. The collection strip does not exist yet, which is why
        // selectDeckChange tests for it.
        cards->resetSelectDeck();
        cards->SetSelectDeck(cards->defaultDeck());
    }
    collectionStrip_ = HPageView::create(this, 1, kPerPage, kStripSize, kCellSize, nullptr);
    collectionStrip_->setPosition(eng::Point(0.0f, 20.0f));
    addChild(collectionStrip_, 3, kTagCollectionStrip);
    _updateRightGridViewItemList();
    if (tutorialRuns())
        if (HCardPartProxy* cards = proxy()) cards->autoEditCard();
}

// ---- Lists -----------------------------------------------------------------------------------------

void HCardLayer::_updateRightGridViewItemList() {
    // A new array is filled so that sorting does not reorder the proxy's own list. The Card
    // objects are shared, so their view counts are the same ones the proxy sees. Cards with no
    // copies left are skipped, and the filter is not applied.
    eng::Array* list = eng::Array::create();
    HCardPartProxy* cards = proxy();
    if (eng::Array* owned = cards ? cards->getCards() : nullptr)
        for (eng::Ref* object : *owned)
            if (static_cast<Card*>(object)->getViewNum() > 0) list->addObject(object);
    HCardSort::createSortWithCardInfo(list);
    setCards(list);
    refillCollectionStrip();
}

void HCardLayer::_updateTableItemByFilter() {
    // The filter becomes a query on the card configuration, which returns card ids as text. Each
    // id is then looked up among the owned cards.
    HCardFilter* filter = HCardFilter::createFilterWithQuality(quality_, race_, false);
    ConfigDataCenter* centre = ConfigDataCenter::current();
    HCardPartProxy* cards = proxy();
    // If a filter cannot be made or applied, the full list is shown instead.
    if (!filter || !centre || !cards) {
        _updateRightGridViewItemList();
        return;
    }
    eng::Array* ids = centre->GetfilterCardsofQuanlityAndRace(filter->sqlByFilter().c_str());
    // A null answer leaves the present list and strip as they are, whereas an empty one clears the
    // strip.
    if (!ids) return;
    eng::Array* list = eng::Array::create();
    for (eng::Ref* object : *ids) {
        Card* owned = cards->getCard(static_cast<eng::String*>(object)->intValue());
        // Drops ids the player does not own, cards with no copies left, and cards already taken
        // from an earlier id.
        if (owned && owned->getViewNum() > 0 && !list->containsObject(owned)) list->addObject(owned);
    }
    HCardSort::createSortWithCardInfo(list);
    setCards(list);
    refillCollectionStrip();
}

// Gives the strip one empty slot per card in cards_, so setCards must come first. The cards
// themselves are made later, in reloadDataForCell.
void HCardLayer::refillCollectionStrip() {
    if (!collectionStrip_ || !cards_) return;
    collectionStrip_->removeAllCell();
    for (std::size_t i = 0; i < cards_->count(); ++i) {
        eng::Node* slot = eng::Node::create();
        slot->setContentSize(kCellSize);
        slot->setAnchorPoint(eng::Point(0.5f, 0.5f));
        collectionStrip_->addCellToPage(slot);
    }
}

void HCardLayer::fillDeckStrip() {
    if (!deckStrip_) return;
    deckStrip_->removeAllCell();
    // The deck's entries are copied into a separate array, so later inserts and removals in
    // selectCards_ do not touch the deck. Without a selected deck both list and strip end up
    // empty.
    eng::Array* entries = eng::Array::create();
    HCardPartProxy* cards = proxy();
    Deck* deck = cards ? cards->getSelectDeck() : nullptr;
    if (deck && deck->getCardArray())
        for (eng::Ref* object : *deck->getCardArray()) entries->addObject(object);
    setSelectCards(entries);
    for (std::size_t i = 0; i < entries->count(); ++i) {
        eng::Node* slot = eng::Node::create();
        slot->setContentSize(kCellSize);
        slot->setAnchorPoint(eng::Point(0.5f, 0.5f));
        deckStrip_->addCellToPage(slot);
    }
}

// Gives null when the index has no slot or the slot has not been filled yet. Callers such as
// refreshCount then skip the visual update.
HCardPageViewCell* HCardLayer::cellOf(HPageView* strip, int index) const {
    eng::Node* slot = strip ? strip->getCellAtIndex(index) : nullptr;
    return slot ? dynamic_cast<HCardPageViewCell*>(slot->getChildByTag(kTagCardCell)) : nullptr;
}

// Fills one slot on request. The slot's index in its strip picks the card, from selectCards_ for
// the deck strip and from cards_ otherwise.
void HCardLayer::reloadDataForCell(HPageView* view, eng::Node* slot) {
    const int index = view ? view->getIndexAtCell(slot) : -1;
    eng::Array* list = view == deckStrip_ ? selectCards_ : cards_;
    if (index < 0 || !list || static_cast<std::size_t>(index) >= list->count()) return;
    // A slot can be loaded more than once, so its old card cell is removed first; otherwise two
    // cells would lie on top of each other under one tag.
    if (slot->getChildByTag(kTagCardCell)) slot->removeChildByTag(kTagCardCell, true);
    auto* card = static_cast<Card*>(list->objectAtIndex(static_cast<std::size_t>(index)));
    HCardPageViewCell* cell = HCardPageViewCell::create(card);
    cell->setPosition(eng::Point(kCellSize.width / 2.0f, kCellSize.height / 2.0f));
    slot->addChild(cell, 1, kTagCardCell);
    cell->useViewCount = view == collectionStrip_;
    cell->updateFontColor(kWhite);
    cell->updateNewNumber(kCardCellTimes);
    if (view == collectionStrip_) {
        HCardPartProxy* cards = proxy();
        // A collection card is shown grey when the proxy says it cannot go into the selected deck
        // at the present capacity, and also when there is no proxy to ask.
        cell->CardSpriteWithGrayColor(!(cards && cards->isCardInsertCardToSelectDeck(card->getID(), capacity())));
    }
}

// ---- Labels ----------------------------------------------------------------------------------------

void HCardLayer::updateDeckInfo() {
    if (!levelInfo_ || !isShowUI()) return;
    HCardPartProxy* cards = proxy();
    Deck* deck = cards ? cards->getSelectDeck() : nullptr;
    const int total = deck ? deck->getCardTotal() : 0;
    const int capacity = levelInfo_->m_iDeckCapacity;
    // The labels are made anew on each update, so the old ones are taken out by tag first or the
    // texts would pile up.
    if (getChildByTag(kTagHalf)) removeChildByTag(kTagHalf, true);
    if (getChildByTag(kTagTotal)) removeChildByTag(kTagTotal, true);
    HCommonFun::addLabelInNodeW(this, 4, kTagHalf, eng::Point(372.0f, 319.0f), std::to_string(capacity / 2).c_str(),
                                "Arial", 30.0f, 0.0f, eng::Color3B(255, 255, 0));
    char text[48];
    // With a capacity of 30 and 12 cards, the half label reads 15 and this one "12 / 30" in red.
    // From 15 cards on it turns yellow. An odd capacity rounds its half down, so 25 gives 12.
    std::snprintf(text, sizeof text, "%d / %d", total, capacity);
    HCommonFun::addLabelInNodeW(this, 4, kTagTotal, eng::Point(180.0f, 319.0f), text, "Arial", 30.0f, 0.0f,
                                total < capacity / 2 ? eng::Color3B(255, 0, 0) : eng::Color3B(255, 255, 0));
}

void HCardLayer::refreshDeckName() {
    if (!isShowUI()) return;
    if (getChildByTag(kTagName)) removeChildByTag(kTagName, true);
    HCardPartProxy* cards = proxy();
    Deck* deck = cards ? cards->getSelectDeck() : nullptr;
    const char* name = deck && deck->getName() ? deck->getName()->getCString() : "";
    HCommonFun::addLabelInNodeW(this, 4, kTagName, eng::Point(135.0f, 598.0f), name, "Arial", 24.0f, 0.0f, kWhite,
                                eng::TextHAlignment::Left, eng::TextVAlignment::Top);
}

// Puts either or both labels on the filter button, replacing those there. A null argument keeps
// the current label, which is how the two single filters change just their own half.
void HCardLayer::setFilterLabels(eng::Node* quality, eng::Node* race) {
    eng::Node* menu = getChildByTag(kTagMenu);
    eng::Node* button = menu ? menu->getChildByTag(kTagFilter) : nullptr;
    if (!button) return;
    const eng::Size size = button->getContentSize();
    if (quality) {
        if (button->getChildByTag(kTagFilterQuality)) button->removeChildByTag(kTagFilterQuality, true);
        quality->setPosition(eng::Point(size.width * 0.3f, size.height / 2.0f));
        button->addChild(quality, 2, kTagFilterQuality);
    }
    if (race) {
        if (button->getChildByTag(kTagFilterRace)) button->removeChildByTag(kTagFilterRace, true);
        race->setPosition(eng::Point(size.width * 0.75f, size.height / 2.0f));
        button->addChild(race, 2, kTagFilterRace);
    }
}

void HCardLayer::resetFilterLabels() {
    const char* all = HLocalizedStringGetter::getStringByKey("All");
    setFilterLabels(HCommonFun::addLabelInNodeW(nullptr, 0, -1, eng::Point(), all, "Arial", 22.0f, 0.0f, kWhite),
                    HCommonFun::addLabelInNodeW(nullptr, 0, -1, eng::Point(), all, "Arial", 22.0f, 0.0f, kWhite));
}

// ---- Filters ---------------------------------------------------------------------------------------

void HCardLayer::CardFiltrerQualityAndRace(int qualityRow, int raceOrJob) {
    // Turns the picker's row into the stored quality: row 0 becomes 7, meaning all, and row 3
    // becomes 2. setQualityIndex does the reverse when the picker is opened again.
    quality_ = qualityRow <= 0 ? 7 : qualityRow - 1;
    race_ = raceOrJob;
    eng::Node* quality = nullptr;
    if (quality_ == 7) {
        quality = HCommonFun::addLabelInNodeW(nullptr, 0, -1, eng::Point(), HLocalizedStringGetter::getStringByKey("All"),
                                              "Arial", 22.0f, 0.0f, kWhite);
    } else {
        quality = eng::Node::create();
        char name[32];
        // Stored qualities start at 0 and the pictures at 1, so quality 2 shows card_xing_3.png
        // and the text "X 3".
        std::snprintf(name, sizeof name, "card_xing_%d.png", quality_ + 1);
        if (eng::Sprite* star = eng::Sprite::create(name)) {
            star->setPosition(eng::Point(-18.0f, 0.0f));
            quality->addChild(star);
        }
        char text[16];
        std::snprintf(text, sizeof text, "X %d", quality_ + 1);
        HCommonFun::addLabelInNodeW(quality, 1, -1, eng::Point(14.0f, 0.0f), text, "Arial", 22.0f, 0.0f, kWhite);
    }
    const char* raceKey = "All";
    // Looks the value up in the picker's own tables to find its text key. A value not listed there
    // keeps "All".
    for (int row = 0; row < HCardFilterBarViewNew::kRaceRows; ++row)
        if (HCardFilterBarViewNew::kRaceValues[row] == race_) raceKey = HCardFilterBarViewNew::kRaceKeys[row];
    eng::Node* race = HCommonFun::addLabelInNodeW(nullptr, 0, -1, eng::Point(),
                                                  HLocalizedStringGetter::getStringByKey(raceKey), "Arial", 22.0f,
                                                  0.0f, kWhite);
    setFilterLabels(quality, race);
    // Runs once quality_ and race_ are both set, as the query is built from those fields.
    _updateTableItemByFilter();
}

void HCardLayer::CardFilterForQuality(int row, eng::Node* node) {
    // Uses the same row conversion as the combined filter. race_ is kept, so the new quality is
    // combined with the race already chosen.
    quality_ = row <= 0 ? 7 : row - 1;
    setFilterLabels(node, nullptr);
    _updateTableItemByFilter();
}

void HCardLayer::CardfilterForRace(int value, eng::Node* node) {
    // Race values arrive ready to use and need no conversion from a row. quality_ stays as it was.
    race_ = value;
    setFilterLabels(nullptr, node);
    _updateTableItemByFilter();
}

// ---- Buttons ---------------------------------------------------------------------------------------

void HCardLayer::handleTopBarEvent(eng::Ref* sender) {
    auto* item = dynamic_cast<eng::Node*>(sender);
    HCardPartProxy* cards = proxy();
    if (!item || !cards) return;
    switch (item->getTag()) {
        case kTagAuto:
            // During the tutorial the deck is filled at once, without a question. Otherwise the
            // dialog asks, and okMenuItemCallback does the filling.
            if (tutorialRuns()) {
                cards->autoEditCard();
            } else if (HDialogBox* box = HDialogBox::create(this, HLocalizedStringGetter::getStringByKey("AutoDeckTip"),
                                                            "", false, DIALOG_MENU_TYPE_PICTURE)) {
                // A node can have just one parent, so a box that already has one is detached
                // before it is added here. It is detached without cleanup, which leaves its
                // actions and callbacks working.
                if (box->getParent()) box->removeFromParentAndCleanup(false);
                addChild(box, 20);
            }
            break;
        case kTagManager: mvc::Facade::getInstance()->sendNotification("DECK_GET_DECKITEMS", cards->getDecks()); break;
        case kTagFilter: {
            // One picker at a time: a further tap is ignored while a child with this tag exists.
            // The picker frees the tag by detaching itself when it closes.
            if (getChildByTag(kTagPicker)) break;
            HCardFilterBarViewNew* picker = HCardFilterBarViewNew::create();
            // The delegate and both presets are set before showUI, which scrolls the lists to
            // those rows as it builds them.
            picker->setFilerDelegate(this);
            picker->setQualityIndex(quality_);
            picker->setRaceIndex(race_);
            addChild(picker, 210, kTagPicker);
            picker->showUI();
            break;
        }
        case kTagInfo: {
            if (getChildByTag(kTagInfoPanel)) break;
            HCardinfoView* panel = HCardinfoView::create();
            Deck* deck = cards->getSelectDeck();
            panel->setDeckName(deck ? deck->getName() : nullptr);
            addChild(panel, 210, kTagInfoPanel);
            panel->showUI();
            // The statistics are null when there is no deck or the deck is empty, so the panel can
            // be given null here.
            panel->createInfoPanel(_getDeckInfo(deck));
            break;
        }
        default: break;
    }
}

void HCardLayer::okMenuItemCallback(HDialogBox* box) {
    (void)box;
    if (HCardPartProxy* cards = proxy()) cards->autoEditCard();
}

void HCardLayer::cancelMenuItemCallback(HDialogBox* box) { (void)box; }

void HCardLayer::onClose(eng::Ref* sender) {
    (void)sender;
    // A second tap during the slide cancels the first sequence and starts another, so onExit is
    // not called by both. The layer does not remove itself; that is left to the delegate once the
    // slide ends.
    stopAllActions();
    runAction(eng::Sequence::createWithTwoActions(eng::MoveTo::create(0.2f, getEnterPos()), eng::CallFunc::create([this]() {
        if (getDelegate()) getDelegate()->onExit();
    })));
    HSoundHelper::playSoundEffect(28);
}

// ---- Taps and drags --------------------------------------------------------------------------------

void HCardLayer::PageCellTouched(HPageView* view, eng::Node* slot, eng::Touch* touch) {
    (void)touch;
    // Taps are ignored while a teaching layer is up, so no large card opens beneath it.
    if (TeachManager::getInstance()->isShowTeachLayer()) return;
    auto* cell = slot ? dynamic_cast<HCardPageViewCell*>(slot->getChildByTag(kTagCardCell)) : nullptr;
    Card* card = cell ? cell->getInfo() : nullptr;
    if (!card) return;
    // The large card is found by tag, so a second tap replaces it instead of stacking another.
    if (getChildByTag(kTagBigCard)) removeChildByTag(kTagBigCard, true);
    if (HCardSprite* big = HCardSprite::create(card->getID(), false, false)) {
        const eng::Size win = eng::Director::getInstance()->getWinSize();
        big->setPosition(eng::Point(win.width / 2.0f, win.height / 2.0f));
        addChild(big, 201, kTagBigCard);
        big->showUI();
        // The second argument tells the card's menu where it was opened from: 0 for the deck
        // strip, 1 for the other.
        big->addMenuToCard(this, view == deckStrip_ ? 0 : 1);
    }
    // The first look at a new card clears the mark in three places: the sprite on screen, the
    // card's flag and the proxy.
    if (card->isNew()) {
        if (HCardSprite* widget = cell->getCardSprite()) widget->removeNewSignFromCardSprite();
        card->setFlag(0);
        if (HCardPartProxy* cards = proxy()) cards->CancelNew(card->getID());
    }
}

// Ends the drag state without restoring the cell's opacity, so callers that keep the cell on
// screen do that first. Clearing hasDrop_ also limits flying cards to changes made while a drop is
// being handled.
void HCardLayer::clearDrag() {
    if (dragNode_) {
        dragNode_->removeFromParentAndCleanup(true);
        dragNode_ = nullptr;
    }
    eng::safeRelease(dragCell_);
    dragFrom_ = nullptr;
    hasStart_ = false;
    hasDrop_ = false;
}

void HCardLayer::PageCellLongTouched(HPageView* view, eng::Node* slot) {
    auto* cell = slot ? dynamic_cast<HCardPageViewCell*>(slot->getChildByTag(kTagCardCell)) : nullptr;
    if (!cell || !cell->getInfo()) return;
    // If an earlier drag never got its end call, its cell would stay faded, so it is made opaque
    // before being let go.
    if (dragCell_) dragCell_->setOpacity(255);
    clearDrag();
    // The cell is retained for the whole drag, because its strip may drop or reload the slot
    // meanwhile.
    eng::safeAssign(dragCell_, cell);
    cell->setOpacity(100);
    dragFrom_ = view;
    dragNode_ = eng::Node::create();
    if (HCardSprite* small = HCardSprite::create(cell->getInfo()->getID(), false, true)) {
        dragNode_->addChild(small, 1, kTagCardCell);
        small->showUI();
    }
    dragNode_->setPosition(slot->convertToWorldSpace(eng::Point(kCellSize.width / 2.0f, kCellSize.height / 2.0f)));
    addChild(dragNode_, 100, kTagDragNode);
    startPoint_ = eng::Point();
    currentPoint_ = eng::Point();
}

void HCardLayer::didLongTouchedMoveToPoint(HPageView* view, const eng::Point& point) {
    if (!dragNode_ || view != dragFrom_) return;
    dragNode_->setPosition(convertToNodeSpace(point));
    // The first point reported after the long press is remembered as the place a refused card
    // flies back to.
    if (!hasStart_) {
        startPoint_ = point;
        hasStart_ = true;
    }
    currentPoint_ = point;
    // The strip that is not the source follows the finger, so that it can open a gap where the
    // card would land.
    HPageView* other = view == collectionStrip_ ? deckStrip_ : collectionStrip_;
    if (other) other->willMoveToView(point);
}

// Picks the index at which a dropped card goes in. A dropIndex known to the strip wins; otherwise
// it is the last place on the current page, or the end of the strip if that comes sooner. If
// kPerPage is 6, page 2 with 20 cells gives min(11, 20) = 11, and with 8 cells gives 8.
int HCardLayer::dropSlot(HPageView* strip) const {
    if (!strip) return 0;
    if (strip->dropIndex >= 0) return strip->dropIndex;
    const int count = strip->getChildrenCell() ? static_cast<int>(strip->getChildrenCell()->count()) : 0;
    const int page = static_cast<int>(std::max(1u, strip->getCurrentPage()));
    return std::min(page * kPerPage - 1, count);
}

void HCardLayer::didLongTouchedEndToPoint(HPageView* view, const eng::Point& point) {
    if (!dragCell_ || view != dragFrom_) return;
    // The proxy and notification calls below can reach other code, so the layer is kept alive
    // until the method ends.
    eng::ScopedRetain hold(this);
    HCardPageViewCell* cell = dragCell_;
    // A reference of its own for this method, because dragCell_ can be let go before the last use
    // of cell.
    cell->retain();
    cell->setOpacity(255);
    const int cardId = cell->getInfo() ? cell->getInfo()->getID() : 0;
    HPageView* other = view == collectionStrip_ ? deckStrip_ : collectionStrip_;
    // Read before the deck changes, because addCardToSelectDeck sets dropIndex back to -1.
    const int slot = dropSlot(other);
    const eng::Point from = hasStart_ ? startPoint_ : point;
    // The cards that land from this drop fly in from here.
    dropPoint_ = point;
    // Tells flyIntoCell that changes made during this call come from a drop, so cards fly from
    // dropPoint_ instead of just pulsing.
    hasDrop_ = true;
    bool success = false;
    HCardPartProxy* cards = proxy();
    if (view == collectionStrip_) {
        // The proxy is asked only once the card has left its own strip. A result of 1 means the
        // card went in; anything else sends it back.
        if (cards && view->didMoveViewOut(point) && cards->insertCardToSelectDeck(cardId, slot, capacity()) == 1) {
            DidCardtoSelectdeck(cardId);
            success = true;
        } else {
            // The gap the card would have filled closes.
            if (other) other->willMoveToView(eng::Point(-100000.0f, -100000.0f));
            AddAnimiForCardBack(cardId, point, from, cell);
        }
    } else if (view == deckStrip_) {
        if (cards && view->didMoveViewOut(point)) {
            cards->delCardFromSelectDeck(cardId);
            const int count = cards_ ? static_cast<int>(cards_->count()) : 0;
            // _insertCard refuses a slot beyond the end of the list, so the slot is limited to the
            // list's size, which appends the card.
            _insertCard(cardId, std::min(slot, count));
        } else {
            AddAnimiForCardBack(cardId, point, from, cell);
        }
        if (other) other->willMoveToView(eng::Point(-100000.0f, -100000.0f));
    }
    cell->release();
    // Must come after the proxy calls and _insertCard, since it clears hasDrop_ and flyIntoCell
    // would no longer animate them.
    clearDrag();
    // Success is set only by a card going into the deck, so a card taken out of it sends the same
    // notification as a refused drop.
    if (tutorialRuns()) mvc::Facade::getInstance()->sendNotification(success ? "DragCardSuccess_E" : "DragCardFail_E");
}

// Shows a temporary copy of the card flying back to where the drag began. Both points are given in
// world space and converted to the layer's own space.
void HCardLayer::AddAnimiForCardBack(int cardId, const eng::Point& from, const eng::Point& to, HCardPageViewCell* cell) {
    HCardSprite* flying = HCardSprite::create(cardId, false, true);
    if (!flying) return;
    flying->setPosition(convertToNodeSpace(from));
    addChild(flying, 100, kTagFlyingCard);
    flying->showUI();
    // The callback captures a holder along with the plain pointer, so the cell still exists after
    // the flight even if its strip has let it go.
    flying->runAction(eng::Sequence::createWithTwoActions(
        eng::MoveTo::create(kFlySeconds, convertToNodeSpace(to)),
        eng::CallFuncN::create([cell, hold = holdRef(cell)](eng::Node* node) {
            if (cell) cell->setOpacity(255);
            node->removeFromParentAndCleanup(true);
        })));
}

// Swells the card, and optionally its count label, for a moment. Both sequences end at scale 1.0,
// so repeated pulses do not make anything grow.
void HCardLayer::pulse(HCardPageViewCell* cell, bool withLabel) {
    if (!cell) return;
    if (eng::LabelTTF* label = withLabel ? cell->getCountLabel() : nullptr) {
        eng::Array* steps = eng::Array::create();
        steps->addObject(eng::ScaleTo::create(0.2f, 1.4f));
        steps->addObject(eng::ScaleTo::create(0.1f, 1.0f));
        steps->addObject(eng::ScaleTo::create(0.2f, 1.15f));
        steps->addObject(eng::ScaleTo::create(0.1f, 1.0f));
        label->runAction(eng::Sequence::create(steps));
    }
    if (HCardSprite* widget = cell->getCardSprite())
        widget->runAction(
            eng::Sequence::createWithTwoActions(eng::ScaleTo::create(0.1f, 1.15f), eng::ScaleTo::create(0.1f, 1.0f)));
}

// Animates a change in one cell. With a drop in progress a copy of the card flies from the drop
// point and the cell pulses when it lands; without one, or without a card to copy, the cell just
// pulses.
void HCardLayer::flyIntoCell(HPageView* strip, int index, bool hide, bool withLabel) {
    eng::Node* slot = strip ? strip->getCellAtIndex(index) : nullptr;
    if (!slot) return;
    HCardPageViewCell* cell = cellOf(strip, index);
    Card* card = cell ? cell->getInfo() : nullptr;
    HCardSprite* flying = hasDrop_ && card ? HCardSprite::create(card->getID(), false, true) : nullptr;
    if (!flying) {
        pulse(cell, withLabel);
        return;
    }
    // The cells of the page shown slide to their places while the card is on its way.
    strip->didCellMoveToIndex(index, dropPoint_, hide);
    // The goal is worked out from the index and not from the slot's present position, since the
    // slot may still be sliding.
    const eng::Point target = strip->getContainer()->convertToWorldSpace(strip->offsetFromIndex(static_cast<unsigned int>(index)));
    flying->setPosition(convertToNodeSpace(dropPoint_));
    addChild(flying, 100, kTagFlyingCard);
    flying->showUI();
    // The action holds the slot and its strip until it ends or is dropped with the flying card.
    flying->runAction(eng::Sequence::createWithTwoActions(
        eng::MoveTo::create(kFlySeconds, convertToNodeSpace(target)),
        eng::CallFuncN::create([this, slot, strip, holdSlot = holdRef(slot), holdStrip = holdRef(strip),
                                withLabel](eng::Node* node) {
            // Only while the slot is still one of the strip's cells on this screen.
            const int at = (strip == deckStrip_ || strip == collectionStrip_) ? strip->getIndexAtCell(slot) : -1;
            // The index is looked up again on landing, because cards added or removed during the
            // flight may have moved the slot.
            if (at >= 0) {
                slot->setVisible(true);
                pulse(cellOf(strip, at), withLabel);
            }
            node->removeFromParentAndCleanup(true);
        })));
}

void HCardLayer::refreshCount(HPageView* strip, int index, bool withPulse) {
    HCardPageViewCell* cell = cellOf(strip, index);
    if (!cell) return;
    // A cell that is not loaded needs nothing here, as reloadDataForCell sets its count when it is
    // built.
    cell->updateNewNumber(kCardCellTimes);
    if (withPulse) pulse(cell);
}

void HCardLayer::DidCardtoSelectdeck(int cardId) {
    HCardPartProxy* cards = proxy();
    Card* owned = cards ? cards->getCard(cardId) : nullptr;
    if (!owned) return;
    // The count goes down even if the card is not in the list shown, for instance because the
    // filter hides it. Only the visual part below depends on the list.
    owned->setViewNum(owned->getViewNum() - 1);
    if (!cards_) return;
    const std::size_t index = cards_->indexOfObject(owned);
    if (index == eng::Array::npos) return;
    // The last copy takes the card off the list and its cell off the strip at the same index. With
    // copies left, say 2 going to 1, the cell stays and its count pulses.
    if (owned->getViewNum() <= 0) {
        cards_->removeObjectAtIndex(index);
        if (collectionStrip_) collectionStrip_->removeCellAtIndex(static_cast<unsigned int>(index));
    } else {
        refreshCount(collectionStrip_, static_cast<int>(index), true);
    }
}

void HCardLayer::_insertCard(int cardId, int slot) {
    HCardPartProxy* cards = proxy();
    Card* owned = cards ? cards->getCard(cardId) : nullptr;
    // A slot equal to the list's size is allowed and means the end; anything beyond it is refused.
    if (!owned || !cards_ || slot < 0 || static_cast<std::size_t>(slot) > cards_->count()) return;
    const std::size_t index = cards_->indexOfObject(owned);
    if (index == eng::Array::npos) {
        owned->setViewNum(1);
        // The list is changed before the strip, since reloadDataForCell finds a new slot's card by
        // its index in cards_.
        cards_->insertObject(owned, static_cast<std::size_t>(slot));
        if (collectionStrip_) {
            eng::Node* cellSlot = eng::Node::create();
            cellSlot->setContentSize(kCellSize);
            cellSlot->setAnchorPoint(eng::Point(0.5f, 0.5f));
            collectionStrip_->addCellToPageAtIndex(cellSlot, static_cast<unsigned int>(slot));
            flyIntoCell(collectionStrip_, slot, true, true);
        }
        return;
    }
    // One more copy is free: 2 becomes 3, while 0 or less becomes 1.
    owned->setViewNum(owned->getViewNum() < 1 ? 1 : owned->getViewNum() + 1);
    // The end slot is fine for an insertion but not for an exchange, so with five cards slot 5
    // becomes index 4. The list holds at least this card, so count() - 1 cannot wrap around.
    const std::size_t target = std::min(static_cast<std::size_t>(slot), cards_->count() - 1);
    if (target != index) {
        // The card changes places with the one at the drop slot and the others stay put. List and
        // strip make the same exchange.
        cards_->exchangeObjectAtIndex(index, target);
        if (collectionStrip_)
            collectionStrip_->exchangeCellAtIndex(static_cast<unsigned int>(index), static_cast<unsigned int>(target));
    }
    HCardPageViewCell* cell = cellOf(collectionStrip_, static_cast<int>(target));
    if (cell && owned->getViewNum() == 1) cell->CardSpriteWithGrayColor(false);
    refreshCount(collectionStrip_, static_cast<int>(target), true);
}

// ---- Deck strip ------------------------------------------------------------------------------------

void HCardLayer::addCardToSelectDeck(Card* entry, int index) {
    if (!entry || !selectCards_ || !deckStrip_) return;
    eng::Node* slot = eng::Node::create();
    slot->setContentSize(kCellSize);
    slot->setAnchorPoint(eng::Point(0.5f, 0.5f));
    // Three cases share this method. A negative index appends without a flight, an index past the
    // end appends with one, and an index inside the list inserts there with one.
    if (index < 0 || static_cast<std::size_t>(index) >= selectCards_->count()) {
        selectCards_->addObject(entry);
        deckStrip_->addCellToPage(slot);
        if (index >= 0) flyIntoCell(deckStrip_, static_cast<int>(selectCards_->count()) - 1, true, false);
        // The remembered place is used up. Left as it was, dropSlot would return it for a later
        // drop that never hovered over this strip.
        deckStrip_->dropIndex = -1;
        return;
    }
    selectCards_->insertObject(entry, static_cast<std::size_t>(index));
    deckStrip_->addCellToPageAtIndex(slot, static_cast<unsigned int>(index));
    flyIntoCell(deckStrip_, index, true, false);
    deckStrip_->dropIndex = -1;
}

void HCardLayer::removeCardFromSelectDeck(Card* entry) {
    if (!entry || !selectCards_) return;
    // The entry is found by identity. One that is not listed is ignored, so a repeated removal
    // does no harm to other cells.
    const std::size_t index = selectCards_->indexOfObject(entry);
    if (index == eng::Array::npos) return;
    selectCards_->removeObjectAtIndex(index);
    if (deckStrip_) deckStrip_->removeCellAtIndex(static_cast<unsigned int>(index));
}

void HCardLayer::updateNumOfCardFromSelectDeck(Card* entry, const std::string& type) {
    if (!entry || !selectCards_ || !deckStrip_) return;
    // The type text says what happened. "DEL:" means a copy was taken from the entry, so only its
    // count needs refreshing.
    if (type.rfind("DEL:", 0) == 0) {
        const std::size_t at = selectCards_->indexOfObject(entry);
        if (at != eng::Array::npos) refreshCount(deckStrip_, static_cast<int>(at), true);
        return;
    }
    int position = -1;
    int index = -1;
    // "ADD:(2,5)" reads as the entry at position 2 and a drop at place 5. A negative second number
    // means there was no drop. Text of another form is ignored.
    if (std::sscanf(type.c_str(), "ADD:(%d,%d)", &position, &index) != 2) return;
    const int last = static_cast<int>(selectCards_->count()) - 1;
    if (position < 0 || position > last) return;
    // A drop past the end counts as one on the last entry.
    if (index > last) index = last;
    const int page = static_cast<int>(std::max(1u, deckStrip_->getCurrentPage()));
    // Pages count from 1, so page p covers positions (p - 1) * kPerPage to p * kPerPage - 1.
    const bool onPage = position >= page * kPerPage - kPerPage && position <= page * kPerPage - 1;
    // The copy was dropped while its entry stands on another page, so the entry trades places with
    // the one at the drop index to be seen. If kPerPage is 6, "ADD:(9,2)" on page 1 exchanges
    // entries 9 and 2.
    if (index >= 0 && !onPage) {
        HCardPartProxy* cards = proxy();
        // Deck, list and strip must all make the same exchange; otherwise the next fillDeckStrip
        // would show another order.
        if (Deck* deck = cards ? cards->getSelectDeck() : nullptr) deck->swapCardAtIndex(position, index);
        selectCards_->exchangeObjectAtIndex(static_cast<std::size_t>(position), static_cast<std::size_t>(index));
        deckStrip_->exchangeCellAtIndex(static_cast<unsigned int>(position), static_cast<unsigned int>(index));
        refreshCount(deckStrip_, index, false);
        flyIntoCell(deckStrip_, index, false, true);
        return;
    }
    // No new cell goes in here, so the gap opened by the drag is closed by moving the touch point
    // far away.
    deckStrip_->willMoveToView(eng::Point(-100000.0f, -100000.0f));
    // Pulses at once only when nothing flies in; otherwise the pulse waits for the landing.
    refreshCount(deckStrip_, position, index < 0);
    // Added by a drag: the card flies to the entry's cell before its count pulses.
    if (index >= 0) flyIntoCell(deckStrip_, position, false, true);
}

// Shows a newly selected deck from scratch. The collection goes back to its unfiltered list, which
// is why the labels return to "All".
void HCardLayer::selectDeckChange() {
    fillDeckStrip();
    if (collectionStrip_) _updateRightGridViewItemList();
    refreshDeckName();
    resetFilterLabels();
}

void HCardLayer::defaultDeckUpdate() {
    if (!deckStrip_) return;
    HCardPartProxy* cards = proxy();
    Deck* deck = cards ? cards->defaultDeck() : nullptr;
    if (cards) cards->SetSelectDeck(deck);
    Deck* selected = cards ? cards->getSelectDeck() : nullptr;
    eng::Array* entries = selected ? selected->getCardArray() : nullptr;
    // The entries are compared one by one by identity, not by content. When nothing differs the
    // strips are left alone, so an unchanged deck does not cause a rebuild or reset the filter
    // labels. Having no deck at all counts as a difference.
    bool same = selectCards_ && entries && entries->count() == selectCards_->count();
    for (std::size_t i = 0; same && i < entries->count(); ++i)
        same = entries->objectAtIndex(i) == selectCards_->objectAtIndex(i);
    if (same) return;
    selectDeckChange();
}

void HCardLayer::didSuccessCreateNewDeck(Deck* deck) {
    if (HCardPartProxy* cards = proxy()) cards->SetSelectDeck(deck);
    _updateRightGridViewItemList();
    resetFilterLabels();
}

void HCardLayer::didDeleteDeckWithID(int deckId) {
    (void)deckId;
    HCardPartProxy* cards = proxy();
    // The id is not needed: what matters is whether a deck is still selected. If so nothing
    // changes; if not, the deck strip and the name are cleared.
    if (cards && cards->getSelectDeck()) return;
    setSelectCards(eng::Array::create());
    if (deckStrip_) deckStrip_->removeAllCell();
    refreshDeckName();
}

// In the tutorial, takes one single-copy card out of a default deck of more than four cards, so
// that the player has room to add one.
void HCardLayer::tutorialTrim() {
    if (!isShowUI() || !tutorialRuns()) return;
    const int step = Hero::getInstance()->getPropNum(86) & 0xFF;
    // The trim saves the deck, whose echo comes back as another update: once per step is enough.
    if (trimmedStep_ == step) return;
    HCardPartProxy* cards = proxy();
    Deck* deck = cards ? cards->defaultDeck() : nullptr;
    if (!deck || deck->getCardTotal() <= 4) return;
    // Searches from the end and never reaches entry 0. With copies of 1, 2, 1 and 2, entry 3 is
    // skipped and entry 2 is removed.
    for (int i = deck->getCardClassNum() - 1; i >= 1; --i) {
        Card* entry = deck->getCardByIndex(i);
        if (!entry || entry->getNum() != 1) continue;
        // Marked before the removal, because the update it causes may come back into this method.
        // A step in which no entry fits stays unmarked and is tried again on the next update.
        trimmedStep_ = step;
        // The card goes out of the deck inspected, selected first when it is not.
        cards->SetSelectDeck(deck);
        cards->delCardFromSelectDeck(entry->getID());
        cards->_modifyViewNumBySelectedDeck();
        return;
    }
}

// Counts the deck's cards by quality, race, time and type for the info panel. Entries are weighted
// by their copies, so an entry with 3 copies adds 3 to each counter it touches.
eng::Dictionary* HCardLayer::_getDeckInfo(Deck* deck) {
    if (!deck || deck->getCardTotal() < 1) return nullptr;
    ConfigDataCenter* centre = ConfigDataCenter::current();
    if (!centre) return nullptr;
    eng::Array* quality = textCounters(11);
    eng::Array* phyle = textCounters(11);
    eng::Array* cd = textCounters(6);
    eng::Array* type = textCounters(2);
    for (int i = 0; i < deck->getCardClassNum(); ++i) {
        Card* entry = deck->getCardByIndex(i);
        CardInfo* info = entry ? centre->getCardInfoOf(entry->getID()) : nullptr;
        // Entries without their records count nowhere.
        if (!info) continue;
        const int copies = entry->getNum();
        if (info->m_iType == 1) {
            // A creature without its monster record has no race; it counts everywhere else.
            if (MonsterInfo* monster = centre->getMonsterInfoOf(info->m_iMonsterID)) {
                const int race = monster->m_iPhyle;
                // Races 0 and 1 share the first counter and the rest move down by one, so race 2
                // goes to counter 1 and race 11 to counter 10. Races from 12 up are left out.
                if (race < 12) addTo(phyle, race < 2 ? 0 : race - 1, copies);
            }
            const int c = info->m_iCdTime;
            // Six counters, open at both ends: 1 or less goes to counter 0, 4 to counter 3, and 6
            // or more to counter 5.
            addTo(cd, c <= 1 ? 0 : (c <= 6 ? c - 1 : 5), copies);
            addTo(type, 0, copies);
        } else {
            addTo(type, 1, copies);
        }
        // Quality is used as the index without a shift; addTo drops a value outside the 11
        // counters.
        addTo(quality, info->m_iQuality, copies);
    }
    eng::Dictionary* statistics = eng::Dictionary::create();
    // The total comes from the deck itself, so it can be higher than the sum of the counters when
    // some entries have no record.
    statistics->setObject(eng::String::create(std::to_string(deck->getCardTotal())), "total");
    statistics->setObject(quality, "quality");
    statistics->setObject(phyle, "phyle");
    statistics->setObject(cd, "cdTime");
    statistics->setObject(type, "type");
    return statistics;
}

// ---- Deck manager ----------------------------------------------------------------------------------

void HCardLayer::showDecks(eng::Array* decks, int mode) {
    eng::Node* root = getRootNode();
    if (!root) return;
    // The old manager goes before the new one is made, so just one is found under the root tag. If
    // creation fails, none is left open.
    removeDeckManagerView();
    HCardManager* manager = HCardManager::createWithDeck(decks, mode);
    if (!manager) return;
    root->addChild(manager, HCardManager::kRootZOrder, HCardManager::kRootTag);
    manager->showUI();
}

void HCardLayer::removeDeckManagerView() {
    eng::Node* root = getRootNode();
    // The cast guards against some other node under the same tag; without a manager nothing
    // happens.
    if (auto* manager = root ? dynamic_cast<HCardManager*>(root->getChildByTag(HCardManager::kRootTag)) : nullptr)
        manager->removeUI();
}
