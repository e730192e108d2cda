/*
 * Answers the game's platform calls on a desktop with the standard library, SDL and the engine, or
 * with a single log line where there is nothing to call. Hardware facts come from small text files
 * under the system's interface folder, while the install's identifier is left to InstallId. Both
 * publisher log-ins meet in publisherLogin, which either reports stored texts at once or opens the
 * form, so setScriptedLogin has to run before the log-in it is to answer.
 */
#include "platform/DesktopPlatformBridge.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/scene/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/text/Font.h"
#include "engine/base/Log.h"
#include "platform/DesktopLoginForm.h"
#include "platform/InstallId.h"
#include "platform/NativeCallbacks.h"

namespace {

// ARPHRD_LOOPBACK in an interface's "type" file.
const char* const kLoopbackType = "772";

std::string trimmed(const std::string& text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    // The cast to unsigned char is needed because isspace is undefined for the negative values
    // that bytes above 127 have where char is signed.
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
    // An empty file fails getline and so gives the same "" as a file that cannot be opened; the
    // callers need no separate case.
    if (!in || !std::getline(in, line)) return std::string();
    return trimmed(line);
}

// "aa:bb:cc:dd:ee:ff" -> "AA-BB-CC-DD-EE-FF"; "" unless it is six hex pairs
// with at least one non-zero digit.
std::string macText(const std::string& address) {
    // Six pairs of two digits and five separators make 17 characters; longer hardware addresses,
    // such as those of some non-Ethernet links, are turned away here.
    if (address.size() != 17) return std::string();
    std::string out(address);
    bool nonZero = false;
    for (std::size_t i = 0; i < out.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(out[i]);
        // Separators sit at indexes 2, 5, 8, 11 and 14. For "0a:1b:..." index 2 must be ':' and
        // becomes '-', while indexes 0, 1, 3 and 4 must be hex digits and are upper-cased.
        if (i % 3 == 2) {
            if (c != ':') return std::string();
            out[i] = '-';
            continue;
        }
        if (!std::isxdigit(c)) return std::string();
        if (c != '0') nonZero = true;
        out[i] = static_cast<char>(std::toupper(c));
    }
    // An address of zeros alone is well formed but identifies nothing, so it counts as none and
    // the search goes on to the next interface.
    return nonZero ? out : std::string();
}

// Takes the name of the Java method, whose capitals can differ from the C++ one (DownLoadApp for
// downLoadApp).
void missing(const char* javaMethod) {
    eng::log("jni:%s does not exist on the desktop", javaMethod);
}

}  // namespace

const char* const DesktopPlatformBridge::kDeviceIdFile = "device_id";  // InstallId::kFile
const char* const DesktopPlatformBridge::kNetFolder = "/sys/class/net";

DesktopPlatformBridge::DesktopPlatformBridge(std::string idFolder) : idFolder_(std::move(idFolder)) {}

std::optional<std::string> DesktopPlatformBridge::readMacAddress(const std::string& netFolder) {
    std::error_code error;
    std::vector<std::string> names;
    // The error-code forms keep a missing or unreadable folder from throwing: the loop just ends,
    // and the names gathered so far are still tried.
    for (std::filesystem::directory_iterator it(netFolder, error), end; !error && it != end;
         it.increment(error)) {
        names.push_back(it->path().filename().string());
    }
    // Directory order is unspecified, so sorting keeps the answer the same from run to run. The
    // order is by character: "eth10" comes before "eth2".
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        std::filesystem::path interface = std::filesystem::path(netFolder) / name;
        // Either sign of a loopback is enough. An interface without a readable type file gives ""
        // here and is still considered, since its address is checked next.
        if (name == "lo" || readLine(interface / "type") == kLoopbackType) continue;
        std::string mac = macText(readLine(interface / "address"));
        if (!mac.empty()) return mac;
    }
    return std::nullopt;
}

bool DesktopPlatformBridge::isDeviceId(const std::string& text) { return InstallId::isId(text); }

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

std::optional<std::string> DesktopPlatformBridge::getDeviceId() { return InstallId::kept(idFolder_); }

std::optional<std::string> DesktopPlatformBridge::getLocalMacAddress() {
    return readMacAddress(kNetFolder);
}

void DesktopPlatformBridge::checkConnect() {
    // A desktop has no connection check to show; the socket layer reports
    // failures by itself.
}

void DesktopPlatformBridge::onPasteboard(const std::string& text) {
    // SDL names no video driver until its video part is initialised, and the clipboard calls
    // depend on that part.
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
    // Only the width of the measured size is passed on; the height is dropped.
    return eng::measureText(text, fontName, static_cast<float>(fontSize)).width;
}

bool DesktopPlatformBridge::nExit() {
    eng::Director::getInstance()->end();
    return true;
}

bool DesktopPlatformBridge::fbLogin() { return publisherLogin("Facebook log-in"); }

bool DesktopPlatformBridge::zenthLogin() { return publisherLogin("Zenth log-in"); }

void DesktopPlatformBridge::setScriptedLogin(const std::string& userName, const std::string& token) {
    // The texts are copied into the bridge, and nothing here turns the flag off again, so the
    // scripted answer serves each later log-in of this bridge.
    scriptedName_ = userName;
    scriptedToken_ = token;
    scripted_ = true;
    // The name only: the token is a secret.
    eng::log("desktop bridge: the publisher log-ins answer as %s", userName.c_str());
}

bool DesktopPlatformBridge::publisherLogin(const char* title) {
    // The callback runs inside this call, so the handler has already seen the answer when the
    // caller gets true. Its int result is not used.
    if (scripted_) {
        // The answer the form would give, without the form.
        NativeCallbacks::login(scriptedName_.c_str(), scriptedToken_.c_str());
        return true;
    }
    // True means only that the form is open; the player's answer comes later through the callback.
    // Without a running scene no form opens and the result is false.
    return DesktopLoginForm::open(title) != nullptr;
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
