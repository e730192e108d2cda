#pragma once

#include "Game/CommonUI/Base/HBaseMediator.h"
#include "Game/View/Cards/HCardLayer.h"

// Mediator of the deck editor: opens and closes it, passes the deck proxy's notifications on while it is
// shown, hosts the deck manager for other screens and turns a change of the default deck into
// "DECK_REAL_UPDATE".
class HCardMediator : public HBaseMediator, public HCardLayerDelegate {
public:
    static constexpr const char* NAME = "HCardMediator";

    explicit HCardMediator(HCardLayer* layer) : HBaseMediator(NAME, layer), layer_(layer) {}

    std::vector<std::string> listNotificationInterests() override;
    void handleNotification(mvc::Notification* notification) override;
    void onExit() override;

private:
    HCardLayer* layer_;
};
