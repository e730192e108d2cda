#include "Game/View/Character/HSmithyQiangHuaMediator.h"

#include "facade/Notification.h"

void HSmithyQiangHuaMediator::handleNotification(mvc::Notification* notification) {
    SmithyQiangHuaLayer* shown = page();
    if (!shown) return;
    if (notification->getName() == "ShowSmithQiangHuaLayer_E") {
        shown->showUI();
    } else if (notification->getName() == "RemoveHSmithQiangHuaLayer_E") {
        shown->removeUI();
    }
}
