#pragma once

#include <string>
#include <vector>

#include "Game/View/Character/HSmithyPageMediator.h"
#include "Game/View/Character/SmithyFuWenLayer.h"

// Mediator of the smithy's rune-forging page.
class HSmithyFuWenMediator : public HSmithyPageMediator<SmithyFuWenLayer>, public SmithyFuWenLayerDelegate {
public:
    static constexpr const char* NAME = "HSmithyFuWenMediator";

    explicit HSmithyFuWenMediator(SmithyFuWenLayer* page) : HSmithyPageMediator<SmithyFuWenLayer>(NAME, page) {}

    std::vector<std::string> listNotificationInterests() override { return {"ShowSmithFuWenLayer_E", "RemoveHSmithFuWenLayer_E"}; }
    void handleNotification(mvc::Notification* notification) override;
};
