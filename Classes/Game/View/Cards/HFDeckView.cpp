/*
 * Draws the player's cards as a paged grid with a filter button and keeps the list behind it. A
 * filter choice updates quality_ and race_, redraws the button's labels and ends in rebuild, which
 * hands the work to the delegate if one is set and otherwise fills the list itself. The page view
 * first gets bare slots, and reloadDataForCell puts a card cell into a slot on request. Slot i
 * stands for entry i of cards_, so a change to one needs the same change to the other. A delegate
 * that is to make the first fill must be set before showUI.
 */
#include "Game/View/Cards/HFDeckView.h"

#include <cstdio>

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Model/Objects/Card.h"
#include "Game/Model/Objects/HCardPartProxy.h"
#include "Game/View/Cards/HCardFilter.h"
#include "Game/View/Cards/HCardFilterBarViewNew.h"
#include "Game/View/Cards/HCardPageViewCell.h"
#include "Game/View/Cards/HCardSprite.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/LabelTTF.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "facade/Facade.h"

namespace {

const eng::Size kPageSize(416.0f, 540.0f);
const eng::Size kCellSize(109.0f, 139.0f);
const eng::Color3B kWhite(255, 255, 255);

eng::LabelTTF* allLabel() {
    return HCommonFun::addLabelInNodeW(nullptr, 0, -1, eng::Point(), HLocalizedStringGetter::getStringByKey("All"),
                                       "Arial", 20.0f, 0.0f, kWhite);
}

// Inserts before removing so that the other entries keep their indexes: for index 1 in [A, B, C]
// the array becomes [A, X, B, C] and then [A, X, C]. If the entry is already this object, nothing
// happens.
void replaceAt(eng::Array* cards, int index, Card* card) {
    if (cards->objectAtIndex(static_cast<std::size_t>(index)) == card) return;
    cards->insertObject(card, static_cast<std::size_t>(index));
    cards->removeObjectAtIndex(static_cast<std::size_t>(index) + 1);
}

}  // namespace

HFDeckView* HFDeckView::create() { return eng::initAndAutorelease(new HFDeckView(), &HFDeckView::init); }

HFDeckView::~HFDeckView() { eng::safeRelease(cards_); }

bool HFDeckView::init() {
    if (!eng::Node::init()) return false;
    setCards(eng::Array::create());
    return true;
}

void HFDeckView::setCards(eng::Array* cards) { eng::safeAssign(cards_, cards); }

HCardPartProxy* HFDeckView::cardProxy() {
    return dynamic_cast<HCardPartProxy*>(mvc::Facade::getInstance()->retrieveProxy(HCardPartProxy::NAME));
}

void HFDeckView::showUI() {
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    // At least the size the list and its filter button need (a missing picture's placeholder is stretched).
    eng::Node* panel = HCommonFun::createPanelAtLeast("fusionRoom_icon_1.png", eng::Size(440.0f, 600.0f));
    const eng::Size panelSize = panel ? panel->getContentSize() : eng::Size(440.0f, 620.0f);
    if (panel) {
        // The panel is placed by its lower right corner, 6 from the right edge and 10 from the
        // bottom; the filter button's position is worked out from the same two numbers.
        panel->setAnchorPoint(eng::Point(1.0f, 0.0f));
        panel->setPosition(eng::Point(win.width - 6.0f, 10.0f));
        addChild(panel, 0);
    }
    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(eng::Point(0.0f, 0.0f));
    addChild(menu, 4);
    if (eng::MenuItemSprite* filter = HCommonFun::getScaleMenuItemSprite("Deck_card_xuanzheBtn.png", nullptr, nullptr,
                                                                         this, menu_selector(HFDeckView::onFilter))) {
        filter->setTag(kTagFilter);
        filter->setPosition(eng::Point(win.width - 6.0f - panelSize.width / 2.0f, 10.0f + panelSize.height - 34.0f));
        menu->addChild(filter);
        filterButton_ = filter;
    }
    setFilterLabels();
    pageView_ = HPageView::create(this, 3, 3, kPageSize, kCellSize, nullptr);
    pageView_->setPosition(eng::Point(510.0f, 30.0f));
    pageView_->setPageNuberLabelColor(kWhite);
    addChild(pageView_, 3, kTagPageView);
    // Comes last because rebuild passes pageView_ to the delegate or fills it directly.
    rebuild();
}

void HFDeckView::setFilterLabels() {
    if (!filterButton_) return;
    const eng::Size size = filterButton_->getContentSize();
    if (filterButton_->getChildByTag(kTagFilterQuality)) filterButton_->removeChildByTag(kTagFilterQuality, true);
    if (filterButton_->getChildByTag(kTagFilterRace)) filterButton_->removeChildByTag(kTagFilterRace, true);
    eng::Node* quality = nullptr;
    // Quality 7 means no quality filter. Other values count from zero while the picture and text
    // count from one, so quality 2 loads card_xing_3.png and shows X 3.
    if (quality_ == 7) {
        quality = allLabel();
    } else {
        quality = eng::Node::create();
        char name[32];
        std::snprintf(name, sizeof name, "card_xing_%d.png", quality_ + 1);
        if (eng::Sprite* star = eng::Sprite::create(name)) {
            star->setPosition(eng::Point(-18.0f, 0.0f));
            quality->addChild(star);
        }
        char text[16];
        std::snprintf(text, sizeof text, "X %d", quality_ + 1);
        HCommonFun::addStrokeLabelInNodeW(quality, 1, -1, eng::Point(12.0f, 0.0f), text, "Arial", 20.0f, 0.0f, kWhite,
                                          eng::TextHAlignment::Center, eng::TextVAlignment::Center, 1.0f,
                                          eng::Color3B(0, 0, 0));
    }
    quality->setPosition(eng::Point(size.width * 0.3f, size.height / 2.0f));
    filterButton_->addChild(quality, 2, kTagFilterQuality);
    const char* raceKey = "All";
    for (int row = 0; row < HCardFilterBarViewNew::kRaceRows; ++row)
        if (HCardFilterBarViewNew::kRaceValues[row] == race_) raceKey = HCardFilterBarViewNew::kRaceKeys[row];
    eng::Node* race = HCommonFun::addLabelInNodeW(nullptr, 0, -1, eng::Point(),
                                                  HLocalizedStringGetter::getStringByKey(raceKey), "Arial", 20.0f,
                                                  0.0f, kWhite);
    race->setPosition(eng::Point(size.width * 0.75f, size.height / 2.0f));
    filterButton_->addChild(race, 2, kTagFilterRace);
}

// Has three outcomes: a copy of the whole collection when there is no filter object or no current
// config, null when the query gives no ids, and otherwise the cards that the collection finds for
// those ids. That last list can be empty without being null, when none of the ids leads to a card.
eng::Array* HFDeckView::listFor(int quality, int race) {
    HCardPartProxy* proxy = cardProxy();
    eng::Array* owned = proxy ? proxy->getCards() : nullptr;
    eng::Array* list = eng::Array::create();
    HCardFilter* filter = HCardFilter::createFilterWithQuality(quality, race, false);
    ConfigDataCenter* centre = ConfigDataCenter::current();
    if (!filter || !centre) {
        // A copy: the list's removals never reach the collection.
        if (owned)
            for (eng::Ref* object : *owned) list->addObject(object);
        return list;
    }
    eng::Array* ids = centre->GetfilterCardsofQuanlityAndRace(filter->sqlByFilter().c_str());
    if (!ids || ids->count() == 0) return nullptr;
    for (eng::Ref* object : *ids) {
        auto* id = dynamic_cast<eng::String*>(object);
        Card* card = id && proxy ? proxy->getCard(id->intValue()) : nullptr;
        // A card already listed is skipped, so a repeated id does not give it a second slot.
        if (card && !list->containsObject(card)) list->addObject(card);
    }
    return list;
}

// Adds slots with no card cell in them; their contents come later through reloadDataForCell. A
// null list leaves the view empty.
void HFDeckView::fillPageView(HPageView* view, eng::Array* cards) {
    if (!view) return;
    view->removeAllCell();
    if (!cards) return;
    for (std::size_t i = 0; i < cards->count(); ++i) {
        eng::Node* slot = eng::Node::create();
        slot->setContentSize(kCellSize);
        slot->setAnchorPoint(eng::Point(0.5f, 0.5f));
        view->addCellToPage(slot);
    }
}

void HFDeckView::rebuild() {
    if (delegate_) {
        delegate_->setHideCard(hide_, pageView_, cards_, quality_, race_);
        return;
    }
    // A null result keeps the previous list, so the grid is refilled with the cards it already
    // had; an empty list does replace it.
    if (eng::Array* list = listFor(quality_, race_)) setCards(list);
    fillPageView(pageView_, cards_);
}

void HFDeckView::redrawCells() {
    if (!pageView_ || !cards_) return;
    for (std::size_t i = 0; i < cards_->count(); ++i) refreshCell(static_cast<int>(i));
}

HCardPageViewCell* HFDeckView::cellOf(int index) const {
    eng::Node* slot = pageView_ ? pageView_->getCellAtIndex(index) : nullptr;
    return slot ? dynamic_cast<HCardPageViewCell*>(slot->getChildByTag(kTagCell)) : nullptr;
}

int HFDeckView::indexOf(int cardId) const {
    if (!cards_) return -1;
    for (std::size_t i = 0; i < cards_->count(); ++i)
        if (static_cast<Card*>(cards_->objectAtIndex(i))->getID() == cardId) return static_cast<int>(i);
    return -1;
}

void HFDeckView::reloadDataForCell(HPageView* view, eng::Node* slot) {
    const int index = view ? view->getIndexAtCell(slot) : -1;
    if (index < 0 || !cards_ || static_cast<std::size_t>(index) >= cards_->count()) return;
    // The old cell goes first so that kTagCell names a single child, which cellOf relies on.
    if (slot->getChildByTag(kTagCell)) slot->removeChildByTag(kTagCell, true);
    auto* card = static_cast<Card*>(cards_->objectAtIndex(static_cast<std::size_t>(index)));
    HCardPageViewCell* cell = HCardPageViewCell::create(card);
    cell->setPosition(eng::Point(kCellSize.width / 2.0f, kCellSize.height / 2.0f));
    cell->setScale(0.85f);
    slot->addChild(cell, 1, kTagCell);
    cell->updateFontColor(kWhite);
    cell->updateNewNumber(kCardCellTimes);
    // Runs last, so the tab's graying applies to the finished cell and is not overwritten by the
    // font colour set above.
    if (delegate_) delegate_->setDisableCard(cell, card);
}

// Rebuilds a slot only if it already has a cell. A bare slot takes its card from the current list
// when reloadDataForCell is called for it, so skipping it here loses nothing.
void HFDeckView::refreshCell(int index) {
    if (!pageView_) return;
    if (eng::Node* slot = pageView_->getCellAtIndex(index))
        if (slot->getChildByTag(kTagCell)) reloadDataForCell(pageView_, slot);
}

void HFDeckView::PageCellTouched(HPageView* view, eng::Node* slot, eng::Touch*) {
    const int index = view ? view->getIndexAtCell(slot) : -1;
    if (index < 0 || !cards_ || static_cast<std::size_t>(index) >= cards_->count() || !delegate_) return;
    delegate_->HFDeckViewDidSelectedCard(this, static_cast<Card*>(cards_->objectAtIndex(static_cast<std::size_t>(index))));
}

void HFDeckView::PageCellLongTouched(HPageView* view, eng::Node* slot) {
    const int index = view ? view->getIndexAtCell(slot) : -1;
    if (index < 0 || !cards_ || static_cast<std::size_t>(index) >= cards_->count()) return;
    auto* card = static_cast<Card*>(cards_->objectAtIndex(static_cast<std::size_t>(index)));
    if (getChildByTag(kTagBigCard)) removeChildByTag(kTagBigCard, true);
    if (HCardSprite* big = HCardSprite::create(card->getID(), false, false)) {
        const eng::Size win = eng::Director::getInstance()->getWinSize();
        big->setPosition(eng::Point(win.width / 2.0f, win.height / 2.0f));
        addChild(big, 201, kTagBigCard);
        big->showUI();
    }
    // A long press also marks a new card as seen: the sign leaves the loaded cell, the flag is
    // cleared on the object and the proxy is told, so that all three agree.
    if (card->isNew()) {
        if (HCardPageViewCell* cell = cellOf(index))
            if (HCardSprite* widget = cell->getCardSprite()) widget->removeNewSignFromCardSprite();
        card->setFlag(0);
        if (HCardPartProxy* proxy = cardProxy()) proxy->CancelNew(card->getID());
    }
}

// Handles both a card new to the list and a changed one. A new card is appended to cards_ and gets
// a slot at the end of the page view in the same call, which keeps the indexes equal. A card with
// no copies is ignored.
void HFDeckView::AddCard(int cardId) {
    HCardPartProxy* proxy = cardProxy();
    Card* card = proxy ? proxy->getCard(cardId) : nullptr;
    if (!card || card->getNum() < 1 || !cards_) return;
    const int index = indexOf(cardId);
    if (index < 0) {
        cards_->addObject(card);
        if (pageView_) {
            eng::Node* slot = eng::Node::create();
            slot->setContentSize(kCellSize);
            slot->setAnchorPoint(eng::Point(0.5f, 0.5f));
            pageView_->addCellToPage(slot);
        }
        return;
    }
    // The collection may hold a fresh object for the card.
    replaceAt(cards_, index, card);
    refreshCell(index);
}

// Decides by what the collection holds now, so the collection must be updated before this call.
// With copies left, say 3 down to 2, the entry stays and is redrawn; with none left, the entry and
// its slot both go, and later indexes move down by one.
void HFDeckView::deleteCard(int cardId) {
    const int index = indexOf(cardId);
    if (index < 0) return;
    HCardPartProxy* proxy = cardProxy();
    Card* card = proxy ? proxy->getCard(cardId) : nullptr;
    if (card && card->getNum() > 0) {
        replaceAt(cards_, index, card);
        refreshCell(index);
        return;
    }
    // Only the list's own array loses the card.
    cards_->removeObjectAtIndex(static_cast<std::size_t>(index));
    if (pageView_) pageView_->removeCellAtIndex(static_cast<unsigned int>(index));
}

void HFDeckView::onFilter(eng::Ref*) {
    if (getChildByTag(kTagPicker)) return;
    HCardFilterBarViewNew* picker = HCardFilterBarViewNew::create();
    if (!picker) return;
    picker->setFilerDelegate(this);
    picker->setQualityIndex(quality_);
    picker->setRaceIndex(race_);
    addChild(picker, 210, kTagPicker);
    picker->showUI();
}

// Row 0 selects all, stored as 7, and the other rows are one above the stored quality: row 3 gives
// 2, which the label shows as X 3. Both values are set before rebuild, so the list is filled once.
void HFDeckView::CardFiltrerQualityAndRace(int qualityRow, int race) {
    quality_ = qualityRow <= 0 ? 7 : qualityRow - 1;
    race_ = race;
    setFilterLabels();
    rebuild();
}

// Uses the same row mapping as above and keeps the race, so the two filters combine.
void HFDeckView::CardFilterForQuality(int row, eng::Node*) {
    quality_ = row <= 0 ? 7 : row - 1;
    setFilterLabels();
    rebuild();
}

void HFDeckView::CardfilterForRace(int race, eng::Node*) {
    race_ = race;
    setFilterLabels();
    rebuild();
}
