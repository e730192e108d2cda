#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <memory>
#include <string>

#include "Net/CRecvBuffer.h"
#include "Net/HAsySocket.h"
#include "Net/HISocketLink.h"
#include "Net/HSocketService.h"
#include "engine/base/Log.h"
#include "support/FixtureGameServer.h"

namespace {

constexpr int kFrames = 100000;

// 100 000 frames of an 8-byte battle message: main 16, sub 5, a 32-bit counter.
const std::string& smallFrames() {
    static const std::string bytes = [] {
        std::string stream;
        stream.reserve(kFrames * 10);
        for (uint32_t i = 0; i < kFrames; ++i) {
            const char frame[10] = {8,
                                    0,
                                    16,
                                    0,
                                    5,
                                    0,
                                    static_cast<char>(i & 0xff),
                                    static_cast<char>((i >> 8) & 0xff),
                                    static_cast<char>((i >> 16) & 0xff),
                                    static_cast<char>(i >> 24)};
            stream.append(frame, sizeof frame);
        }
        return stream;
    }();
    return bytes;
}

class CountingLink : public HISocketLink {
public:
    void onConnected() override {}
    void onClosed() override { ended = true; }
    void onRecv(char* data, int length) override {
        ++count;
        sum += static_cast<unsigned char>(data[length - 1]);
    }
    void onConnectedError(const char*) override { ended = true; }

    int count = 0;
    uint64_t sum = 0;
    bool ended = false;
};

std::unique_ptr<testsupport::FixtureGameServer> serverOfSmallFrames() {
    auto server = std::make_unique<testsupport::FixtureGameServer>();
    server->sendRaw(smallFrames());
    server->start();
    return server;
}

// Connect, receive and hand 100 000 messages to the link through the service's update.
void BM_SocketAsyReceive100kFrames(benchmark::State& state) {
    eng::LogCapture quiet;
    for (auto _ : state) {
        state.PauseTiming();
        auto server = serverOfSmallFrames();
        HSocketService* service = new HSocketService();
        CountingLink link;
        state.ResumeTiming();

        service->createAsySocket()->connect("127.0.0.1", server->port(), &link);
        while (link.count < kFrames && !link.ended)
            service->update();
        benchmark::DoNotOptimize(link.sum);

        state.PauseTiming();
        if (link.count != kFrames) state.SkipWithError("not every frame arrived");
        service->release();
        server.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kFrames);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(smallFrames().size()));
}

// Floor: connect and recv() the same bytes from the same server into a buffer
// of the receive buffer's size, without framing or threads.
void BM_SocketRawLoopbackRecv(benchmark::State& state) {
    const std::size_t total = smallFrames().size();
    std::unique_ptr<char[]> buffer(new char[CRecvBuffer::kSize]);
    for (auto _ : state) {
        state.PauseTiming();
        auto server = serverOfSmallFrames();
        state.ResumeTiming();

        int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address = {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<uint16_t>(server->port()));
        std::size_t got = 0;
        if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
            while (got < total) {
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
    state.SetItemsProcessed(state.iterations() * kFrames);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(total));
}

BENCHMARK(BM_SocketAsyReceive100kFrames)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SocketRawLoopbackRecv)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
