/*
 * Checks the name again, drops the call when the notification or the view is null, and casts the
 * body to HAnnounceInfo, so senders must use that type.
 */
#include "Game/View/Hall/HAnnouceMessageMediator.h"

#include "Game/Model/Social/HAnnounceInfo.h"
#include "facade/Notification.h"

std::vector<std::string> HAnnouceMessageMediator::listNotificationInterests() { return {"SHOW_ANNOUNCEMENT"}; }

void HAnnouceMessageMediator::handleNotification(mvc::Notification* notification) {
    auto* layer = static_cast<HAnnouceMessageLayer*>(getViewComponent());
    if (!notification || !layer || notification->getName() != "SHOW_ANNOUNCEMENT") return;
    layer->showAnnouncement(static_cast<HAnnounceInfo*>(notification->getBody()));
}
