#pragma once

#include "Net/CSock.h"

// A TCP stream socket.
class CTcpSock : public CSock {
public:
    CTcpSock() = default;

    // Replaces any descriptor it has with a fresh stream socket (keep-alive
    // on) and connects it.
    void connect(const CInetAddress& address) override;
    void setNoDelay(bool on);
    // Shuts the connection down both ways; the descriptor stays open. Wakes a
    // thread waiting on the descriptor.
    void disconnect();

    void setKeepAlive(bool on);
    // Connects a fresh socket whose kernel buffers are `bytes` each way.
    void connectWithCustomWindowSize(const CInetAddress& address, int bytes);
    // SO_SNDBUF, or 0 when it cannot be read.
    int getWindowSize() const;
};
