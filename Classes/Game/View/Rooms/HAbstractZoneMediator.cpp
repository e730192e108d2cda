/*
 * Turns zone notifications into virtual calls that a concrete zone mediator overrides. The energy
 * and world boss messages each reach their own hook, while leaving a zone runs the other way, as a
 * notification sent through the facade.
 */
#include "Game/View/Rooms/HAbstractZoneMediator.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "facade/Facade.h"
#include "facade/Notification.h"

namespace {

int integerOf(eng::Dictionary* values, const char* key) {
    // A missing key or a value of another type reads as 0, so the energy hook still runs when an
    // entry is absent.
    auto* value = dynamic_cast<eng::Integer*>(values->objectForKey(key));
    return value ? value->getValue() : 0;
}

}  // namespace

std::vector<std::string> HAbstractZoneMediator::listNotificationInterests() {
    return {"ADD_ROOM_E",
            "MODIFY_ROOM_E",
            "REMOVE_ROOM_E",
            "Notify_ShowEnergySmallView",
            "WORLDBOSS_UPDATE_HARM",
            "WORLDBOSS_UPDATE_RankList"};
}

void HAbstractZoneMediator::handleNotification(mvc::Notification* notification) {
    if (!notification) return;
    const std::string& name = notification->getName();
    if (name == "Notify_ShowEnergySmallView") {
        void* body = notification->getBody();
        // The body arrives as a bare pointer, so the sender must have passed an eng::Ref; a Ref
        // that is not a dictionary is ignored.
        auto* values = body ? dynamic_cast<eng::Dictionary*>(static_cast<eng::Ref*>(body)) : nullptr;
        if (values) onUpdateEnergy(integerOf(values, "CurrentEnergy"), integerOf(values, "DayEnergy"));
    } else if (name == "WORLDBOSS_UPDATE_HARM") {
        onWorldBossUpdateHarm();
    } else if (name == "WORLDBOSS_UPDATE_RankList") {
        onWorldBossUpdateRankList();
    }
    // The three room notifications are listed for the kinds; the base does nothing with them.
}

void HAbstractZoneMediator::Exit() {
    mvc::Facade::getInstance()->sendNotification("REQ_LEAVE_ZONE");
}
