#include "platform/DesktopPlatformBridge.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/scene/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/text/Font.h"
#include "engine/base/Log.h"

namespace {

// ARPHRD_LOOPBACK in an interface's "type" file.
const char* const kLoopbackType = "772";

std::string trimmed(const std::string& text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin])))
        ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1])))
        --end;
    return text.substr(begin, end - begin);
}

// First line of a small text file, trimmed; "" when it cannot be read.
std::string readLine(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::string line;
    if (!in || !std::getline(in, line)) return std::string();
    return trimmed(line);
}

// "aa:bb:cc:dd:ee:ff" -> "AA-BB-CC-DD-EE-FF"; "" unless it is six hex pairs
// with at least one non-zero digit.
std::string macText(const std::string& address) {
    if (address.size() != 17) return std::string();
    std::string out(address);
    bool nonZero = false;
    for (std::size_t i = 0; i < out.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(out[i]);
        if (i % 3 == 2) {
            if (c != ':') return std::string();
            out[i] = '-';
            continue;
        }
        if (!std::isxdigit(c)) return std::string();
        if (c != '0') nonZero = true;
        out[i] = static_cast<char>(std::toupper(c));
    }
    return nonZero ? out : std::string();
}

void missing(const char* javaMethod) {
    eng::log("jni:%s does not exist on the desktop", javaMethod);
}

}  // namespace

const char* const DesktopPlatformBridge::kDeviceIdFile = "device_id";
const char* const DesktopPlatformBridge::kNetFolder = "/sys/class/net";

DesktopPlatformBridge::DesktopPlatformBridge(std::string idFolder) : idFolder_(std::move(idFolder)) {}

std::optional<std::string> DesktopPlatformBridge::readMacAddress(const std::string& netFolder) {
    std::error_code error;
    std::vector<std::string> names;
    for (std::filesystem::directory_iterator it(netFolder, error), end; !error && it != end;
         it.increment(error)) {
        names.push_back(it->path().filename().string());
    }
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        std::filesystem::path interface = std::filesystem::path(netFolder) / name;
        if (name == "lo" || readLine(interface / "type") == kLoopbackType) continue;
        std::string mac = macText(readLine(interface / "address"));
        if (!mac.empty()) return mac;
    }
    return std::nullopt;
}

bool DesktopPlatformBridge::isDeviceId(const std::string& text) {
    if (text.size() != 32) return false;
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

std::string DesktopPlatformBridge::newDeviceId() {
    static const char kDigits[] = "0123456789abcdef";
    std::random_device source;
    std::string id;
    while (id.size() < 32) {
        unsigned int bits = source();
        for (int i = 0; i < 8 && id.size() < 32; ++i, bits >>= 4)
            id += kDigits[bits & 0xf];
    }
    return id;
}

void DesktopPlatformBridge::updateURL(const std::string& url) {
    (void)url;
    missing("updateURL");
}

void DesktopPlatformBridge::displayWebView(int x, int y, int width, int height) {
    (void)x;
    (void)y;
    (void)width;
    (void)height;
    missing("displayWebView");
}

void DesktopPlatformBridge::removeWebView() {
    missing("removeWebView");
}

void DesktopPlatformBridge::gameReset() {
    // A desktop program cannot restart itself in place: it stops, and the
    // next start runs the updated files.
    eng::log("GameReset: stopping; start the program again to finish the update");
    eng::Director::getInstance()->end();
}

std::optional<std::string> DesktopPlatformBridge::getDeviceId() {
    eng::FileUtils* files = eng::FileUtils::getInstance();
    std::string folder = idFolder_.empty() ? files->getWritablePath() : idFolder_;
    if (folder.empty() || folder.back() != '/') folder += '/';
    std::string path = folder + kDeviceIdFile;

    std::error_code error;
    if (std::filesystem::is_regular_file(path, error)) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        std::string stored = trimmed(text.str());
        if (isDeviceId(stored)) return stored;
        eng::log("DesktopPlatformBridge: %s holds no device id, making a new one", path.c_str());
    }
    std::string id = newDeviceId();
    if (!files->createDirectories(folder) || !files->writeFileAtomically(path, id)) {
        eng::log("DesktopPlatformBridge: cannot keep a device id in %s", path.c_str());
        return std::nullopt;
    }
    return id;
}

std::optional<std::string> DesktopPlatformBridge::getLocalMacAddress() {
    return readMacAddress(kNetFolder);
}

void DesktopPlatformBridge::checkConnect() {
    // A desktop has no connection check to show; the socket layer reports
    // failures by itself.
}

void DesktopPlatformBridge::onPasteboard(const std::string& text) {
    if (!SDL_GetCurrentVideoDriver()) {
        eng::log("onPasteboard: no clipboard without a window");
        return;
    }
    if (SDL_SetClipboardText(text.c_str()) != 0) eng::log("onPasteboard: %s", SDL_GetError());
}

void DesktopPlatformBridge::downLoadApp(const std::string& url) {
    (void)url;
    missing("DownLoadApp");
}

void DesktopPlatformBridge::pushbindActorID(const std::string& actorId) {
    (void)actorId;
    missing("PushbindActorID");
}

float DesktopPlatformBridge::measureTextLength(const std::string& text, const std::string& fontName,
                                               int fontSize) {
    return eng::measureText(text, fontName, static_cast<float>(fontSize)).width;
}

bool DesktopPlatformBridge::nExit() {
    eng::Director::getInstance()->end();
    return true;
}

bool DesktopPlatformBridge::fbLogin() {
    missing("FBLogin");
    return false;
}

bool DesktopPlatformBridge::zenthLogin() {
    missing("ZenthLogin");
    return false;
}

void DesktopPlatformBridge::onFreeGold(const std::string& text) {
    (void)text;
    missing("onFreeGold");
}

void DesktopPlatformBridge::sendEmail(const std::string& text) {
    (void)text;
    missing("SendEmail");
}

void DesktopPlatformBridge::friendListInviteList(const std::string& actorDbId) {
    (void)actorDbId;
    missing("FriendListInviteList");
}

void DesktopPlatformBridge::onFacebookShare(const std::string& text) {
    (void)text;
    missing("onFacebookShare");
}

void DesktopPlatformBridge::payForGooglePay(const std::string& productType, const std::string& price) {
    (void)productType;
    (void)price;
    missing("payForGooglePay");
}

void DesktopPlatformBridge::googlePayPuchase(const std::string& productType, const std::string& orderToken) {
    (void)productType;
    (void)orderToken;
    missing("GooglePayPuchase");
}
