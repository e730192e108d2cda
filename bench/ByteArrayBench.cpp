#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "Net/ByteArray.h"

namespace {

constexpr int kMessageSize = 64;

// "勇者アレン" in EUC-JP, as the server sends a name.
const std::string kName = "\xCD\xA6\xBC\xD4\xA5\xA2\xA5\xEC\xA5\xF3";

// A typical message: main id, sub id, five ints, four shorts and a 32-byte name: 64 bytes.
int writeMessage(char* out, int room) {
    ByteArray buffer(out, room, false);
    buffer.writeShort(5);
    buffer.writeShort(1);
    for (int i = 0; i < 5; ++i)
        buffer.writeInt(100000 + i);
    for (int i = 0; i < 4; ++i)
        buffer.writeShort(static_cast<short>(-i));
    buffer.writeString(kName, 32);
    return buffer.getPosition();
}

void BM_ByteArrayWrite64(benchmark::State& state) {
    char out[256];
    for (auto _ : state) {
        benchmark::DoNotOptimize(writeMessage(out, sizeof out));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kMessageSize);
}
BENCHMARK(BM_ByteArrayWrite64);

void BM_ByteArrayRead64(benchmark::State& state) {
    char message[256];
    if (writeMessage(message, sizeof message) != kMessageSize) {
        state.SkipWithError("message is not 64 bytes");
        return;
    }
    ByteArray buffer;
    for (auto _ : state) {
        buffer.init(message, kMessageSize, false);
        int sum = buffer.readUnsignedShort() + buffer.readUnsignedShort();
        for (int i = 0; i < 5; ++i)
            sum += buffer.readInt();
        for (int i = 0; i < 4; ++i)
            sum += buffer.readShort();
        std::string name = buffer.readMultiByte(32, "utf-8", "euc-jp");
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(name.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kMessageSize);
}
BENCHMARK(BM_ByteArrayRead64);

// Floor of the record read: the same fields decoded by plain loads, the name
// field closed as readMultiByte leaves it (last byte zero, zeros from the
// first one on) and the name copied up to its first zero without conversion.
void BM_RecordDecodeFloor(benchmark::State& state) {
    char message[256];
    if (writeMessage(message, sizeof message) != kMessageSize) {
        state.SkipWithError("message is not 64 bytes");
        return;
    }
    auto u16 = [](const char* p) {
        return static_cast<unsigned>(static_cast<unsigned char>(p[0]) | (static_cast<unsigned char>(p[1]) << 8));
    };
    for (auto _ : state) {
        benchmark::DoNotOptimize(message);
        char* p = message;
        int sum = static_cast<int>(u16(p) + u16(p + 2));
        p += 4;
        for (int i = 0; i < 5; ++i, p += 4)
            sum += static_cast<int>(u16(p) | (u16(p + 2) << 16));
        for (int i = 0; i < 4; ++i, p += 2)
            sum += static_cast<short>(u16(p));
        p[31] = '\0';
        const std::size_t size = strnlen(p, 31);
        std::memset(p + size, 0, 32 - size);
        std::string name(p, size);
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(name.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kMessageSize);
}
BENCHMARK(BM_RecordDecodeFloor);

// The floor: the same 64 bytes moved with one memcpy.
void BM_Memcpy64Floor(benchmark::State& state) {
    char message[kMessageSize];
    char out[kMessageSize];
    writeMessage(message, sizeof message);
    for (auto _ : state) {
        benchmark::DoNotOptimize(message);
        std::memcpy(out, message, kMessageSize);
        benchmark::DoNotOptimize(out);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kMessageSize);
}
BENCHMARK(BM_Memcpy64Floor);

}  // namespace
