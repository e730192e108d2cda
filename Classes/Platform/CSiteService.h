#pragma once

#include <functional>
#include <string>

#include "Platform/AccountRequest.h"
#include "Platform/ISiteService.h"
#include "engine/base/Ref.h"

// The site service's defaults: the site id of the chosen server, the update
// tip, the log-in record (2, 9) and the account interface over HTTP.
class CSiteService : public ISiteService, public eng::Ref {
public:
    // The one site service (a SiteServiceAndroid), made on first call.
    static CSiteService* shareSiteService();
    // Deletes the one site service (tests); the next call makes a new one.
    static void purgeSiteService();

    // Result of an account request, on the main thread: the answer code (1 =
    // success); 0 when there was no usable answer.
    using AccountDone = std::function<void(int code)>;

    // First run: the site id becomes 0. True when the configuration allows
    // automatic update; else the update tip is shown and the result is false.
    bool init() override;
    bool disableCustomLogin() override { return true; }
    bool showLogin() override { return true; }
    void showCharge(ChargeInfo* offer) override { (void)offer; }
    // "HDialogWaitOpen_E", then the 198-byte record (2, 9).
    void sendLogin() override;
    void setDebug(bool debug) override { (void)debug; }
    // The site id becomes the entry's server id; the platform log-in view opens.
    void selectServer(const server_item& server) override;
    void setPause(bool paused) override { (void)paused; }
    eng::Array* getPlatformButtons() override { return nullptr; }
    void onClickPlatformButton(int index) override { (void)index; }
    void onUpdateBattleStatus(int status) override { (void)status; }
    int getPlatfromPushType() override { return 0; }
    void LoginSelect(int choice) override { (void)choice; }
    void onFreeGold(const char* text) override { (void)text; }
    // On success the purchase verifications kept while offline go out.
    void onLoginGameServerSuccess(bool success) override;
    // Deletes the service.
    void release() override;
    void onSelectedActor(eng::String* id, eng::String* name) override {
        (void)id;
        (void)name;
    }
    int retBackKeyMode() override { return 0; }
    bool C2JExit() override { return false; }
    void initSDK() override {}

    virtual void onFacebookShare(const char* text) { (void)text; }
    // The account requests run off the main thread; each returns true when
    // it was started, and its answer code reaches done on the main thread. A
    // code other than 1 shows the answer's "msg"; no answer at all (refused,
    // dropped, timed out) shows the network failure text.
    virtual bool bindToPlatform(const char* name, const char* password, AccountDone done = nullptr);
    virtual bool registForPlatform(const char* name, const char* password, AccountDone done = nullptr);
    // Code 1 or -1 opens the platform log-in view, -2 the bind form; then,
    // whatever the answer, "HDialogWaitClose_E".
    virtual void checkIsBindToPlatform();
    virtual void SDKLoginSuc() {}
    // Appends key=value (value percent-encoded); nothing when either is null.
    static void _addHttpRequestType(std::string& url, const char* key, const char* value);
    virtual bool loginOnPlatform(const char* name, const char* password, int loginIndex,
                                 AccountDone done = nullptr);
    ~CSiteService() override;

    int getSiteId() const { return m_iSid; }
    // The record (2, 9) of the client settings.
    static std::string defaultLoginRecord();
    AccountRequests& accountRequests() { return m_requests; }

protected:
    CSiteService() = default;

    // The login screen's platform log-in view and the bind form.
    virtual void openLoginView();
    virtual void openBindForm();
    // Full-window background, panel, texts and an OK button on the root node.
    void showUpdateTip();

    bool m_bInitialised = false;

private:
    // "<platform url>/ClientAPI.aspx?acttype=<type>"
    static std::string accountUrl(const char* actType);
    void sendAccountRequest(const std::string& url, const char* what, std::function<void(int)> handle);
    void onUpdateTipOk(eng::Ref* sender);

    int m_iSid = 0;
    AccountRequests m_requests;
};
