#pragma once

#include <map>
#include <string>
#include <vector>

#include "Update/server_item.h"
#include "Update/version_item.h"
#include "engine/base/Geometry.h"

namespace eng {
class String;
}
class ILoadSink;

// Where the program stands: the site and channel it was built for, the
// installed resource version, the global address of the server list and the
// version list, both lists, and the chosen server's download and platform
// addresses. Reads "appconfig.plist" once (init), orders the file lookup so
// that files installed by an update win over shipped ones, and fetches and
// parses "serverlist.xml" and "update.xml" from the global address.
//
// A "globalurl" of the form file://relative/path (no "/" after "file://",
// and not file://localhost/...) is taken relative to the folder that holds
// the appconfig.plist that was read, so a shipped folder can be named without
// knowing where the package is installed.
//
// Main thread only.
class CCAppConfig {
public:
    static CCAppConfig* shareAppConfig();
    // Deletes the shared instance (tests); the next share makes a new one.
    static void purgeAppConfig();

    CCAppConfig();
    CCAppConfig(const CCAppConfig&) = delete;
    CCAppConfig& operator=(const CCAppConfig&) = delete;

    virtual int getSite() const { return site_; }
    virtual void setSite(int site) { site_ = site; }
    virtual int getServer() const { return server_; }
    virtual void setServer(int server) { server_ = server; }
    virtual int getChannel() const { return channel_; }
    virtual void setChannel(int channel) { channel_ = channel; }
    virtual int getVer() const { return ver_; }
    virtual void setVer(int ver) { ver_ = ver; }
    virtual int getType() const { return type_; }
    virtual void setType(int type) { type_ = type; }
    virtual int getScreenMode() const { return screenMode_; }
    virtual void setScreenMode(int mode) { screenMode_ = mode; }
    virtual eng::Point getScreenOffset() const { return screenOffset_; }
    virtual void setScreenOffset(const eng::Point& offset) { screenOffset_ = offset; }
    // The three addresses are retained; each may be null.
    virtual eng::String* getGlobalUrl() const { return globalUrl_; }
    virtual void setGlobalUrl(eng::String* url);
    virtual eng::String* getDownloadUrl() const { return downloadUrl_; }
    virtual void setDownloadUrl(eng::String* url);
    virtual eng::String* getPlatformUrl() const { return platformUrl_; }
    virtual void setPlatformUrl(eng::String* url);

    virtual ~CCAppConfig();

    // Reads appconfig.plist, applies a higher stored "ver", sets the screen
    // mode and the file lookup. False when appconfig.plist cannot be read.
    bool init();
    // Screen mode from the window width: 800, 960, 1024, 1280 -> 0..3.
    void configScreen();
    // Adds the writable directory to the search paths (last when
    // writableLast, else first) and registers the directory of every file
    // named in "files.xml" with the file lookup.
    void configPath(bool writableLast);

    // Fetch the list from the global address and parse it; true when the
    // document was parsed. A parsed document replaces the earlier list; a
    // failed fetch or parse leaves it as it was.
    bool downloadServerlist();
    bool downloadVersionList();

    const std::vector<server_item>& getServerList() const { return serverList_; }
    // Replaces the list as a parsed document does.
    void setServerList(const std::vector<server_item>& list) { serverList_ = list; }
    // The first server with that id, or null. Valid until the list changes.
    const server_item* getServerItem(int id) const;
    // Chooses the server: its id, patch URL (download URL) and API URL
    // (platform URL). An unknown id changes nothing.
    void setServerID(int id);

    // Ascending by version.
    const std::vector<version_item>& getVersionList() const { return versionList_; }
    // The highest listed version is above ver.
    bool needupdate() const;
    // The highest listed version, or ver when nothing is listed.
    int getNewestVer() const;
    // True when nothing newer is listed or the next newer version is
    // installed in place (non-zero update way).
    bool isAutoupdate() const;
    // Full-version URL of the next newer version, or "".
    std::string getDownPath() const;
    // The first entry with that version, or null. Valid until the list changes.
    const version_item* getVerItem(int ver) const;
    // Starts the asynchronous download of the next newer version's package
    // (into the writable directory) with the sink, and writes that version
    // into ver. False when nothing newer is listed.
    bool updateversion(int& ver, ILoadSink* sink);
    // Sets ver and stores it under "ver".
    void setNewVer(int ver);
    // Inserts before the first entry with a higher version.
    void addversion(const version_item& item);

    // The directory (ending in "/") that "files.xml" gave for a file name when
    // the lookup was last configured, or "".
    std::string getFileDirectory(const std::string& name) const;

    // url with a relative file:// address resolved against folder (see above);
    // any other url comes back as it is.
    static std::string resolveFileUrl(const std::string& url, const std::string& folder);

private:
    void setUrl(eng::String*& field, eng::String* url);

    int site_;
    int server_;
    int channel_;
    int ver_;
    int type_;
    int screenMode_;
    eng::Point screenOffset_;
    eng::String* globalUrl_;
    eng::String* downloadUrl_;
    eng::String* platformUrl_;
    std::vector<server_item> serverList_;
    std::vector<version_item> versionList_;
    std::map<std::string, std::string> fileDirectories_;
};
