/*
 * Turns the notifications it subscribes to into calls on the energy popup and remembers the last
 * energy value reported for the hero. A new value is stored first, then redraws the popup if it is
 * open and goes out through showEnergySmallView. The popup's callbacks run the other way: closing
 * becomes a notification and buying becomes a socket request.
 */
#include "Game/View/Hall/HEnergyMediator.h"

#include "Game/Model/Objects/Hero.h"
#include "Game/Model/Objects/ThingActionVO.h"
#include "Game/Model/Objects/ThingTableProxy.h"
#include "Net/HSocketProxy.h"
#include "facade/Facade.h"
#include "facade/Notification.h"

namespace {
constexpr int kEnergyKey = 2;
constexpr int kVipLevel = 51;
}  // namespace

std::vector<std::string> HEnergyMediator::listNotificationInterests() {
    return {"ShowHEnergyLayer_E", "RemoveHEnergyLayer_E", "DataChange", "ACTOR_NOSAVEDATA_CHANGE",
            "THING_PROP_CHANGE", "UpdateEnergy_E", "LOGOUT_CLEARDATA"};
}

void HEnergyMediator::handleNotification(mvc::Notification* notification) {
    auto* layer = static_cast<HEnergyLayer*>(getViewComponent());
    if (!notification || !layer) return;
    const std::string& name = notification->getName();
    if (name == "ShowHEnergyLayer_E") {
        layer->showUI();
        layer->createUIWithEnergy(energy_);
    } else if (name == "RemoveHEnergyLayer_E") {
        layer->removeUI();
    } else if (name == "ACTOR_NOSAVEDATA_CHANGE") {
        auto* record = static_cast<NoSaveDataVO*>(notification->getBody());
        // Records for other things, for other keys or with an unchanged value stop here, so a
        // repeated energy value redraws nothing.
        if (!record || record->thing != static_cast<IThing*>(Hero::getInstance()) || record->key != kEnergyKey ||
            record->value == energy_)
            return;
        energy_ = record->value;
        if (layer->isShowUI()) layer->createUIWithEnergy(energy_);
        HEnergyLayer::showEnergySmallView(energy_);
    } else if (name == "THING_PROP_CHANGE") {
        // The energy itself has not moved: a change of the hero's property 51 just makes the views
        // redraw with the stored value.
        auto* change = static_cast<ThingPropChangeVO*>(notification->getBody());
        if (change && change->thing == static_cast<IThing*>(Hero::getInstance()) && change->propId == kVipLevel)
            HEnergyLayer::showEnergySmallView(energy_);
    } else if (name == "UpdateEnergy_E") {
        HEnergyLayer::showEnergySmallView(energy_);
    } else if (name == "LOGOUT_CLEARDATA") {
        // The next account's first energy is announced even when it equals this one's.
        energy_ = -1;
    }
}

void HEnergyMediator::onExit() { sendNotification("RemoveHEnergyLayer_E"); }

void HEnergyMediator::onBuy() {
    auto* socket = dynamic_cast<HSocketProxy*>(mvc::Facade::getInstance()->retrieveProxy(HSocketProxy::NAME));
    // Without a registered proxy the click sends nothing.
    if (socket) socket->sendBuyJingLi();
}
