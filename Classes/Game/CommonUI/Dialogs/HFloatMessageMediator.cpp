/*
 * Queues a toast for a "FLOAT_MESSAGE" notification, first showing the view if it is not up. A
 * body that is not an engine string casts to null, and the view then queues nothing.
 */
#include "Game/CommonUI/Dialogs/HFloatMessageMediator.h"

#include <cmath>
#include <cstdio>

#include "Game/CommonUI/Dialogs/HFloatMessageView.h"
#include "engine/base/String.h"
#include "facade/Notification.h"

HFloatMessageMediator::HFloatMessageMediator(HFloatMessageView* view) : HBaseMediator(NAME, view) {}

HFloatMessageView* HFloatMessageMediator::view() const {
    return static_cast<HFloatMessageView*>(getViewComponent());
}

std::vector<std::string> HFloatMessageMediator::listNotificationInterests() {
    return {"FLOAT_MESSAGE"};
}

// The body is null or an engine object.
void HFloatMessageMediator::handleNotification(mvc::Notification* notification) {
    if (notification->getName() != "FLOAT_MESSAGE") return;
    HFloatMessageView* layer = view();
    if (!layer) return;
    if (!layer->isShowUI()) layer->showUI();
    auto* text = dynamic_cast<eng::String*>(static_cast<eng::Ref*>(notification->getBody()));
    float x = 0.0f;
    float y = 0.0f;
    // Both numbers must parse and be finite: "120 300" gives the point (120, 300), while "120",
    // "120,300" or "nan 5" falls back to the window centre.
    if (std::sscanf(notification->getType().c_str(), "%f %f", &x, &y) == 2 && std::isfinite(x) && std::isfinite(y))
        layer->showFloatMessage(text, eng::Point(x, y));
    else
        layer->showFloatMessage(text);
}
