#pragma once

#include "Game/CommonUI/Dialogs/QivAlertView.h"
#include "engine/scene/Node.h"

class GoodsInfo;
class RonglianpeifangInfo;
namespace eng {
class Array;
class LabelTTF;
class MenuItemSprite;
class MenuItemToggle;
}  // namespace eng

// One ingredient of a melting recipe: the goods, how many are needed and how many the bag holds.
class HFMeltingItem : public eng::Node {
public:
    static HFMeltingItem* create();
    ~HFMeltingItem() override;
    // Hidden for a goods id or a need below 1 or goods without a record.
    void updateItem(int goodsId, int needed);
    GoodsInfo* getGoodsInfo() const { return goods_; }
    void setGoodsInfo(GoodsInfo* goods);
    int goodsId = 0;
    int needed = 0;
    int held = 0;
    bool enough = false;
    long long missingCost = 0;
    eng::LabelTTF* heldLabel() const { return heldLabel_; }

private:
    HFMeltingItem() = default;
    GoodsInfo* goods_ = nullptr;
    eng::LabelTTF* heldLabel_ = nullptr;
};

// One recipe slot: its lock view until a recipe arrives, then the card, four ingredients and the melt button.
class HFMeltingSlot : public eng::Node, public QivAlertViewDeletate {
public:
    static constexpr int kTagMelt = 21;
    static constexpr int kTagLock = 22;
    static constexpr int kTagAlert = 23;

    static HFMeltingSlot* create();
    ~HFMeltingSlot() override;
    void showLockView(int index);
    void showMeltingCardView(int index, int cardId, bool fill);
    bool isEnoughMaterial() const;
    void setMeltEnable(bool fill);
    void onMult(eng::Ref* sender);
    void willShowQivAlertView(QivAlertView* view, const eng::Size& size, int ownerTag) override;
    void didClickQivAlertViewButton(QivAlertView* view, int buttonTag, int ownerTag) override;

    int getIndex() const { return index_; }
    int getCardId() const { return cardId_; }
    bool getFill() const { return fill_; }
    eng::Array* getItems() const { return items_; }
    eng::MenuItemSprite* meltButton() const { return melt_; }
    eng::LabelTTF* lockLabel() const { return lockLabel_; }
    // The gold the fill option would cost for the goods missing.
    long long missingTotal() const;

private:
    HFMeltingSlot() = default;
    bool init() override;
    void clearSlot();
    void _updateItemList(RonglianpeifangInfo* recipe);

    int index_ = 0;
    int cardId_ = 0;
    bool fill_ = false;
    eng::Array* items_ = nullptr;
    eng::MenuItemSprite* melt_ = nullptr;
    eng::LabelTTF* lockLabel_ = nullptr;
};

// The melting tab: five recipe slots, the refresh countdown, the free and the paid refresh and the fill option.
class HFMeltingView : public eng::Node {
public:
    static constexpr int kSlots = 5;
    static constexpr int kTagRefresh = 0;
    static constexpr int kTagForce = 1;
    static constexpr int kTagFill = 2;

    static HFMeltingView* create();
    ~HFMeltingView() override;
    void showUI();
    void updateMelTingList(eng::Array* cardIds, int seconds);
    void onHandle(eng::Ref* sender);
    void _updateRefreshTime(float dt);
    void onExit() override;

    HFMeltingSlot* slot(int index) const;
    int getSecondsLeft() const { return seconds_; }
    bool getFill() const { return fill_; }
    bool timerRunning() const { return timerRunning_; }
    int timersStarted() const { return timersStarted_; }
    int getForceCost() const { return forceCost_; }
    eng::LabelTTF* refreshLabel() const { return refreshLabel_; }
    eng::LabelTTF* costLabel() const { return costLabel_; }
    eng::MenuItemSprite* refreshButton() const { return refresh_; }
    eng::MenuItemSprite* forceButton() const { return force_; }
    eng::MenuItemToggle* fillBox() const { return fillBox_; }
    // "hh:mm:ss" with two digits each.
    static std::string clockText(int seconds);

private:
    HFMeltingView() = default;
    bool init() override;
    void _updateSlotStatus();
    void startTimer();
    void stopTimer();
    void showTime();

    eng::Array* slots_ = nullptr;
    int seconds_ = 0;
    bool fill_ = false;
    bool timerRunning_ = false;
    int timersStarted_ = 0;
    int forceCost_ = 0;
    eng::LabelTTF* refreshLabel_ = nullptr;
    eng::LabelTTF* costLabel_ = nullptr;
    eng::MenuItemSprite* refresh_ = nullptr;
    eng::MenuItemSprite* force_ = nullptr;
    eng::MenuItemToggle* fillBox_ = nullptr;
};
