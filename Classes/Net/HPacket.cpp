/*
 * Checks and frames outgoing messages and sends packets as far as the socket takes them, keeping
 * the rest for a later call.
 */
#include "Net/HPacket.h"

#include <cstring>

#include "Net/CSock.h"
#include "engine/base/Log.h"

HPacket::HPacket(const char* data, int length) {
    update(data, length);
}

void HPacket::update(const char* data, int length) {
    if (!data || length <= 0) {
        bytes_.clear();
        return;
    }
    // Copied before the old bytes go, because sendPacket() passes a pointer into this same packet.
    std::vector<char> copy(data, data + length);
    bytes_.swap(copy);
}

bool isSendableMessage(const char* sender, const char* data, int length, int maxLength) {
    if (length > maxLength) {
        eng::log("%s::send: message of %d bytes is over the limit of %d, not sent", sender, length,
                 maxLength);
        return false;
    }
    if (!data || length <= 0) {
        eng::log("%s::send: empty message, not sent", sender);
        return false;
    }
    return true;
}

int writeFrame(char* frame, const char* data, int length) {
    // A message of 300 bytes (0x012C) starts with 2C 01 and makes a frame of 302.
    frame[0] = static_cast<char>(length & 0xff);
    frame[1] = static_cast<char>((length >> 8) & 0xff);
    std::memcpy(frame + 2, data, length);
    return length + 2;
}

int sendPacket(CSock* socket, HPacket& packet) {
    // Goes in as the bytes offered and comes back as the bytes taken: 60 taken of 100 leaves 40.
    int sent = packet.length();
    if (socket->send(packet.data(), sent) != CSock::kOk) return -1;
    const int left = packet.length() - sent;
    if (left > 0 && sent > 0) packet.update(packet.data() + sent, left);
    return left;
}
