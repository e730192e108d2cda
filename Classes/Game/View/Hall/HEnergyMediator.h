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
    void handleNotification(mvc::Notification* notification) override;
};
