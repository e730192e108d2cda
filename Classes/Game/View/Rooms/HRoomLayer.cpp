/*
 * Hands button presses to the delegate and drops them when none is set. On removal the base class
 * takes the screen down first, then the in-hall flag is set.
 */
#include "Game/View/Rooms/HRoomLayer.h"

#include "Game/Config/Settings/HConfig.h"

void HRoomLayer::removeUI() {
    HScreenLayer<HRoomWndDelegate>::removeUI();
    HConfig::getInstance()->setInHall(1);
}

void HRoomLayer::onExitRoom() {
    if (HRoomWndDelegate* d = getDelegate()) d->Exit();
}

void HRoomLayer::onReady() {
    if (HRoomWndDelegate* d = getDelegate()) d->Ready();
}

void HRoomLayer::onCancel() {
    if (HRoomWndDelegate* d = getDelegate()) d->Cancel();
}

void HRoomLayer::onStart() {
    if (HRoomWndDelegate* d = getDelegate()) d->Start();
}
