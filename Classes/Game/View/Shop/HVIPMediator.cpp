/*
 * Decides, for each request to show the recharge screen, whether the goods list must be fetched
 * first. One flag carries the state between the request that starts the fetch and the next one,
 * which shows the screen whatever the list holds.
 */
#include "Game/View/Shop/HVIPMediator.h"

#include <string>

#include "Game/View/Shop/HVIPLayer.h"
#include "HIGameApp.h"
#include "Platform/CChargeService.h"
#include "engine/base/Array.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "facade/Notification.h"

namespace {

// The body must have been passed as an eng::Ref pointer, since the cast from void* is unchecked.
// Text has to be exactly "2"; null and other types mean no rebuild.
bool asksRebuild(void* body) {
    auto* object = static_cast<eng::Ref*>(body);
    if (!object) return false;
    if (auto* number = dynamic_cast<eng::Integer*>(object)) return number->getValue() == 2;
    if (auto* text = dynamic_cast<eng::String*>(object)) return std::string(text->getCString()) == "2";
    return false;
}

}  // namespace

HVIPMediator::HVIPMediator(HVIPLayer* layer) : HBaseMediator(NAME, layer) {}

HVIPLayer* HVIPMediator::layer() const { return static_cast<HVIPLayer*>(getViewComponent()); }

std::vector<std::string> HVIPMediator::listNotificationInterests() { return {"ShowHVipLayer_E"}; }

void HVIPMediator::handleNotification(mvc::Notification* notification) {
    if (notification->getName() != "ShowHVipLayer_E") return;
    CChargeService* charge = g_pGameApp ? g_pGameApp->getChargeService() : nullptr;
    eng::Array* offers = charge ? charge->getChargeInfoList() : nullptr;
    // Asked once: the list's arrival shows the screen even when it is empty.
    if (charge && (!offers || offers->count() == 0) && !waitingForList_) {
        // Set before the request goes out, so an answer that arrives during the call already finds
        // it and shows the screen.
        waitingForList_ = true;
        sendNotification("HDialogWaitOpen_E");
        if (!charge->requestGoodsList()) {
            // Nothing will answer: the wait goes at once, and the next show asks again.
            waitingForList_ = false;
            sendNotification("HDialogWaitClose_E");
        }
        return;
    }
    // Cleared on showing, so a later request with a still empty list fetches again.
    waitingForList_ = false;
    HVIPLayer* screen = layer();
    if (!screen) return;
    // On an open screen rebuild does the work and showUI returns at once; on a hidden one it is
    // the other way round. The buttons are built once either way.
    if (asksRebuild(notification->getBody())) screen->rebuild();
    screen->showUI();
}
