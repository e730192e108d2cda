/*
 * Shows the cards of an album version in a paged grid and refills it when another version or an
 * index node is chosen. Each choice yields a list of card items, which cardsFromItems turns into
 * Card objects and fillGrid into cells; reloadDataForCell then adds the picture to a cell. The
 * stored rows are handed to the node picker when it opens, and the rows it reports are kept for
 * the next time. showUI has to run first, as it creates the page view that fillGrid needs, and
 * removeUI drops it again.
 */
#include "Game/View/Cards/HFigureDisLayer.h"

#include <algorithm>
#include <cstdio>

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/CommonUI/Helpers/HSoundHelper.h"
#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/Config/Album/CardIndexInfo.h"
#include "Game/Config/Album/CardItemInfo.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Model/Objects/Card.h"
#include "Game/Model/Objects/CardManualPart.h"
#include "Game/Model/Objects/CardPart.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/View/Cards/HCardSprite.h"
#include "HIGameApp.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/text/LabelTTF.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "facade/Facade.h"

namespace {

const eng::Size kCellSize(126.0f, 172.0f);

// Null while there is no application object, so callers test the result before using it.
ConfigDataCenter* centre() { return g_pGameApp ? g_pGameApp->getConfigDataCenter() : nullptr; }

// Null without a hero or when the part has another type; setDisableCard then treats the card as
// not collected.
CardManualPart* album() {
    return Hero::hasInstance() ? dynamic_cast<CardManualPart*>(Hero::getInstance()->getPart(PART_ID_CARD_MANUAL))
                               : nullptr;
}

}  // namespace

// The colour follows the album part, not the cards the hero holds: a card found in CardPart but
// not in the album is still grey. The picture must already be in the cell under kFigureCardTag,
// otherwise nothing happens.
void HFigureDisViewDelegate::setDisableCard(eng::Node* cell, Card* card) {
    if (!cell || !card) return;
    auto* widget = dynamic_cast<HCardSprite*>(cell->getChildByTag(kFigureCardTag));
    if (!widget) return;
    CardManualPart* part = album();
    widget->CardSpriteWithGrayColor(!(part && part->getCard(card->getID())));
}

// The page view and the label are not released here, since they are plain pointers to nodes in the
// layer's tree.
HFigureDisLayer::~HFigureDisLayer() {
    eng::safeRelease(cards_);
    eng::safeRelease(items_);
    eng::safeRelease(viewDelegate_);
}

void HFigureDisLayer::setCards(eng::Array* cards) { eng::safeAssign(cards_, cards); }
void HFigureDisLayer::setCardItems(eng::Array* items) { eng::safeAssign(items_, items); }
void HFigureDisLayer::setViewDelegate(HFigureDisViewDelegate* delegate) { eng::safeAssign(viewDelegate_, delegate); }

void HFigureDisLayer::showUI() {
    if (isShowUI()) return;
    HBaseLayer::showUI();
    setVisible(true);
    setFullScreen(true);
    const eng::Size window = eng::Director::getInstance()->getWinSize();
    setContentSize(window);
    // The rows start at zero to match the grid, which showHFigureDis fills with version 0.
    versionRow_ = 0;
    parentRow_ = 0;
    childRow_ = 0;
    if (!cards_) setCards(eng::Array::create());
    // Has to exist before the grid is filled, because reloadDataForCell skips the greying without
    // it.
    setViewDelegate(HFigureDisViewDelegate::create());
    setModeDialog(true);

    if (eng::Sprite* background = eng::Sprite::create("FigureDisbackground.jpg")) {
        background->setPosition(eng::Point(window.width / 2.0f, window.height / 2.0f));
        addChild(background, -1);
    }
    // A fully transparent holder for the filter button and its label, both centred at half of 247
    // by 46. Its lower edge, 72 below the window top, is the limit showHFigureDis uses for the
    // grid, so the two values must change together.
    eng::LayerColor* strip = eng::LayerColor::create(eng::Color4B(0, 0, 0, 0), 247.0f, 46.0f);
    strip->setPosition(eng::Point(30.0f, window.height - 72.0f));
    addChild(strip, 3, kFigureStripTag);
    eng::Menu* stripMenu = eng::Menu::create();
    stripMenu->setPosition(eng::Point(0.0f, 0.0f));
    strip->addChild(stripMenu);
    if (eng::MenuItemSprite* filter = HCommonFun::getScaleMenuItemSprite(
            "Fig_card_xuanzheBtn.png", nullptr, nullptr, this, menu_selector(HFigureDisLayer::onHandle))) {
        filter->setPosition(eng::Point(123.5f, 23.0f));
        stripMenu->addChild(filter, 0, kFigureFilterButtonTag);
    }
    filterLabel_ = HCommonFun::addLabelInNodeW(strip, 2, 0, eng::Point(123.5f, 23.0f),
                                               HLocalizedStringGetter::getStringByKey("All"), "Arial", 24.0f, 0.0f,
                                               eng::Color3B(255, 255, 205));

    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(eng::Point(0.0f, 0.0f));
    addChild(menu, 4, kFigureMenuTag);
    if (eng::MenuItemSprite* close = HCommonFun::getScaleMenuItemSprite(
            "FigureDis_btn_close_n.png", nullptr, nullptr, this, menu_selector(HFigureDisLayer::onClose))) {
        const eng::Size size = close->getContentSize();
        close->setPosition(eng::Point(window.width - size.width / 2.0f, window.height - size.height / 2.0f));
        menu->addChild(close, 0, kFigureCloseTag);
    }

    showHFigureDis();

    if (eng::MenuItemSprite* awards = HCommonFun::getScaleMenuItemSprite(
            "FigureDis_btn_Award.png", nullptr, nullptr, this, menu_selector(HFigureDisLayer::onViewAwardsMenu))) {
        const eng::Size size = awards->getContentSize();
        awards->setPosition(eng::Point(window.width - size.width + 25.0f, size.height - 15.0f));
        menu->addChild(awards, 4, kFigureAwardsButtonTag);
        awards->setVisible(isCanGetPrize(0));
    }

    // Names are added one per root, so a row of the chooser is also an index into the roots. The
    // placeholder for a nameless root keeps the later rows in step.
    eng::Array* names = eng::Array::create();
    if (eng::Array* roots = centre() ? centre()->getRootIndexs() : nullptr)
        for (eng::Ref* object : *roots) {
            auto* root = static_cast<CardIndexInfo*>(object);
            names->addObject(root->getName() ? root->getName() : eng::String::create("error"));
        }
    if (HMultMenuSelect* chooser = HMultMenuSelect::createWithTarger(this, names)) {
        chooser->setPosition(eng::Point(0.45f * window.width + 60.0f, 0.92f * window.height + 3.0f));
        addChild(chooser, 30, kFigureVersionChooserTag);
        chooser->showUI();
    }
}

// The page view pointer is cleared first, so a later fillGrid returns before it walks cards_,
// which is null from here on.
void HFigureDisLayer::removeUI() {
    if (!isShowUI()) return;
    pageView_ = nullptr;
    filterLabel_ = nullptr;
    setCards(nullptr);
    setCardItems(nullptr);
    setViewDelegate(nullptr);
    removeAllChildrenWithCleanup(true);
    setModeDialog(false);
    HBaseLayer::removeUI();
    setVisible(false);
}

eng::Array* HFigureDisLayer::getAllCard(int version) {
    return centre() ? centre()->getCardItemVer(version) : eng::Array::create();
}

// Keeps the order of the items and skips entries of another type, so cards_ can be shorter than
// items_. An owned card is the hero's own object, not a copy.
void HFigureDisLayer::cardsFromItems(eng::Array* items) {
    // Null becomes an empty array, because the loop below dereferences items_.
    setCardItems(items ? items : eng::Array::create());
    eng::Array* cards = eng::Array::create();
    CardPart* owned = Hero::hasInstance() ? dynamic_cast<CardPart*>(Hero::getInstance()->getPart(PART_ID_CARD)) : nullptr;
    for (eng::Ref* object : *items_) {
        auto* item = dynamic_cast<CardItemInfo*>(object);
        if (!item) continue;
        Card* card = owned ? owned->getCard(item->getCardID()) : nullptr;
        cards->addObject(card ? card : Card::create(item->getCardID(), 0));
    }
    setCards(cards);
}

// Old cells are removed first, so the new list replaces them. A cell starts out with only its size
// and its card; the picture comes later from reloadDataForCell.
void HFigureDisLayer::fillGrid() {
    if (!pageView_) return;
    pageView_->removeAllCell();
    eng::Array* cells = eng::Array::create();
    for (eng::Ref* card : *cards_) {
        eng::Node* cell = eng::Node::create();
        cell->setContentSize(kCellSize);
        // This link is how reloadDataForCell and PageCellTouched get from a cell back to its card.
        cell->setUserObject(card);
        cells->addObject(cell);
    }
    pageView_->addcellFromArrayToPage(cells);
    pageView_->reloadAllData();
}

// Loads version 0 and creates the page view only when there is none, so a repeated call just
// refills the grid.
void HFigureDisLayer::showHFigureDis() {
    cardsFromItems(getAllCard(0));
    if (!pageView_) {
        pageView_ = HPageView::create(this, 2, 6, eng::Size(920.0f, 510.0f), kCellSize, nullptr);
        if (!pageView_) return;
        pageView_->setPosition(eng::Point(20.0f, 70.0f));
        pageView_->setShowPage(true);
        pageView_->setPageNuberLabelColor(eng::Color3B(255, 246, 0));
        addChild(pageView_, 2, kFigurePageViewTag);
    }
    fillGrid();
    // The grid's top row stays under the filter strip: the grid moves down by what it would cover.
    if (eng::Node* first = pageView_->getCellAtIndex(0)) {
        const float stripBottom = eng::Director::getInstance()->getWinSize().height - 72.0f;
        const eng::Point at = pageView_->convertToWorldSpace(first->getPosition());
        // The top edge depends on the anchor: a cell at 504 with anchor 0.5 and height 172 ends at
        // 590. In a window 640 high the strip ends at 568, so the grid moves down by 22; a top
        // edge at or below 568 moves nothing.
        const float top = at.y + (1.0f - first->getAnchorPoint().y) * first->getContentSize().height;
        if (top > stripBottom) pageView_->setPositionY(pageView_->getPositionY() - (top - stripBottom));
    }
}

void HFigureDisLayer::reloadDataForCell(HPageView* view, eng::Node* cell) {
    (void)view;
    if (!cell) return;
    auto* card = dynamic_cast<Card*>(cell->getUserObject());
    // A cell that already has its picture is left alone, so a repeated request neither stacks a
    // second one nor works out the colour again.
    if (!card || cell->getChildByTag(kFigureCardTag)) return;
    HCardSprite* widget = HCardSprite::create(card->getID(), false, true);
    if (!widget) return;
    widget->setPosition(eng::Point(kCellSize.width / 2.0f, kCellSize.height / 2.0f));
    cell->addChild(widget, 1, kFigureCardTag);
    widget->showUI();
    // Comes after addChild, since setDisableCard finds the picture by its tag in the cell.
    if (viewDelegate_) viewDelegate_->setDisableCard(cell, card);
}

// Opens a large picture in the middle of the window for collected and missing cards alike. No
// pointer to it is kept; it belongs to the layer as a child.
void HFigureDisLayer::PageCellTouched(HPageView* view, eng::Node* cell, eng::Touch* touch) {
    (void)view;
    (void)touch;
    auto* card = cell ? dynamic_cast<Card*>(cell->getUserObject()) : nullptr;
    if (!card) return;
    HCardSprite* large = HCardSprite::create(card->getID(), false, false);
    if (!large) return;
    const eng::Size window = eng::Director::getInstance()->getWinSize();
    large->setPosition(eng::Point(window.width / 2.0f, window.height / 2.0f));
    addChild(large, kCardDetailZOrder);
    large->showUI();
}

void HFigureDisLayer::SelectTouched(HMultMenuSelect* select, int row) {
    (void)select;
    SelectTouched(row);
}

void HFigureDisLayer::SelectTouched(int row) {
    eng::Array* roots = centre() ? centre()->getRootIndexs() : nullptr;
    // Choosing the current version again does nothing, so a node filter in force stays as it is.
    if (row == versionRow_ || !roots || row < 0 || row >= static_cast<int>(roots->count())) return;
    auto* root = static_cast<CardIndexInfo*>(roots->objectAtIndex(static_cast<unsigned int>(row)));
    // The version comes from the root's own index, not from its row: 1000000 gives version 0 and
    // 2000000 gives version 1.
    cardsFromItems(getAllCard(root->getIndex() / 1000000 - 1));
    fillGrid();
    // The old rows refer to nodes of the previous version, so the picker has to start at the top
    // again.
    parentRow_ = 0;
    childRow_ = 0;
    versionRow_ = row;
    if (eng::Node* menu = getChildByTag(kFigureMenuTag))
        if (eng::Node* awards = menu->getChildByTag(kFigureAwardsButtonTag)) awards->setVisible(isCanGetPrize(row));
    if (filterLabel_) filterLabel_->setString(HLocalizedStringGetter::getStringByKey("All"));
}

// Looks at the first node of the first group that has nodes and tells whether it carries an award
// ID of 1 or more. The hero's cards play no part in the answer.
bool HFigureDisLayer::isCanGetPrize(int row) {
    eng::Array* roots = centre() ? centre()->getRootIndexs() : nullptr;
    if (!roots || row < 0 || row >= static_cast<int>(roots->count())) return false;
    auto* root = static_cast<CardIndexInfo*>(roots->objectAtIndex(static_cast<unsigned int>(row)));
    eng::Array* groups = root->doGetChildren();
    if (!groups || !root->isChildIndex()) return false;
    for (eng::Ref* object : *groups) {
        auto* group = dynamic_cast<CardIndexInfo*>(object);
        if (!group) continue;
        eng::Array* nodes = group->doGetChildren();
        if (!nodes || !group->isChildIndex() || nodes->count() == 0) continue;
        auto* first = dynamic_cast<CardIndexInfo*>(nodes->objectAtIndex(0));
        // This returns in either case, so later groups are not looked at: if the first filled
        // group starts with award ID 0, the result is false even when the next one has an award.
        return first && first->getAwardID() >= 1;
    }
    return false;
}

void HFigureDisLayer::onViewAwardsMenu(eng::Ref* sender) {
    (void)sender;
    // The longest int takes 11 characters and the terminator, so 24 are enough.
    char text[24];
    std::snprintf(text, sizeof text, "%d", versionRow_);
    mvc::Facade::getInstance()->sendNotification("ShowHViewAwardsLayer_E", eng::String::create(text), "");
}

void HFigureDisLayer::onHandle(eng::Ref* sender) {
    auto* button = dynamic_cast<eng::Node*>(sender);
    if (!button || button->getTag() != kFigureFilterButtonTag) return;
    // The picker's tag serves as the sign that one is open, which keeps a second tap from adding
    // another.
    if (getChildByTag(kFigurePickerTag)) return;
    HFigureDisFilterBarView* picker = HFigureDisFilterBarView::create();
    if (!picker) return;
    // The rows, the version and the delegate are set before showUI, which builds the lists and
    // scroll positions from them.
    picker->setParentRow(parentRow_);
    picker->setChildRow(childRow_);
    picker->setCurVerIndex(versionRow_);
    picker->setFilterDelegate(this);
    addChild(picker, 210, kFigurePickerTag);
    picker->showUI();
}

// Reached from the picker's confirm button after the picker has closed. A null node leaves the
// grid, the label and the stored rows unchanged.
void HFigureDisLayer::FigureDisFilterWithInfo(CardIndexInfo* node, int parentRow, int childRow) {
    if (!node) return;
    if (filterLabel_) filterLabel_->setString(node->getName() ? node->getName()->getCString() : "");
    // The statement takes at most 142 characters with the longest int, so it is not cut at 256.
    char statement[256];
    // The cast makes the order numeric: as text, 10 would come before 9.
    std::snprintf(statement, sizeof statement,
                  "select CardManualItem_iCardID from CardManualItem where  CardManualItem_iIndex = '%d' order by "
                  "cast(CardManualItem_iCardIndex as int)",
                  node->getIndex());
    eng::Array* items = centre() ? centre()->getCardsForFilterRace(statement) : nullptr;
    cardsFromItems(items ? items : eng::Array::create());
    fillGrid();
    parentRow_ = parentRow;
    childRow_ = childRow;
}

void HFigureDisLayer::onClose(eng::Ref* sender) {
    (void)sender;
    // Stops a slide still under way, including one from an earlier tap on close, so that only one
    // sequence runs and closed is called once at its end.
    stopAllActions();
    runAction(eng::Sequence::create(eng::MoveTo::create(0.2f, getEnterPos()),
                                    eng::CallFunc::create(this, callfunc_selector(HFigureDisLayer::closed)), nullptr));
    HSoundHelper::playSoundEffect(28);
}

// Runs when the slide has ended. The layer does not remove itself here but leaves that step to its
// delegate.
void HFigureDisLayer::closed() {
    if (getDelegate()) getDelegate()->onExit();
}
