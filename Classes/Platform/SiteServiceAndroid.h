#pragma once

#include "Game/View/Shop/HVIPPayLayerDelegate.h"
#include "Platform/CSiteService.h"

class SiteServiceProxy;

// The site service on the device: the publisher's log-in and SDK through the
// event proxy, the store channel of the charge service, the hall's platform
// buttons and the platform's exit, free-gold and share calls.
class SiteServiceAndroid : public CSiteService, public HVIPPayLayerDelegate {
public:
    SiteServiceAndroid();
    ~SiteServiceAndroid() override;

    // The default, then (once) the store channel and the money unit, and the
    // event proxy's SDK start.
    bool init() override;
    void showCharge(ChargeInfo* offer) override;
    void sendLogin() override;
    void selectServer(const server_item& server) override;
    // "GameHall_gm.png", "GameHall_zenth.png".
    eng::Array* getPlatformButtons() override;
    // 0 support mail, 1 the social page, 2 the friend invitation.
    void onClickPlatformButton(int index) override;
    void LoginSelect(int choice) override;
    void onFreeGold(const char* text) override;
    void onFacebookShare(const char* text) override;
    bool C2JExit() override;
    // Sends "LOGIN_C".
    void SDKLoginSuc() override;

    // HVIPPayLayerDelegate
    ChargeInfo* getChargeInfo() override { return m_pSelectChargeInfo; }
    void onPayType(int type) override;

    SiteServiceProxy* getEventProxy() const { return m_pEventProxy; }
    void setEventProxy(SiteServiceProxy* proxy);
    eng::Array* getChargeInfos();
    void setChargeInfos(eng::Array* offers);
    ChargeInfo* getSelectChargeInfo() const { return m_pSelectChargeInfo; }
    void setSelectChargeInfo(ChargeInfo* offer);

    // The support mail's text.
    static std::string supportText();
    static const char* socialPageUrl();

private:
    SiteServiceProxy* m_pEventProxy = nullptr;
    eng::Array* m_pChargeInfos = nullptr;
    ChargeInfo* m_pSelectChargeInfo = nullptr;
};
