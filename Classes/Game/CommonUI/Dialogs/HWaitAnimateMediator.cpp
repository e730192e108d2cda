/*
 * Maps the open and close notifications to showUI and removeUI of the wait layer, which both
 * ignore a repeated call.
 */
#include "Game/CommonUI/Dialogs/HWaitAnimateMediator.h"

#include "Game/CommonUI/Dialogs/HWaitAnimateLayer.h"
#include "engine/base/String.h"
#include "facade/Notification.h"

HWaitAnimateMediator::HWaitAnimateMediator(HWaitAnimateLayer* layer) : HBaseMediator(NAME, layer) {}

HWaitAnimateLayer* HWaitAnimateMediator::layer() const {
    return static_cast<HWaitAnimateLayer*>(getViewComponent());
}

std::vector<std::string> HWaitAnimateMediator::listNotificationInterests() {
    return {"HDialogWaitOpen_E", "HDialogWaitClose_E"};
}

// The body is null or an engine object.
void HWaitAnimateMediator::handleNotification(mvc::Notification* notification) {
    HWaitAnimateLayer* wait = layer();
    if (!wait) return;
    const std::string& name = notification->getName();
    if (name == "HDialogWaitOpen_E") {
        wait->showUI();
        // Checked on each open, so a second open can change the text while the animation runs on.
        // An open without a text leaves a label already shown as it is.
        if (auto* text = dynamic_cast<eng::String*>(static_cast<eng::Ref*>(notification->getBody())))
            wait->showLabel(text);
    } else if (name == "HDialogWaitClose_E") {
        wait->removeUI();
    }
}
