#include "Game/View/Character/HSmithyHechengMediator.h"

#include "facade/Notification.h"

void HSmithyHechengMediator::handleNotification(mvc::Notification* notification) {
    SmithyHechengLayer* shown = page();
    if (!shown) return;
    if (notification->getName() == "ShowSmithHechengLayer_E") {
        shown->showUI();
    } else if (notification->getName() == "RemoveHechengLayer_E") {
        shown->removeUI();
    }
}
