/*
 * Turns three notifications into calls on the prestige layer, which is the mediator's view
 * component and takes the mediator as its delegate on registration. Control runs one way, from
 * notification to layer. The prize and data updates are dropped while the screen is not shown.
 */
#include "Game/View/Hall/HPrestigeMediator.h"

#include <cstdlib>

#include "Game/Model/Hall/HPrestigeInfo.h"
#include "Game/View/Hall/HPrestigeInfoView.h"
#include "facade/Notification.h"

namespace {

// The notification type as a decimal number; empty or not a number counts as 0.
int typeNumber(const std::string& type) {
    if (type.empty()) return 0;
    char* end = nullptr;
    const long value = std::strtol(type.c_str(), &end, 10);
    // Trailing characters void the whole number: "1x" yields 0, not 1.
    return end && *end == '\0' ? static_cast<int>(value) : 0;
}

}  // namespace

void HPrestigeMediator::onRegister() {
    if (auto* layer = static_cast<HPrestigeLayer*>(getViewComponent())) layer->setDelegate(this);
}

std::vector<std::string> HPrestigeMediator::listNotificationInterests() {
    return {"PRESTIGE_CS_EVENT", "PRESTIGE_CS_UPDATEPRIZE", "DataChange"};
}

void HPrestigeMediator::handleNotification(mvc::Notification* notification) {
    auto* layer = static_cast<HPrestigeLayer*>(getViewComponent());
    if (!notification || !layer) return;
    const std::string& name = notification->getName();
    if (name == "PRESTIGE_CS_EVENT") {
        const int type = typeNumber(notification->getType());
        if (type == 0) layer->showUI();
        else if (type == 1) layer->removeUI();
    } else if (name == "PRESTIGE_CS_UPDATEPRIZE") {
        // The presence of a body is the flag; its content is not read.
        if (layer->isShowUI()) layer->updateCanPrize(notification->getBody() != nullptr);
    } else if (name == "DataChange") {
        // Tab 0 alone follows this event, and the cast below skips any other view or none.
        if (!layer->isShowUI() || layer->getCurrentTab() != 0) return;
        if (auto* view = dynamic_cast<HPrestigeInfoView*>(layer->currentView())) view->onServerData();
    }
}
