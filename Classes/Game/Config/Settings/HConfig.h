#pragma once

#include <cstdint>
#include <string>

#include "Update/server_item.h"
#include "engine/base/Ref.h"

// The client's in-memory settings: the game server to connect to, the account name and password or
// platform token sent at log-in, the chosen server, the push device token and the in-hall flag. One
// object, made on first use. It reads nothing from disk. Main thread only.
class HConfig : public eng::Ref {
public:
    static HConfig* getInstance();
    // Drops the single object (tests); the next getInstance makes a new one.
    static void destroyInstance();

    // host = the text (null: empty); port = the low 16 bits of the number.
    void SetServerIP(const char* host, int port);
    const std::string& GetServerIP() const { return serverHost_; }
    uint16_t GetServerPort() const { return serverPort_; }

    // Stores both texts (null: empty).
    void SetUserName(const char* name, const char* password);
    const std::string& GetUserName() const { return userName_; }
    const std::string& GetPassWord() const { return password_; }

    // This install's own identifier (32 lower-case hexadecimal digits), made once and kept in the
    // writable folder.
    const char* GetDeviceUUID() const;

    void setDeviceToken(const char* token);
    const char* getDeviceToken() const { return deviceToken_.c_str(); }
    // Does nothing.
    void saveSendDeviceToken(const char* token) { (void)token; }

    // The text of a long log-in reply.
    void setLoginReply(const std::string& text) { loginReply_ = text; }
    const std::string& getLoginReply() const { return loginReply_; }

    void setSelectServerID(int id) { selectServerId_ = id; }
    int getSelectServerID() const { return selectServerId_; }
    // 1 in the hall, 0 while a player-versus-player room screen is open.
    void setInHall(int flag) { inHall_ = flag; }
    int getInHall() const { return inHall_; }
    // A copy of the chosen server list entry.
    void setSelectServer(const server_item& item) { selectServer_ = item; }
    const server_item& getSelectServer() const { return selectServer_; }

    // The advertisement address of the server list entry whose id is the selected server id; null when
    // there is none. Valid until the server list changes.
    const char* getSystemAnnounceURL() const;
    // The game guide page address (a build setting; empty when none is set); setGuidePageURL replaces it
    // for this run.
    const char* getGuidePageURL() const { return guidePageUrl_.c_str(); }
    void setGuidePageURL(const char* url) { guidePageUrl_ = url ? url : ""; }

    // Only for an address index and a port row of 0 or 1: the built-in server address of that index
    // (0 local network, 1 public; settings of the build) and the port "4000" (row 0) or "7000" (row 1)
    // are stored under "ServerIP_Key" and "ServerPort_Key" and become the game server. Anything else
    // changes nothing.
    void SetServerIPByMajorRow(int addressIndex, int portRow);

private:
    HConfig();
    ~HConfig() override = default;

    std::string serverHost_;
    uint16_t serverPort_ = 0;
    std::string userName_;
    std::string password_;
    std::string deviceToken_;
    std::string loginReply_;
    int selectServerId_ = 0;
    int inHall_ = 1;
    server_item selectServer_;
    mutable std::string deviceUuid_;
    std::string guidePageUrl_;
};
