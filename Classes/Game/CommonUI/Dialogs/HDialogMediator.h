#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Game/CommonUI/Base/HBaseMediator.h"
#include "Game/CommonUI/Dialogs/HDialogLayer.h"

// Turns the dialog notifications into dialogs on the system dialog layer, closes the dialog when a
// full-screen window opens, and keeps the loading bar and the latency label on the root node.
class HDialogMediator : public HBaseMediator, public HDialogLayerDelegate {
public:
    static const char* const NAME;  // "QivDialogMediator"
    static constexpr int kRootTagLoadingBar = 500;
    // Not 1500: that tag is the item popup's.
    static constexpr int kRootTagLatency = 1501;
    static constexpr int kLoadingBarTag = 101;
    static constexpr int kLoadingGlowTag = 102;
    static constexpr int kLoadingRemoveAction = 150;

    explicit HDialogMediator(HDialogLayer* layer);

    std::vector<std::string> listNotificationInterests() override;
    void handleNotification(mvc::Notification* notification) override;
    void onRegister() override;
    void onRemove() override;

    void OnDialogClose() override;
    void OnDialogReconnect() override;
    // Flushes the stored settings, closes the connection, then ends the process with code 0.
    void OnDialogExit() override;

    HDialogLayer* getLayer() const { return static_cast<HDialogLayer*>(getViewComponent()); }
    const std::vector<std::string>& getWaitList() const { return waitList_; }
    int getLastErrorCode() const { return lastErrorCode_; }

    // What ends the process (std::exit by default); tests replace it.
    static void setExitHandler(std::function<void(int)> handler);

private:
    void initializeMediator();
    void showLoading(float percent);
    void showLatency(float seconds);

    std::vector<std::string> waitList_;
    int lastErrorCode_ = -1;
};
