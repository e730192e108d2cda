#pragma once

#include <vector>

class CSock;

// An owned copy of one frame or message.
class HPacket {
public:
    HPacket(const char* data, int length);

    // Replaces the bytes; `data` may point into this packet.
    void update(const char* data, int length);

    char* data() { return bytes_.data(); }
    const char* data() const { return bytes_.data(); }
    int length() const { return static_cast<int>(bytes_.size()); }

private:
    std::vector<char> bytes_;
};

// A frame is a message behind its length in two bytes, low byte first.

// Whether send() may frame the message: 1 to maxLength bytes. Otherwise one
// log line naming `sender` and false.
bool isSendableMessage(const char* sender, const char* data, int length, int maxLength);
// Writes the frame of a sendable message into `frame` (length + 2 bytes);
// returns the frame's length.
int writeFrame(char* frame, const char* data, int length);
// Sends what the kernel takes of the packet; the unsent rest stays in it.
// Returns the bytes left, or -1 when the send failed.
int sendPacket(CSock* socket, HPacket& packet);
