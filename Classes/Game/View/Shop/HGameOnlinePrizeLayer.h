#pragma once

#include "Game/CommonUI/Base/HBaseLayer.h"

class BattleFanPaiVO;

namespace eng {
class LabelTTF;
class MenuItem;
}  // namespace eng

// Menu ids of the flip-a-box prize window.
enum HFanPaiMenu {
    kFanPaiOnlineTime = 10,
    kFanPaiWeeklyActivity = 11,
    kFanPaiAfterBattle = 12,
};

class HGameOnlinePrizeLayerDelegate {
public:
    virtual ~HGameOnlinePrizeLayerDelegate() = default;
    // The player turned a box (kind: the window's menu id).
    virtual void OnOpenBox(int kind, int boxIndex) = 0;
};

// The flip-a-box prize window: face-down boxes the player turns one at a time (the server says what each
// held), and the flips left for free and for gold. Counts as a window (screen type 1).
class HGameOnlinePrizeLayer : public HBaseLayer {
public:
    static constexpr int kBoxCount = 8;
    // Tags of the parts tests and callers find again.
    static constexpr int kBoxMenuTag = 10;
    static constexpr int kFreeLabelTag = 20;
    static constexpr int kGoldLabelTag = 21;
    static constexpr int kPriceLabelTag = 22;
    static constexpr int kPrizeLabelTagBase = 30;  // + box index
    static constexpr int kCloseMenuTag = 40;

    static HGameOnlinePrizeLayer* create();
    bool init() override;

    void showUI() override;
    void SetTimeFanPai(int menuId) { menuId_ = menuId; }
    int getMenuId() const { return menuId_; }
    // Refreshes the flips left and the price; the boxes stay as they are.
    void UpdateUI(BattleFanPaiVO* offer);
    // Reveals a box; an index outside the boxes is ignored.
    void OpenBoxByIndex(int boxIndex, int prizeType, int prizeId, int count, int thingId);
    bool isBoxOpen(int boxIndex) const;
    // Closes the window.
    void OnExit();

    void setDelegate(HGameOnlinePrizeLayerDelegate* delegate) { delegate_ = delegate; }
    HGameOnlinePrizeLayerDelegate* getDelegate() const { return delegate_; }

private:
    HGameOnlinePrizeLayer() = default;
    void onBox(eng::Ref* sender);
    void onClose(eng::Ref* sender);
    void setCount(int tag, int value);

    HGameOnlinePrizeLayerDelegate* delegate_ = nullptr;
    int menuId_ = kFanPaiOnlineTime;
    bool open_[kBoxCount] = {};
    eng::MenuItem* boxes_[kBoxCount] = {};
};
