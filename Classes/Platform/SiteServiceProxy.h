#pragma once

#include <string>

#include "engine/base/Ref.h"

class ChargeInfo;

// The site service's side of the publisher platform: the SDK start, the
// publisher log-ins and the log-in record (2, 11) the game server expects.
class SiteServiceProxy : public eng::Ref {
public:
    static constexpr int kFacebookChoice = 100;
    static constexpr int kLoginRecordBytes = 1360;

    static SiteServiceProxy* create();

    // Sets the started flag and asks the platform to check the connection.
    virtual bool initSDK();
    virtual void selectServer() {}
    // 100: the social log-in (the type becomes "facebook" for good); any
    // other choice: the publisher's own log-in.
    virtual void LoginSelect(int choice);
    // Sends "LOGIN_C".
    virtual void showLogin();
    // "HDialogWaitOpen_E", then the record (2, 11) through the socket proxy.
    virtual void sendLogin();
    virtual void showCharge(ChargeInfo* offer) { (void)offer; }

    // The record (2, 11) of the client settings and this proxy's type.
    std::string loginRecord() const;
    int isStarted() const { return m_iStarted; }
    const std::string& getLoginType() const { return m_loginType; }

protected:
    SiteServiceProxy() = default;

private:
    int m_iStarted = 0;
    std::string m_loginType = "zenth";
};
