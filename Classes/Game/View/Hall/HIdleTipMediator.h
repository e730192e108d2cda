#pragma once

#include <string>
#include <vector>

#include "Game/CommonUI/Base/HBaseMediator.h"
#include "Game/CommonUI/Dialogs/HDialogLayer.h"

// Body of "HDrawMenu_E": set while a menu is drawn over the hall.
class HDrawMenuVO : public eng::Ref {
public:
    static HDrawMenuVO* create(bool drawn) {
        auto* vo = new HDrawMenuVO();
        vo->flag = drawn ? 1 : 0;
        return eng::autoreleased(vo);
    }
    unsigned char flag = 0;

private:
    HDrawMenuVO() = default;
};

// Decides when the lingering player gets a tip bubble (continue the map, the new PVP or PVE entries, the
// castle tax, the smelting furnace) and shows it through the dialog layer it was given.
class HIdleTipMediator : public HBaseMediator, public HDialogLayerDelegate {
public:
    static constexpr const char* NAME = "HIdleTipMediator";
    static constexpr int kStartTag = 1105;
    static constexpr int kTaskTag = 1101;
    static constexpr int kTimerTag = 1108;

    explicit HIdleTipMediator(HDialogLayer* layer);

    void initializeMediator();
    void onRegister() override;
    void onRemove() override;
    std::vector<std::string> listNotificationInterests() override;
    void handleNotification(mvc::Notification* notification) override;
    void OnDialogClose() override;

    void checkStartTimer();
    void onTimer();
    // The counts of finished and unfinished tasks.
    void checkTaskTip();
    // Whether the campaign map has more to play at hero property 59.
    bool checkMapTip();

    int getFinishedTasks() const { return finished_; }
    int getUnfinishedTasks() const { return unfinished_; }
    bool getMapTip() const { return mapTip_; }
    int getRequestedKind() const { return requestedKind_; }
    bool getSmeltingReady() const { return smeltingReady_; }

private:
    HDialogLayer* layer() const;
    void runLater(int tag, float seconds, void (HIdleTipMediator::*call)());
    void taskRefresh();

    int finished_ = 0;
    int unfinished_ = 0;
    bool mapTip_ = false;
    int requestedKind_ = 0;
    bool menuDrawn_ = false;
    bool smeltingReady_ = false;
};
