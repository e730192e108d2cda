#pragma once

#include <string>
#include <vector>

#include "Game/CommonUI/Base/HBaseMediator.h"
#include "Game/View/Hall/HWorldMapLayer.h"

// Mediator of the world map: "ShowHWorldMapLayer_E" (body "2": the second map), "RemoveHWorldMapLayer_E"
// and "CONNECT_CLOSED"; a picked icon asks the server to open its scene.
class HWorldMapMediator : public HBaseMediator, public HWorldMapLayerDelegate {
public:
    static constexpr const char* NAME = "HWorldMapMediator";

    explicit HWorldMapMediator(HWorldMapLayer* layer) : HBaseMediator(NAME, layer) {}

    std::vector<std::string> listNotificationInterests() override;
    void handleNotification(mvc::Notification* notification) override;

    void onExit() override;
    void onSelectMap(int index) override;
};
