/*
 * Plays scripted faults from loopback servers against the socket proxy and checks which
 * notifications come out, in what order, and what state the proxy ends in. A test builds a
 * server's script, starts it, connects or logs in, and pumps until a recorded event or a change of
 * state shows that the fault was handled. The lines of a log-in are taken first, so the comparison
 * covers what came after it. Extra pumps or frames before a check give a repeated or unwanted
 * notification time to show.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Net/CRecvBuffer.h"
#include "Net/HSocketProxy.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "net/SocketProxyFixture.h"

// What the connection does when the game server misbehaves: each case checks that the messages
// before the fault arrive once and in order, none after it, and the state the proxy ends in.
namespace {

using namespace proxytest;

using NetConnectionFault = ProxyFixture;

const std::vector<Character> kOne = {{"Kai", 7, {0, 0, 0}}};

// Server messages that the proxy turns into "MAIL_MSG @0 <n>", so their order shows.
std::string mail(int n) { return msg(5, 13, std::string(1, static_cast<char>(n))); }
// The range is half open: mailLines(1, 3) gives the lines for 1 and 2.
Lines mailLines(int from, int to) {
    Lines lines;
    for (int n = from; n < to; ++n) lines.push_back("MAIL_MSG @0 " + hex(std::string(1, static_cast<char>(n))));
    return lines;
}

// Expected once, in this order, when a logged-in connection is lost; a close during the handshake
// gives CONNECT_CLOSED alone.
const Lines kCycle = {"CONNECT_CLOSED", "CONNECT_RECONNECT", "BATTLE_OUT_CC", "CC_LEAVE_ROOM", "CC_LEAVE_ZONE",
                      "HDialogWaitOpen_E 'Connection lost. Reconnecting...'", "RemoveHTeach_E"};

TEST_F(NetConnectionFault, BrokenStreamsEndTheConnectionAfterWhatCameBefore) {
    // The first fault keeps the two length bytes and one byte of the message, so the close leaves
    // the frame incomplete. The other two are followed by more bytes, which must not be read as a
    // message: mail(9) stays out of the expected lines.
    struct Case {
        const char* what;
        std::string fault;  // raw bytes after two good frames and before a third
    } cases[] = {
        {"a frame cut off by the close", FixtureGameServer::frame(mail(9)).substr(0, 3)},
        {"a length of 0", std::string("\x00\x00", 2) + mail(9)},
        {"a length one past the limit",
         FixtureGameServer::le16(CRecvBuffer::kMaxMessage + 1) + std::string(64, 'x')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FixtureGameServer server;
        server.loginHandshake(kOne).sendFrames({mail(1), mail(2)}).sendRaw(c.fault).closeConnection();
        server.start();
        // Its port takes over after the log-in: a server that answered would add the lines of a
        // second log-in to the comparison.
        FixtureGameServer dead;
        dead.refuseNow();
        logIn(server);
        take();
        useServer(dead.port());  // the reconnection attempt goes nowhere

        ASSERT_TRUE(eventsUntil([&] { return recorder_->count("CONNECT_CLOSED") == 1; }));
        Lines expected = mailLines(1, 3);
        expected.insert(expected.end(), kCycle.begin(), kCycle.end());
        EXPECT_EQ(expected, take());
        EXPECT_TRUE(proxy_->isReconnecting());
        EXPECT_FALSE(proxy_->hasSocket());
        expectScriptPlayed(server);
        // The proxy is shared by the cases and is still reconnecting here, so it is logged out and
        // its lines are dropped before the next one.
        proxy_->onLogOut();
        take();
    }
}

// A stream broken by a bad length says so in the log; the tries that follow keep to a second of the wall
// clock each, also when frames run ahead of it.
TEST_F(NetConnectionFault, ABrokenLengthIsLoggedAndRetriesKeepToTheWallClock) {
    FixtureGameServer server;
    // The explicit length 2 keeps the zero bytes; as a plain C string the literal would be empty.
    server.loginHandshake(kOne).sendRaw(std::string("\x00\x00", 2) + mail(9)).closeConnection();
    server.start();
    FixtureGameServer dead;
    dead.refuseNow();
    logIn(server);
    take();
    useServer(dead.port());
    eng::LogCapture capture;
    ASSERT_TRUE(eventsUntil([&] { return recorder_->count("CONNECT_CLOSED") == 1; }));
    // The message must name the port of the connection that broke, although the settings already
    // point at the other server.
    EXPECT_TRUE(capture.contains("HAsySocket: the connection to 127.0.0.1:" + std::to_string(server.port()) +
                                 " is closed: the server sent a frame of length 0 (1 to 16638 allowed)"));

    // Attempts follow the sum of clockStep, not the frame time: 40 frames of 0.05 s are 2 s of
    // wall clock and give 2 attempts, though 10 s of frame time pass; 12 frames of 0.25 s are 3 s
    // and give 3.
    struct Case {
        const char* what;
        double clockStep;  // wall seconds per 0.25 s frame
        int frames;
        int attempts;
    } cases[] = {
        {"frames five times faster than the clock", 0.05, 40, 2},
        {"frames in step with the clock", 0.25, 12, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int attempts = 0;
        for (int i = 0; i < c.frames; ++i) {
            eng::Clock::advance(c.clockStep);
            app_->pump();
            eng::Director::getInstance()->mainLoop(0.25f);
            // A socket after the frame means a new attempt. It is pumped until refused, or the
            // next frame could count the same attempt again.
            if (proxy_->hasSocket()) {
                ++attempts;
                ASSERT_TRUE(eventsUntil([&] { return !proxy_->hasSocket(); }));
            }
        }
        EXPECT_EQ(c.attempts, attempts);
        EXPECT_TRUE(proxy_->isReconnecting());
    }
    proxy_->onLogOut();
    take();
}

TEST_F(NetConnectionFault, FramesSplitIntoSingleBytesArriveWholeAndInOrder) {
    std::string bytes;
    for (int n = 1; n <= 4; ++n) bytes += FixtureGameServer::frame(mail(n));
    std::vector<std::size_t> cuts;
    // Cuts at every offset from 1 to size - 1 leave pieces of one byte, so the lengths are split
    // as well as the bodies.
    for (std::size_t i = 1; i < bytes.size(); ++i) cuts.push_back(i);
    FixtureGameServer server;
    server.loginHandshake(kOne).sendSplit(bytes, cuts, 1);
    server.start();
    logIn(server);
    take();
    ASSERT_TRUE(eventsUntil([&] { return recorder_->count("MAIL_MSG") == 4 && server.scriptDone(); }));
    for (int i = 0; i < 5; ++i) app_->pump();
    EXPECT_EQ(mailLines(1, 5), take());
    EXPECT_TRUE(proxy_->isLoggedIn());
    expectScriptPlayed(server);
}

TEST_F(NetConnectionFault, ManyFramesInOneSegmentArriveOnceEachInOrder) {
    std::vector<std::string> messages;
    // 200 values fit in one byte, so each message stays distinct and a lost, repeated or swapped
    // one shows in the comparison.
    for (int n = 0; n < 200; ++n) messages.push_back(mail(n));
    FixtureGameServer server;
    server.loginHandshake(kOne).sendFrames(messages);
    server.start();
    logIn(server);
    take();
    ASSERT_TRUE(eventsUntil([&] { return recorder_->count("MAIL_MSG") >= 200 && server.scriptDone(); }));
    for (int i = 0; i < 5; ++i) app_->pump();
    EXPECT_EQ(mailLines(0, 200), take());
    expectScriptPlayed(server);
}

TEST_F(NetConnectionFault, AServerThatAcceptsAndNeverSpeaksLeavesTheClientWaiting) {
    FixtureGameServer server;
    // Reading stops after the opening request, so whatever the client sent next would wait unread
    // and come out ahead of the marker.
    server.accept().expectMessage(2, 5, 4).holdReading();
    server.start();
    useServer(server.port());
    proxy_->connect();
    ASSERT_TRUE(pumpUntil([&] { return server.frameCount() >= 1; }));
    for (int i = 0; i < 20; ++i) frame();
    // Connected, asked for the log-in, no answer: nothing announced, no log-in, no reconnection.
    EXPECT_TRUE(take().empty());
    EXPECT_TRUE(proxy_->hasSocket());
    EXPECT_FALSE(proxy_->isLoggedIn());
    EXPECT_FALSE(proxy_->isReconnecting());
    // Nothing else was sent: a marker request is the next frame the server reads.
    server.resumeReading();
    const std::string marker = msg(5, 20, std::string(1, '\0'));
    proxy_->SendData(marker.data(), static_cast<int>(marker.size()));
    ASSERT_TRUE(eventsUntil([&] { return server.frameCount() >= 2; }));
    EXPECT_EQ(hex(marker), hex(server.frames().at(1)));
    expectScriptPlayed(server);
}

TEST_F(NetConnectionFault, ARefusedConnectAnnouncesNothing) {
    FixtureGameServer dead;
    dead.refuseNow();
    useServer(dead.port());
    proxy_->connect();
    ASSERT_TRUE(pumpUntil([&] { return !proxy_->hasSocket(); }));
    for (int i = 0; i < 8; ++i) frame();
    EXPECT_TRUE(take().empty());
    EXPECT_FALSE(proxy_->isReconnecting());
    EXPECT_FALSE(proxy_->isLoggedIn());
}

TEST_F(NetConnectionFault, ACloseDuringTheHandshakeEndsItWithoutReconnecting) {
    // After the answer to (2, 5): the client has sent its device block and log-in record.
    FixtureGameServer server;
    server.accept()
        .expectMessage(2, 5, 4)
        .sendFrame(msg(2, 5))
        .expectMessage(2, 6, 516)
        .expectLoginRecord()
        .closeConnection();
    server.start();
    useServer(server.port());
    proxy_->connect();
    ASSERT_TRUE(pumpUntil([&] { return recorder_->count("CONNECT_CLOSED") == 1; }));
    for (int i = 0; i < 8; ++i) frame();
    EXPECT_EQ((Lines{"CONNECT_CLOSED"}), take());
    EXPECT_FALSE(proxy_->isReconnecting());
    EXPECT_FALSE(proxy_->hasSocket());
    EXPECT_EQ(1, server.connections());
    expectScriptPlayed(server);
}

TEST_F(NetConnectionFault, ACloseDuringPlayReconnectsAndLogsInAgainWithoutRepeats) {
    // One server plays both connections: the port stays the same, so the reconnection finds the
    // second accept in the script.
    FixtureGameServer server;
    server.loginHandshake(kOne)
        .sendFrames({mail(1), mail(2)})
        .closeConnection()
        .accept()
        .loginHandshake(kOne)
        .sendFrame(mail(3));
    server.start();
    logIn(server);
    take();
    ASSERT_TRUE(eventsUntil([&] { return recorder_->count("CONNECT_CLOSED") == 1; }));
    // The count runs on from before the close, since nothing was taken: 2 messages of the first
    // connection and 1 of the second.
    ASSERT_TRUE(pumpUntil([&] { return recorder_->count("MAIL_MSG") == 3; }))
        << ::testing::PrintToString(server.failures());
    for (int i = 0; i < 5; ++i) app_->pump();
    Lines expected = mailLines(1, 3);
    expected.insert(expected.end(), kCycle.begin(), kCycle.end());
    expected.insert(expected.end(), {"SelectActor_E", "HDialogWaitClose_E"});
    const Lines last = mailLines(3, 4);
    expected.insert(expected.end(), last.begin(), last.end());
    EXPECT_EQ(expected, take());
    EXPECT_TRUE(proxy_->isLoggedIn());
    EXPECT_FALSE(proxy_->isReconnecting());
    EXPECT_EQ(2, server.connections());
    expectScriptPlayed(server);
}

}  // namespace
