/*
 * Measures how fast a stream of framed messages reaches its handlers, next to two floors. All
 * three benchmarks use the same 100 000 frames: one feeds them to the socket proxy, which turns
 * them into notifications for a command, one calls handlers through a plain table, and one only
 * cuts frames out of a loopback connection. A pass whose message count is off is reported as an
 * error, so lost messages cannot pass for speed.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Net/ByteArray.h"
#include "Net/CInetAddress.h"
#include "Net/CRecvBuffer.h"
#include "Net/CTcpSock.h"
#include "Net/HMessageQueueProxy.h"
#include "Net/HSocketProxy.h"
#include "engine/base/Log.h"
#include "facade/Facade.h"
#include "facade/Notification.h"
#include "facade/SimpleCommand.h"
#include "support/FixtureGameServer.h"

namespace {

constexpr int kMessages = 100000;

// Appends the low 16 bits of value, low byte first on any machine: 300 (0x012c) becomes 2c 01.
void put16(std::string& bytes, unsigned value) {
    bytes += static_cast<char>(value & 0xff);
    bytes += static_cast<char>((value >> 8) & 0xff);
}

// 100 000 frames of mixed kinds: thing actions and contexts, containers, data
// centre values, battle, chat, friends, zones and scenes, 8 to 40 bytes each.
const std::string& mixedStream() {
    // Built on the first call and shared afterwards. The benchmarks make that call outside their
    // timed stretches, so building it is not measured.
    static const std::string bytes = [] {
        struct Kind {
            unsigned mainId, subId;
            int body;
        };
        const Kind kinds[] = {{5, 5, 12}, {16, 7, 6},  {5, 7, 24}, {5, 16, 8}, {3, 1, 36}, {5, 2, 30},
                              {8, 3, 10}, {14, 17, 16}, {15, 9, 20}, {16, 12, 4}, {5, 1, 28}, {5, 13, 8}};
        std::string stream;
        // Frames average just under 23 bytes, 6 of them header, so 32 per message spares the
        // string from regrowing.
        stream.reserve(kMessages * 32);
        for (int i = 0; i < kMessages; ++i) {
            const Kind& kind = kinds[i % (sizeof kinds / sizeof kinds[0])];
            // The length counts the two ids and the body but not itself: the first kind, with a
            // 12-byte body, has length 16 and fills 18 bytes of the stream.
            put16(stream, static_cast<unsigned>(4 + kind.body));
            put16(stream, kind.mainId);
            put16(stream, kind.subId);
            for (int b = 0; b < kind.body; ++b)
                stream += static_cast<char>((i + b) & 0x7f);
        }
        return stream;
    }();
    return bytes;
}

// What a command does with a message at the least: reads the first byte.
class ReadingCommand : public mvc::SimpleCommand {
public:
    void execute(mvc::Notification* note) override {
        // The cast is unchecked, so this command may only be registered for notifications whose
        // body is a ByteArray.
        sum += static_cast<ByteArray*>(note->getBody())->readByte();
        ++count;
    }
    uint64_t sum = 0;
    int count = 0;
};

// onRecv on every message of the stream, each notification reaching its command.
void BM_SocketProxyIncomingDispatch100k(benchmark::State& state) {
    // The library may call this function several times to settle on an iteration count; no
    // registration from an earlier call may remain.
    mvc::Facade::destroyInstance();
    mvc::Facade* facade = mvc::Facade::getInstance();
    // One object serves all the names, so its count is the total over the kinds. It is on the
    // stack, and the facade is destroyed before it goes out of scope.
    ReadingCommand command;
    for (const char* name : {"REV_CMD_ROOT_THING_MAIN_ACTION", "REV_CMD_ROOT_THING_MAIN_PRIVATECONTEXT",
                             "REV_CMD_ROOT_THING_MAIN_PUBLICCONTEXT", "REV_CONTAINER", "REV_DATA_CNETER_CHANGE",
                             "REV_CMD_ROOT_BATTLEMGR", "RECV_CHAT", "FRIEND_SC_EVENT", "REV_CMD_ROOT_ZONEMGR",
                             "REV_CMD_ROOT_SCENEMGR", "MAIL_MSG"})
        facade->registerCommand(name, &command);
    auto* proxy = new HSocketProxy();
    facade->registerProxy(proxy);
    // The battle queue is asked about every battle and thing message; no group is open.
    facade->registerProxy(new HMessageQueueProxy());
    std::vector<char> stream(mixedStream().begin(), mixedStream().end());
    for (auto _ : state) {
        // Reset for each pass because the check below expects the count of one pass.
        command.count = 0;
        std::size_t at = 0;
        while (at + 2 <= stream.size()) {
            const int length = static_cast<unsigned char>(stream[at]) | (static_cast<unsigned char>(stream[at + 1]) << 8);
            proxy->onRecv(stream.data() + at + 2, length);
            at += 2 + static_cast<std::size_t>(length);
        }
        if (command.count != kMessages) state.SkipWithError("not every message became a notification");
    }
    benchmark::DoNotOptimize(command.sum);
    state.SetItemsProcessed(state.iterations() * kMessages);
    mvc::Facade::destroyInstance();
}

// Floor: the same bytes read from a loopback connection and cut into frames
// by the receive buffer on one thread, nothing done with them.
void BM_SocketProxyFramingFloor100k(benchmark::State& state) {
    eng::LogCapture quiet;
    CRecvBuffer* buffer = new CRecvBuffer();
    for (auto _ : state) {
        // Each pass gets a new server and connection, set up with the clock stopped; the receive
        // buffer is kept across passes.
        state.PauseTiming();
        testsupport::FixtureGameServer server;
        server.sendRaw(mixedStream());
        server.start();
        CTcpSock socket;
        socket.createSocket(SOCK_STREAM, 0);
        socket.connect(CInetAddress("127.0.0.1", server.port()));
        socket.setNonBlockingMode(true);
        state.ResumeTiming();

        int frames = 0;
        uint64_t sum = 0;
        while (frames < kMessages) {
            char* message = nullptr;
            const int length = buffer->recv(&socket, &message);
            if (length < 0) break;
            // Zero means no frame is ready yet. The loop asks again at once, so waiting for data
            // is part of the measured time.
            if (length == 0) continue;
            sum += static_cast<unsigned char>(message[4]);
            ++frames;
        }
        benchmark::DoNotOptimize(sum);

        state.PauseTiming();
        if (frames != kMessages) state.SkipWithError("not every frame arrived");
        socket.disconnect();
        state.ResumeTiming();
    }
    delete buffer;
    state.SetItemsProcessed(state.iterations() * kMessages);
}

// Matched floor of the dispatch: the same bytes framed from memory, each message handed, with its body, to
// a handler picked from a table indexed by its main and sub ids; the handler reads the first byte.
uint64_t floorSum = 0;
int floorCount = 0;
void readFirstByte(const char* body, int length) {
    if (length > 0) floorSum += static_cast<unsigned char>(body[0]);
    ++floorCount;
}
void ignoreMessage(const char*, int) {}

void BM_SocketProxyMatchedFloor100k(benchmark::State& state) {
    using Handler = void (*)(const char*, int);
    // Main ids in the stream reach 16 and sub ids 17, so both fit; a larger id would fail the
    // bounds check and go uncounted.
    constexpr unsigned kIds = 32;
    Handler table[kIds][kIds];
    // Filling every slot first means no lookup meets an unset pointer.
    for (auto& row : table)
        for (Handler& handler : row)
            handler = ignoreMessage;
    for (unsigned sub = 0; sub < kIds; ++sub)
        for (unsigned main : {3u, 5u, 8u, 14u, 15u, 16u})
            table[main][sub] = readFirstByte;
    std::vector<char> stream(mixedStream().begin(), mixedStream().end());
    for (auto _ : state) {
        floorCount = 0;
        std::size_t at = 0;
        while (at + 2 <= stream.size()) {
            const int length = static_cast<unsigned char>(stream[at]) | (static_cast<unsigned char>(stream[at + 1]) << 8);
            const char* message = stream.data() + at + 2;
            // The ids take 4 bytes; a shorter message is stepped over, which keeps length - 4 from
            // going negative.
            if (length >= 4) {
                const unsigned mainId = static_cast<unsigned char>(message[0]);
                const unsigned subId = static_cast<unsigned char>(message[2]) | (static_cast<unsigned char>(message[3]) << 8);
                if (mainId < kIds && subId < kIds) table[mainId][subId](message + 4, length - 4);
            }
            at += 2 + static_cast<std::size_t>(length);
        }
        if (floorCount != kMessages) state.SkipWithError("not every message reached its handler");
    }
    benchmark::DoNotOptimize(floorSum);
    state.SetItemsProcessed(state.iterations() * kMessages);
}

BENCHMARK(BM_SocketProxyIncomingDispatch100k)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SocketProxyMatchedFloor100k)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SocketProxyFramingFloor100k)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
