#pragma once

#include "Game/CommonUI/Views/HPageView.h"
#include "Game/View/Cards/HCardFilterBarViewDelegate.h"
#include "engine/scene/Node.h"

class Card;
class HCardPageViewCell;
class HCardPartProxy;
class HFDeckView;
namespace eng {
class Array;
}

// What the fusion room's card list asks of the tab that is showing.
class HFDeckViewDelegate {
public:
    virtual ~HFDeckViewDelegate() = default;
    virtual void HFDeckViewDidSelectedCard(HFDeckView* view, Card* card) = 0;
    // Grays or ungrays a freshly built cell for the tab.
    virtual void setDisableCard(HCardPageViewCell* cell, Card* card) = 0;
    // Rebuilds the list for the filter; with hide set only the cards the tab accepts stay.
    virtual void setHideCard(bool hide, HPageView* view, eng::Array* cards, int quality, int race) = 0;
};

// The card list shared by the mix, break-down and transfigure tabs: the player's cards by a quality and
// race filter on a paged grid. The list is its own array: removing a card from it never touches the
// player's collection.
class HFDeckView : public eng::Node, public HCardFilterBarViewDelegate, public HPageViewDataSource {
public:
    static constexpr int kTagFilter = 0;
    static constexpr int kTagFilterQuality = 11;
    static constexpr int kTagFilterRace = 12;
    static constexpr int kTagPageView = 13;
    static constexpr int kTagCell = 68;
    static constexpr int kTagPicker = 14;
    static constexpr int kTagBigCard = 15;
    static constexpr int kModeBreakDown = 0;
    static constexpr int kModeMix = 1;
    static constexpr int kModeTransfigure = 2;

    static HFDeckView* create();
    ~HFDeckView() override;

    void showUI();
    // The list filled from the collection for the current filter, through the delegate.
    void rebuild();
    // Redraws the loaded cells (graying for the tab and panel showing).
    void redrawCells();
    void AddCard(int cardId);
    void deleteCard(int cardId);

    void CardFilterForQuality(int row, eng::Node* node) override;
    void CardfilterForRace(int race, eng::Node* node) override;
    void CardFiltrerQualityAndRace(int qualityRow, int race) override;
    void reloadDataForCell(HPageView* view, eng::Node* cell) override;
    void PageCellTouched(HPageView* view, eng::Node* cell, eng::Touch* touch) override;
    void PageCellLongTouched(HPageView* view, eng::Node* cell) override;

    eng::Array* getCards() const { return cards_; }
    void setCards(eng::Array* cards);
    HFDeckViewDelegate* getDelegate() const { return delegate_; }
    void setDelegate(HFDeckViewDelegate* delegate) { delegate_ = delegate; }
    int getMode() const { return mode_; }
    void setMode(int mode) { mode_ = mode; }
    int getQuality() const { return quality_; }
    int getRace() const { return race_; }
    HPageView* getPageView() const { return pageView_; }
    // The card cell of the list entry, null when it is not loaded.
    HCardPageViewCell* cellOf(int index) const;
    int indexOf(int cardId) const;

    // The list for a filter (quality 7 and race 21: the whole collection), or null when the filter's query
    // returned nothing. Only cards the player owns, in the query's order.
    static eng::Array* listFor(int quality, int race);
    // Fills the page view with one cell slot per card.
    static void fillPageView(HPageView* view, eng::Array* cards);
    static HCardPartProxy* cardProxy();

    void onFilter(eng::Ref* sender);

private:
    HFDeckView() = default;
    bool init() override;
    void setFilterLabels();
    void refreshCell(int index);

    eng::Array* cards_ = nullptr;
    HFDeckViewDelegate* delegate_ = nullptr;
    HPageView* pageView_ = nullptr;
    eng::Node* filterButton_ = nullptr;
    int mode_ = kModeMix;
    int quality_ = 7;
    int race_ = 21;
    bool hide_ = false;
};
