#pragma once

#include "Game/CommonUI/Base/HBaseLayer.h"
#include "Game/CommonUI/Dialogs/HDialogBox.h"
#include "Game/CommonUI/Views/HPageView.h"
#include "engine/ui/EditBox.h"

namespace eng {
class Array;
class Sprite;
}  // namespace eng
class Deck;
class HCardPartProxy;

// One slot of the deck manager: a deck (its first cards, name plate and job badge) or an empty slot, with
// optional tip lines below and a glow while selected.
class HDeckCell : public eng::Node {
public:
    static constexpr float kWidth = 134.0f;
    static constexpr float kHeight = 180.0f;
    static constexpr int kTagGlow = 5;
    static constexpr int kTagName = 6;
    static constexpr int kTagFirstTip = 20;

    // deck may be null (an empty slot).
    static HDeckCell* create(Deck* deck, bool withTips);
    ~HDeckCell() override;

    virtual Deck* getdeck() const { return deck_; }
    virtual void setdeck(Deck* deck);
    void setOpacity(uint8_t opacity) override;
    HDeckCell* clone() const { return create(deck_, false); }

    void setSelected(bool selected);
    bool isSelected() const { return selected_; }
    bool isDefaultDeck() const;
    static bool checkIfTooLittleCardsOf(Deck* deck);
    static bool checkIfNotInconsistentOf(Deck* deck);

private:
    HDeckCell() = default;
    void showDeck(bool withTips);

    Deck* deck_ = nullptr;
    bool selected_ = false;
};

// The deck manager: five deck slots; creates, deletes and chooses decks. Mode 1 inside the deck editor,
// mode 2 as a deck choice for other screens. Removed from its parent when closed.
class HCardManager : public HBaseLayer,
                     public HPageViewDataSource,
                     public HDialogBoxDelegate,
                     public eng::EditBoxDelegate {
public:
    static constexpr int kRootTag = 2100;
    static constexpr int kRootZOrder = 211;
    static constexpr int kSlots = 5;
    static constexpr int kTagEdit = 3;
    static constexpr int kTagConfirm = 4;
    static constexpr int kTagDelete = 5;
    static constexpr int kTagClose = 6;
    static constexpr int kTagMenu = 7;
    static constexpr int kTagPages = 8;
    static constexpr int kTagPanel = 9;
    static constexpr int kTagCell = 10;
    static constexpr int kTagBox = 11;

    static HCardManager* createWithDeck(eng::Array* decks, int mode);
    ~HCardManager() override;

    virtual eng::Array* getDecks() const { return decks_; }
    virtual void setDecks(eng::Array* decks);
    virtual HDeckCell* getselectedDeckCell() const { return selected_; }
    virtual void setselectedDeckCell(HDeckCell* cell);
    int getMode() const { return mode_; }
    HPageView* pages() const { return pages_; }
    eng::Sprite* panel() const { return panel_; }
    // The deck cell of a slot; null before it is drawn.
    HDeckCell* deckCellAt(int slot) const;

    void showUI() override;
    void removeUI() override;

    void okMenuItemCallback(HDialogBox* box) override;
    void cancelMenuItemCallback(HDialogBox* box) override;
    void PageCellTouched(HPageView* view, eng::Node* cell, eng::Touch* touch) override;
    void PagetCellDoubleTouched(HPageView* view, eng::Node* cell) override;
    void reloadDataForCell(HPageView* view, eng::Node* cell) override;

    void onButton(eng::Ref* sender);
    void onClose(eng::Ref* sender);

private:
    HCardManager() = default;

    static HCardPartProxy* proxy();
    int deckCount() const;
    void addEmptySlots();
    void selectSlot(eng::Node* pageCell);
    void _setDeckToSelected();
    void close();

    eng::Array* decks_ = nullptr;
    HDeckCell* selected_ = nullptr;
    int mode_ = 1;
    bool oneButtonBox_ = false;
    HPageView* pages_ = nullptr;
    eng::Sprite* panel_ = nullptr;
};
