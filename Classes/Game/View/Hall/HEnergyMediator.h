#pragma once

#include <string>
#include <vector>

#include "Game/CommonUI/Base/HBaseMediator.h"
#include "Game/View/Hall/HEnergyLayer.h"

// Mediator of the energy purchase popup: keeps the hero's current energy (-1 until known), announces it
// to the screens with an energy bar and sends the purchase request.
class HEnergyMediator : public HBaseMediator, public HEnergyLayerDelegate {
public:
    static constexpr const char* NAME = "HEnergyMediator";

    explicit HEnergyMediator(HEnergyLayer* layer) : HBaseMediator(NAME, layer) {}

    std::vector<std::string> listNotificationInterests() override;
    void handleNotification(mvc::Notification* notification) override;

    void onExit() override;
    void onBuy() override;

    int getCurrentEnergy() const { return energy_; }

private:
    int energy_ = -1;
};
