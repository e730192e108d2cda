#include "Game/View/Character/HSmithyFuWenMediator.h"

#include "facade/Notification.h"

void HSmithyFuWenMediator::handleNotification(mvc::Notification* notification) {
    SmithyFuWenLayer* shown = page();
    if (!shown) return;
    if (notification->getName() == "ShowSmithFuWenLayer_E") {
        shown->showUI();
    } else if (notification->getName() == "RemoveHSmithFuWenLayer_E") {
        shown->removeUI();
    }
}
