/*
 * Declares the rune forging page and the delegate through which it reaches its owner. The page
 * acts as delegate of its two box lists, its detail view, its alert and its tabs, and as data
 * source of its recipe grid, so their callbacks arrive here. An owner creates the page, may call
 * GetFuWenByChengJiu to gather the unlocked recipes, then calls showUI; removeUI drops the lists,
 * so the gathering has to be repeated before the page is shown again.
 */
#pragma once

#include "Game/CommonUI/Base/HBaseLayerDelegate.h"
#include "Game/CommonUI/Base/HScreenLayer.h"
#include "Game/CommonUI/Dialogs/QivAlertView.h"
#include "Game/CommonUI/Items/HEquipInfoLayer.h"
#include "Game/CommonUI/Views/HPageView.h"
#include "Game/CommonUI/Views/HTabView.h"
#include "Game/View/Character/HViewBoxContainerBoxLayer.h"

class IThing;
class PeiFangInfo;

namespace eng {
class Array;
class MenuItem;
}  // namespace eng

class SmithyFuWenLayerDelegate : public HBaseLayerDelegate {
public:
    virtual void Exit() {}
    // The page casts the result to IEquipment, so this null default and a thing of another kind
    // look the same to it.
    virtual IThing* GetEquipmentByUID(unsigned int uid) {
        (void)uid;
        return nullptr;
    }
};

// The smithy's rune forging page: the recipes the hero may use (achievement done, or its scroll in the bag)
// in a grid, the hero's runes and recipe scrolls in two lists, quality tabs, and forging by recipe id after a
// confirmation.
class SmithyFuWenLayer : public HScreenLayer<SmithyFuWenLayerDelegate>,
                         public HViewBoxContainerBoxLayerDelegate,
                         public HEquipInfoLayerDelegate,
                         public HPageViewDataSource,
                         public QivAlertViewDeletate,
                         public HTabViewDelegate {
public:
    static constexpr int kRuneListTag = 10;
    static constexpr int kScrollListTag = 11;
    static constexpr int kGridTag = 12;
    // First of three tags: the money labels take 101 to 103, so no other child of the page may use
    // 102 or 103.
    static constexpr int kGoldTag = 101;
    static constexpr int kMenuTag = 104;
    static constexpr int kForgeButtonTag = 105;
    static constexpr int kDetailTag = 106;
    static constexpr int kFrameTag = 107;
    static constexpr int kTabViewTag = 110;
    // The confirmation's tappable names.
    static constexpr int kRuneNameTag = 121;
    static constexpr int kScrollNameTag = 122;
    static constexpr int kPriceTag = 123;
    static constexpr int kPriceIconTag = 124;
    static constexpr int kAlertTag = 120;
    static constexpr int kSecondDetailTag = 1500;
    // The smithy level a scroll of the rank needs.
    static int minimumLevel(int rank);

    static SmithyFuWenLayer* create();
    ~SmithyFuWenLayer() override;

    void showUI() override;
    void removeUI() override;

    // The page creates its rune list with view type 1 and its scroll list with 2, so the first
    // asks for runes and the second for rune recipe scrolls.
    int getFilter(int viewType) override { return viewType == 1 ? 4 : 5; }
    int getSubFilter(int /*viewType*/) override { return 0; }
    void onTouched(HViewBoxContainerBoxLayer* view, IContainerGoods* goods, eng::Node* box) override;
    void onLongTouched(HViewBoxContainerBoxLayer* view, IContainerGoods* goods, eng::Node* box) override;
    void addGoods(HViewBoxContainerBoxLayer* view, IContainerGoods* goods) override;
    // A recipe stays in the grid when its scroll leaves the bag; the confirmation looks in the bag
    // afresh and then shows the gold price.
    void removeGoods(HViewBoxContainerBoxLayer* /*view*/, IContainerGoods* /*goods*/) override {}
    void willShowQivAlertView(QivAlertView* view, const eng::Size& size, int ownerTag) override;
    void didClickQivAlertViewButton(QivAlertView* view, int buttonTag, int ownerTag) override;
    // Quality tab 0 to 3: the recipes whose scroll has rank tab + 2.
    void HTabViewDidClickTab(int tab);
    eng::Node* HTabViewDidClickTab(HTabView* view, int tag) override;
    IEquipment* GetEquipmentByUID(int uid) override;
    void reloadDataForCell(HPageView* view, eng::Node* cell) override;
    void PageCellTouched(HPageView* view, eng::Node* cell, eng::Touch* touch) override;

    virtual eng::Array* getPeiFangInfoArray() const { return shown_; }
    virtual void setPeiFangInfoArray(eng::Array* recipes);
    virtual eng::Array* getAllPeiFangInfoArray() const { return all_; }
    virtual void setAllPeiFangInfoArray(eng::Array* recipes);
    virtual int getSelectPeiFangIndex() const { return selected_; }
    // Stores the number alone; setSelectPeiFangWithIndex also moves the frame and enables the
    // forge button.
    virtual void setSelectPeiFangIndex(int index) { selected_ = index; }
    virtual int getFilterIndex() const { return filter_; }
    virtual void setFilterIndex(int index) { filter_ = index; }

    void GetFuWenByChengJiu();
    void onSelectPeiFangWithGoodID(int scrollId);
    void setSelectPeiFangWithIndex(int index);
    void OnDuanZao(eng::Ref* sender);
    void refreshMoney();

    HPageView* grid() const { return grid_; }
    HViewBoxContainerBoxLayer* runeList() const { return runeList_; }
    HViewBoxContainerBoxLayer* scrollList() const { return scrollList_; }
    HTabView* qualityTabs() const { return tabs_; }
    eng::MenuItem* forgeButton() const { return forgeButton_; }
    PeiFangInfo* selectedRecipe() const;

private:
    SmithyFuWenLayer() = default;
    void fillGrid();

    eng::Array* shown_ = nullptr;
    eng::Array* all_ = nullptr;
    // Index into shown_, not all_, so it loses its meaning when shown_ is replaced; -1 means none.
    int selected_ = -1;
    int filter_ = -1;
    HEquipInfoLayer* detail_ = nullptr;
    eng::MenuItem* forgeButton_ = nullptr;
    // Retained by the page, unlike the widget pointers around it, because it moves between cells.
    eng::Node* selectionFrame_ = nullptr;
    HPageView* grid_ = nullptr;
    HTabView* tabs_ = nullptr;
    HViewBoxContainerBoxLayer* runeList_ = nullptr;
    HViewBoxContainerBoxLayer* scrollList_ = nullptr;
};
