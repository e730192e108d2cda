#pragma once

#include <string>
#include <vector>

#include "Game/CommonUI/Base/HBaseMediator.h"
#include "Game/View/Hall/HEnergyLayer.h"

// Mediator of the energy purchase screen: "ShowHEnergyLayer_E" (no body) opens it.
class HEnergyMediator : public HBaseMediator, public HEnergyLayerDelegate {
public:
    static constexpr const char* NAME = "HEnergyMediator";

    explicit HEnergyMediator(HEnergyLayer* layer) : HBaseMediator(NAME, layer) {}

    std::vector<std::string> listNotificationInterests() override;
    // The energy screen has no buttons yet: both log that they have nothing to do.
    void onExit() override;
    void onBuy() override;
    void handleNotification(mvc::Notification* notification) override;
};
