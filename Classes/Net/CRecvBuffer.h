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

    int pending() const { return end_ - start_; }

private:
    char buffer_[kSize];
    int start_;
    int end_;
};
