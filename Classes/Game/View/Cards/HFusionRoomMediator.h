#pragma once

#include "Game/CommonUI/Base/HBaseMediator.h"
#include "Game/View/Cards/HFusionRoomLayer.h"

// Mediator of the fusion room: opens and closes it and hands the server's fusion results to it.
class HFusionRoomMediator : public HBaseMediator, public HFusionRoomLayerDelegate {
public:
    static constexpr const char* NAME = "HFusionRoomMediator";

    explicit HFusionRoomMediator(HFusionRoomLayer* layer) : HBaseMediator(NAME, layer), layer_(layer) {}

    std::vector<std::string> listNotificationInterests() override;
    void handleNotification(mvc::Notification* notification) override;

private:
    HFusionRoomLayer* layer_;
};
