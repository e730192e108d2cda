/*
 * Declares the tab node that serves as delegate of the card deck and as data source of its own
 * material page view. The deck calls it with picked cards and asks which to grey or hide, while
 * the page view asks it to fill slots and reports touches. Callers create it, call showUI once to
 * build the panels, and pass server replies to onTransfiguredResult.
 */
#pragma once

#include "Game/CommonUI/Views/HPageView.h"
#include "Game/View/Cards/HFDeckView.h"
#include "engine/scene/Node.h"

class ByteArray;
class CardInfo;
class HFCardSprite;
class TransfiguredInfo;
struct HFusionPending;
namespace eng {
class Array;
class LabelTTF;
class MenuItemSprite;
}  // namespace eng

// The transfigure tab: a main card becomes the card of a higher quality on its chain; up to 20 material
// copies of the same card type bring the silver price down.
class HFTransfiguredView : public eng::Node, public HFDeckViewDelegate, public HPageViewDataSource {
public:
    // Counts copies, not distinct cards: three copies of one card use three of the 20 places.
    static constexpr int kMaxEntries = 20;
    static constexpr int kTagTransfigure = 1;
    static constexpr int kTagAdd = 2;
    static constexpr int kTagOK = 3;
    static constexpr int kTagCell = 68;
    static constexpr int kTagEffect = 24;

    // The lookup key of a conversion record; keyOf sets phyle to 0 where it plays no part.
    struct Key {
        int quality = 0;
        int unique = 0;
        int phyle = 0;
    };

    static HFTransfiguredView* create(HFusionPending* pending);
    ~HFTransfiguredView() override;
    void showUI();
    // The view is neither retained nor released here, so it must stay alive while set. Null is
    // accepted and only skips the redraw.
    void setDeckView(HFDeckView* view) { deckView_ = view; }

    void HFDeckViewDidSelectedCard(HFDeckView* view, Card* card) override;
    void setDisableCard(HCardPageViewCell* cell, Card* card) override;
    void setHideCard(bool hide, HPageView* view, eng::Array* cards, int quality, int race) override;
    void reloadDataForCell(HPageView* view, eng::Node* cell) override;
    void PageCellTouched(HPageView* view, eng::Node* cell, eng::Touch* touch) override;

    // Reads the result and resets the tab; returns the new card id (0 or less: none).
    int onTransfiguredResult(ByteArray* body);
    void onTransfigured(eng::Ref* sender);
    void onAddCard(eng::Ref* sender);
    void onOK(eng::Ref* sender);
    // A click on the main slot lands here and changes nothing; the main card is replaced by
    // picking another one.
    void onCancel(eng::Ref* sender) { (void)sender; }
    // The request sent gets no reply: the tab takes input again.
    void onRequestLost();

    static Key keyOf(CardInfo* info);
    // The discount and the silver due for a price, the materials' value and an alchemy room level.
    static int discountFor(int required, int level);
    // Never below 0, even when points exceed the price.
    static int silverDueFor(int required, int points, int level);

    eng::Array* getCards() const { return materials_; }
    Card* GetExcard(int cardId) const;
    bool materialPanelShown() const;
    int getEntries() const { return entries_; }
    int getPoints() const { return points_; }
    int getRequired() const { return required_; }
    // True from sending until a result arrives or the request is given up.
    bool isPending() const { return requestSent_; }
    HFCardSprite* mainSlot() const { return main_; }
    HFCardSprite* resultSlot() const { return result_; }
    eng::Node* mainPanel() const { return mainPanel_; }
    eng::Node* materialPanel() const { return materialPanel_; }
    eng::MenuItemSprite* transfigureButton() const { return transfigureButton_; }
    eng::MenuItemSprite* addButton() const { return addButton_; }
    eng::MenuItemSprite* okButton() const { return okButton_; }
    eng::LabelTTF* silverLabel() const { return silverLabel_; }
    eng::LabelTTF* discountLabel() const { return discountLabel_; }
    eng::LabelTTF* materialsLabel() const { return materialsLabel_; }
    eng::LabelTTF* stoneLabel() const { return stoneLabel_; }
    HPageView* materialPageView() const { return pageView_; }

private:
    HFTransfiguredView() = default;
    bool initWith(HFusionPending* pending);
    bool checkIsEnable(Card* card, bool toast) const;
    void chooseMain(Card* card);
    void addMaterial(Card* card);
    int valueOf(int cardId) const;
    void onUpdateNum();
    void onUpdateNum2();
    void onUpdateStoneView(int goodsId, int needed);
    void reset();
    void setRecords(CardInfo* main, TransfiguredInfo* record);
    void buildMainPanel();
    void buildMaterialPanel();

    // Borrowed and possibly null; it is written only when a request has been sent.
    HFusionPending* pending_ = nullptr;
    HFDeckView* deckView_ = nullptr;
    bool requestSent_ = false;
    // Set and cleared together with record_, both through setRecords.
    CardInfo* mainInfo_ = nullptr;
    TransfiguredInfo* record_ = nullptr;
    // One entry per card id, in the same order as the page view's slots.
    eng::Array* materials_ = nullptr;
    // Sum of the copies over all entries of materials_, at most kMaxEntries.
    int entries_ = 0;
    // Sum of valueOf over those copies; it can pass required_ by part of the last copy's value.
    int points_ = 0;
    int discount_ = 0;
    // Full silver price from the record, before materials and discount.
    int required_ = 0;
    // Whether the needed goods were held when the main card was chosen; it is not checked again
    // until the next choice.
    bool stone_ = false;
    eng::Node* mainPanel_ = nullptr;
    eng::Node* materialPanel_ = nullptr;
    HFCardSprite* main_ = nullptr;
    HFCardSprite* result_ = nullptr;
    HPageView* pageView_ = nullptr;
    eng::Node* stoneBox_ = nullptr;
    eng::LabelTTF* stoneLabel_ = nullptr;
    eng::LabelTTF* materialsLabel_ = nullptr;
    eng::LabelTTF* discountLabel_ = nullptr;
    eng::LabelTTF* silverLabel_ = nullptr;
    eng::LabelTTF* entriesLabel_ = nullptr;
    eng::LabelTTF* panelEntriesLabel_ = nullptr;
    eng::LabelTTF* panelPointsLabel_ = nullptr;
    eng::MenuItemSprite* transfigureButton_ = nullptr;
    eng::MenuItemSprite* addButton_ = nullptr;
    eng::MenuItemSprite* okButton_ = nullptr;
};
