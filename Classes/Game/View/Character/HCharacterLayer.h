#pragma once

#include "Game/CommonUI/Base/HBaseLayerDelegate.h"
#include "Game/CommonUI/Base/HScreenLayer.h"
#include "Game/CommonUI/Dialogs/HDialogBox.h"
#include "Game/CommonUI/Dialogs/QivAlertView.h"
#include "Game/CommonUI/Items/HEquipInfoLayer.h"
#include "Game/CommonUI/Items/HGoodsEntryRef.h"
#include "Game/CommonUI/Views/HPageView.h"

namespace eng {
class Array;
class LayerColor;
class Menu;
class MenuItem;
}  // namespace eng
class Actor;
class CItemViewBox;
class IContainerGoods;
class IEquipment;

// What the character sheet asks of its owner; every operation does nothing by default.
class HCharacterLayerDelegate : public HBaseLayerDelegate {
public:
    virtual void onExit() {}
    virtual void onOpenEquip() {}
    virtual void onOpenPackage() {}
    virtual void OnTrimPackage() {}
    virtual IEquipment* GetEquipmentWithGoodsUID(int uid) {
        (void)uid;
        return nullptr;
    }
    virtual void AddEquipGoods(IContainerGoods* goods, int location, int count) {
        (void)goods;
        (void)location;
        (void)count;
    }
    virtual void AddPackageGoods(IContainerGoods* goods, int location, int count) {
        (void)goods;
        (void)location;
        (void)count;
    }
    virtual void OnUsingMedica(IContainerGoods* goods) { (void)goods; }
    virtual void OnTradeSaleWithGoodsUID(unsigned int uid) { (void)uid; }
    virtual void OnEquipExtend(IContainerGoods* goods, int option) {
        (void)goods;
        (void)option;
    }
    virtual void OnChangeJob() {}
    virtual void onUnLockPackageSize() {}
};

// The hero's character sheet: figure, name, job, level and experience, VIP level, four combat values, combat
// power, the three currencies, ten equipment slots and a paged bag of 60 cells with its locked cells. Item
// actions go to the delegate; the mediator feeds container and property changes in.
class HCharacterLayer : public HScreenLayer<HCharacterLayerDelegate>,
                        public HEquipInfoLayerDelegate,
                        public HPageViewDataSource,
                        public HDialogBoxDelegate,
                        public QivAlertViewDeletate {
public:
    static constexpr int kEquipSlots = 10;
    static constexpr int kBagCells = 60;
    // Children of the content node.
    static constexpr int kEquipTagBase = 100;
    static constexpr int kBagTagBase = 200;
    static constexpr int kFigureTag = 300;
    static constexpr int kVipTag = 311;
    static constexpr int kJobTag = 351;
    static constexpr int kLevelTag = 352;
    static constexpr int kLifeTag = 353;
    static constexpr int kHeroBashTag = 354;
    static constexpr int kSoldierBashTag = 355;
    static constexpr int kWardOffTag = 356;
    static constexpr int kPowerTag = 357;
    static constexpr int kPanelTag = 400;
    static constexpr int kCompanionTag = 401;
    static constexpr int kNameTag = 799;
    static constexpr int kExpBarTag = 800;
    static constexpr int kExpNumbersTag = 801;
    static constexpr int kExpPercentTag = 802;
    // Inside a bag cell.
    static constexpr int kLockTag = 181;
    // Inside an equipment slot: its label, hidden while the slot holds an item.
    static constexpr int kSlotLabelTag = 160;
    // Children of the layer.
    static constexpr int kContentTag = 1;
    static constexpr int kCloseMenuTag = 2;
    static constexpr int kTabMenuTag = 3;
    static constexpr int kTrimMenuTag = 4;
    static constexpr int kChangeJobMenuTag = 5;
    static constexpr int kUnlockMenuTag = 6;
    static constexpr int kSaleBoxTag = 10;
    static constexpr int kUnlockBoxTag = 20;
    static constexpr int kAlertTag = 30;
    static constexpr int kRecGoodsTag = 31;
    static constexpr int kPopupTag = 32;
    static constexpr int kCostTag = 151;
    // Without a bag update the trim button comes back after this long (no toast).
    static constexpr float kTrimTimeout = 5.0f;

    static HCharacterLayer* create();
    ~HCharacterLayer() override;
    bool init() override;

    void showUI() override;
    void removeUI() override;

    // Called by the mediator.
    void ShowWithActor(Actor* actor);
    void OnUpdateUI();
    // A negative argument leaves its label alone.
    void UpdateGold(int gold, int silver, int crystal);
    void UpdateExp();
    void onUpdateName();
    void onUpdateItemBoxCount(int size);
    CItemViewBox* GetBoxByEquipIndex(int location) const;
    CItemViewBox* GetBoxByPackageIndex(int location) const;
    CItemViewBox* GetEmptyBoxByPackage() const;
    void onChangeNameUI(IContainerGoods* goods);
    void onChangeSexUI(IContainerGoods* goods);
    // Lists with flag b 0 are kept; the one with flag 1 shows them all in one received-goods view.
    void onRecGoodsForUserGoods(eng::Array* list);
    // A slot or cell got or lost its item.
    void onBoxChanged(CItemViewBox* box);
    // A change of the bag arrived: a pending trim is reported finished at the end of the burst.
    void onPackageChanged();

    int getCurrentTab() const { return tab_; }
    eng::Node* getContent() const { return content_; }
    HPageView* getPageView() const { return pageView_; }
    eng::MenuItem* getTabItem(int tab) const;
    eng::MenuItem* getTrimButton() const;
    // The current detail panel (content child 400), null when none.
    HEquipInfoLayer* getDetailPanel() const;
    // The lists of received goods kept for the view that shows them.
    eng::Array* getPendingRecGoods() const { return pendingRecGoods_; }

    // Touches (equipment slots, VIP icon, values).
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

    // HPageViewDataSource
    void PageCellTouched(HPageView* view, eng::Node* cell, eng::Touch* touch) override;
    void PagetCellDoubleTouched(HPageView* view, eng::Node* cell) override;
    void PageCellTouchedBegan(HPageView* view, eng::Node* cell) override;

    // HEquipInfoLayerDelegate
    IEquipment* GetEquipmentByUID(int uid) override;
    void OnEquipWithGoods(IContainerGoods* goods) override;
    void OnRemoveEquipWithGoods(IContainerGoods* goods) override;
    void OnMedicaWithGoods(IContainerGoods* goods) override;
    void OnSaleWithGoods(IContainerGoods* goods) override;
    void OnExtendWithGoods(IContainerGoods* goods) override;

    // HDialogBoxDelegate
    void OnEquipExtend(IContainerGoods* goods, int option) override;
    void okMenuItemCallback(HDialogBox* box) override;

    // QivAlertViewDeletate
    void willShowQivAlertView(QivAlertView* view, const eng::Size& size, int ownerTag) override;
    void didClickQivAlertViewButton(QivAlertView* view, int buttonTag, int ownerTag) override;

    // Whether using the consumable costs gold; when it does the alert is shown and true returned.
    bool SureMsg(IContainerGoods* goods);

    void OnTabChanged(eng::Ref* sender);
    void openViewOfTab(int tab);
    void OnTrim(eng::Ref* sender);
    void OnChangeJob(eng::Ref* sender);
    void onUnLockPack(eng::Ref* sender);
    void onExitMenu(eng::Ref* sender);

private:
    HCharacterLayer() = default;

    void emptyContent();
    // Lock marks on the cells past the bag size last applied (none before a size came).
    void markLockedCells();
    void CreateLayerUI();
    void addNameLabel(float y);
    void addExperience();
    void doubleTouchedUpdata(float dt);
    void stopTracking();
    CItemViewBox* trackedSlot() const;
    HEquipInfoLayer* newDetailPanel();
    static IContainerGoods* goodsOf(CItemViewBox* box);
    void openPackageLater();
    void closed();
    void trimFinished();
    void trimTimedOut();
    void setTrimEnabled(bool enabled);

    int tab_ = 0;
    eng::Menu* tabMenu_ = nullptr;
    eng::LayerColor* content_ = nullptr;
    HPageView* pageView_ = nullptr;
    eng::Array* cells_ = nullptr;
    int appliedBagSize_ = 0;
    // Tap tracking on the equipment slots: the location (-1 none), taps and the time since the last release.
    int tracked_ = -1;
    int taps_ = 0;
    float tapTimer_ = 0.0f;
    bool trimPending_ = false;
    // What a sale box and the paid-use alert act on, looked up again when confirmed.
    HGoodsEntryRef sale_;
    HGoodsEntryRef medica_;
    int medicaCost_ = 0;
    eng::Array* pendingRecGoods_ = nullptr;
};
