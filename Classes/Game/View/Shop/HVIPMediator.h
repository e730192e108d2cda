#pragma once

#include "Game/CommonUI/Base/HBaseMediator.h"

class HVIPLayer;

// The VIP screen's mediator: "ShowHVipLayer_E" shows the screen, or, while
// the charge service has no offers yet, asks for the goods list first (the
// list's arrival sends "ShowHVipLayer_E" again, which then shows it).
class HVIPMediator : public HBaseMediator {
public:
    static constexpr const char* NAME = "QivRechargeVIPMediator";

    explicit HVIPMediator(HVIPLayer* layer);

    std::vector<std::string> listNotificationInterests() override;
    // Body: null, or 2 (an engine integer or text) to rebuild the screen first.
    void handleNotification(mvc::Notification* notification) override;

    bool isWaitingForList() const { return waitingForList_; }

private:
    HVIPLayer* layer() const;

    bool waitingForList_ = false;
};
