#pragma once

// The socket proxy registered in a fresh facade with a test application object, and a recorder of
// every notification it sends, for the socket proxy's tests.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "Game/Config/Settings/HConfig.h"
#include "Game/Model/Shell/HLoginUserProxy.h"
#include "Game/Teach/TeachManager.h"
#include "Net/ByteArray.h"
#include "Net/HSocketProxy.h"
#include "engine/base/String.h"
#include "facade/Facade.h"
#include "facade/Mediator.h"
#include "facade/Notification.h"
#include "support/EngineFixture.h"
#include "support/FixtureGameServer.h"
#include "support/ScriptPlayed.h"
#include "support/FrameStepper.h"
#include "support/MessageBuilder.h"
#include "support/TestGameApp.h"
#include "net/ConnectedProxy.h"

namespace proxytest {

using testsupport::FixtureGameServer;
using testsupport::MessageBuilder;
using Character = FixtureGameServer::Character;
using Lines = std::vector<std::string>;

using testsupport::hex;

// Every name the socket proxy sends, and those whose body is an engine string.
const char* const kNames[] = {
    "RECV_CHAT", "REV_CMD_ROOT_THING_MAIN_PRIVATECONTEXT", "REV_CMD_ROOT_THING_MAIN_PUBLICCONTEXT",
    "REV_CMD_ROOT_THING_MAIN_ACTION", "REV_CONTAINER", "MAIL_MSG", "CITY_MSG", "REV_DATA_CNETER_CHANGE", "CLAN_MSG",
    "ACTIVITY_MSG", "LUNPAN_MSG", "FRIEND_SC_EVENT", "REV_CMD_ROOT_ZONEMGR", "REV_CMD_ROOT_SCENEMGR",
    "REV_CMD_ROOT_BATTLEMGR", "HDialogWaitClose_E", "HDialogWaitOpen_E", "LoginSucceed_E", "CreateActor_E",
    "SelectActor_E", "RANDOM_NAME_RESULT", "ShowHLoginLayer_E", "FLOAT_MESSAGE", "CONNECT_CLOSED",
    "CONNECT_RECONNECT", "BATTLE_OUT_CC", "CC_LEAVE_ROOM", "CC_LEAVE_ZONE", "RemoveHTeach_E",
    "RemoveHGameHallLayer_E", "LOGOUT_CLEARDATA"};
const std::set<std::string> kTextBodies = {"ShowHLoginLayer_E", "FLOAT_MESSAGE", "HDialogWaitOpen_E"};

// Records each notification as one line: the name, then for a packet buffer
// its position and the bytes from there to the end ("REV_CONTAINER @0 07 08"),
// for an engine string its text in quotes.
class Recorder : public mvc::Mediator {
public:
    Recorder() : mvc::Mediator("Recorder") {}
    std::vector<std::string> listNotificationInterests() override {
        return std::vector<std::string>(std::begin(kNames), std::end(kNames));
    }
    void handleNotification(mvc::Notification* note) override {
        std::string line = note->getName();
        if (note->getBody()) {
            if (kTextBodies.count(note->getName())) {
                line += " '" + std::string(static_cast<eng::String*>(note->getBody())->getCString()) + "'";
            } else {
                auto* buffer = static_cast<ByteArray*>(note->getBody());
                std::string rest(buffer->getBuffer() + buffer->getPosition(),
                                 static_cast<std::size_t>(buffer->leftLength()));
                line += " @" + std::to_string(buffer->getPosition());
                if (!rest.empty()) line += " " + hex(rest);
            }
        }
        lines.push_back(line);
    }
    int count(const std::string& name) const {
        int n = 0;
        for (const std::string& line : lines)
            n += line.compare(0, name.size(), name) == 0 && (line.size() == name.size() || line[name.size()] == ' ');
        return n;
    }
    Lines lines;
};

class ProxyFixture : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        mvc::Facade::destroyInstance();
        app_.reset(new testsupport::TestGameApp());
        mvc::Facade* facade = mvc::Facade::getInstance();
        proxy_ = new HSocketProxy();
        users_ = new HLoginUserProxy();
        recorder_ = new Recorder();
        facade->registerProxy(proxy_);
        facade->registerProxy(users_);
        facade->registerMediator(recorder_);
    }
    void TearDown() override {
        mvc::Facade::destroyInstance();
        TeachManager::destroyInstance();
        HConfig::destroyInstance();
        app_.reset();
        EngineFixture::TearDown();
    }

    void recv(const std::string& message) {
        std::vector<char> bytes(message.begin(), message.end());
        proxy_->onRecv(bytes.data(), static_cast<int>(bytes.size()));
    }
    // One frame: socket events first, as the application object's update does.
    void frame() {
        app_->pump();
        stepper_.frames(1);
    }
    // Socket events as they come, and frames only as far as the wall clock has gone, so the proxy's
    // time-outs see no more time than really passed while the server answers; gives up after `seconds`.
    bool pumpUntil(const std::function<bool()>& done,
                   double seconds = testsupport::FrameStepper::kWaitSeconds) {
        using Clock = std::chrono::steady_clock;
        const Clock::time_point start = Clock::now();
        double gameTime = 0.0;
        while (!done()) {
            const double wall = std::chrono::duration<double>(Clock::now() - start).count();
            if (wall >= seconds) return done();
            if (gameTime + stepper_.dt() <= wall) {
                frame();
                gameTime += stepper_.dt();
            } else {
                app_->pump();
                if (!done()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
        return true;
    }
    // Socket events only: the scheduler's time stands still.
    bool eventsUntil(const std::function<bool()>& done) {
        return testsupport::pumpUntil([this] { app_->pump(); }, done);
    }
    void useServer(int port) { HConfig::getInstance()->SetServerIP("127.0.0.1", port); }
    Lines take() {
        Lines lines = recorder_->lines;
        recorder_->lines.clear();
        return lines;
    }
    void logIn(FixtureGameServer& server) {
        useServer(server.port());
        proxy_->connect();
        ASSERT_TRUE(pumpUntil([&] { return proxy_->isLoggedIn(); })) << ::testing::PrintToString(server.failures());
        ASSERT_TRUE(server.waitForFrames(4));
    }

    std::unique_ptr<testsupport::TestGameApp> app_;
    HSocketProxy* proxy_ = nullptr;
    HLoginUserProxy* users_ = nullptr;
    Recorder* recorder_ = nullptr;
    // Whole quarter seconds, so that four frames make the 1 s reconnection delay exactly.
    testsupport::FrameStepper stepper_{0.25f};
};

inline std::string msg(uint16_t mainId, uint16_t subId, const std::string& body = std::string()) {
    return FixtureGameServer::message(mainId, subId, body);
}
}  // namespace proxytest
