/*
 * Runs HSocket against a scripted loopback server and judges it by the events a RecordingLink
 * stores. Connecting completes inside the connect call, while received frames and a peer's close
 * reach the link when pump runs the service's update on the test's own thread. On the wire a frame
 * is a two-byte length, low byte first, followed by that many message bytes. The fixture's service
 * outlives each loop pass, so sockets left from one case would still show in the counts of the
 * next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Net/HSocket.h"
#include "Net/HSocketService.h"
#include "engine/base/Log.h"
#include "net/SocketTestSupport.h"
#include "support/FixtureGameServer.h"
#include "support/MessageBuilder.h"

namespace {

using nettest::Events;
using nettest::header;
using nettest::patterned;
using nettest::RecordingLink;
using testsupport::FixtureGameServer;
using testsupport::MessageBuilder;

using NetSocketSync = nettest::SocketTest<HSocket, &HSocketService::createSocket>;

TEST_F(NetSocketSync, ConnectsAtOnceAndReceivesFramesThroughTheService) {
    const std::string first = MessageBuilder::message(2, 1).u32(0).bytes();
    const std::string second = MessageBuilder::message(3, 4).raw("chat").bytes();
    // 16638 bytes is the longest message accepted on receipt; a header announcing 16639 ends the
    // connection in a later test.
    const std::string third = patterned(16638, 9);
    const std::string split = FixtureGameServer::frame(third);
    FixtureGameServer server;
    // The cuts fall where reassembly is hardest: inside the length header (1), between header and
    // body (2), after one body byte (3), and before the final byte.
    server.sendFrames({first, second}).sendSplit(split, {1, 2, 3, 8000, split.size() - 1}, 5);
    server.start();
    RecordingLink link;
    HSocket* socket = connectTo(server, link);
    // Checked before any pump, so the event must have come from within connect itself.
    EXPECT_EQ(link.events, (Events{"connected"}));
    EXPECT_GT(socket->socketHandle(), 0);

    ASSERT_TRUE(pump([&] { return link.messages.size() == 3; }));
    EXPECT_EQ(link.events, (Events{"connected", "recv", "recv", "recv"}));
    EXPECT_EQ(link.messages, (Events{first, second, third}));
    nettest::expectScriptPlayed(server);
}

TEST_F(NetSocketSync, FailedConnectReportsTheReasonAndReturnsFalse) {
    FixtureGameServer refusing;
    refusing.refuseNow();
    for (const nettest::ConnectFailure& c : nettest::connectFailures(refusing)) {
        SCOPED_TRACE(c.host);
        RecordingLink link;
        HSocket* socket = service_->createSocket();
        EXPECT_FALSE(socket->connect(c.host, c.port, &link));
        EXPECT_EQ(link.events, (Events{"error"}));
        EXPECT_EQ(link.errors[0], c.text);
        EXPECT_EQ(socket->socketHandle(), 0);
        // A retry on the failed socket is refused without a second report, which is why the link
        // still holds one event after the update.
        EXPECT_FALSE(socket->connect(c.host, c.port, &link));
        service_->update();
        EXPECT_EQ(link.events.size(), 1u);
    }
}

TEST_F(NetSocketSync, PeerCloseOrABrokenHeaderEndsTheConnection) {
    const std::string whole = patterned(20, 1);
    struct Case {
        const char* name;
        std::string bytes;
    };
    // Each case starts with one whole frame, which must still be delivered. The first then sends 5
    // bytes of an 11-byte frame: the header and 3 of its 9 message bytes, which must never reach
    // the link.
    const Case cases[] = {
        {"closed mid-frame",
         FixtureGameServer::frame(whole) + FixtureGameServer::frame(patterned(9, 2)).substr(0, 5)},
        {"length 0", FixtureGameServer::frame(whole) + header(0)},
        {"length 16639", FixtureGameServer::frame(whole) + header(16639) + "abc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FixtureGameServer server;
        server.sendRaw(c.bytes).closeConnection();
        server.start();
        RecordingLink link;
        HSocket* socket = connectTo(server, link);

        ASSERT_TRUE(pump([&] { return link.ended(); }));
        EXPECT_EQ(link.events, (Events{"connected", "recv", "closed"}));
        EXPECT_EQ(link.messages, (Events{whole}));
        EXPECT_TRUE(socket->isClosed());
        // A closed socket leaves the service's list during update, so isClosed is asked before
        // this call.
        service_->update();
        EXPECT_EQ(service_->synSocketCount(), 0u);
        nettest::expectScriptPlayed(server);
    }
}

TEST_F(NetSocketSync, MessagesUpTo2046BytesAreFramedAndLongerOnesDroppedWithALogLine) {
    FixtureGameServer server;
    server.accept();
    server.start();
    RecordingLink link;
    HSocket* socket = connectTo(server, link);

    const std::string largest = patterned(2046, 6);
    const std::string tooLong = patterned(2047, 7);
    eng::LogCapture log;
    socket->send(largest.data(), 2046);
    socket->send(tooLong.data(), 2047);
    socket->send("end", 3);
    EXPECT_EQ(log.count(), 1u);
    EXPECT_NE(log.lines()[0].find("2047"), std::string::npos) << log.lines()[0];

    // No update runs between the sends and this wait: with room in the kernel, send writes the
    // frame itself.
    ASSERT_TRUE(server.waitForFrames(2));
    EXPECT_EQ(server.frames(), (Events{largest, "end"}));
    // 2046 is 0x07FE, so the low byte FE goes first; the length does not count the header's own
    // two bytes.
    EXPECT_EQ(server.received().substr(0, 2), "\xfe\x07");
    nettest::expectScriptPlayed(server);
}

TEST_F(NetSocketSync, BlockedSendsGoOutLaterWholeAndInOrder) {
    FixtureGameServer server(4096);
    server.accept().holdReading();
    server.start();
    RecordingLink link;
    HSocket* socket = connectTo(server, link);

    std::vector<std::string> sent;
    // Lengths run 1, 578, 1155, 1732, 263 and so on, about 2.5 MB in total, enough to fill the
    // kernel's buffers while the server is not reading.
    for (unsigned i = 0; i < 2500; ++i) {
        sent.push_back(nettest::backlogMessage(i, 577u, 2046u));
        socket->send(sent.back().data(), static_cast<int>(sent.back().size()));
        if (i % 100 == 0) service_->update();
    }
    // Both checks are needed: the socket holds unsent data, and the kernel really has no room for
    // it.
    EXPECT_TRUE(socket->needSend());
    EXPECT_TRUE(nettest::kernelSendBufferFull(socket->socketHandle()));

    // More frames while the backlog drains: none may overtake it.
    ASSERT_NO_FATAL_FAILURE(sendWhileDraining(socket, server, sent, 3000, 577u, 2046u));
    EXPECT_FALSE(socket->needSend());
    EXPECT_EQ(link.events, (Events{"connected"}));
    nettest::expectScriptPlayed(server);
}

TEST_F(NetSocketSync, DoClosedSilencesTheLink) {
    FixtureGameServer server;
    server.sendFrame("first").holdReading().sendFrame("late").closeConnection();
    server.start();
    RecordingLink link;
    HSocket* socket = connectTo(server, link);
    ASSERT_TRUE(pump([&] { return link.messages.size() == 1; }));

    socket->doClosed();
    EXPECT_TRUE(socket->isClosed());
    // The server was paused before "late", so that frame and the close are sent only after
    // doClosed. Waiting for the script to finish before the update gives both a chance to be
    // wrongly reported.
    server.resumeReading();
    nettest::expectScriptPlayed(server);
    service_->update();
    EXPECT_EQ(service_->synSocketCount(), 0u);
    EXPECT_EQ(link.events, (Events{"connected", "recv"}));
}

// A connected socket refuses a second connect and keeps its connection and
// its link.
TEST_F(NetSocketSync, SecondConnectOnAConnectedSocketChangesNothing) {
    FixtureGameServer server;
    server.expectFrame("ping").sendFrame("pong");
    server.start();
    nettest::IdleListener other;
    ASSERT_NE(other.port(), 0);
    RecordingLink link;
    RecordingLink second;
    HSocket* socket = connectTo(server, link);
    const int handle = socket->socketHandle();

    EXPECT_FALSE(socket->connect("127.0.0.1", other.port(), &second));
    EXPECT_EQ(socket->socketHandle(), handle);
    // A connect on loopback is done when it returns: none was made.
    EXPECT_FALSE(other.connectionWaiting());
    // The server answers only after receiving "ping", so "pong" on the first link shows the old
    // connection still works in both directions.
    socket->send("ping", 4);
    ASSERT_TRUE(pump([&] { return link.messages.size() == 1; }));
    EXPECT_EQ(link.events, (Events{"connected", "recv"}));
    EXPECT_EQ(link.messages, (Events{"pong"}));
    EXPECT_TRUE(second.events.empty());
    nettest::expectScriptPlayed(server);
}

}  // namespace
