#pragma once

#include <atomic>
#include <cstdint>

#include "Net/CInetAddress.h"

// A BSD socket. Operations that fail throw ESocket (with the error number);
// send and receive report through their result unless asked to throw.
//
// The descriptor, the connected flag and the byte counters may be read from a
// thread other than the one using the socket; closing the descriptor is left
// to whoever knows that no other thread still uses it.
class CSock {
public:
    // Results of send and receive.
    enum Result { kOk = 0, kWouldBlock = 1, kClosedByPeer = 2, kError = 3 };

    static std::atomic<bool> _Initialized;
    static void initNetwork();
    static void releaseNetwork();

    CSock();
    // Connects the descriptor made by createSocket to a valid address.
    virtual void connect(const CInetAddress& address);
    // Closes the descriptor.
    virtual void close();
    // Shuts a connected descriptor down both ways, then closes it.
    virtual ~CSock();
    CSock(const CSock&) = delete;
    CSock& operator=(const CSock&) = delete;

    void createSocket(int type, int protocol);

    // One send(); `length` becomes the bytes accepted (0 when it would block).
    int send(const char* data, int& length, bool throwOnError = false);
    // Non-blocking: one recv(). Blocking: recv() until `length` bytes came.
    // `length` becomes the bytes received.
    int receive(char* data, int& length, bool throwOnError = false);

    void setNonBlockingMode(bool on);
    bool isNonBlocking() const { return nonBlocking_; }
    void setSendBufferSize(int bytes);
    void setRecvBufferSize(int bytes);
    int getSendBufferSize() const;
    // Whether data can be read within the time-out (0 s by default).
    bool dataAvailable();
    void setDataAvailableTimeout(int seconds, int microseconds);
    void shutdownReceiving();
    void shutdownSending();

    void setLogging(bool on) { logging_ = on; }
    int descriptor() const { return descriptor_.load(); }
    bool isConnected() const { return connected_.load(); }
    const CInetAddress& localAddress() const { return local_; }
    const CInetAddress& remoteAddress() const { return remote_; }
    uint64_t bytesReceived() const { return bytesReceived_.load(); }
    uint64_t bytesSent() const { return bytesSent_.load(); }

protected:
    std::atomic<int> descriptor_;
    CInetAddress local_;
    CInetAddress remote_;
    bool logging_;
    bool nonBlocking_;
    std::atomic<bool> connected_;
    std::atomic<uint64_t> bytesReceived_;
    std::atomic<uint64_t> bytesSent_;
    int timeoutSeconds_;
    int timeoutMicroseconds_;
};
