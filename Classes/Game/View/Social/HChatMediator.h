#pragma once

#include <string>
#include <vector>

#include "Game/CommonUI/Base/HBaseMediator.h"
#include "Game/View/Social/HChatLayer.h"

// Mediator of the chat screen: opens and closes it and turns the chat notifications into lines. It knows
// whether the chat screen is open: from "ShowHChatLayer_E" until "RemoveHChatLayer_E".
class HChatMediator : public HBaseMediator, public HChatLayerDelegate {
public:
    static constexpr const char* NAME = "HChatMediator";

    explicit HChatMediator(HChatLayer* layer) : HBaseMediator(NAME, layer), layer_(layer) {}

    std::vector<std::string> listNotificationInterests() override;
    void handleNotification(mvc::Notification* notification) override;

    // Delegate: the window's close button.
    void onExit() override;

    // Whether the chat screen of the registered chat mediator is open.
    static bool isChatOpen();

private:
    void onShow(mvc::Notification* notification);

    HChatLayer* layer_;
    bool open_ = false;
};
