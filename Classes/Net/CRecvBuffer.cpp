/*
 * Cuts a socket's byte stream into frames, each a length prefix of 2 bytes followed by that many
 * bytes. Unread bytes lie between start_ and end_; complete frames are handed out before fill asks
 * the socket for more. Results point into buffer_, so they must be used before the next call,
 * which may overwrite them. Both readers return 0 when no whole frame is there yet and -1 on a
 * broken length or a lost connection.
 */
#include "Net/CRecvBuffer.h"

#include <cstring>

#include "Net/CSock.h"

namespace {

bool isBrokenLength(int length) {
    return length == 0 || length + 2 > CRecvBuffer::kSize;
}

}  // namespace

int CRecvBuffer::recv(CSock* socket, char** message) {
    if (!socket || !message) return -1;
    for (;;) {
        int pending = end_ - start_;
        if (pending > 1) {
            int length = frameLength(buffer_ + start_);
            if (isBrokenLength(length)) {
                brokenLength_ = length;
                start_ = 0;
                end_ = 0;
                return -1;
            }
            // With length 3 a frame takes 5 bytes, so 4 pending bytes are not enough and more are
            // read.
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
        }
        int got = 0;
        if (!fill(socket, got)) return -1;
        if (got <= 0) return 0;
    }
}

// Returns the run of whole frames with their prefixes still in place, unlike recv, which skips the
// prefix.
int CRecvBuffer::recvFrames(CSock* socket, char** frames) {
    if (!socket || !frames) return -1;
    for (;;) {
        int scan = start_;
        bool broken = false;
        while (end_ - scan > 1) {
            int length = frameLength(buffer_ + scan);
            if (isBrokenLength(length)) {
                brokenLength_ = length;
                broken = true;
                break;
            }
            if (length + 2 > end_ - scan) break;
            scan += length + 2;
        }
        // Good frames ahead of a broken length go out first; the next call then meets the broken
        // one at start_ and returns -1.
        if (scan > start_) {
            *frames = buffer_ + start_;
            const int size = scan - start_;
            if (scan < end_) {
                start_ = scan;
            } else {
                start_ = 0;
                end_ = 0;
            }
            return size;
        }
        if (broken) {
            start_ = 0;
            end_ = 0;
            return -1;
        }
        int got = 0;
        if (!fill(socket, got)) return -1;
        if (got <= 0) return 0;
    }
}

bool CRecvBuffer::fill(CSock* socket, int& got) {
    int pending = end_ - start_;
    // With fewer than 2 bytes the length cannot be read yet, so a lone byte simply moves to the
    // front.
    if (pending <= 1) {
        if (pending == 1) buffer_[0] = buffer_[start_];
        start_ = 0;
        end_ = pending;
    } else if (start_ + frameLength(buffer_ + start_) + 2 > kSize) {
        // Moved only when the unfinished frame would run past the end of the buffer; its length
        // was already checked, so it fits from the front.
        std::memmove(buffer_, buffer_ + start_, pending);
        start_ = 0;
        end_ = pending;
    }
    got = kSize - end_;
    int result = socket->receive(buffer_ + end_, got);
    if (result == CSock::kClosedByPeer || result == CSock::kError) return false;
    if (got > 0) end_ += got;
    return true;
}
