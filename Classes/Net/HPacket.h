#pragma once

#include <vector>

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
