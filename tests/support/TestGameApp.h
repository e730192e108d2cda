#pragma once

#include <string>
#include <vector>

#include "HIGameApp.h"
#include "Platform/CChargeService.h"
#include "Platform/ISiteService.h"

class HSocketService;

namespace testsupport {

// A site service that records every call as a line ("onSelectedActor 7 Kai").
// With sendRecord set, sendLogin sends a (2, 11) log-in record of 1360 zero
// bytes (ids filled in) through the registered socket proxy.
class RecordingSiteService : public ISiteService {
public:
    bool sendRecord = true;
    int backKeyMode = 0;
    std::vector<std::string> calls;

    bool init() override {
        note("init");
        return true;
    }
    bool disableCustomLogin() override {
        note("disableCustomLogin");
        return true;
    }
    bool showLogin() override {
        note("showLogin");
        return true;
    }
    void showCharge(ChargeInfo*) override { note("showCharge"); }
    void sendLogin() override;
    void setDebug(bool) override { note("setDebug"); }
    void selectServer(const server_item&) override { note("selectServer"); }
    void setPause(bool paused) override { note(paused ? "setPause 1" : "setPause 0"); }
    eng::Array* getPlatformButtons() override {
        note("getPlatformButtons");
        return nullptr;
    }
    void onClickPlatformButton(int) override { note("onClickPlatformButton"); }
    void onUpdateBattleStatus(int) override { note("onUpdateBattleStatus"); }
    int getPlatfromPushType() override {
        note("getPlatfromPushType");
        return 0;
    }
    void LoginSelect(int) override { note("LoginSelect"); }
    void onFreeGold(const char*) override { note("onFreeGold"); }
    void onLoginGameServerSuccess(bool success) override {
        note(success ? "onLoginGameServerSuccess 1" : "onLoginGameServerSuccess 0");
    }
    void release() override { note("release"); }
    void onSelectedActor(eng::String* id, eng::String* name) override;
    int retBackKeyMode() override {
        note("retBackKeyMode");
        return backKeyMode;
    }
    bool C2JExit() override {
        note("C2JExit");
        return false;
    }
    void initSDK() override { note("initSDK"); }

private:
    void note(const std::string& call) { calls.push_back(call); }
};

// A charge service that keeps the bytes of every purchase message it gets.
class RecordingChargeService : public CChargeService {
public:
    static RecordingChargeService* create();
    void onRecv(ByteArray* message) override;
    std::vector<std::string> messages;  // from the reader's position to the end
};

// A stand-in application object for tests of single services: a real socket
// service, a retained charge service and an optional site service. It is
// g_pGameApp while it lives. pump() delivers socket events as the frame does.
class TestGameApp : public HIGameApp {
public:
    TestGameApp();
    ~TestGameApp() override;
    TestGameApp(const TestGameApp&) = delete;
    TestGameApp& operator=(const TestGameApp&) = delete;

    void pump();
    void setSiteService(ISiteService* site) { site_ = site; }
    RecordingChargeService* charge() const { return charge_; }

    bool init() override { return true; }
    void release() override {}
    HSocketService* getSocketService() override { return service_; }
    HSqlLite* getSqlLite() override { return nullptr; }
    ConfigDataCenter* getConfigDataCenter() override { return centre_; }
    // Not retained; null again when the test is done with it.
    void setConfigDataCenter(ConfigDataCenter* centre) { centre_ = centre; }
    CContainerMgr* getContainerMgr() override { return nullptr; }
    // The board layer and item manager are not retained: the test owns them.
    HBaseLayer* getMapLayer() override { return mapLayer_; }
    void setMapLayer(HBaseLayer* layer) override { mapLayer_ = layer; }
    IItemManger* getItemMgr() override { return itemMgr_; }
    void setItemMgr(IItemManger* manager) { itemMgr_ = manager; }
    CCDownloadManager* getDownloadMgr() override { return download_; }
    // Not owned; null unless a test sets one.
    void setDownloadMgr(CCDownloadManager* manager) { download_ = manager; }
    ISiteService* getSiteService() override { return site_; }
    CChargeService* getChargeService() override { return charge_; }

private:
    HSocketService* service_;
    RecordingChargeService* charge_;
    ISiteService* site_ = nullptr;
    ConfigDataCenter* centre_ = nullptr;
    CCDownloadManager* download_ = nullptr;
    HBaseLayer* mapLayer_ = nullptr;
    IItemManger* itemMgr_ = nullptr;
};

}  // namespace testsupport
