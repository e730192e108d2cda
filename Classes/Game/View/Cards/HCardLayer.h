#pragma once

#include <string>

#include "Game/CommonUI/Base/HBaseLayerDelegate.h"
#include "Game/CommonUI/Base/HScreenLayer.h"
#include "Game/CommonUI/Dialogs/HDialogBox.h"
#include "Game/CommonUI/Views/HPageView.h"
#include "Game/View/Cards/HCardFilterBarViewDelegate.h"
#include "engine/ui/EditBox.h"

namespace eng {
class Array;
class Dictionary;
class LabelTTF;
}  // namespace eng
class ActorLevelInfo;
class Card;
class Deck;
class HCardPageViewCell;
class HCardPartProxy;

class HCardLayerDelegate : public HBaseLayerDelegate {
public:
    // The close animation ended.
    virtual void onExit() {}
    virtual HCardPartProxy* getCardPartProxy();
};

// The deck editor: the selected deck in an upper strip and the free cards of the collection in a lower
// strip; cards move between them by dragging or through the large card's buttons. Every change goes
// through the deck proxy; the screen redraws from the proxy's notifications.
class HCardLayer : public HScreenLayer<HCardLayerDelegate>,
                   public HCardFilterBarViewDelegate,
                   public HPageViewDataSource,
                   public eng::EditBoxDelegate,
                   public HDialogBoxDelegate {
public:
    static constexpr int kTagDeckStrip = 66;
    static constexpr int kTagCollectionStrip = 67;
    static constexpr int kTagCardCell = 20;
    static constexpr int kTagTotal = 63;
    static constexpr int kTagHalf = 64;
    static constexpr int kTagAuto = 101;
    static constexpr int kTagManager = 102;
    static constexpr int kTagFilter = 103;
    static constexpr int kTagInfo = 104;
    static constexpr int kTagMenu = 105;
    static constexpr int kTagClose = 106;
    static constexpr int kTagName = 107;
    static constexpr int kTagDragNode = 108;
    static constexpr int kTagBigCard = 109;
    static constexpr int kTagFilterQuality = 110;
    static constexpr int kTagFilterRace = 111;
    static constexpr int kTagPicker = 112;
    static constexpr int kTagInfoPanel = 113;
    // A small card flying back to its strip or into a cell (z 100 on the layer).
    static constexpr int kTagFlyingCard = 114;
    static constexpr int kPerPage = 7;

    static HCardLayer* create() { return eng::initAndAutorelease(new HCardLayer(), &HCardLayer::init); }
    ~HCardLayer() override;

    virtual eng::Array* getCards() const { return cards_; }
    virtual void setCards(eng::Array* cards);
    virtual eng::Array* getSelectCards() const { return selectCards_; }
    virtual void setSelectCards(eng::Array* cards);
    virtual ActorLevelInfo* getactorLevelInfo() const { return levelInfo_; }
    virtual void setactorLevelInfo(ActorLevelInfo* info);

    void showUI() override;
    void removeUI() override;

    // A card widget's add button put the card into the selected deck.
    virtual void DidCardtoSelectdeck(int cardId);
    // The deck information panel renamed the selected deck.
    virtual void refreshDeckName();

    void okMenuItemCallback(HDialogBox* box) override;
    void cancelMenuItemCallback(HDialogBox* box) override;
    void CardFilterForQuality(int row, eng::Node* node) override;
    void CardfilterForRace(int value, eng::Node* node) override;
    void CardFiltrerQualityAndRace(int qualityRow, int raceOrJob) override;
    void PageCellTouched(HPageView* view, eng::Node* cell, eng::Touch* touch) override;
    void PageCellLongTouched(HPageView* view, eng::Node* cell) override;
    void didLongTouchedMoveToPoint(HPageView* view, const eng::Point& point) override;
    void didLongTouchedEndToPoint(HPageView* view, const eng::Point& point) override;
    void reloadDataForCell(HPageView* view, eng::Node* cell) override;

    // Handlers of the mediator's notifications.
    void addCardToSelectDeck(Card* entry, int index);
    void removeCardFromSelectDeck(Card* entry);
    void updateNumOfCardFromSelectDeck(Card* entry, const std::string& type);
    void selectDeckChange();
    void defaultDeckUpdate();
    void didSuccessCreateNewDeck(Deck* deck);
    void didDeleteDeckWithID(int deckId);
    void updateDeckInfo();
    // The tutorial's trim of the default deck; once per tutorial step.
    void tutorialTrim();
    void showDecks(eng::Array* decks, int mode);
    static void removeDeckManagerView();
    // Statistics of a deck for the information panel; null for no deck or one without cards.
    static eng::Dictionary* _getDeckInfo(Deck* deck);
    // True while the tutorial runs (hero property 86, low byte, at most 5).
    static bool tutorialRuns();

    void handleTopBarEvent(eng::Ref* sender);
    void onClose(eng::Ref* sender);

    HPageView* deckStrip() const { return deckStrip_; }
    HPageView* collectionStrip() const { return collectionStrip_; }
    int getQualityFilter() const { return quality_; }
    int getRaceFilter() const { return race_; }
    HCardPageViewCell* cellOf(HPageView* strip, int index) const;

protected:
    HCardLayer() = default;

private:
    HCardPartProxy* proxy() const;
    int capacity() const;
    void addCardTodeck();
    void _updateRightGridViewItemList();
    void _updateTableItemByFilter();
    void refillCollectionStrip();
    void fillDeckStrip();
    void resetFilterLabels();
    void setFilterLabels(eng::Node* quality, eng::Node* race);
    void _insertCard(int cardId, int slot);
    void AddAnimiForCardBack(int cardId, const eng::Point& from, const eng::Point& to, HCardPageViewCell* cell);
    // The count label's pulse (with label) and the card widget's.
    void pulse(HCardPageViewCell* cell, bool withLabel = true);
    // A small card flies from the drop point to the strip's cell at the index in 0.2 s, then the cell pulses;
    // hide: the cell is hidden until the card lands. Without a drop point the cell only pulses.
    void flyIntoCell(HPageView* strip, int index, bool hide, bool withLabel);
    void refreshCount(HPageView* strip, int index, bool withPulse);
    int dropSlot(HPageView* strip) const;
    void clearDrag();

    eng::Array* cards_ = nullptr;
    eng::Array* selectCards_ = nullptr;
    ActorLevelInfo* levelInfo_ = nullptr;
    int quality_ = 7;
    int race_ = 21;
    HPageView* deckStrip_ = nullptr;
    HPageView* collectionStrip_ = nullptr;
    HPageView* dragFrom_ = nullptr;
    HCardPageViewCell* dragCell_ = nullptr;
    eng::Node* dragNode_ = nullptr;
    eng::Point startPoint_;
    eng::Point currentPoint_;
    bool hasStart_ = false;
    // Where the finger ended a drag, while its outcome is being handled (world points).
    eng::Point dropPoint_;
    bool hasDrop_ = false;
    int trimmedStep_ = -1;
};
