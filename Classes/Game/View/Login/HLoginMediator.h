#pragma once

#include "Game/CommonUI/Base/HBaseMediator.h"
#include "Game/View/Login/HLoginLayer.h"

// The login screen's mediator: "ShowHLoginLayer_E" rebuilds the screen (a text body of 21 also opens
// the server list, "JP_OP" the opening story), "RemoveHLoginLayer_E" empties it.
class HLoginMediator : public HBaseMediator, public HLoginLayerDelegate {
public:
    static constexpr const char* NAME = "HLoginMediator";

    explicit HLoginMediator(HLoginLayer* layer);

    std::vector<std::string> listNotificationInterests() override;
    void handleNotification(mvc::Notification* notification) override;

    // The boxes' texts become the client settings' account, then "LOGIN_C".
    void onLogin() override;

private:
    HLoginLayer* layer() const { return static_cast<HLoginLayer*>(getViewComponent()); }
};
