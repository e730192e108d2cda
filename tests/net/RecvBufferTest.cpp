#include <gtest/gtest.h>

#include <string>

#include "Net/CRecvBuffer.h"
#include "net/SocketTestSupport.h"
#include "support/FixtureGameServer.h"

namespace {

using nettest::header;
using nettest::LoopbackPair;
using nettest::patterned;
using testsupport::FixtureGameServer;

// The test writes the peer's bytes itself, so it decides exactly what each
// receive can see.
class NetRecvBuffer : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(pair_.ok()); }

    // The next result other than 0 (waiting a bounded time for bytes), with the message.
    int next(std::string* message) {
        for (int tries = 0; tries < 100; ++tries) {
            char* data = nullptr;
            int length = buffer_.recv(&pair_.client, &data);
            if (length != 0) {
                if (length > 0 && message) message->assign(data, static_cast<std::size_t>(length));
                return length;
            }
            pair_.waitReadable(50);
        }
        return 0;
    }
    // The result once the bytes written so far have arrived; 0 while no whole
    // message is there.
    int now() {
        pair_.waitReadable(50);
        char* data = nullptr;
        return buffer_.recv(&pair_.client, &data);
    }

    LoopbackPair pair_;
    CRecvBuffer buffer_;
};

TEST_F(NetRecvBuffer, FrameSplitAtEveryByteBoundaryIsReadOnceComplete) {
    const std::string message = patterned(11, 1);
    const std::string frame = FixtureGameServer::frame(message);
    for (std::size_t cut = 1; cut < frame.size(); ++cut) {
        SCOPED_TRACE("cut after byte " + std::to_string(cut));
        ASSERT_TRUE(pair_.write(frame.substr(0, cut)));
        EXPECT_EQ(now(), 0);
        ASSERT_TRUE(pair_.write(frame.substr(cut)));
        std::string got;
        ASSERT_EQ(next(&got), 11);
        EXPECT_EQ(got, message);
    }
    for (char byte : frame) {
        EXPECT_EQ(now(), 0);
        ASSERT_TRUE(pair_.write(std::string(1, byte)));
    }
    std::string got;
    ASSERT_EQ(next(&got), 11);
    EXPECT_EQ(got, message);
}

TEST_F(NetRecvBuffer, TwoFramesInOneReadComeOutOneByOne) {
    ASSERT_TRUE(pair_.write(FixtureGameServer::frame("first") + FixtureGameServer::frame("2nd")));
    std::string got;
    ASSERT_EQ(next(&got), 5);
    EXPECT_EQ(got, "first");
    ASSERT_EQ(next(&got), 3);
    EXPECT_EQ(got, "2nd");
    EXPECT_EQ(now(), 0);
    EXPECT_EQ(buffer_.pending(), 0);
}

TEST_F(NetRecvBuffer, LengthsFromOneTo16638AreAcceptedAndOthersBreakTheStream) {
    struct Case {
        unsigned length;
        int result;
    };
    const Case cases[] = {{1, 1}, {16638, 16638}, {16639, -1}, {0, -1}, {0xffff, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE("length " + std::to_string(c.length));
        LoopbackPair pair;
        ASSERT_TRUE(pair.ok());
        CRecvBuffer buffer;
        std::string body = patterned(c.result > 0 ? c.length : 4, c.length);
        ASSERT_TRUE(pair.write(header(c.length) + body));
        int result = 0;
        char* data = nullptr;
        for (int tries = 0; tries < 100 && result == 0; ++tries) {
            pair.waitReadable(50);
            result = buffer.recv(&pair.client, &data);
        }
        EXPECT_EQ(result, c.result);
        if (result > 0) {
            EXPECT_EQ(std::string(data, static_cast<std::size_t>(result)), body);
        }
    }
}

// After a long frame the next one starts near the end of the buffer: its
// pending bytes must move to the front before the rest is read.
TEST_F(NetRecvBuffer, FrameNearTheEndOfTheBufferMovesToTheFront) {
    const std::string big = patterned(16000, 1);
    const std::string tail = patterned(1000, 2);
    const std::string second = FixtureGameServer::frame(tail);
    ASSERT_TRUE(pair_.write(FixtureGameServer::frame(big) + second.substr(0, 300)));
    std::string got;
    ASSERT_EQ(next(&got), 16000);
    EXPECT_EQ(got, big);
    EXPECT_EQ(now(), 0);
    ASSERT_TRUE(pair_.write(second.substr(300)));
    ASSERT_EQ(next(&got), 1000);
    EXPECT_EQ(got, tail);
}

// A frame that fills the buffer but one byte: the first byte of the next
// header is left alone at the very end.
TEST_F(NetRecvBuffer, LoneHeaderByteAtTheEndIsKept) {
    const std::string big = patterned(16637, 3);
    const std::string small = patterned(300, 4);
    const std::string second = FixtureGameServer::frame(small);
    ASSERT_TRUE(pair_.write(FixtureGameServer::frame(big) + second.substr(0, 1)));
    std::string got;
    ASSERT_EQ(next(&got), 16637);
    EXPECT_EQ(got, big);
    EXPECT_EQ(now(), 0);
    EXPECT_EQ(buffer_.pending(), 1);
    ASSERT_TRUE(pair_.write(second.substr(1)));
    ASSERT_EQ(next(&got), 300);
    EXPECT_EQ(got, small);
}

TEST_F(NetRecvBuffer, PeerCloseIsALostConnectionEvenMidFrame) {
    ASSERT_TRUE(pair_.write(FixtureGameServer::frame("whole") + header(10) + "half"));
    pair_.closePeer();
    std::string got;
    ASSERT_EQ(next(&got), 5);
    EXPECT_EQ(got, "whole");
    EXPECT_EQ(next(nullptr), -1);
    EXPECT_FALSE(pair_.client.isConnected());
}

}  // namespace
