/*
 * Stands in for the platform layer: each bridge call becomes a method name plus text arguments
 * appended to calls_, and calls that return something take it from the public answers member. A
 * test installs the recorder, sets the answers before the code under test asks for them, then
 * reads the log through calls() or callsOf(). Logging comes before the answer is looked up, so a
 * call counts even when its answer is empty, zero or false.
 */
#include "support/PlatformRecorder.h"

#include <memory>
#include <utility>

namespace testsupport {

PlatformRecorder* PlatformRecorder::install() {
    PlatformRecorder* recorder = new PlatformRecorder();
    // Ownership moves into the bridge here, so the returned pointer is only borrowed and callers
    // must not delete it.
    PlatformBridge::set(std::unique_ptr<PlatformBridge>(recorder));
    return recorder;
}

// Matches the exact spelling passed to record() and returns copies, which stay valid after
// clear(). An unknown name gives an empty list.
std::vector<PlatformRecorder::Call> PlatformRecorder::callsOf(const std::string& method) const {
    std::vector<Call> out;
    for (const Call& call : calls_) {
        if (call.method == method) out.push_back(call);
    }
    return out;
}

void PlatformRecorder::record(const char* method, std::vector<std::string> args) {
    calls_.push_back(Call{method, std::move(args)});
}

void PlatformRecorder::updateURL(const std::string& url) {
    record("updateURL", {url});
}

void PlatformRecorder::displayWebView(int x, int y, int width, int height) {
    // Numbers are logged in decimal in parameter order: (0, 10, 320, 200) becomes "0", "10",
    // "320", "200".
    record("displayWebView",
           {std::to_string(x), std::to_string(y), std::to_string(width), std::to_string(height)});
}

void PlatformRecorder::removeWebView() {
    record("removeWebView");
}

void PlatformRecorder::gameReset() {
    record("gameReset");
}

std::optional<std::string> PlatformRecorder::getDeviceId() {
    record("getDeviceId");
    return answers.deviceId;
}

std::optional<std::string> PlatformRecorder::getLocalMacAddress() {
    record("getLocalMacAddress");
    return answers.macAddress;
}

void PlatformRecorder::checkConnect() {
    record("checkConnect");
}

void PlatformRecorder::onPasteboard(const std::string& text) {
    record("onPasteboard", {text});
}

void PlatformRecorder::downLoadApp(const std::string& url) {
    record("downLoadApp", {url});
}

void PlatformRecorder::pushbindActorID(const std::string& actorId) {
    record("pushbindActorID", {actorId});
}

float PlatformRecorder::measureTextLength(const std::string& text, const std::string& fontName,
                                          int fontSize) {
    record("measureTextLength", {text, fontName, std::to_string(fontSize)});
    // Calling an empty std::function would throw, so an unset measure yields 0 instead.
    return answers.measure ? answers.measure(text, fontName, fontSize) : 0.0f;
}

bool PlatformRecorder::nExit() {
    record("nExit");
    return answers.exit;
}

bool PlatformRecorder::fbLogin() {
    record("fbLogin");
    return answers.fbLogin;
}

bool PlatformRecorder::zenthLogin() {
    record("zenthLogin");
    return answers.zenthLogin;
}

void PlatformRecorder::onFreeGold(const std::string& text) {
    record("onFreeGold", {text});
}

void PlatformRecorder::sendEmail(const std::string& text) {
    record("sendEmail", {text});
}

void PlatformRecorder::friendListInviteList(const std::string& actorDbId) {
    record("friendListInviteList", {actorDbId});
}

void PlatformRecorder::onFacebookShare(const std::string& text) {
    record("onFacebookShare", {text});
}

void PlatformRecorder::payForGooglePay(const std::string& productType, const std::string& price) {
    record("payForGooglePay", {productType, price});
}

void PlatformRecorder::googlePayPuchase(const std::string& productType, const std::string& orderToken) {
    record("googlePayPuchase", {productType, orderToken});
}

}  // namespace testsupport
