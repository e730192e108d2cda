/*
 * Declares the port screen and the delegate through which it hands the player's actions out. The
 * mediator drives it from outside, giving it the island list and the selected island, then calling
 * showUI, updateDeckName and startExpeditionOfIsland in that order. The layer is itself the
 * delegate of the island list and of the slider, so their callbacks land here. It has its own
 * running state and clock, while the mediator keeps island and minutes and hands them over at each
 * showing.
 */
#pragma once

#include <chrono>
#include <string>

#include "Game/CommonUI/Base/HBaseLayerDelegate.h"
#include "Game/CommonUI/Base/HScreenLayer.h"
#include "Game/View/Hall/HPortIslandsView.h"
#include "Game/View/Hall/JostSliderView.h"

namespace eng {
class Array;
class LabelTTF;
class MenuItemSprite;
}  // namespace eng
class HScrollView;
class JostIslandInfo;
struct MatouEndVO;

// The bodies are empty rather than pure, so a delegate overrides just the events it handles.
// HPortMediator leaves didSelectedIsland and didClickButtonAtIndex at these defaults.
class HPortLayerDelegate : public HBaseLayerDelegate {
public:
    virtual void onExit() {}
    virtual void showDeckManager() {}
    virtual void expeditionStartWithIsland(int island, int amount) {
        (void)island;
        (void)amount;
    }
    virtual void expeditionEnd() {}
    virtual void didSelectedIsland(JostPortView* tile, int index) {
        (void)tile;
        (void)index;
    }
    virtual void didClickButtonAtIndex(int index) { (void)index; }
};

// The port: the island list, the selected island's panel, the expedition clock and its results.
class HPortLayer : public HScreenLayer<HPortLayerDelegate>,
                   public HPortIslandsDelegate,
                   public JostSliderViewDelegate {
public:
    static constexpr int kIslandPanelTag = 21;
    static constexpr int kTimeNodeTag = 22;
    static constexpr int kClockLabelTag = 23;
    static constexpr int kResultTag = 24;
    static constexpr int kLuckTag = 25;
    static constexpr int kSliderTag = 26;
    static constexpr int kExpeditionTag = 30;
    static constexpr int kDeckTag = 31;
    static constexpr int kCloseTag = 32;
    static constexpr int kDeckNameTag = 33;
    static constexpr int kDeckPowerTag = 34;

    static HPortLayer* create() { return eng::initAndAutorelease(new HPortLayer(), &HPortLayer::init); }
    ~HPortLayer() override;
    bool init() override;

    void showUI() override;
    void removeUI() override;

    void setIslandInfoList(eng::Array* islands);
    eng::Array* getIslandInfoList() const { return islands_; }
    JostIslandInfo* getIslandInfoByID(int id) const;
    void setSelectedIslandID(int id);
    int getSelectedIslandID() const { return selected_; }
    // The mediator passes flag as false while showing the port and as true when the deck changes
    // with the port open.
    void updateDeckName(const std::string& name, int power, bool flag);

    // Called at each showing too, with island 0 and 0 minutes when nothing runs, so zeros have to
    // be accepted. The minutes are those already gone by, not the length of the expedition.
    void startExpeditionOfIsland(int island, int minutes);
    // The mediator picks this ending when values[4] of the record is above 9, and
    // endExpeditionWithNoResult otherwise.
    void endExpedition(const MatouEndVO& record);
    void endExpeditionWithNoResult();
    void updateExpeditionTime(float dt);
    void updateNotNormalExpedition(JostIslandInfo* island, float fraction);

    void didSelectedIsland(JostPortView* tile, int index) override;
    void jostSliderView(JostSliderView* slider, float value) override;

    bool isRunning() const { return running_; }
    int getAmount() const { return amount_; }
    long long getElapsedSeconds() const { return elapsed_; }
    eng::MenuItemSprite* getExpeditionButton() const { return button_; }
    HPortIslandsView* getIslandsView() const { return islandsView_; }
    eng::Node* getTimeNode() const { return timeNode_; }
    eng::LabelTTF* getConversionLabel() const { return conversion_; }
    JostSliderView* getSlider() const;

    void expedition(eng::Ref* sender);

    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

private:
    void showPortUI();
    void updateSelectedIslandInfo();
    void onExitMenu(eng::Ref* sender);
    void onDeckMenu(eng::Ref* sender);
    void stopClock();
    void setButtonRunning(bool running);
    void showTimeLines();
    void enableButtonForSelected();

    eng::Array* islands_ = nullptr;
    HPortIslandsView* islandsView_ = nullptr;
    HScrollView* scroll_ = nullptr;
    eng::MenuItemSprite* button_ = nullptr;
    // Starts at -1, but the mediator hands in 0 when no expedition runs, so both values can occur.
    int selected_ = -1;
    bool running_ = false;
    int amount_ = 0;
    eng::Node* timeNode_ = nullptr;
    eng::LabelTTF* conversion_ = nullptr;
    // A steady clock does not jump when the device's time is set, which a measure of elapsed time
    // relies on.
    std::chrono::steady_clock::time_point startTime_;
    long long startOffset_ = 0;
    long long elapsed_ = 0;
    int maxHours_ = 0;
    bool clockShown_ = false;
    eng::Point down_;
};
