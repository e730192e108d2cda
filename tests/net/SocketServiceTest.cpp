#include <gtest/gtest.h>
#include <sys/ioctl.h>

#include <string>
#include <vector>

#include "Net/HAsySocket.h"
#include "Net/HSocket.h"
#include "Net/HSocketService.h"
#include "net/SocketTestSupport.h"
#include "support/FixtureGameServer.h"

namespace {

using nettest::Events;
using nettest::RecordingLink;
using testsupport::FixtureGameServer;

using NetSocketService = nettest::ServiceTest;

// Bytes waiting unread in the kernel for `fd`.
int unread(int fd) {
    int bytes = 0;
    return ::ioctl(fd, FIONREAD, &bytes) == 0 ? bytes : -1;
}

// Synchronous sockets get their ids from one count that asynchronous sockets
// do not use and that never goes back, and each kind is collected from its
// own list.
TEST_F(NetSocketService, SynchronousIdsCountUpAndEachKindKeepsItsOwnList) {
    FixtureGameServer server;
    server.accept();
    server.start();
    HSocket* first = service_->createSocket();
    HAsySocket* asy = service_->createAsySocket();
    HSocket* second = service_->createSocket();
    EXPECT_EQ(first->getId(), 1);
    EXPECT_EQ(second->getId(), 2);
    EXPECT_EQ(service_->synSocketCount(), 2u);
    EXPECT_EQ(service_->asySocketCount(), 1u);

    RecordingLink link;
    ASSERT_TRUE(asy->connect("127.0.0.1", server.port(), &link));
    first->doClosed();
    service_->update();
    EXPECT_EQ(service_->synSocketCount(), 1u);
    EXPECT_EQ(service_->asySocketCount(), 1u);
    EXPECT_EQ(service_->createSocket()->getId(), 3);

    ASSERT_TRUE(pump([&] { return link.count("connected") == 1; }));
    asy->doClosed();
    ASSERT_TRUE(pump([&] { return service_->asySocketCount() == 0; }));
    EXPECT_EQ(service_->synSocketCount(), 2u);
    EXPECT_EQ(service_->createSocket()->getId(), 4);
    nettest::expectScriptPlayed(server);
}

// In one update the synchronous sockets are served before the asynchronous
// ones. Each round has a message waiting for both kinds before the update:
// the synchronous one in the kernel, the asynchronous one read by its worker.
TEST_F(NetSocketService, OneUpdateServesSynchronousSocketsFirst) {
    int together = 0;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        FixtureGameServer synServer;
        FixtureGameServer asyServer;
        synServer.sendFrame("syn");
        asyServer.sendFrame("asy");
        synServer.start();
        asyServer.start();
        Events order;
        RecordingLink synLink;
        RecordingLink asyLink;
        synLink.onEvent = [&](const std::string& kind) {
            if (kind == "recv") order.push_back(synLink.messages.back());
        };
        asyLink.onEvent = [&](const std::string& kind) {
            if (kind == "recv") order.push_back(asyLink.messages.back());
        };
        HAsySocket* asy = service_->createAsySocket();
        ASSERT_TRUE(asy->connect("127.0.0.1", asyServer.port(), &asyLink));
        HSocket* syn = service_->createSocket();
        ASSERT_TRUE(syn->connect("127.0.0.1", synServer.port(), &synLink));
        // Both messages are written; the asynchronous one has been read.
        nettest::expectScriptPlayed(synServer);
        nettest::expectScriptPlayed(asyServer);
        ASSERT_TRUE(testsupport::pumpUntil([] {}, [&] {
            return unread(syn->socketHandle()) == 5 && asy->socketHandle() > 0 && unread(asy->socketHandle()) == 0;
        }));

        service_->update();
        if (order.size() == 2) {
            ++together;
            EXPECT_EQ(order, (Events{"syn", "asy"}));
        }
        ASSERT_TRUE(pump([&] { return asyLink.messages.size() == 1; }));
        EXPECT_EQ(synLink.messages, (Events{"syn"}));
        asy->doClosed();
        syn->doClosed();
        ASSERT_TRUE(pump([&] { return service_->asySocketCount() + service_->synSocketCount() == 0; }));
    }
    // The worker hands a message on right after reading it, so the rounds
    // almost always meet in one update; at least one must.
    EXPECT_GE(together, 1);
}

}  // namespace
