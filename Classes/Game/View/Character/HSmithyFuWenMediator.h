#pragma once

#include <string>
#include <vector>

#include "Game/View/Character/HSmithyPageMediator.h"
#include "Game/View/Character/SmithyFuWenLayer.h"

// Mediator of the smithy's rune forging page: showing with a scroll id selects its recipe; container changes
// go to the rune and scroll lists; the money labels.
class HSmithyFuWenMediator : public HSmithyPageMediator<SmithyFuWenLayer>, public SmithyFuWenLayerDelegate {
public:
    static constexpr const char* NAME = "HSmithyFuWenMediator";

    explicit HSmithyFuWenMediator(SmithyFuWenLayer* page) : HSmithyPageMediator<SmithyFuWenLayer>(NAME, page) {}

    void onRegister() override;
    std::vector<std::string> listNotificationInterests() override;
    void handleNotification(mvc::Notification* notification) override;
    IThing* GetEquipmentByUID(unsigned int uid) override;
};
