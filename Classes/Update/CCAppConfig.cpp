/*
 * Holds the client's configuration: site, channel, version, addresses, file directories, and the
 * server and version lists. init() must run first, since the plist gives the site, channel and
 * version that filter the lists, and the global address they are fetched from. It also orders the
 * search paths, so that an installed update or the shipped package wins. Both download methods
 * build a new list and swap it in when the document was read. The update queries then compare the
 * version list, kept in ascending order, with the current version.
 */
#include "Update/CCAppConfig.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <utility>

#include "Update/CCDownloadManager.h"
#include "Update/FileHelpers.h"
#include "Update/HSqlLite.h"
#include "engine/base/Dictionary.h"
#include "engine/scene/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/platform/Plist.h"
#include "engine/base/String.h"
#include "engine/platform/UserDefault.h"

namespace {

CCAppConfig* g_sharedConfig = nullptr;

const char kConfigFile[] = "appconfig.plist";
const char kServerListFile[] = "serverlist.xml";
const char kVersionListFile[] = "update.xml";
const char kFilesFile[] = "files.xml";
const char kVerKey[] = "ver";

// A missing attribute and an empty one both give an empty string.
std::string textAttribute(const tinyxml2::XMLElement* element, const char* name) {
    const char* value = element->Attribute(name);
    return value ? value : std::string();
}

// Read as atoi does (leading number, 0 when none), clamped to the int range.
int intAttribute(const tinyxml2::XMLElement* element, const char* name) {
    const char* value = element->Attribute(name);
    // strtol must not be given a null pointer, so a missing attribute is answered here.
    if (!value) return 0;
    errno = 0;
    long number = std::strtol(value, nullptr, 10);
    // Matters where long is wider than int: "3000000000" becomes 2147483647 instead of wrapping in
    // the cast.
    if (number > INT_MAX) return INT_MAX;
    if (number < INT_MIN) return INT_MIN;
    return static_cast<int>(number);
}

// Reads name through the file lookup and parses it; the root element, or null
// (a read failure logs readError, a document without a root "read files error 2").
tinyxml2::XMLElement* loadDocument(const char* name, const char* readError, tinyxml2::XMLDocument& document) {
    eng::FileUtils* files = eng::FileUtils::getInstance();
    std::string full = files->fullPathForFilename(name);
    std::string text;
    // A file that is not found leaves the text empty. Parsing that fails too, and the test below
    // keeps the one problem from being logged twice.
    if (full.empty()) {
        eng::log("%s", readError);
    } else {
        text = files->getStringFromFile(full);
    }
    if (document.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) {
        if (!full.empty()) eng::log("%s is not a valid document: %s", full.c_str(), document.ErrorStr());
        return nullptr;
    }
    // The element belongs to the document, so the caller's document must outlive every use of the
    // returned pointer.
    tinyxml2::XMLElement* root = document.RootElement();
    if (!root) eng::log("read files error 2");
    return root;
}

// Fetches name from the global address, then reads it as loadDocument does.
tinyxml2::XMLElement* downloadDocument(eng::String* globalUrl, const char* name, const char* readError,
                                       tinyxml2::XMLDocument& document) {
    const std::string base = globalUrl ? globalUrl->str() : std::string();
    // A failed fetch ends here, so an older local copy is not read in place of the new list.
    if (!CCDownloadManager::shareDownloadManager()->requestSyncLoad(name, base, nullptr)) return nullptr;
    return loadDocument(name, readError, document);
}

void insertVersion(std::vector<version_item>& list, const version_item& item) {
    // Inserts before the first higher version, which keeps the list ascending; needupdate(),
    // getNewestVer() and firstAbove() depend on that. An equal version goes after those already
    // there: adding 5 to 3, 5, 8 gives 3, 5, 5, 8 with the new one third.
    auto higher =
        std::find_if(list.begin(), list.end(), [&item](const version_item& v) { return v.ver > item.ver; });
    list.insert(higher, item);
}

// A plain file name: no folder part, not "." or "..".
bool isPlainFileName(const std::string& name) {
    // Both kinds of slash are refused, whatever the platform. A zero byte is refused because C
    // file calls would end the name there.
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos &&
           name.find('\0') == std::string::npos;
}

// Keeps unreserved characters and "/" of a local path; escapes the rest.
std::string escapePath(const std::string& path) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    // The unsigned type keeps bytes above 127 positive; a negative value would index outside kHex
    // after the shift. A space (0x20) becomes "%20".
    for (unsigned char c : path) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
            c == '.' || c == '_' || c == '~' || c == '/') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
    return out;
}

}  // namespace

// Creates the object without loading anything: the values are the constructor's until init()
// succeeds.
CCAppConfig* CCAppConfig::shareAppConfig() {
    if (!g_sharedConfig) g_sharedConfig = new CCAppConfig();
    return g_sharedConfig;
}

// Pointers from shareAppConfig(), getServerItem() and getVerItem() are invalid afterwards. The
// next shareAppConfig() makes an object that needs init() again.
void CCAppConfig::purgeAppConfig() {
    delete g_sharedConfig;
    g_sharedConfig = nullptr;
}

// The address fields must start as null, because setUrl() releases whatever a field holds.
CCAppConfig::CCAppConfig()
    : site_(0),
      server_(0),
      channel_(0),
      ver_(0),
      type_(21),
      screenMode_(0),
      screenOffset_(),
      globalUrl_(nullptr),
      downloadUrl_(nullptr),
      platformUrl_(nullptr) {}

CCAppConfig::~CCAppConfig() {
    setUrl(globalUrl_, nullptr);
    setUrl(downloadUrl_, nullptr);
    setUrl(platformUrl_, nullptr);
}

// Takes the new reference before giving up the old one. A null url just clears the field, which is
// how the destructor uses it.
void CCAppConfig::setUrl(eng::String*& field, eng::String* url) {
    if (field == url) return;
    if (url) url->retain();
    if (field) field->release();
    field = url;
}

void CCAppConfig::setGlobalUrl(eng::String* url) {
    setUrl(globalUrl_, url);
}

void CCAppConfig::setDownloadUrl(eng::String* url) {
    setUrl(downloadUrl_, url);
}

void CCAppConfig::setPlatformUrl(eng::String* url) {
    setUrl(platformUrl_, url);
}

// Returns false before changing any setting when the plist is missing or is not a dictionary. The
// search paths are then left alone as well.
bool CCAppConfig::init() {
    eng::FileUtils* files = eng::FileUtils::getInstance();
    std::string full = files->fullPathForFilename(kConfigFile);
    if (full.empty()) {
        eng::log("can not find %s", kConfigFile);
        return false;
    }
    // parse() logs a document it cannot read.
    eng::Ref* root = eng::Plist::parse(files->getStringFromFile(full), full);
    eng::Dictionary* config = dynamic_cast<eng::Dictionary*>(root);
    if (!config) {
        if (root) eng::log("can not read %s: its root is not a dictionary", full.c_str());
        return false;
    }

    site_ = config->valueForKey("site")->intValue();
    channel_ = config->valueForKey("channel")->intValue();
    ver_ = config->valueForKey("ver")->intValue();
    type_ = config->valueForKey("type")->intValue();
    // "/data/res/appconfig.plist" gives "/data/res/". Without a slash rfind() returns npos, npos +
    // 1 wraps to 0, and the folder is empty, which resolveFileUrl() accepts.
    const std::string folder = full.substr(0, full.rfind('/') + 1);
    setGlobalUrl(eng::String::create(resolveFileUrl(config->valueForKey("globalurl")->str(), folder)));

    bool writableLast = true;
    // The stored number comes from setNewVer(). With a shipped version of 120, a stored 125 makes
    // 125 current and puts the writable folder first; a stored 120 or 0 keeps 120 and puts it
    // last.
    int stored = eng::UserDefault::getInstance()->getIntegerForKey(kVerKey, 0);
    if (stored > ver_) {
        // An update is installed: its files go before the shipped ones.
        ver_ = stored;
        writableLast = false;
    } else {
        // The shipped files are current: drop copies left by older updates. The working copy of the
        // database is made afresh from the package, and the old one stays until the new one is in place.
        const std::string writable = files->getWritablePath();
        // Done before configPath() reads files.xml, because the writable folder is still searched,
        // though last.
        for (const char* name : {"files.xml", "VULDSqlite.db"}) {
            files->removeFile(writable + name);
        }
        if (files->isFileExist(writable + HSqlLite::kStaticDataBase))
            HSqlLite::renewWorkingCopy(HSqlLite::kStaticDataBase);
    }
    configScreen();
    configPath(writableLast);
    return true;
}

void CCAppConfig::configScreen() {
    // Without a director there is no window to measure, and the mode stays as it was.
    eng::Director* director = eng::Director::peekInstance();
    if (!director) return;
    // The width must match exactly once its fraction is cut: 1280 gives mode 3, while 1136 leaves
    // the mode unchanged.
    switch (static_cast<int>(director->getWinSize().width)) {
        case 800:
            screenMode_ = 0;
            break;
        case 960:
            screenMode_ = 1;
            break;
        case 1024:
            screenMode_ = 2;
            break;
        case 1280:
            screenMode_ = 3;
            break;
        default:
            break;
    }
}

void CCAppConfig::configPath(bool writableLast) {
    eng::FileUtils* files = eng::FileUtils::getInstance();
    std::vector<std::string> paths = files->getSearchPaths();
    const std::string writable = files->getWritablePath();
    if (writableLast) {
        paths.push_back(writable);
    } else {
        paths.insert(paths.begin(), writable);
    }
    // Must come before loadDocument() below, which finds files.xml through these paths. After an
    // update the copy in the writable folder is therefore looked for first.
    files->setSearchPaths(paths);

    // Cleared before the read, so entries of an earlier files.xml do not survive when the new one
    // cannot be read.
    fileDirectories_.clear();
    tinyxml2::XMLDocument document;
    tinyxml2::XMLElement* root = loadDocument(kFilesFile, "read files.xml error", document);
    if (!root) return;
    for (const tinyxml2::XMLElement* file = root->FirstChildElement("file"); file;
         file = file->NextSiblingElement("file")) {
        const std::string name = textAttribute(file, "name");
        const std::string path = textAttribute(file, "path");
        // The directory builds local paths, downloads included: keep it inside.
        if (!isPlainFileName(name) || !isSafeRelativePath(path)) {
            eng::log("refusing files.xml entry \"%s\" in \"%s\": it leaves the resource folder", name.c_str(),
                     path.c_str());
            continue;
        }
        const std::string directory = path + "/";
        // The lookup serves files that exist locally, while the map serves getFileDirectory() for
        // those still to be downloaded. Path "ui" is stored as "ui/" in both, so callers can
        // append the name directly. If a name is listed twice, the map keeps the later directory.
        files->addFilenameLookup(name, directory);
        fileDirectories_[name] = directory;
    }
}

bool CCAppConfig::downloadServerlist() {
    tinyxml2::XMLDocument document;
    tinyxml2::XMLElement* root =
        downloadDocument(globalUrl_, kServerListFile, "read serverlist.xml error", document);
    if (!root) return false;

    std::vector<server_item> servers;
    for (const tinyxml2::XMLElement* element = root->FirstChildElement("server"); element;
         element = element->NextSiblingElement("server")) {
        if (intAttribute(element, "siteid") != site_) continue;
        int ver = intAttribute(element, "ver");
        // A ver of 0, or none, admits every client. With client version 120, servers marked 0 or
        // 120 stay and one marked 125 is skipped.
        if (ver != 0 && ver > ver_) continue;  // needs a newer client
        server_item item;
        item.name = textAttribute(element, "name");
        item.url = textAttribute(element, "url");
        item.state = textAttribute(element, "state");
        item.port = intAttribute(element, "port");
        item.id = intAttribute(element, "id");
        item.serverid = intAttribute(element, "serverid");
        item.adurl = textAttribute(element, "adurl");
        item.patchurl = textAttribute(element, "patchurl");
        item.debug = intAttribute(element, "debug");
        item.apiurl = textAttribute(element, "apiurl");
        servers.push_back(std::move(item));
    }
    // Reached only after a successful read, so a failed download keeps the previous list. The old
    // items are destroyed on return, and pointers from getServerItem() with them.
    serverList_.swap(servers);
    return true;
}

bool CCAppConfig::downloadVersionList() {
    tinyxml2::XMLDocument document;
    tinyxml2::XMLElement* root =
        downloadDocument(globalUrl_, kVersionListFile, "read update.xml error", document);
    if (!root) return false;

    std::vector<version_item> versions;
    for (const tinyxml2::XMLElement* platform = root->FirstChildElement("platform"); platform;
         platform = platform->NextSiblingElement("platform")) {
        // The platform's id is compared with the site number, not with the channel; channels are
        // matched further down.
        if (intAttribute(platform, "id") != site_) continue;
        for (const tinyxml2::XMLElement* version = platform->FirstChildElement("version"); version;
             version = version->NextSiblingElement("version")) {
            version_item item;
            item.ver = intAttribute(version, "ver");
            for (const tinyxml2::XMLElement* child = version->FirstChildElement(); child;
                 child = child->NextSiblingElement()) {
                if (std::strcmp(child->Name(), "appstore") == 0) {
                    item.appstore = textAttribute(child, "path");
                    continue;
                }
                if (std::strcmp(child->Name(), "url") != 0) continue;
                int channel = intAttribute(child, "channel");
                // Channel 0, or no channel attribute, suits every client.
                if (channel != 0 && channel != channel_) continue;
                item.fullversion = textAttribute(child, "fullversion_android");
                item.partversion = textAttribute(child, "partversion_android");
                item.pathcache = intAttribute(child, "pathcache");
                // A missing program attribute reads as 0 and so sets noRestart to 1; any other
                // number sets it to 0.
                item.noRestart = intAttribute(child, "program") == 0 ? 1 : 0;
                item.updateWay = intAttribute(child, "updateWay");
                // The first matching url that names a package ends the search. One with both
                // packages empty lets it go on, and a later match overwrites these fields.
                if (!item.fullversion.empty() || !item.partversion.empty()) break;
            }
            // Sorted on insertion, so the order of versions in the document does not matter.
            insertVersion(versions, item);
        }
    }
    versionList_.swap(versions);
    return true;
}

// The pointer goes into the list and stays valid until the list is replaced. An unknown id gives
// null.
const server_item* CCAppConfig::getServerItem(int id) const {
    for (const server_item& item : serverList_) {
        if (item.id == id) return &item;
    }
    return nullptr;
}

// An unknown id changes nothing, so the previous server and its addresses stay. The patch address
// becomes the download address that AsyTextureManager uses for missing pictures.
void CCAppConfig::setServerID(int id) {
    const server_item* item = getServerItem(id);
    if (!item) return;
    setServer(item->id);
    setDownloadUrl(eng::String::create(item->patchurl));
    setPlatformUrl(eng::String::create(item->apiurl));
}

// The last item is the highest because the list is ascending. An empty list means no update, and
// also guards back().
bool CCAppConfig::needupdate() const {
    return !versionList_.empty() && versionList_.back().ver > ver_;
}

int CCAppConfig::getNewestVer() const {
    return versionList_.empty() ? ver_ : versionList_.back().ver;
}

namespace {

// Gives the lowest version above ver, so updates go one step at a time: at 120 with 110, 125 and
// 130 listed, the result is 125.
const version_item* firstAbove(const std::vector<version_item>& list, int ver) {
    for (const version_item& item : list) {
        if (item.ver > ver) return &item;
    }
    return nullptr;
}

}  // namespace

// Judges the next step, not the newest version. With nothing newer it answers true.
bool CCAppConfig::isAutoupdate() const {
    const version_item* next = firstAbove(versionList_, ver_);
    return !next || next->updateWay != 0;
}

std::string CCAppConfig::getDownPath() const {
    const version_item* next = firstAbove(versionList_, ver_);
    return next ? next->fullversion : std::string();
}

// Looks for an exact match; among equal versions the first one added is returned.
const version_item* CCAppConfig::getVerItem(int ver) const {
    for (const version_item& item : versionList_) {
        if (item.ver == ver) return &item;
    }
    return nullptr;
}

// A true result means the transfer was requested, not that it has finished. ver_ stays as it is,
// and the caller's ver is written only when there is a next version; setNewVer() is what makes
// that version current.
bool CCAppConfig::updateversion(int& ver, ILoadSink* sink) {
    const version_item* next = firstAbove(versionList_, ver_);
    if (!next) return false;
    ver = next->ver;
    // The package lands in the writable directory under its own file name.
    CCDownloadManager::shareDownloadManager()->requestAsyLoad(next->partversion, std::string(), sink);
    return true;
}

// Saves the number as well, since init() compares it with the shipped version at the next start to
// decide which files go first.
void CCAppConfig::setNewVer(int ver) {
    ver_ = ver;
    eng::UserDefault::getInstance()->setIntegerForKey(kVerKey, ver);
}

// Inserting can move the list's storage, so pointers from getVerItem() must not be kept across
// this call.
void CCAppConfig::addversion(const version_item& item) {
    insertVersion(versionList_, item);
}

// An empty result means that files.xml gave no accepted entry for the name.
std::string CCAppConfig::getFileDirectory(const std::string& name) const {
    auto it = fileDirectories_.find(name);
    return it == fileDirectories_.end() ? std::string() : it->second;
}

std::string CCAppConfig::resolveFileUrl(const std::string& url, const std::string& folder) {
    static const char kScheme[] = "file://";
    const std::size_t schemeLength = sizeof(kScheme) - 1;
    // Other schemes, and an empty address, are returned unchanged.
    if (url.compare(0, schemeLength, kScheme) != 0) return url;
    const std::string rest = url.substr(schemeLength);
    // These forms are already absolute, or have nothing to resolve.
    if (rest.empty() || rest[0] == '/' || rest.compare(0, 10, "localhost/") == 0) return url;

    std::error_code error;
    // The error_code form reports failure instead of throwing; the folder is then used as given.
    std::string base = std::filesystem::absolute(folder.empty() ? std::string(".") : folder, error).string();
    if (error) base = folder;
    if (base.empty() || base.back() != '/') base += '/';
    return kScheme + escapePath(base) + rest;
}
