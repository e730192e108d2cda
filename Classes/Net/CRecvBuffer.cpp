#include "Net/CRecvBuffer.h"

#include <cstring>

#include "Net/CSock.h"

int CRecvBuffer::recv(CSock* socket, char** message) {
    if (!socket || !message) return -1;
    for (;;) {
        int pending = end_ - start_;
        if (pending <= 1) {
            if (pending == 1) buffer_[0] = buffer_[start_];
            start_ = 0;
            end_ = pending;
        } else {
            const unsigned char* head = reinterpret_cast<const unsigned char*>(buffer_ + start_);
            int length = head[0] | (head[1] << 8);
            if (length == 0 || length + 2 > kSize) {
                start_ = 0;
                end_ = 0;
                return -1;
            }
            if (length + 2 <= pending) {
                *message = buffer_ + start_ + 2;
                if (length + 2 < pending) {
                    start_ += length + 2;
                } else {
                    start_ = 0;
                    end_ = 0;
                }
                return length;
            }
            if (start_ + length + 2 > kSize) {
                std::memmove(buffer_, buffer_ + start_, pending);
                start_ = 0;
                end_ = pending;
            }
        }
        int got = kSize - end_;
        int result = socket->receive(buffer_ + end_, got);
        if (result == CSock::kClosedByPeer || result == CSock::kError) return -1;
        if (got <= 0) return 0;
        end_ += got;
    }
}
