/*
 * Follows log-in attempts that fail: refused, unanswered, or impossible to start. Before the first
 * log-in such a failure must give one "CONNECT_FAILED" and no retry, while during a reconnection
 * it must give the next round of announcements and no failure report. Time is counted in frames of
 * a quarter second, so delays and time-outs are hit exactly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HIGameApp.h"
#include "Net/HSocketProxy.h"
#include "net/SocketProxyFixture.h"
#include "support/NotificationRecorder.h"

// A log-in attempt that ends without a log-in is reported ("CONNECT_FAILED" with the key of its text);
// a reconnection attempt that ends so starts the next cycle.
namespace {

using namespace proxytest;

// "CONNECT_FAILED" is not among the names the base fixture records, so a second recorder collects
// it. That is why take() can be empty in a test where a failure was reported.
class NetSocketProxyLogInFailure : public ProxyFixture {
protected:
    void SetUp() override {
        ProxyFixture::SetUp();
        failures_.reset(new testsupport::NotificationRecorder({"CONNECT_FAILED"}, "LogInFailureRecorder"));
    }
    void TearDown() override {
        // The recorder goes first, while the facade it listens to still exists; the base class
        // then destroys that facade.
        failures_.reset();
        ProxyFixture::TearDown();
    }
    // The text keys of the failures reported since the last call.
    std::vector<std::string> failures() {
        std::vector<std::string> keys;
        for (const auto& entry : failures_->entries()) keys.push_back(entry.bodyText);
        failures_->clear();
        return keys;
    }
    std::unique_ptr<testsupport::NotificationRecorder> failures_;
};

const std::vector<Character> kOne = {{"Kai", 7, {0, 0, 0}}};
const Lines kCycle = {"CONNECT_RECONNECT", "BATTLE_OUT_CC", "CC_LEAVE_ROOM", "CC_LEAVE_ZONE",
                      "HDialogWaitOpen_E 'Connection lost. Reconnecting...'", "RemoveHTeach_E"};

TEST_F(NetSocketProxyLogInFailure, ARefusedConnectionIsReported) {
    FixtureGameServer dead;
    dead.refuseNow();
    useServer(dead.port());
    proxy_->connect();
    ASSERT_TRUE(pumpUntil([&] { return failures_->count("CONNECT_FAILED") == 1; }));
    EXPECT_EQ(std::vector<std::string>{HSocketProxy::kRefusedTextKey}, failures());
    // Eight frames are 2 s, twice the reconnection delay, so a scheduled retry would have shown
    // itself.
    stepper_.frames(8);
    EXPECT_TRUE(take().empty()) << "no reconnection before a log-in";
    EXPECT_FALSE(proxy_->hasSocket());
    EXPECT_FALSE(proxy_->isLoggingIn());
}

TEST_F(NetSocketProxyLogInFailure, AServerThatNeverAnswersTheOpeningIsLeftAfterTheTimeOut) {
    FixtureGameServer silent;
    silent.accept().expectMessage(2, 5, 4);
    silent.start();
    useServer(silent.port());
    proxy_->setLoginTimeout(2.0f);
    proxy_->connect();
    // Waiting on socket events alone keeps the scheduler's time still, so the time-out has not
    // begun to run down. Seven frames then make 1.75 s, and the eighth reaches the 2 s limit.
    ASSERT_TRUE(eventsUntil([&] { return !silent.frames().empty(); }));
    // Seven quarter seconds: still waiting.
    for (int i = 0; i < 7; ++i) frame();
    EXPECT_TRUE(failures().empty());
    EXPECT_TRUE(proxy_->hasSocket());
    frame();
    EXPECT_EQ(std::vector<std::string>{HSocketProxy::kNoReplyTextKey}, failures());
    EXPECT_FALSE(proxy_->hasSocket());
    EXPECT_TRUE(silent.waitForPeerClose());
    EXPECT_TRUE(take().empty());
    EXPECT_TRUE(silent.failures().empty()) << ::testing::PrintToString(silent.failures());
}

TEST_F(NetSocketProxyLogInFailure, AReplyInTimeEndsTheWait) {
    FixtureGameServer server;
    server.loginHandshake(kOne);
    server.start();
    proxy_->setLoginTimeout(60.0f);
    logIn(server);
    EXPECT_FALSE(proxy_->isLoggingIn());
    // Past the time-out: the reply stopped it.
    for (int i = 0; i < 250; ++i) frame();
    EXPECT_TRUE(failures().empty());
    EXPECT_TRUE(proxy_->hasSocket());
}

TEST_F(NetSocketProxyLogInFailure, AReconnectionThatFailsAtOnceSchedulesTheNextTry) {
    FixtureGameServer server;
    server.loginHandshake(kOne);
    server.start();
    // An empty character list counts as a log-in, so the close that follows starts a reconnection
    // without any server taking part.
    recv(FixtureGameServer::characterList({}));
    proxy_->onClosed();
    take();
    ASSERT_TRUE(proxy_->isReconnecting());

    // No socket service: the attempt a second later fails before it starts.
    HIGameApp* app = g_pGameApp;
    // The pointer is put back before the checks, because the later attempt needs the application
    // object again.
    g_pGameApp = nullptr;
    stepper_.frames(4);
    g_pGameApp = app;
    EXPECT_EQ(kCycle, take());
    EXPECT_TRUE(proxy_->isReconnecting());
    EXPECT_FALSE(proxy_->hasSocket());

    // The next try, a second later, reaches the server.
    useServer(server.port());
    // Three frames are 0.75 s and must not start an attempt; the fourth completes the second.
    stepper_.frames(3);
    EXPECT_FALSE(proxy_->hasSocket());
    stepper_.frames(1);
    EXPECT_TRUE(proxy_->hasSocket());
    ASSERT_TRUE(pumpUntil([&] { return !proxy_->isReconnecting(); })) << ::testing::PrintToString(server.failures());
    EXPECT_EQ((Lines{"SelectActor_E", "HDialogWaitClose_E"}), take());
    EXPECT_TRUE(failures().empty());
}

TEST_F(NetSocketProxyLogInFailure, AReconnectionWithoutAReplyInTimeStartsTheNextCycle) {
    FixtureGameServer silent;
    silent.accept().expectMessage(2, 5, 4);
    silent.start();
    recv(FixtureGameServer::characterList({}));
    proxy_->setLoginTimeout(2.0f);
    useServer(silent.port());
    proxy_->onClosed();
    take();
    stepper_.frames(4);
    ASSERT_TRUE(proxy_->hasSocket());
    ASSERT_TRUE(eventsUntil([&] { return !silent.frames().empty(); }));
    // Four frames led to the attempt, and eight more use up its 2 s limit. Comparing with one
    // cycle also shows that the time-out is announced once.
    for (int i = 0; i < 8; ++i) frame();
    EXPECT_EQ(kCycle, take());
    EXPECT_TRUE(proxy_->isReconnecting());
    EXPECT_FALSE(proxy_->hasSocket());
    EXPECT_TRUE(failures().empty()) << "a reconnection is not a failed log-in";
}

}  // namespace
