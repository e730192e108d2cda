#pragma once

#include <string>
#include <vector>

#include "Game/CommonUI/Base/HBaseMediator.h"
#include "Game/View/Hall/HAnnouceMessageLayer.h"

// Mediator of the announcement ticker: hands every "SHOW_ANNOUNCEMENT" to the ticker layer.
class HAnnouceMessageMediator : public HBaseMediator, public HAnnouceMessageLayerDelegate {
public:
    static constexpr const char* NAME = "HAnnouceMessageMediator";

    explicit HAnnouceMessageMediator(HAnnouceMessageLayer* layer) : HBaseMediator(NAME, layer) {}

    std::vector<std::string> listNotificationInterests() override;
    void handleNotification(mvc::Notification* notification) override;
};
