#pragma once

#include "Game/CommonUI/Base/HBaseLayerDelegate.h"
#include "Game/CommonUI/Base/HScreenLayer.h"
#include "Game/CommonUI/Items/HEquipInfoLayer.h"
#include "Game/View/Character/HViewBoxContainerBoxLayer.h"

class ByteArray;
class CItemViewBox;
class IThing;

namespace eng {
class LabelTTF;
class MenuItem;
class MenuItemToggle;
}  // namespace eng

class SmithyHechengLayerDelegate : public HBaseLayerDelegate {
public:
    virtual void Exit() {}
    virtual void OnCompoundWithData(ByteArray* block) { (void)block; }
    virtual IThing* GetEquipmentByUID(unsigned int uid) {
        (void)uid;
        return nullptr;
    }
};

// The smithy's synthesis page: up to four pieces of one equipment in the compound boxes (tags 500 to 503)
// make the next equipment of its line (the result box); two paid options (a higher rate, fill material for
// the empty boxes); the page's estimate of the success rate; the synthesis request.
class SmithyHechengLayer : public HScreenLayer<SmithyHechengLayerDelegate>,
                           public HEquipInfoLayerDelegate,
                           public HViewBoxContainerBoxLayerDelegate {
public:
    static constexpr int kCompoundTagBase = 500;
    static constexpr int kResultBoxTag = 504;
    static constexpr int kPromptTag = 310;
    static constexpr int kSuccessCostTag = 350;
    static constexpr int kFillCostTag = 351;
    static constexpr int kSuccessLabelTag = 390;
    static constexpr int kRateTag = 391;
    static constexpr int kMenuTag = 392;
    static constexpr int kButtonTag = 393;
    static constexpr int kEquipmentListTag = 397;
    static constexpr int kDetailTag = 399;
    static constexpr int kSuccessToggleTag = 601;
    static constexpr int kFillToggleTag = 602;
    // Gold of the success option per counted piece by rank 0 to 5 (higher ranks use rank 5), and of fill
    // material per empty box by rank 0 to 6 (higher ranks use rank 6).
    static int successPrice(int rank, int pieces);
    static int fillPrice(int rank);

    static SmithyHechengLayer* create();
    ~SmithyHechengLayer() override;

    void showUI() override;
    void removeUI() override;

    int getFilter(int /*viewType*/) override { return 1; }
    void onTouched(HViewBoxContainerBoxLayer* view, IContainerGoods* goods, eng::Node* box) override;
    void onLongTouched(HViewBoxContainerBoxLayer* view, IContainerGoods* goods, eng::Node* box) override;
    IEquipment* GetEquipmentByUID(int uid) override;

    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onTouchCancelled(eng::Touch* touch, eng::Event* event) override;

    virtual CItemViewBox* getSelectedBox() const { return selectedBox_; }
    virtual void setSelectedBox(CItemViewBox* box);

    // sender: 0 the success toggle, 1 the fill toggle, 2 any other change.
    void updateRate(int sender);
    void AutoAddGoodsForHeCheng();
    void OnResult(int result);
    void OnCompound(eng::Ref* sender);
    void OnToggle(eng::Ref* sender);
    void refreshMoney();

    HViewBoxContainerBoxLayer* equipmentList() const { return equipmentList_; }
    CItemViewBox* compoundBox(int i) const;
    CItemViewBox* resultBox() const { return resultBox_; }
    eng::MenuItem* compoundButton() const { return button_; }
    eng::MenuItemToggle* toggle(int tag) const;
    bool successOption() const { return successOption_; }
    bool fillOption() const { return fillOption_; }

private:
    SmithyHechengLayer() = default;
    void emptyCompound(int i);
    void place(int i, CItemViewBox* listBox);
    void setOption(int tag, bool on);
    void removeEffectLabels();

    CItemViewBox* selectedBox_ = nullptr;
    CItemViewBox* resultBox_ = nullptr;
    bool successOption_ = false;
    bool fillOption_ = false;
    float terms_[4] = {0, 0, 0, 0};
    eng::LabelTTF* rateLabel_ = nullptr;
    eng::MenuItem* button_ = nullptr;
    HEquipInfoLayer* detail_ = nullptr;
    HViewBoxContainerBoxLayer* equipmentList_ = nullptr;
    CItemViewBox* highlighted_[4] = {nullptr, nullptr, nullptr, nullptr};
};
