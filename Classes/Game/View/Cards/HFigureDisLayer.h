#pragma once

#include "Game/CommonUI/Base/HBaseLayerDelegate.h"
#include "Game/CommonUI/Base/HScreenLayer.h"
#include "engine/base/String.h"
#include "Game/CommonUI/Views/HMultMenuSelect.h"
#include "Game/CommonUI/Views/HPageView.h"
#include "Game/View/Cards/HFigureDisFilterBarView.h"

class Card;
class CardIndexInfo;

namespace eng {
class Array;
class LabelTTF;
}  // namespace eng

class HFigureDisLayerDelegate : public HBaseLayerDelegate {
public:
    virtual void onExit() {}
};

// Greys the card of a cell that is not in the album.
class HFigureDisViewDelegate : public eng::Ref {
public:
    static HFigureDisViewDelegate* create() { return eng::autoreleased(new HFigureDisViewDelegate()); }
    void HFDeckViewDidSelectedCard() {}
    void setDisableCard(eng::Node* cell, Card* card);
};

constexpr int kFigureCardTag = 68;
constexpr int kFigureAwardsButtonTag = 121;
constexpr int kFigureFilterButtonTag = 0;
constexpr int kFigurePageViewTag = 122;
constexpr int kFigureVersionChooserTag = 123;
constexpr int kFigurePickerTag = 124;
constexpr int kFigureMenuTag = 125;
constexpr int kFigureCloseTag = 126;
constexpr int kFigureStripTag = 127;

// The card album: every card of an album version in a paged grid, collected cards in colour and missing
// ones grey; a version chooser, a node picker and the way to the collection awards.
class HFigureDisLayer : public HScreenLayer<HFigureDisLayerDelegate>,
                        public HFigureDisFilterBarViewDelegate,
                        public HPageViewDataSource,
                        public HMultMenuSelectDelegate {
public:
    static HFigureDisLayer* create() {
        return eng::initAndAutorelease(new HFigureDisLayer(), &HFigureDisLayer::init);
    }
    ~HFigureDisLayer() override;

    eng::Array* getCards() const { return cards_; }
    void setCards(eng::Array* cards);
    eng::Array* getCardItems() const { return items_; }
    void setCardItems(eng::Array* items);
    HFigureDisViewDelegate* getViewDelegate() const { return viewDelegate_; }
    void setViewDelegate(HFigureDisViewDelegate* delegate);

    void showUI() override;
    void removeUI() override;
    void showHFigureDis();
    // The items of a version (0 the first root).
    eng::Array* getAllCard(int version);
    void FigureDisFilterWithInfo(CardIndexInfo* node, int parentRow, int childRow) override;
    void SelectTouched(HMultMenuSelect* select, int row) override;
    void SelectTouched(int row);
    bool isCanGetPrize(int row);
    void onViewAwardsMenu(eng::Ref* sender);
    void onHandle(eng::Ref* sender);
    void onClose(eng::Ref* sender);
    void PageCellTouched(HPageView* view, eng::Node* cell, eng::Touch* touch) override;
    void reloadDataForCell(HPageView* view, eng::Node* cell) override;

    int getVersionRow() const { return versionRow_; }
    int getParentRow() const { return parentRow_; }
    int getChildRow() const { return childRow_; }
    HPageView* getPageView() const { return pageView_; }
    eng::LabelTTF* getFilterLabel() const { return filterLabel_; }

private:
    HFigureDisLayer() = default;
    // One card per item: the owned card, or a new one of flag 0.
    void cardsFromItems(eng::Array* items);
    void fillGrid();
    void closed();

    eng::Array* cards_ = nullptr;
    eng::Array* items_ = nullptr;
    HFigureDisViewDelegate* viewDelegate_ = nullptr;
    HPageView* pageView_ = nullptr;
    eng::LabelTTF* filterLabel_ = nullptr;
    int versionRow_ = 0;
    int parentRow_ = 0;
    int childRow_ = 0;
};
