#pragma once

#include <string>
#include <vector>

#include "Game/CommonUI/Base/HBaseMediator.h"
#include "Game/CommonUI/Dialogs/HWaitAnimateDelegate.h"

class HWaitAnimateLayer;

// "HDialogWaitOpen_E" (body: none or an engine string) shows the wait animation, with the text when there
// is one (replacing the text shown); "HDialogWaitClose_E" closes it.
class HWaitAnimateMediator : public HBaseMediator, public HWaitAnimateDelegate {
public:
    static constexpr const char* NAME = "HWaitAnimateMediator";

    explicit HWaitAnimateMediator(HWaitAnimateLayer* layer);

    std::vector<std::string> listNotificationInterests() override;
    void handleNotification(mvc::Notification* notification) override;

private:
    HWaitAnimateLayer* layer() const;
};
