/*
 * Measures how fast a stream of length-prefixed messages arrives over loopback, once through the
 * socket service with its link callbacks and once with bare recv() calls. Each stream is built
 * once per message length and kept, and a new fixture server is given it for every iteration.
 * Server setup and teardown happen while the timer is paused, so connecting and receiving are what
 * is timed. Each run checks that everything arrived before its figures count.
 */
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "Net/CRecvBuffer.h"
#include "Net/HAsySocket.h"
#include "Net/HISocketLink.h"
#include "Net/HSocketService.h"
#include "engine/base/Log.h"
#include "support/FixtureGameServer.h"

namespace {

// The two streams: 100 000 frames of an 8-byte battle message (10-byte
// frames), and 10 000 frames of the largest message the client sends
// (4 KiB frames). Each message is main 16, sub 5, a 32-bit counter, padding.
int frameCount(int messageLength) {
    return messageLength <= 8 ? 100000 : 10000;
}

// The streams stay cached for the whole process, and a std::map keeps references valid when
// another length is added. The length must be at least 8, since the counter is written up to index
// 9 of a frame of length + 2 bytes.
const std::string& framesOf(int messageLength) {
    static std::map<int, std::string> streams;
    std::string& stream = streams[messageLength];
    if (!stream.empty()) return stream;
    const int frames = frameCount(messageLength);
    stream.reserve(static_cast<std::size_t>(frames) * (messageLength + 2));
    std::string frame(static_cast<std::size_t>(messageLength) + 2, '\x5A');
    // The prefix is low byte first and does not count its own two bytes: 4094 is 0x0FFE, stored as
    // FE 0F.
    frame[0] = static_cast<char>(messageLength & 0xff);
    frame[1] = static_cast<char>(messageLength >> 8);
    frame[2] = 16;
    frame[3] = 0;
    frame[4] = 5;
    frame[5] = 0;
    for (uint32_t i = 0; i < static_cast<uint32_t>(frames); ++i) {
        // The counter is also low byte first: message 1000 (0x3E8) carries E8 03 00 00. With a
        // length of 8 it fills the frame, leaving no padding.
        for (int k = 0; k < 4; ++k)
            frame[6 + k] = static_cast<char>((i >> (8 * k)) & 0xff);
        stream += frame;
    }
    return stream;
}

class CountingLink : public HISocketLink {
public:
    void onConnected() override {}
    void onClosed() override { ended = true; }
    void onRecv(char* data, int length) override {
        ++count;
        // Reading byte 4 and the last byte makes each message's data really used, and needs a
        // length of at least 5. The unsigned casts keep bytes above 0x7F from being added as
        // negative numbers.
        sum += static_cast<unsigned char>(data[length - 1]) + static_cast<unsigned char>(data[4]);
    }
    void onConnectedError(const char*) override { ended = true; }

    int count = 0;
    uint64_t sum = 0;
    bool ended = false;
};

std::unique_ptr<testsupport::FixtureGameServer> serverOf(int messageLength) {
    auto server = std::make_unique<testsupport::FixtureGameServer>();
    server->sendRaw(framesOf(messageLength));
    server->start();
    return server;
}

void report(benchmark::State& state, int messageLength) {
    state.SetItemsProcessed(state.iterations() * frameCount(messageLength));
    // The size includes the prefixes: 1 000 000 bytes for length 8 and 40 960 000 for length 4094.
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(framesOf(messageLength).size()));
}

// Connect, receive and hand every message to the link through the service's
// update, called as fast as the main thread can.
void BM_SocketAsyReceive(benchmark::State& state) {
    const int messageLength = static_cast<int>(state.range(0));
    const int frames = frameCount(messageLength);
    framesOf(messageLength);
    eng::LogCapture quiet;
    for (auto _ : state) {
        state.PauseTiming();
        auto server = serverOf(messageLength);
        HSocketService* service = new HSocketService();
        CountingLink link;
        state.ResumeTiming();

        service->createAsySocket()->connect("127.0.0.1", server->port(), &link);
        // A close or a connection error also ends the loop, so a broken stream shows up as a short
        // count below and does not spin forever.
        while (link.count < frames && !link.ended)
            service->update();
        benchmark::DoNotOptimize(link.sum);

        state.PauseTiming();
        if (link.count != frames) state.SkipWithError("not every frame arrived");
        // The service is released while the link it was given is still alive, as link is destroyed
        // only at the end of the iteration.
        service->release();
        server.reset();
        state.ResumeTiming();
    }
    report(state, messageLength);
}

// Floor: connect and recv() the same bytes from the same server into a buffer
// of the receive buffer's size, without framing or threads.
void BM_SocketRawLoopbackRecv(benchmark::State& state) {
    const int messageLength = static_cast<int>(state.range(0));
    const std::size_t total = framesOf(messageLength).size();
    std::unique_ptr<char[]> buffer(new char[CRecvBuffer::kSize]);
    for (auto _ : state) {
        state.PauseTiming();
        auto server = serverOf(messageLength);
        state.ResumeTiming();

        int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address = {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<uint16_t>(server->port()));
        std::size_t got = 0;
        if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
            while (got < total) {
                // recv() may return any part of the stream, so the sizes are added up. Zero means
                // the peer closed and a negative value an error; both stop the loop and leave got
                // short of total, as does a failed connect.
                ssize_t n = ::recv(fd, buffer.get(), CRecvBuffer::kSize, 0);
                if (n <= 0) break;
                got += static_cast<std::size_t>(n);
            }
        }
        ::close(fd);
        benchmark::DoNotOptimize(buffer[0]);

        state.PauseTiming();
        if (got != total) state.SkipWithError("not every byte arrived");
        server.reset();
        state.ResumeTiming();
    }
    report(state, messageLength);
}

// Argument: the message length (frames are two bytes longer).
BENCHMARK(BM_SocketAsyReceive)->Arg(8)->Arg(4094)->Unit(benchmark::kMillisecond)->UseRealTime();
// Wall time is used because a thread waiting in recv() spends hardly any processor time.
BENCHMARK(BM_SocketRawLoopbackRecv)->Arg(8)->Arg(4094)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
