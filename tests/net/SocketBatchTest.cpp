/*
 * Sends long pseudo-random message streams over loopback and checks that they come out whole and
 * in order, wherever reads and batches cut them. messagesOf makes the expected messages, framesOf
 * turns them into the byte stream, and randomCuts picks places for the server to split it. The
 * socket tests pump a service until the link has what they wait for, while the last test calls
 * CRecvBuffer directly and compares its two ways of reading.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "Net/CRecvBuffer.h"
#include "Net/HAsySocket.h"
#include "Net/HSocketService.h"
#include "engine/base/Log.h"
#include "net/SocketTestSupport.h"
#include "support/FixtureGameServer.h"

// The worker hands received frames to the main thread in batches (one per
// read, and at the latest every 64 KiB); these cases cross those edges.
namespace {

using nettest::Events;
using nettest::header;
using nettest::patterned;
using nettest::RecordingLink;
using testsupport::FixtureGameServer;

using NetSocketBatch = nettest::SocketTest<HAsySocket, &HSocketService::createAsySocket>;

// Messages of many lengths (the longest the framing takes among them),
// about `total` bytes in all.
std::vector<std::string> messagesOf(std::size_t total, unsigned seed) {
    // mt19937 yields the same numbers for a seed in every standard library, and % avoids the
    // distributions, whose results may differ between them.
    std::mt19937 random(seed);
    std::vector<std::string> messages;
    std::size_t bytes = 0;
    for (unsigned i = 0; bytes < total; ++i) {
        // Every 97th message, starting with the first, has the maximum length. Of the others,
        // those whose index divides by 3 have 1 to 4094 bytes and the rest 1 to 40. A total of 300
        // is therefore met by the first message alone.
        std::size_t length = i % 97 == 0 ? CRecvBuffer::kMaxMessage : 1 + random() % (i % 3 == 0 ? 4094 : 40);
        messages.push_back(patterned(length, i));
        bytes += length + 2;
    }
    return messages;
}

std::string framesOf(const std::vector<std::string>& messages) {
    std::string bytes;
    for (const std::string& message : messages)
        bytes += FixtureGameServer::frame(message);
    return bytes;
}

// Cuts at random places, so reads end inside headers and messages.
std::vector<std::size_t> randomCuts(std::size_t size, std::size_t count, unsigned seed) {
    std::mt19937 random(seed);
    std::vector<std::size_t> cuts;
    // Each cut is an even step plus 0 to 6 bytes. With 40 cuts in 600 KiB the steps are about
    // 14985 bytes, so the cuts stay in ascending order and inside the stream.
    for (std::size_t i = 1; i <= count; ++i)
        cuts.push_back(size * i / (count + 1) + random() % 7);
    return cuts;
}

TEST_F(NetSocketBatch, LongStreamInPiecesArrivesWholeAndInOrder) {
    const std::vector<std::string> sent = messagesOf(600 * 1024, 1);
    const std::string bytes = framesOf(sent);
    FixtureGameServer server;
    server.sendSplit(bytes, randomCuts(bytes.size(), 40, 2), 1);
    server.start();
    RecordingLink link;
    connectTo(server, link);

    ASSERT_TRUE(pump([&] { return link.messages.size() >= sent.size(); }));
    ASSERT_EQ(link.messages.size(), sent.size());
    for (std::size_t i = 0; i < sent.size(); ++i)
        ASSERT_EQ(link.messages[i], sent[i]) << "message " << i;
    EXPECT_EQ(link.count("connected"), 1);
    EXPECT_EQ(link.events[0], "connected");
    nettest::expectScriptPlayed(server);
}

// A server that writes a long run and closes at once: every message comes
// before onClosed, however many batches the run takes.
TEST_F(NetSocketBatch, EverythingBeforeACloseArrivesBeforeClosed) {
    struct Case {
        const char* name;
        std::size_t bytes;
        std::string tail;
    };
    // The last two tails can never be delivered: 100 bytes of a 502-byte frame, and a zero length
    // that ends the framing. Neither may cost a message sent before it.
    const Case cases[] = {
        {"one batch", 300, ""},
        {"several batches", 400 * 1024, ""},
        {"several batches, then a cut frame", 200 * 1024, FixtureGameServer::frame(patterned(500, 9)).substr(0, 100)},
        {"several batches, then a broken length", 200 * 1024, header(0) + "abc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> sent = messagesOf(c.bytes, 3);
        FixtureGameServer server;
        server.sendRaw(framesOf(sent) + c.tail).closeConnection();
        server.start();
        RecordingLink link;
        connectTo(server, link);

        ASSERT_TRUE(pump([&] { return link.ended(); }));
        ASSERT_EQ(link.messages.size(), sent.size());
        EXPECT_EQ(link.messages, sent);
        ASSERT_EQ(link.events.size(), sent.size() + 2);
        EXPECT_EQ(link.events.front(), "connected");
        EXPECT_EQ(link.events.back(), "closed");
        EXPECT_TRUE(pump([&] { return service_->asySocketCount() == 0; }));
        nettest::expectScriptPlayed(server);
    }
}

TEST_F(NetSocketBatch, DoClosedInTheMiddleOfABatchDropsTheRest) {
    const std::vector<std::string> sent = messagesOf(100 * 1024, 4);
    FixtureGameServer server;
    server.sendRaw(framesOf(sent)).closeConnection();
    server.start();
    RecordingLink link;
    HAsySocket* socket = connectTo(server, link);
    link.onEvent = [&](const std::string& kind) {
        // The link stores a message before it calls onEvent, so the fifth is kept and the sixth is
        // the first one dropped.
        if (kind == "recv" && link.messages.size() == 5) socket->doClosed();
    };

    ASSERT_TRUE(pump([&] { return service_->asySocketCount() == 0; }));
    pumpFrames(3);
    EXPECT_EQ(link.messages, std::vector<std::string>(sent.begin(), sent.begin() + 5));
    EXPECT_EQ(link.count("closed"), 0);
    nettest::expectScriptPlayed(server);
}

// A link that pumps the service from onRecv gets every message once, in order.
TEST_F(NetSocketBatch, PumpingFromOnRecvKeepsTheOrder) {
    const std::vector<std::string> sent = messagesOf(150 * 1024, 5);
    FixtureGameServer server;
    server.sendSplit(framesOf(sent), {1000, 70000}, 5).closeConnection();
    server.start();
    RecordingLink link;
    connectTo(server, link);
    link.onEvent = [&](const std::string& kind) {
        // This update runs while an outer one is still delivering. It must not hand out later
        // messages ahead of the rest of the current batch.
        if (kind == "recv" && link.messages.size() % 50 == 0) service_->update();
    };

    ASSERT_TRUE(pump([&] { return link.ended(); }));
    EXPECT_EQ(link.messages, sent);
    EXPECT_EQ(link.events.back(), "closed");
    nettest::expectScriptPlayed(server);
}

// recvFrames cuts the stream into the same messages as recv, whatever the reads.
TEST(NetRecvFrames, SameMessagesAsOneAtATime) {
    const std::vector<std::string> sent = messagesOf(120 * 1024, 6);
    // The zero length ends the stream at a known place, and the negative result it causes is what
    // stops the loop over the rounds.
    const std::string bytes = framesOf(sent) + header(0) + "junk";
    for (bool whole : {false, true}) {
        SCOPED_TRACE(whole ? "frames" : "messages");
        nettest::LoopbackPair pair;
        ASSERT_TRUE(pair.ok());
        CRecvBuffer buffer;
        std::vector<std::string> got;
        int last = 0;
        std::size_t written = 0;
        // Seeded anew in each pass, so both ways of reading get the same pieces of 1 to 9000
        // bytes.
        std::mt19937 random(7);
        for (int round = 0; round < 100000 && last >= 0; ++round) {
            if (written < bytes.size()) {
                const std::size_t piece = std::min<std::size_t>(1 + random() % 9000, bytes.size() - written);
                ASSERT_TRUE(pair.write(bytes.substr(written, piece)));
                written += piece;
                pair.waitReadable(50);
            } else if (last == 0) {
                // All is written and the last read found nothing complete, so wait for data rather
                // than spin through the rounds.
                pair.waitReadable(50);
            }
            for (;;) {
                char* data = nullptr;
                if (whole) {
                    last = buffer.recvFrames(&pair.client, &data);
                    // recvFrames returns the size of all the whole frames at data, headers
                    // included. Bodies of 5 and 3 bytes give 12, and at goes 0, 7, 12 and stops.
                    for (int at = 0; at < last;) {
                        const int length = CRecvBuffer::frameLength(data + at);
                        got.emplace_back(data + at + 2, static_cast<std::size_t>(length));
                        at += 2 + length;
                    }
                } else {
                    // recv hands out one body without its header. In both modes 0 means no whole
                    // message yet, and a negative result means the stream is over.
                    last = buffer.recv(&pair.client, &data);
                    if (last > 0) got.emplace_back(data, static_cast<std::size_t>(last));
                }
                if (last <= 0) break;
            }
        }
        // The broken length ends the stream after the last whole frame.
        EXPECT_EQ(last, -1);
        ASSERT_EQ(got.size(), sent.size());
        EXPECT_EQ(got, sent);
    }
}

}  // namespace
