#pragma once

#include "Game/CommonUI/Base/HBaseMediator.h"
#include "Game/View/Login/HLoginLayer.h"

// The login screen's mediator: "ShowHLoginLayer_E" rebuilds the screen (a text body of 21 also opens
// the server list, "JP_OP" the opening story), "RemoveHLoginLayer_E" empties it. A log-in from the shown
// screen that fails ("CONNECT_FAILED" with a text key, "CONNECT_CLOSED" before the log-in reply) closes the
// wait animation and shows the failure's text as a toast; the screen stays as it is.
class HLoginMediator : public HBaseMediator, public HLoginLayerDelegate {
public:
    static constexpr const char* NAME = "HLoginMediator";
    // The toast of a connection closed during the log-in.
    static constexpr const char* kClosedTextKey = "LoginConnectClosed";

    explicit HLoginMediator(HLoginLayer* layer);

    std::vector<std::string> listNotificationInterests() override;
    void handleNotification(mvc::Notification* notification) override;

    // The boxes' texts become the client settings' account, then "LOGIN_C".
    void onLogin() override;

private:
    void onLogInFailed(const char* textKey);
    HLoginLayer* layer() const { return static_cast<HLoginLayer*>(getViewComponent()); }
};
