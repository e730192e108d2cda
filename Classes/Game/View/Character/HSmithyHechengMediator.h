#pragma once

#include <string>
#include <vector>

#include "Game/View/Character/HSmithyPageMediator.h"
#include "Game/View/Character/SmithyHechengLayer.h"

// Mediator of the smithy's synthesis page.
class HSmithyHechengMediator : public HSmithyPageMediator<SmithyHechengLayer>, public SmithyHechengLayerDelegate {
public:
    static constexpr const char* NAME = "HSmithyHechengMediator";

    explicit HSmithyHechengMediator(SmithyHechengLayer* page) : HSmithyPageMediator<SmithyHechengLayer>(NAME, page) {}

    std::vector<std::string> listNotificationInterests() override { return {"ShowSmithHechengLayer_E", "RemoveHechengLayer_E"}; }
    void handleNotification(mvc::Notification* notification) override;
};
