#pragma once

class ChargeInfo;
struct server_item;

namespace eng {
class Array;
class String;
}  // namespace eng

// The seam between the game and the publisher's platform: how the player logs
// in, the log-in record sent once the connection is open, the platform
// buttons of the hall menu, the store purchase of a recharge offer.
class ISiteService {
public:
    virtual ~ISiteService() = default;

    // False stops the start-up flow.
    virtual bool init() = 0;
    // True: the login screen hides its own name and password fields.
    virtual bool disableCustomLogin() = 0;
    virtual bool showLogin() = 0;
    virtual void showCharge(ChargeInfo* offer) = 0;
    // Sends the log-in record on the open connection.
    virtual void sendLogin() = 0;
    virtual void setDebug(bool debug) = 0;
    virtual void selectServer(const server_item& server) = 0;
    // False when the application comes to the foreground, true when it leaves.
    virtual void setPause(bool paused) = 0;
    // Picture names of the platform buttons, or null.
    virtual eng::Array* getPlatformButtons() = 0;
    virtual void onClickPlatformButton(int index) = 0;
    virtual void onUpdateBattleStatus(int status) = 0;
    virtual int getPlatfromPushType() = 0;
    virtual void LoginSelect(int choice) = 0;
    virtual void onFreeGold(const char* text) = 0;
    // The outcome of the game-server log-in.
    virtual void onLoginGameServerSuccess(bool success) = 0;
    // Deletes the service.
    virtual void release() = 0;
    // The chosen character: its id as decimal text and its name.
    virtual void onSelectedActor(eng::String* id, eng::String* name) = 0;
    virtual int retBackKeyMode() = 0;
    virtual bool C2JExit() = 0;
    virtual void initSDK() = 0;
    // 1: the server list shows its entries in list order; 0: reversed.
    virtual int getServerShowType() { return 1; }

    // The one site service of the program; null until one is installed.
    static ISiteService* shared();
    // Makes `service` (not owned) the shared one; null removes it.
    static void setShared(ISiteService* service);
};
