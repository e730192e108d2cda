#pragma once

#include <string>
#include <vector>

#include "Game/CommonUI/Base/HBaseMediator.h"
#include "Game/View/Hall/HPrestigeLayer.h"

// Mediator of the prestige screen: "PRESTIGE_CS_EVENT" type "0" shows it, "1" removes it;
// "PRESTIGE_CS_UPDATEPRIZE" sets the selected row's prize mark; "DataChange" lets the information tab
// follow the hero's reputation rows.
class HPrestigeMediator : public HBaseMediator, public HPrestigeLayerDelegate {
public:
    static constexpr const char* NAME = "HPrestigeMediator";

    explicit HPrestigeMediator(HPrestigeLayer* layer) : HBaseMediator(NAME, layer) {}

    void onRegister() override;
    std::vector<std::string> listNotificationInterests() override;
    void handleNotification(mvc::Notification* notification) override;
};
