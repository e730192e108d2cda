/*
 * Shows the player's decks as a page of slots, where a deck can be selected, made current, edited
 * or deleted, and a touch on a slot without a deck creates one. showUI lays out the panel and its
 * blank slots; reloadDataForCell later fills a slot with an HDeckCell drawn from the deck at the
 * same index of decks_. Touches move the shared selection, selected_, and the buttons act on the
 * deck it holds. Changes go through HCardPartProxy, and the mode given at creation decides which
 * checks and notifications go with them. Several handlers end in close(), which detaches the
 * layer, so they retain it first.
 */
#include "Game/View/Cards/HCardManager.h"

#include <cstdio>
#include <string>

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/CommonUI/Helpers/HSoundHelper.h"
#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/CommonUI/Text/HStringRes.h"
#include "Game/Config/Battle/ActorLevelInfo.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Model/Objects/Card.h"
#include "Game/Model/Objects/Deck.h"
#include "Game/Model/Objects/HCardPartProxy.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/View/Cards/HCardSprite.h"
#include "engine/base/Array.h"
#include "engine/base/ScopedRetain.h"
#include "engine/base/String.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/text/LabelTTF.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "facade/Facade.h"

namespace {

const eng::Color3B kPressedTint(129, 129, 129);
const eng::Color3B kTipGreen(41, 228, 27);
const eng::Color3B kTipRed(231, 0, 0);
const eng::Size kPanelSize(936.0f, 620.0f);

// Uses one picture for both states and darkens the pressed one. Returns null if the picture can't
// be loaded; showUI then leaves that button out.
eng::MenuItemSprite* tintedButton(const char* file, eng::Ref* target, eng::SEL_MenuHandler selector) {
    eng::Sprite* normal = eng::Sprite::create(file);
    eng::Sprite* pressed = eng::Sprite::create(file);
    if (!normal || !pressed) return nullptr;
    pressed->setColor(kPressedTint);
    return eng::MenuItemSprite::create(normal, pressed, nullptr, target, selector);
}

// Gives an empty string for a null deck or a deck without a name, so the result can go straight
// into a label or a message.
std::string nameOf(const Deck* deck) {
    return deck && deck->getName() ? deck->getName()->str() : std::string();
}

void toast(const std::string& text) {
    mvc::Facade::getInstance()->sendNotification("FLOAT_MESSAGE", eng::String::create(text));
}

}  // namespace

// ---- HDeckCell ---------------------------------------------------------------------------------------

HDeckCell* HDeckCell::create(Deck* deck, bool withTips) {
    // The deck has to be set before showDeck, which picks its pictures from deck_. The cell comes
    // back autoreleased, so the caller must add it to a parent or retain it.
    auto* cell = new HDeckCell();
    cell->autorelease();
    cell->setContentSize(eng::Size(kWidth, kHeight));
    cell->setAnchorPoint(eng::Point(0.5f, 0.5f));
    cell->setdeck(deck);
    cell->showDeck(withTips);
    return cell;
}

HDeckCell::~HDeckCell() { eng::safeRelease(deck_); }

// The cell keeps its own reference to the deck, which the destructor gives back. Setting a deck
// doesn't redraw anything; showDeck does that.
void HDeckCell::setdeck(Deck* deck) { eng::safeAssign(deck_, deck); }

// Draws one of three looks: a blank background for no deck, a "no card" picture under the name
// plate for a deck without entries, or a fan of up to three cards. It only adds children, so it is
// meant to run once per cell.
void HDeckCell::showDeck(bool withTips) {
    const eng::Point middle(kWidth / 2.0f, kHeight / 2.0f);
    if (!deck_) {
        if (eng::Sprite* empty = eng::Sprite::create("deck_m_card_background2.png")) {
            empty->setPosition(middle);
            addChild(empty, 0);
        }
        // A blank slot gets no glow and no tips, which is why setSelected has to check that the
        // glow exists.
        return;
    }
    const int entries = deck_->getCardClassNum();
    if (entries == 0) {
        if (eng::Sprite* none = eng::Sprite::create("card_No_cardBackgroudn.png")) {
            none->setPosition(middle);
            addChild(none, 0);
        }
    }
    const int shown = entries < 3 ? entries : 3;
    for (int i = 0; i < shown; ++i) {
        Card* entry = deck_->getCardByIndex(i);
        HCardSprite* card = entry ? HCardSprite::create(entry->getID(), false, true) : nullptr;
        if (!card) continue;
        // Each further card sits 3 right and 3 down from the one before: the offsets from the
        // middle are (3i, 10 - 3i), so (0, 10), (3, 7) and (6, 4).
        card->setPosition(middle + eng::Point(3.0f * static_cast<float>(i), 10.0f - 3.0f * static_cast<float>(i)));
        // The first card on top.
        addChild(card, 10 - i);
        card->showUI();
    }
    eng::Sprite* plate = eng::Sprite::create("deck_m_icon_1.png");
    if (plate) {
        plate->setPosition(eng::Point(kWidth / 2.0f - 3.0f, 18.0f));
        addChild(plate, 20);
        const eng::Size size = plate->getContentSize();
        HCommonFun::addLabelInNodeW(plate, 1, kTagName, eng::Point(12.0f, size.height / 2.0f), nameOf(deck_).c_str(),
                                    "Arial", 24.0f, 0.0f, eng::Color3B(255, 255, 255), eng::TextHAlignment::Left,
                                    eng::TextVAlignment::Center);
        static const char* const kJobs[] = {"warrior", "ranger", "mage", "priest"};
        const int job = deck_->getOcc();
        char badgeName[48];
        // Jobs count from 1 and the table from 0, so job 3 gives "deck_manager_mage.png". A job
        // outside 1 to 4, such as 0, falls back to the warrior badge.
        std::snprintf(badgeName, sizeof badgeName, "deck_manager_%s.png", kJobs[job >= 1 && job <= 4 ? job - 1 : 0]);
        if (eng::Sprite* badge = eng::Sprite::create(badgeName)) {
            badge->setPosition(eng::Point(size.width - badge->getContentSize().width / 2.0f, size.height / 2.0f));
            plate->addChild(badge, 2);
        }
    }
    // Created hidden; setSelected finds it by its tag and switches it on and off.
    if (eng::Sprite* glow = eng::Sprite::create("deck_m_s_effect.png")) {
        glow->setPosition(middle);
        glow->setVisible(false);
        // Behind the cards and the plate, as a halo.
        addChild(glow, -1, kTagGlow);
    }
    if (!withTips) return;
    int line = 0;
    // Adds one line of text below the cell. The shared counter moves on only when a tip is added,
    // so there are no gaps: the first tip stands at y -25, the second at -50, whichever conditions
    // hold.
    auto tip = [this, &line](const char* key, const eng::Color3B& colour) {
        HCommonFun::addLabelInNodeW(this, 25, kTagFirstTip + line,
                                    eng::Point(kWidth / 2.0f, -25.0f * static_cast<float>(line + 1)),
                                    HLocalizedStringGetter::getStringByKey(key), "Arial", 20.0f, 0.0f, colour);
        ++line;
    };
    if (isDefaultDeck()) tip("CurrentDeck", kTipGreen);
    if (checkIfTooLittleCardsOf(deck_)) tip("DeckLess", kTipRed);
    if (checkIfNotInconsistentOf(deck_)) tip("OrrLess", kTipRed);
}

// A cell without a deck stays unselected even when asked to be selected.
void HDeckCell::setSelected(bool selected) {
    selected_ = selected && deck_;
    if (eng::Node* glow = getChildByTag(kTagGlow)) glow->setVisible(selected_);
}

// The visible parts of the cell are its children, so the value is handed on to each direct child
// as well. The list may be null when there are none.
void HDeckCell::setOpacity(uint8_t opacity) {
    eng::Node::setOpacity(opacity);
    eng::Array* children = getChildren();
    for (std::size_t i = 0; children && i < children->count(); ++i)
        if (auto* child = dynamic_cast<eng::Node*>(children->objectAtIndex(i))) child->setOpacity(opacity);
}

// Compares ids rather than pointers, so two objects for the same deck still match. False for a
// blank slot or when no deck is selected.
bool HDeckCell::isDefaultDeck() const {
    auto* cards = static_cast<HCardPartProxy*>(mvc::Facade::getInstance()->retrieveProxy(HCardPartProxy::NAME));
    Deck* selected = cards ? cards->getSelectDeck() : nullptr;
    return deck_ && selected && selected->getID() == deck_->getID();
}

// True when the deck holds less than half the capacity for the hero's level. The half is rounded
// down: with a capacity of 31 the limit is 15, so 14 cards are too few and 15 are enough. When the
// hero or the level data isn't available it returns false, so no warning appears.
bool HDeckCell::checkIfTooLittleCardsOf(Deck* deck) {
    ConfigDataCenter* centre = ConfigDataCenter::current();
    if (!deck || !centre || !Hero::hasInstance()) return false;
    ActorLevelInfo* level = centre->getActorLevelInfo(Hero::getInstance()->getLevel());
    return level && deck->getCardTotal() < level->m_iDeckCapacity / 2;
}

// Returns true for a mismatch: the deck has a job, it differs from the hero's, and the deck holds
// at least one card. Decks with job 0 and empty decks don't count as mismatched.
bool HDeckCell::checkIfNotInconsistentOf(Deck* deck) {
    if (!deck) return false;
    const int job = deck->getOcc();
    const int heroJob = Hero::hasInstance() ? Hero::getInstance()->getOccupation() : 0;
    return job != 0 && job != heroJob && deck->getCardTotal() >= 1;
}

// ---- HCardManager ------------------------------------------------------------------------------------

HCardManager* HCardManager::createWithDeck(eng::Array* decks, int mode) {
    // Only stores the decks and the mode; nothing is drawn until showUI is called.
    HCardManager* manager = eng::initAndAutorelease(new HCardManager(), &HCardManager::init);
    if (!manager) return nullptr;
    manager->setDecks(decks);
    manager->mode_ = mode;
    return manager;
}

HCardManager::~HCardManager() {
    eng::safeRelease(decks_);
    eng::safeRelease(selected_);
}

void HCardManager::setDecks(eng::Array* decks) { eng::safeAssign(decks_, decks); }

// The old cell is unmarked before its reference is replaced, because selected_ may hold the last
// one. Passing null clears the selection.
void HCardManager::setselectedDeckCell(HDeckCell* cell) {
    if (selected_ == cell) return;
    if (selected_) selected_->setSelected(false);
    eng::safeAssign(selected_, cell);
    if (selected_) selected_->setSelected(true);
}

// Can return null, so callers check the result before using it.
HCardPartProxy* HCardManager::proxy() {
    return static_cast<HCardPartProxy*>(mvc::Facade::getInstance()->retrieveProxy(HCardPartProxy::NAME));
}

int HCardManager::deckCount() const {
    return decks_ ? static_cast<int>(decks_->count()) : 0;
}

void HCardManager::showUI() {
    if (isShowUI()) return;
    HBaseLayer::showUI();
    setModeDialog(true);
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    setContentSize(win);
    addChild(eng::LayerColor::create(eng::Color4B(0, 0, 0, 180), win.width, win.height), -1);

    panel_ = eng::Sprite::create("deck_m_background2.png");
    // Without the panel picture pages_ stays null, a state the other methods check for.
    if (!panel_) return;
    panel_->setPosition(eng::Point(win.width / 2.0f, win.height / 2.0f));
    addChild(panel_, 1, kTagPanel);
    const eng::Size size = panel_->getContentSize();
    HCommonFun::addLabelInNodeW(panel_, 3, -1, eng::Point(size.width / 2.0f, size.height * 0.95f),
                                HLocalizedStringGetter::getStringByKey("DeckManager"), "Arial", 32.0f, 0.0f,
                                eng::Color3B(255, 255, 155));

    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(eng::Point(0.0f, 0.0f));
    panel_->addChild(menu, 5, kTagMenu);
    if (eng::MenuItemSprite* close = HCommonFun::getScaleMenuItemSprite(
            "tower_button_close.png", nullptr, nullptr, this, menu_selector(HCardManager::onClose))) {
        const eng::Size c = close->getContentSize();
        close->setPosition(eng::Point(size.width - c.width / 2.0f, size.height - c.height / 2.0f));
        close->setTag(kTagClose);
        menu->addChild(close);
    }
    // The tag is what onButton switches on, so a new button needs a case there too. The corner is
    // the button's lower left, matching the anchor point (0, 0) set below.
    const struct {
        int tag;
        const char* picture;
        eng::Point corner;
    } buttons[] = {{kTagEdit, "Deck_btn_bianji.png", eng::Point(12.0f, 30.0f)},
                   {kTagConfirm, "Deck_btn_queding.png", eng::Point(700.0f, 33.0f)},
                   {kTagDelete, "Deck_btn_tichu.png", eng::Point(170.0f, 30.0f)}};
    for (const auto& b : buttons) {
        eng::MenuItemSprite* item = tintedButton(b.picture, this, menu_selector(HCardManager::onButton));
        if (!item) continue;
        item->setAnchorPoint(eng::Point(0.0f, 0.0f));
        item->setPosition(b.corner);
        item->setTag(b.tag);
        menu->addChild(item);
    }

    pages_ = HPageView::create(this, 1, kSlots, eng::Size(900.0f, 528.0f), eng::Size(HDeckCell::kWidth, HDeckCell::kHeight),
                               nullptr);
    pages_->doubleTouchMode = true;
    pages_->setPosition(eng::Point(18.0f, 120.0f));
    panel_->addChild(pages_, 2, kTagPages);
    if (eng::Sprite* line = eng::Sprite::create("Deck_Filter_Line.png")) {
        line->setPosition(eng::Point(size.width / 2.0f, size.height * 0.2f + 15.0f));
        panel_->addChild(line, 3);
    }
    addEmptySlots();
}

// The selection is dropped while the cells still exist, and the plain pointers to child nodes are
// cleared before those nodes go. Detaching comes last because it may release the last reference to
// this layer, so a caller that goes on using it must hold one.
void HCardManager::removeUI() {
    if (!isShowUI()) return;
    setselectedDeckCell(nullptr);
    pages_ = nullptr;
    panel_ = nullptr;
    HBaseLayer::removeUI();
    removeFromParentAndCleanup(true);
}

// Adds blank holders for all kSlots slots, however many decks there are. The spare ones serve as
// places to create a deck.
void HCardManager::addEmptySlots() {
    if (!pages_) return;
    for (int i = 0; i < kSlots; ++i) {
        eng::Node* slot = eng::Node::create();
        slot->setContentSize(eng::Size(HDeckCell::kWidth, HDeckCell::kHeight));
        // The page view places a slot by its middle; its children go from its corner.
        slot->setAnchorPoint(eng::Point(0.5f, 0.5f));
        pages_->addCellToPage(slot);
    }
}

// Null when the page view is gone, the slot has no page cell, or reloadDataForCell hasn't filled
// it yet.
HDeckCell* HCardManager::deckCellAt(int slot) const {
    eng::Node* cell = pages_ ? pages_->getCellAtIndex(slot) : nullptr;
    return cell ? dynamic_cast<HDeckCell*>(cell->getChildByTag(kTagCell)) : nullptr;
}

void HCardManager::reloadDataForCell(HPageView* view, eng::Node* cell) {
    const int slot = view ? view->getIndexAtCell(cell) : -1;
    if (slot < 0) return;
    if (HDeckCell* old = dynamic_cast<HDeckCell*>(cell->getChildByTag(kTagCell))) {
        // selected_ would otherwise keep the removed cell alive, and the buttons would go on
        // acting on its deck.
        if (old == selected_) setselectedDeckCell(nullptr);
        old->removeFromParentAndCleanup(true);
    }
    // Slot and deck share an index: with three decks, slots 0 to 2 show them and slot 3 onwards
    // get a null deck, which draws as blank.
    Deck* deck = slot < deckCount() ? dynamic_cast<Deck*>(decks_->objectAtIndex(static_cast<std::size_t>(slot))) : nullptr;
    HDeckCell* deckCell = HDeckCell::create(deck, true);
    deckCell->setPosition(eng::Point(HDeckCell::kWidth / 2.0f, HDeckCell::kHeight / 2.0f));
    cell->addChild(deckCell, 1, kTagCell);
    // This gives the panel its initial selection. Reloading the current deck's slot also moves the
    // selection back to it.
    if (deck && deckCell->isDefaultDeck()) setselectedDeckCell(deckCell);
}

// Touching a slot without a deck leaves the present selection as it is.
void HCardManager::selectSlot(eng::Node* pageCell) {
    if (!pageCell) return;
    if (auto* deckCell = dynamic_cast<HDeckCell*>(pageCell->getChildByTag(kTagCell)))
        if (deckCell->getdeck()) setselectedDeckCell(deckCell);
}

void HCardManager::PageCellTouched(HPageView* view, eng::Node* cell, eng::Touch* touch) {
    (void)touch;
    const int slot = view ? view->getIndexAtCell(cell) : -1;
    if (slot < 0) return;
    // Any slot past the last deck creates a new one. The name is the localized "Untitled" text
    // plus the deck count and one, so with three decks the suffix is 4. The panel then closes, and
    // in mode 2 ShowHCardLayer_E is sent afterwards.
    if (slot >= deckCount()) {
        eng::ScopedRetain hold(this);
        char name[128];
        std::snprintf(name, sizeof name, "%s%d", HLocalizedStringGetter::getStringByKey("Untitled"), deckCount() + 1);
        if (HCardPartProxy* cards = proxy()) cards->NewDeck(name);
        const int mode = mode_;
        close();
        if (mode == 2) mvc::Facade::getInstance()->sendNotification("ShowHCardLayer_E");
        return;
    }
    selectSlot(cell);
}

// Works as a touch followed by the confirm button. Slots without a deck are ignored here, so a
// double touch doesn't create one by this route.
void HCardManager::PagetCellDoubleTouched(HPageView* view, eng::Node* cell) {
    const int slot = view ? view->getIndexAtCell(cell) : -1;
    if (slot < 0 || slot >= deckCount()) return;
    selectSlot(cell);
    _setDeckToSelected();
}

void HCardManager::onButton(eng::Ref* sender) {
    auto* item = dynamic_cast<eng::Node*>(sender);
    if (!item) return;
    eng::ScopedRetain hold(this);
    switch (item->getTag()) {
        case kTagConfirm: _setDeckToSelected(); break;
        case kTagEdit:
            // In mode 1 editing is the same as confirming, so without a selected deck nothing
            // happens and the panel stays. In other modes the notification goes out first, then
            // the selected deck, if there is one, becomes current, and the panel closes either
            // way.
            if (mode_ == 1) {
                _setDeckToSelected();
            } else {
                mvc::Facade::getInstance()->sendNotification("ShowHCardLayer_E");
                HCardPartProxy* cards = proxy();
                Deck* deck = selected_ ? selected_->getdeck() : nullptr;
                if (cards && deck) cards->SetSelectDeck(cards->getDeck(deck->getID()));
                close();
            }
            break;
        case kTagDelete: {
            // One box at a time; a second press while it is open does nothing.
            if (getChildByTag(kTagBox)) return;
            // The last remaining deck can't be deleted: the box then has a single button and a
            // different text, and okMenuItemCallback reads this flag to do nothing.
            oneButtonBox_ = deckCount() == 1;
            const std::string text = stringResText(oneButtonBox_ ? 30473 : 30385);
            if (HDialogBox* box =
                    HDialogBox::create(this, text.c_str(), nullptr, oneButtonBox_, DIALOG_MENU_TYPE_PICTURE)) {
                // The box may already have a parent after creation. It is moved under this layer
                // with kTagBox, the tag that the check above looks for.
                if (box->getParent()) box->removeFromParentAndCleanup(false);
                addChild(box, 10, kTagBox);
            }
            break;
        }
        default: break;
    }
}

void HCardManager::okMenuItemCallback(HDialogBox* box) {
    (void)box;
    if (oneButtonBox_) return;
    // Only a selected slot that holds a deck can be deleted.
    Deck* deck = selected_ ? selected_->getdeck() : nullptr;
    HCardPartProxy* cards = proxy();
    if (!deck || !cards || !pages_) return;
    eng::ScopedRetain hold(this);
    // The id is copied first, since clearing the selection can release the cell and with it the
    // reference to the deck.
    const int id = deck->getID();
    setselectedDeckCell(nullptr);
    cards->delDeck(id);
    // pages_ is tested again because it becomes null if the panel is removed while the proxy
    // handles the deletion.
    if (!pages_) return;
    pages_->removeAllCell();
    addEmptySlots();
}

void HCardManager::cancelMenuItemCallback(HDialogBox* box) { (void)box; }

// Makes the selected deck current and closes the panel. Without a selected deck or a proxy it does
// nothing and the panel stays open.
void HCardManager::_setDeckToSelected() {
    Deck* deck = selected_ ? selected_->getdeck() : nullptr;
    HCardPartProxy* cards = proxy();
    if (!deck || !cards) return;
    eng::ScopedRetain hold(this);
    // The name is still read for the message after the proxy has switched decks, so the deck is
    // kept alive until the end.
    eng::ScopedRetain holdDeck(deck);
    // Only mode 2 refuses a deck that is too small or made for another job. The player gets a
    // message and the panel stays open for another choice.
    if (mode_ == 2 && (HDeckCell::checkIfTooLittleCardsOf(deck) || HDeckCell::checkIfNotInconsistentOf(deck))) {
        toast(stringResText(30404));
        return;
    }
    cards->SetSelectDeck(cards->getDeck(deck->getID()));
    if (mode_ == 2) toast(stringResText(30403) + nameOf(deck));
    close();
}

void HCardManager::onClose(eng::Ref* sender) {
    (void)sender;
    eng::ScopedRetain hold(this);
    HCardPartProxy* cards = proxy();
    Deck* selected = cards ? cards->getSelectDeck() : nullptr;
    // Leaving must not keep a current deck that is missing from the list, for instance after it
    // was deleted here. In that case, or when no deck is current, the first deck in the list is
    // chosen; with an empty list nothing changes.
    bool listed = false;
    for (int i = 0; selected && i < deckCount(); ++i)
        if (decks_->objectAtIndex(static_cast<std::size_t>(i)) == selected) listed = true;
    if (!listed && cards && deckCount() > 0)
        cards->SetSelectDeck(dynamic_cast<Deck*>(decks_->objectAtIndex(0)));
    HSoundHelper::playSoundEffect(28);
    close();
}

// Ends in removeUI, so the layer may be destroyed on return unless the caller retains it.
void HCardManager::close() {
    removeUI();
}
