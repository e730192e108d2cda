#pragma once

#include <string>
#include <vector>

#include "Game/CommonUI/Base/HBaseMediator.h"
#include "Game/View/Social/HMailLayer.h"

// Mediator of the mailbox: opens and closes it and hands it the mail replies while it is shown. The first
// opening for a character asks for the first page; the mail proxy is the character's, and a log-out
// empties it.
class HMailMediator : public HBaseMediator, public HMailLayerDelegate {
public:
    static constexpr const char* NAME = "HMailMediator";

    explicit HMailMediator(HMailLayer* layer) : HBaseMediator(NAME, layer), layer_(layer) {}

    std::vector<std::string> listNotificationInterests() override;
    void handleNotification(mvc::Notification* notification) override;

    void Exit() override;

private:
    HMailLayer* layer_;
};
