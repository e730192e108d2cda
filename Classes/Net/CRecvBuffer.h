#pragma once

class CSock;

// Cuts the byte stream of a socket into messages: each frame is a 16-bit
// little-endian length L (1 to 16638) followed by L bytes.
class CRecvBuffer {
public:
    static constexpr int kSize = 16640;
    static constexpr int kMaxMessage = kSize - 2;

    CRecvBuffer() : start_(0), end_(0) {}

    // The length of the next complete message, with `message` pointing at it
    // inside the buffer (valid until the next call); 0 when no complete message
    // is available now; -1 when the connection is lost or the stream is broken
    // (length 0 or longer than the buffer). Reads the socket without blocking.
    int recv(CSock* socket, char** message);
    // The same for every complete frame at hand at once: their total size,
    // with `frames` pointing at the first; the frames lie back to back, each
    // with its length prefix, and every length has been checked. 0 and -1 as
    // for recv(); frames before a broken length still come first.
    int recvFrames(CSock* socket, char** frames);
    // The length of the checked frame at `frame`.
    static int frameLength(const char* frame) {
        const unsigned char* head = reinterpret_cast<const unsigned char*>(frame);
        return head[0] | (head[1] << 8);
    }

    int pending() const { return end_ - start_; }
    // The length read where the stream broke, once recv or recvFrames returned -1 for it; -1 otherwise.
    int brokenLength() const { return brokenLength_; }

private:
    // Makes room for the frame at the head, which is not complete, and reads
    // what the socket has: false when the connection is lost, `got` 0 when
    // nothing came.
    bool fill(CSock* socket, int& got);

    char buffer_[kSize];
    int start_;
    int end_;
    int brokenLength_ = -1;
};
