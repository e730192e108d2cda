/*
 * Carries commands to the world map layer and the player's choices back out as notifications.
 * Closing makes a round trip: onExit only sends the remove notification, and handleNotification
 * then takes the layer down, as it also does when the connection closes. A show request for a
 * visible map is ignored.
 */
#include "Game/View/Hall/HWorldMapMediator.h"

#include "Game/CommonUI/Helpers/HSoundHelper.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "facade/Notification.h"

std::vector<std::string> HWorldMapMediator::listNotificationInterests() {
    return {"ShowHWorldMapLayer_E", "RemoveHWorldMapLayer_E", "CONNECT_CLOSED"};
}

void HWorldMapMediator::handleNotification(mvc::Notification* notification) {
    auto* layer = static_cast<HWorldMapLayer*>(getViewComponent());
    if (!notification || !layer) return;
    const std::string& name = notification->getName();
    if (name == "ShowHWorldMapLayer_E") {
        if (layer->isShowUI()) return;
        layer->showUI();
        auto* text = dynamic_cast<eng::String*>(static_cast<eng::Ref*>(notification->getBody()));
        // A missing body or one that is not a string falls through to the first map.
        if (text && text->intValue() == 2)
            layer->showNewMapUI();
        else
            layer->showMapUI();
    } else if (layer->isShowUI()) {
        layer->removeUI();
        HSoundHelper::playSoundBackground(21);
    }
}

void HWorldMapMediator::onExit() { sendNotification("RemoveHWorldMapLayer_E"); }

void HWorldMapMediator::onSelectMap(int index) {
    // Scene ids count from 1, so index 11 asks for scene 12.
    sendNotification("REQ_OPEN_SCENE", eng::Integer::create(index + 1));
    HSoundHelper::playSoundEffect(24);
}
