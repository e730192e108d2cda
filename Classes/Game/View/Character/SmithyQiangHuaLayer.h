/*
 * Declares the strengthen page and the delegate through which its owner supplies live objects and
 * receives requests. The page is itself the delegate of its two lists and of the detail popup, so
 * their touches and lookups come back to it. Node pointers are set in showUI and nulled in
 * removeUI, so the accessors for them return null while the page is hidden.
 */
#pragma once

#include "Game/CommonUI/Base/HBaseLayerDelegate.h"
#include "Game/CommonUI/Base/HScreenLayer.h"
#include "Game/CommonUI/Items/HEquipInfoLayer.h"
#include "Game/View/Character/HViewBoxContainerBoxLayer.h"

class ByteArray;
class CItemViewBox;
class IEquipment;
class IThing;

namespace eng {
class LabelTTF;
class MenuItem;
class MenuItemToggle;
}  // namespace eng

// The default bodies do nothing, so an owner overrides just what it needs.
class SmithyQiangHuaLayerDelegate : public HBaseLayerDelegate {
public:
    virtual void Exit() {}
    // The block belongs to the caller and is valid only during the call.
    virtual void OnStrengthenWithData(ByteArray* block) { (void)block; }
    // With the default null the page ignores touches on goods and treats placed equipment as
    // having no level.
    virtual IThing* GetEquipmentByUID(unsigned int uid) {
        (void)uid;
        return nullptr;
    }
    // The level is that of the placed equipment, -1 when there is none.
    virtual void OnBuyStuff(int level) { (void)level; }
};

// The smithy's strengthen page: equipment from the equipment list goes into the strengthen box, up to
// three strengthening stones from the materials list into the stuff boxes (tags 100 to 102); two paid
// options; the page's estimate of the success rate; the strengthen request.
class SmithyQiangHuaLayer : public HScreenLayer<SmithyQiangHuaLayerDelegate>,
                            public HEquipInfoLayerDelegate,
                            public HViewBoxContainerBoxLayerDelegate {
public:
    // The box index is added to this, so the two tags after it must stay free.
    static constexpr int kStuffTagBase = 100;
    static constexpr int kStrengthenBoxTag = 103;
    static constexpr int kPromptTag = 310;
    static constexpr int kSuccessCostTag = 350;
    static constexpr int kPreventCostTag = 351;
    // This and the next two must stay consecutive, as the money labels are addressed by offset
    // from it.
    static constexpr int kGoldTag = 381;
    static constexpr int kSilverTag = 382;
    static constexpr int kCrystalTag = 383;
    static constexpr int kSuccessLabelTag = 390;
    static constexpr int kRateTag = 391;
    static constexpr int kMenuTag = 392;
    static constexpr int kStrengthenButtonTag = 393;
    static constexpr int kBuyButtonTag = 394;
    static constexpr int kSuccessToggleTag = 395;
    static constexpr int kPreventToggleTag = 396;
    static constexpr int kEquipmentListTag = 397;
    static constexpr int kMaterialsListTag = 398;
    static constexpr int kDetailTag = 399;
    // Both the length of the cost tables and the limit in costIndex.
    static constexpr int kLevels = 20;
    // Gold of the two options by the equipment's strengthen level.
    static const int kSuccessCost[kLevels];
    static const int kPreventCost[kLevels];
    // The table index of a strengthen level: held to 0..19.
    static int costIndex(int level);

    static SmithyQiangHuaLayer* create();
    ~SmithyQiangHuaLayer() override;

    void showUI() override;
    void removeUI() override;

    // HViewBoxContainerBoxLayerDelegate
    int getFilter(int viewType) override { return viewType == 1 ? 1 : 3; }
    // Together with getFilter, view type 1 gets filter 1 and sub-filter 0, view type 2 gets 3 and
    // 1.
    int getSubFilter(int viewType) override { return viewType == 2 ? 1 : 0; }
    void onTouched(HViewBoxContainerBoxLayer* view, IContainerGoods* goods, eng::Node* box) override;
    void onLongTouched(HViewBoxContainerBoxLayer* view, IContainerGoods* goods, eng::Node* box) override;
    // HEquipInfoLayerDelegate
    IEquipment* GetEquipmentByUID(int uid) override;

    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onTouchCancelled(eng::Touch* touch, eng::Event* event) override;

    virtual CItemViewBox* getSelectedBox() const { return selectedBox_; }
    virtual void setSelectedBox(CItemViewBox* box);

    void UpdateSuccRate();
    // Run UpdateSuccRate after it; it changes the boxes but not the displayed rate.
    void AutoAddGoodsFoQianghua();
    void OnResult(int result);
    void OnStrengthen(eng::Ref* sender);
    void OnBuy(eng::Ref* sender);
    void OnToggle(eng::Ref* sender);
    void refreshMoney();

    HViewBoxContainerBoxLayer* equipmentList() const { return equipmentList_; }
    HViewBoxContainerBoxLayer* materialsList() const { return materialsList_; }
    CItemViewBox* strengthenBox() const { return strengthenBox_; }
    CItemViewBox* stuffBox(int i) const;
    eng::MenuItem* strengthenButton() const { return strengthenButton_; }
    // The equipment in the strengthen box, null when none.
    IContainerGoods* placedGoods() const;
    // Current as of the last UpdateSuccRate, and 0 without equipment that can still be
    // strengthened.
    int getOptionCost() const { return optionCost_; }
    float rateTerm(int i) const { return i >= 0 && i < 4 ? terms_[i] : 0.0f; }
    bool successOption() const { return successOption_; }
    bool preventOption() const { return preventOption_; }

private:
    SmithyQiangHuaLayer() = default;
    // The strengthen level of the placed equipment, -1 without.
    int placedLevel() const;
    // 0 when the goods have no equipment record.
    int maxLevelOf(IContainerGoods* goods) const;
    void emptyBox(CItemViewBox* box);
    void drawEffects(int level, IContainerGoods* goods);

    // A clone of the pressed box, held from touch to release and released in the destructor.
    CItemViewBox* selectedBox_ = nullptr;
    CItemViewBox* strengthenBox_ = nullptr;
    bool successOption_ = false;
    bool preventOption_ = false;
    // Filled by UpdateSuccRate and shown when the success label is pressed.
    float terms_[4] = {0, 0, 0, 0};
    HViewBoxContainerBoxLayer* equipmentList_ = nullptr;
    HViewBoxContainerBoxLayer* materialsList_ = nullptr;
    eng::LabelTTF* rateLabel_ = nullptr;
    eng::MenuItem* strengthenButton_ = nullptr;
    HEquipInfoLayer* detail_ = nullptr;
    // The equipment list's box dimmed to opacity 100 while its goods are placed.
    CItemViewBox* highlighted_ = nullptr;
    int optionCost_ = 0;
};
