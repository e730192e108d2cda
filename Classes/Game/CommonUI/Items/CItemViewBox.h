#pragma once

#include "engine/base/Color.h"
#include "engine/scene/LayerColor.h"

class Item;

// A coloured square slot showing one goods picture with its quality frame and count, with selection frames
// and the equipped ("E"), fill and expiry marks.
class CItemViewBox : public eng::LayerColor {
public:
    static constexpr int kPictureTag = 150;
    static constexpr int kCountTag = 151;
    static constexpr int kSelectedFrameTag = 350;
    static constexpr int kEquippedTag = 355;
    static constexpr int kFillTag = 356;
    static constexpr int kExpireTag = 357;
    // The "E" and expiry marks are drawn over the goods picture (z-order 1).
    static constexpr int kMarkZOrder = 3;

    // Autoreleased; null when the colour layer cannot be made.
    static CItemViewBox* create(const eng::Color4B& color, float width, float height);
    ~CItemViewBox() override;

    Item* getPItem() const { return item_; }
    void setPItem(Item* item);

    void ShowGoods(int goodsId, int count);
    // Clears the marks and the selection; an item with a container entry shows its goods, any other item
    // (or null) empties the slot. The item is stored in every case.
    void SetItem(Item* item);
    void FillItem(Item* item);
    // Null while the slot holds a placeholder.
    Item* GetItem() const { return fill_ ? nullptr : item_; }
    bool IsFilledItem() const { return fill_; }
    int GetItemGoodsID() const { return shownGoodsId_; }
    bool IsSelected() const { return selected_; }

    void ShowRightNum(bool show);
    // The point is in the parent's space.
    bool CheckTapBoxWithTouchPos(const eng::Point& point) const;
    void AddSelectedFrame();
    void AddSelectedEffectLayer();
    void PlaySelectedEffect();
    void RemoveSelectedFrame();
    void AddHeroEquipIcon();
    void AddFillEquipIcon();
    void AddExpireEquipIcon();
    void RemoveBoxSign();

    void SetAssistantItemBox(CItemViewBox* box) { assistant_ = box; }
    CItemViewBox* GetAssistantItemBox() const { return assistant_; }
    void SetData(void* data) { data_ = data; }
    void* GetData() const { return data_; }

    // Same size, colour, position and anchor, opacity 0, the same item without the count. Autoreleased.
    CItemViewBox* clone();
    void setOpacity(uint8_t opacity) override;

    static void removeFromParentAndCleanup(eng::Node* node, void* data);
    using eng::LayerColor::removeFromParentAndCleanup;

private:
    CItemViewBox() = default;
    void addFrame(float scale, int tag, uint8_t opacity);

    Item* item_ = nullptr;
    bool fill_ = false;
    int shownGoodsId_ = 0;
    bool selected_ = false;
    CItemViewBox* assistant_ = nullptr;
    void* data_ = nullptr;
};
