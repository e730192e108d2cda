// Receive framing over a loopback pair, then every packet-buffer reader on each message.
#include <string>

#include "Net/ByteArray.h"
#include "Net/CRecvBuffer.h"
#include "engine/base/Log.h"
#include "fuzz/FuzzTarget.h"
#include "net/SocketTestSupport.h"

namespace {

// Widths taken from the message itself, so the readers meet zero, negative and too-large widths.
int widthAt(const ByteArray& bytes) {
    if (bytes.leftLength() <= 0) return 1;
    return static_cast<unsigned char>(bytes.getBuffer()[bytes.getPosition()]) % 40 - 4;
}

void readEverything(char* message, int length) {
    for (int kind = 0; kind < 8; ++kind) {
        ByteArray bytes(message, length, true);
        for (int step = 0; step <= length && bytes.leftLength() > 0; ++step) {
            const int before = bytes.getPosition();
            char copy[64];
            switch (kind) {
                case 0: bytes.readByte(); break;
                case 1: bytes.readShort(); break;
                case 2: bytes.readUnsignedShort(); break;
                case 3: bytes.readInt(); break;
                case 4: bytes.readUnsignedInt(); break;
                case 5: bytes.readData(widthAt(bytes)); break;
                case 6: {
                    int width = widthAt(bytes);
                    if (width > static_cast<int>(sizeof copy)) width = sizeof copy;
                    bytes.readBuffer(copy, width);
                    break;
                }
                default: bytes.readMultiByte(widthAt(bytes), "UTF-8", "EUC-JP"); break;
            }
            VULD_FUZZ_CHECK(NetFraming, bytes.getPosition() >= before);
            VULD_FUZZ_CHECK(NetFraming, bytes.getPosition() <= length);
            if (bytes.getPosition() == before) break;
        }
    }
}

}  // namespace

VULD_FUZZ_TARGET(NetFraming) {
    if (size < 1) return 0;
    eng::LogCapture quiet;
    nettest::LoopbackPair pair;
    if (!pair.ok()) return 0;
    CRecvBuffer buffer;
    // The first byte picks the reader: one message at a time, or every frame at hand at once as the
    // socket worker takes them.
    const bool batches = data[0] & 1;
    const std::string stream(reinterpret_cast<const char*>(data + 1), size - 1);
    // The peer's send buffer holds far more than one fuzz input; the client reads after the close.
    if (!pair.write(stream)) return 0;
    pair.closePeer();
    for (int idle = 0; idle < 200;) {
        char* frames = nullptr;
        int length = batches ? buffer.recvFrames(&pair.client, &frames) : buffer.recv(&pair.client, &frames);
        if (length < 0) break;
        if (length == 0) {
            pair.waitReadable(20);
            ++idle;
            continue;
        }
        if (!batches) {
            VULD_FUZZ_CHECK(NetFraming, length <= CRecvBuffer::kMaxMessage);
            readEverything(frames, length);
            continue;
        }
        VULD_FUZZ_CHECK(NetFraming, length <= CRecvBuffer::kSize);
        for (int at = 0; at < length;) {
            VULD_FUZZ_CHECK(NetFraming, at + 2 <= length);
            const int message = CRecvBuffer::frameLength(frames + at);
            VULD_FUZZ_CHECK(NetFraming, message >= 1 && message <= CRecvBuffer::kMaxMessage);
            VULD_FUZZ_CHECK(NetFraming, at + 2 + message <= length);
            readEverything(frames + at + 2, message);
            at += 2 + message;
        }
    }
    return 0;
}
