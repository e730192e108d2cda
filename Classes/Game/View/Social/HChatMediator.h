#pragma once

#include <string>
#include <vector>

#include "Game/CommonUI/Base/HBaseMediator.h"
#include "Game/View/Social/HChatLayer.h"

// Mediator of the chat bar: "ShowHChatLayer_E" shows the chat screen, "RemoveHChatLayer_E" closes it.
class HChatMediator : public HBaseMediator, public HChatLayerDelegate {
public:
    static constexpr const char* NAME = "HChatMediator";

    explicit HChatMediator(HChatLayer* layer) : HBaseMediator(NAME, layer) {}

    std::vector<std::string> listNotificationInterests() override;
    void handleNotification(mvc::Notification* notification) override;

    // Whether a registered chat screen is shown.
    static bool isChatOpen();
};
