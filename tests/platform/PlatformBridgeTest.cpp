#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Director.h"
#include "engine/base/Log.h"
#include "platform/DesktopPlatformBridge.h"
#include "platform/PlatformBridge.h"
#include "support/EngineFixture.h"
#include "support/PlatformRecorder.h"
#include "support/TempDir.h"

namespace {

using testsupport::EngineFixture;
using testsupport::TempDir;

bool isMacText(const std::string& text) {
    if (text.size() != 17) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (i % 3 == 2) {
            if (c != '-') return false;
        } else if (!std::isdigit(static_cast<unsigned char>(c)) && !(c >= 'A' && c <= 'F')) {
            return false;
        }
    }
    return true;
}

// The default bridge, in a fresh writable folder with the shipped fonts.
class PlatformDesktop : public EngineFixture {
protected:
    DesktopPlatformBridge bridge;
};

TEST_F(PlatformDesktop, DeviceIdIsMadeOnceAndKeptInTheWritableFolder) {
    std::optional<std::string> first = bridge.getDeviceId();
    ASSERT_TRUE(first.has_value());
    EXPECT_TRUE(DesktopPlatformBridge::isDeviceId(*first)) << *first;
    EXPECT_EQ(*first, writableDir().read(DesktopPlatformBridge::kDeviceIdFile));

    // Another instance (a later start of the program) reads the same id.
    DesktopPlatformBridge later;
    EXPECT_EQ(first, later.getDeviceId());
    EXPECT_EQ(first, bridge.getDeviceId());

    // A folder of its own gets an id of its own.
    TempDir other;
    DesktopPlatformBridge elsewhere(other.path());
    std::optional<std::string> otherId = elsewhere.getDeviceId();
    ASSERT_TRUE(otherId.has_value());
    EXPECT_TRUE(DesktopPlatformBridge::isDeviceId(*otherId));
    EXPECT_NE(*first, *otherId);
    EXPECT_EQ(*otherId, other.read(DesktopPlatformBridge::kDeviceIdFile));
}

TEST_F(PlatformDesktop, DeviceIdFileIsReadTrimmedAndReplacedWhenBad) {
    const std::string kept = "0123456789abcdef0123456789abcdef";
    ASSERT_TRUE(writableDir().write(DesktopPlatformBridge::kDeviceIdFile, kept + "\n"));
    EXPECT_EQ(kept, bridge.getDeviceId());

    struct Case {
        const char* what;
        std::string stored;
    } cases[] = {{"upper case", "0123456789ABCDEF0123456789ABCDEF"},
                 {"too short", "0123456789abcdef"},
                 {"not hex", "0123456789abcdef0123456789abcdeg"},
                 {"empty", ""}};
    for (const Case& c : cases) {
        ASSERT_TRUE(writableDir().write(DesktopPlatformBridge::kDeviceIdFile, c.stored)) << c.what;
        eng::LogCapture capture;
        std::optional<std::string> id = bridge.getDeviceId();
        ASSERT_TRUE(id.has_value()) << c.what;
        EXPECT_TRUE(DesktopPlatformBridge::isDeviceId(*id)) << c.what;
        EXPECT_EQ(*id, writableDir().read(DesktopPlatformBridge::kDeviceIdFile)) << c.what;
        EXPECT_EQ(1u, capture.count()) << c.what;
    }
}

TEST_F(PlatformDesktop, DeviceIdThatCannotBeKeptIsNull) {
    // The folder's place is taken by a file, so nothing can be stored there.
    ASSERT_TRUE(writableDir().write("blocked", "x"));
    DesktopPlatformBridge blocked(writableDir().file("blocked/ids"));
    eng::LogCapture capture;
    EXPECT_FALSE(blocked.getDeviceId().has_value());
    EXPECT_TRUE(capture.contains("cannot keep an id"));
}

// A folder laid out like /sys/class/net.
class PlatformMacAddress : public ::testing::Test {
protected:
    void addInterface(const std::string& name, const std::string& address, const std::string& type = "1") {
        ASSERT_TRUE(net.write(name + "/address", address + "\n"));
        ASSERT_TRUE(net.write(name + "/type", type + "\n"));
    }
    std::optional<std::string> read() const { return DesktopPlatformBridge::readMacAddress(net.path()); }

    TempDir net;
};

TEST_F(PlatformMacAddress, FirstNonLoopbackInterfaceWithAnAddressIsUpperCaseDashed) {
    addInterface("lo", "00:00:00:00:00:00", "772");
    addInterface("loop9", "02:00:00:00:00:09", "772");  // a loopback by type, not by name
    addInterface("dummy0", "00:00:00:00:00:00");        // no hardware address
    addInterface("eth1", "not an address");
    addInterface("wlan0", "11:22:33:44:55:66");
    addInterface("eth9", "0a:1b:2c:3d:4e:5f");
    EXPECT_EQ(std::optional<std::string>("0A-1B-2C-3D-4E-5F"), read());
}

TEST_F(PlatformMacAddress, NoneWithoutAUsableInterface) {
    EXPECT_FALSE(read().has_value());
    addInterface("lo", "00:00:00:00:00:00", "772");
    addInterface("tun0", "");
    EXPECT_FALSE(read().has_value());
    EXPECT_FALSE(DesktopPlatformBridge::readMacAddress(net.file("missing")).has_value());
}

TEST_F(PlatformMacAddress, ThisMachineAnswersInTheSameForm) {
    DesktopPlatformBridge bridge;
    std::optional<std::string> mac = bridge.getLocalMacAddress();
    if (!mac) GTEST_SKIP() << "no network interface with a hardware address here";
    EXPECT_TRUE(isMacText(*mac)) << *mac;
}

TEST_F(PlatformDesktop, MeasuredTextWidthGrowsWithTextAndSize) {
    float one = bridge.measureTextLength("W", "Arial", 20);
    float word = bridge.measureTextLength("Wood", "Arial", 20);
    float sentence = bridge.measureTextLength("Wood and stone", "Arial", 20);
    EXPECT_GT(one, 0.0f);
    EXPECT_GT(word, one);
    EXPECT_GT(sentence, word);
    EXPECT_GT(bridge.measureTextLength("Wood", "Arial", 40), word);
    // Japanese text is measured with the face that has its characters.
    EXPECT_GT(bridge.measureTextLength("\xE6\x97\xA5\xE6\x9C\xAC", "Arial", 20), 0.0f);
}

TEST_F(PlatformDesktop, UnmeasurableTextIsZero) {
    EXPECT_EQ(0.0f, bridge.measureTextLength("", "Arial", 20));
    eng::LogCapture capture;
    EXPECT_EQ(0.0f, bridge.measureTextLength("Wood", "Arial", 0));
    EXPECT_EQ(0.0f, bridge.measureTextLength("Wood", "Arial", -3));
}

TEST_F(PlatformDesktop, CallsWithoutADesktopFormLogAndGiveTheMissingAnswer) {
    struct Case {
        const char* javaMethod;
        std::function<bool(PlatformBridge&)> call;  // the answer; true for void calls
    } cases[] = {
        {"updateURL", [](PlatformBridge& b) { return b.updateURL("http://a/"), true; }},
        {"displayWebView", [](PlatformBridge& b) { return b.displayWebView(2, 0, 100, 50), true; }},
        {"removeWebView", [](PlatformBridge& b) { return b.removeWebView(), true; }},
        {"DownLoadApp", [](PlatformBridge& b) { return b.downLoadApp("http://a/app"), true; }},
        {"PushbindActorID", [](PlatformBridge& b) { return b.pushbindActorID("12"), true; }},
        {"onFreeGold", [](PlatformBridge& b) { return b.onFreeGold("x"), true; }},
        {"SendEmail", [](PlatformBridge& b) { return b.sendEmail("help"), true; }},
        {"FriendListInviteList", [](PlatformBridge& b) { return b.friendListInviteList("7"), true; }},
        {"onFacebookShare", [](PlatformBridge& b) { return b.onFacebookShare("7"), true; }},
        {"payForGooglePay", [](PlatformBridge& b) { return b.payForGooglePay("gold_1", "0.990000"), true; }},
        {"GooglePayPuchase", [](PlatformBridge& b) { return b.googlePayPuchase("gold_1", "token"), true; }},
    };
    for (const Case& c : cases) {
        eng::LogCapture capture;
        EXPECT_TRUE(c.call(bridge)) << c.javaMethod;
        ASSERT_EQ(1u, capture.count()) << c.javaMethod;
        const std::string line = capture.lines()[0];
        EXPECT_EQ(0u, line.find(std::string("jni:") + c.javaMethod + " ")) << line;
        EXPECT_NE(std::string::npos, line.find("does not exist")) << line;
    }
    // Nothing to do for the connection check on a desktop, and nothing to say.
    eng::LogCapture capture;
    bridge.checkConnect();
    EXPECT_EQ(0u, capture.count());
    EXPECT_FALSE(director()->isEnded());
}

TEST_F(PlatformDesktop, ExitAndResetEndTheDirector) {
    struct Case {
        const char* what;
        std::function<void(PlatformBridge&)> call;
    } cases[] = {
        {"nExit", [](PlatformBridge& b) { EXPECT_TRUE(b.nExit()); }},
        {"gameReset", [](PlatformBridge& b) { b.gameReset(); }},
    };
    for (const Case& c : cases) {
        runScene();
        ASSERT_FALSE(director()->isEnded()) << c.what;
        eng::LogCapture capture;
        c.call(bridge);
        step();
        EXPECT_TRUE(director()->isEnded()) << c.what;
        EXPECT_EQ(nullptr, director()->getRunningScene()) << c.what;
    }
}

TEST_F(PlatformDesktop, ClipboardNeedsSdlVideo) {
    if (SDL_GetCurrentVideoDriver() == nullptr) {
        eng::LogCapture capture;
        bridge.onPasteboard("no window");
        EXPECT_TRUE(capture.contains("onPasteboard"));
    }
    bool started = false;
    if (SDL_GetCurrentVideoDriver() == nullptr) {
        // SDL offers its dummy driver only when asked for it by name.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        started = SDL_VideoInit("dummy") == 0;
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        if (!started) GTEST_SKIP() << SDL_GetError();
    }
    bridge.onPasteboard("copied \xE6\x97\xA5");
    char* text = SDL_GetClipboardText();
    EXPECT_STREQ("copied \xE6\x97\xA5", text);
    SDL_free(text);
    if (started) SDL_VideoQuit();
}

// A bridge that tells when it is destroyed.
class ProbeBridge : public testsupport::PlatformRecorder {
public:
    explicit ProbeBridge(bool* gone) : gone_(gone) {}
    ~ProbeBridge() override { *gone_ = true; }

private:
    bool* gone_;
};

TEST(PlatformBridgeInUse, DesktopUntilAnotherIsSetAndAgainAfterReset) {
    PlatformBridge::set(nullptr);
    PlatformBridge* desktop = PlatformBridge::get();
    EXPECT_NE(nullptr, dynamic_cast<DesktopPlatformBridge*>(desktop));
    EXPECT_EQ(desktop, PlatformBridge::get()) << "one bridge, kept between calls";

    // The bridge set is the one in use and is owned: the next one set destroys it.
    bool firstGone = false;
    bool secondGone = false;
    auto first = std::make_unique<ProbeBridge>(&firstGone);
    PlatformBridge* firstInUse = first.get();
    PlatformBridge::set(std::move(first));
    EXPECT_EQ(firstInUse, PlatformBridge::get());
    EXPECT_FALSE(firstGone);
    PlatformBridge::set(std::make_unique<ProbeBridge>(&secondGone));
    EXPECT_TRUE(firstGone);
    EXPECT_FALSE(secondGone);
    EXPECT_NE(nullptr, dynamic_cast<ProbeBridge*>(PlatformBridge::get()));

    // Null destroys it too and goes back to a desktop bridge.
    PlatformBridge::set(nullptr);
    EXPECT_TRUE(secondGone);
    EXPECT_NE(nullptr, dynamic_cast<DesktopPlatformBridge*>(PlatformBridge::get()));
}

}  // namespace
