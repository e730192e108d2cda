#pragma once

#include "Game/CommonUI/Base/HBaseLayer.h"
#include "Game/CommonUI/Items/HGoodsEntryRef.h"

namespace eng {
class MenuItemSprite;
class Ref;
class Sprite;
}  // namespace eng
class EquipmentInfo;
class GoodsInfo;
class IContainerGoods;
class IEquipment;

// Quality names by rank 0-5, equipment type names by sub-class 0-10, other goods type names 0-1
// (localized-text keys).
extern const char* const g_strEquipQualityName[6];
extern const char* const g_strEquipSubClassName[11];
extern const char* const g_strMedicamentSubClassName[2];

// The owner of an item detail popup. Every operation does nothing by default.
class HEquipInfoLayerDelegate {
public:
    virtual ~HEquipInfoLayerDelegate() = default;
    virtual IEquipment* GetEquipmentByUID(int uid) {
        (void)uid;
        return nullptr;
    }
    virtual void OnEquipWithGoods(IContainerGoods* goods) { (void)goods; }
    virtual void OnRemoveEquipWithGoods(IContainerGoods* goods) { (void)goods; }
    virtual void OnMedicaWithGoods(IContainerGoods* goods) { (void)goods; }
    virtual void OnSaleWithGoods(IContainerGoods* goods) { (void)goods; }
    virtual void OnExtendWithGoods(IContainerGoods* goods) { (void)goods; }
};

// The panel that describes one item (equipment, consumables, other goods) with its sell price and, when it
// has a delegate, the buttons of the actions that fit the item; also a few information sheets by kind.
// Not full-screen; modal inside the panel picture; a touch outside it (and outside its companion's) closes
// it. The container entry it describes is kept by UID and looked up again when a button is pressed.
class HEquipInfoLayer : public HBaseLayer {
public:
    // Button tags on the panel's menu.
    enum ButtonTag { kEquipButton = 1, kRemoveButton, kMedicaButton, kSaleButton, kExtendButton };
    static constexpr int kMenuTag = 60;

    static HEquipInfoLayer* create();
    ~HEquipInfoLayer() override;

    HEquipInfoLayerDelegate* getdelegate() const { return delegate_; }
    void setdelegate(HEquipInfoLayerDelegate* delegate) { delegate_ = delegate; }
    // A second panel shown beside this one; null when it has gone.
    HEquipInfoLayer* getCompanion() const;
    void setCompanion(HEquipInfoLayer* companion) { companion_ = companion; }
    // The entry described; null when none or when it has left its container.
    IContainerGoods* getItem() const { return item_.resolve(); }
    eng::Sprite* getPanel() const { return panel_; }

    void ShowUIWithGoods(GoodsInfo* record, const eng::Point& position, bool viewOnly, IEquipment* equipment,
                         bool equipped, bool mayUninstall, bool mayEquipAndSell);
    void ShowUIWithGoods(IContainerGoods* entry, const eng::Point& position, bool viewOnly, bool equipped,
                         bool mayUninstall, bool mayEquipAndSell);
    void ShowUIWithKind(int kind, eng::Ref* data, bool left);

    // Removes the panel and forgets the item and the companion.
    void removeUI() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;

    void OnEquip(eng::Ref* sender);
    void OnRemoveEquip(eng::Ref* sender);
    void OnMedica(eng::Ref* sender);
    void OnSale(eng::Ref* sender);
    void OnExtend(eng::Ref* sender);

private:
    HEquipInfoLayer() = default;
    bool showPanel(const char* picture);
    void equipmentLayout(GoodsInfo* record, bool viewOnly, IEquipment* equipment, bool equipped, bool mayUninstall,
                         bool mayEquipAndSell, bool levelOk);
    void goodsLayout(GoodsInfo* record, bool viewOnly, bool mayEquipAndSell, bool levelOk);
    void addPictureAndName(GoodsInfo* record, float top);
    void addSellPrice(GoodsInfo* record, float y);
    eng::MenuItemSprite* addButton(const char* caption, int tag, float x, eng::SEL_MenuHandler handler,
                                   bool enabled = true);
    // Disables the pressed button, closes the panel (and the companion when asked), then hands the entry,
    // looked up again, to `act`.
    template <typename Act>
    void act(eng::Ref* sender, bool closeCompanion, Act act);

    HEquipInfoLayerDelegate* delegate_ = nullptr;
    eng::Sprite* panel_ = nullptr;
    HGoodsEntryRef item_;
    HEquipInfoLayer* companion_ = nullptr;
};
