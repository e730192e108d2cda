#pragma once

#include <string>
#include <vector>

#include "Game/CommonUI/Base/HBaseMediator.h"
#include "Game/View/Cards/HViewAwardsLayer.h"

// Mediator of the collection awards: opens them for a version, redraws them on the server's update.
class HViewAwardsMediator : public HBaseMediator, public HViewAwardsLayerDelegate {
public:
    static constexpr const char* NAME = "HViewAwardsMediator";

    explicit HViewAwardsMediator(HViewAwardsLayer* layer) : HBaseMediator(NAME, layer), layer_(layer) {}

    std::vector<std::string> listNotificationInterests() override;
    void handleNotification(mvc::Notification* notification) override;
    void onExit() override;

private:
    HViewAwardsLayer* layer_;
};
