#pragma once

#include "Game/CommonUI/Base/HBaseMediator.h"
#include "Game/View/Social/HFriendLayer.h"

// Mediator of the friend screen: opens and closes it on the friend requests 0 and 1 and passes the
// friend results to it while it is shown.
class HFriendMediator : public HBaseMediator, public HFriendLayerDelegate {
public:
    static constexpr const char* NAME = "HFriendMediator";

    explicit HFriendMediator(HFriendLayer* layer) : HBaseMediator(NAME, layer) {}

    std::vector<std::string> listNotificationInterests() override;
    void handleNotification(mvc::Notification* note) override;

private:
    HFriendLayer* layer() const;
};
