#include "Net/HPacket.h"

HPacket::HPacket(const char* data, int length) {
    update(data, length);
}

void HPacket::update(const char* data, int length) {
    if (!data || length <= 0) {
        bytes_.clear();
        return;
    }
    std::vector<char> copy(data, data + length);
    bytes_.swap(copy);
}
