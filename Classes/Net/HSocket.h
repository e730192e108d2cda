#pragma once

#include <deque>

#include "Net/CRecvBuffer.h"
#include "Net/HISocket.h"
#include "Net/HPacket.h"

class CTcpSock;
class HISocketLink;

// A client socket driven from the main thread: it connects on the calling
// thread, and the socket service calls dataAvailable() and dataSend() when the
// descriptor is readable or writable.
class HSocket : public HISocket {
public:
    // Longest message send() takes: its frame fills 2048 bytes.
    static constexpr int kMaxSendMessage = 2046;

    explicit HSocket(int id);
    ~HSocket() override;

    // Only without a socket: connects at once and reports through the link
    // before returning.
    bool connect(const char* host, int port, HISocketLink* link) override;
    // Frames and sends one message of 1 to 2046 bytes when connected; what the
    // kernel does not take waits, in order, for dataSend(). Returns 0.
    int send(const char* data, int length) override;
    void doClosed() override;
    void closed() override;
    bool isClosed() const override { return isClosed_; }
    int socketHandle() const override;

    void dataAvailable();
    void dataSend();
    bool needSend() const { return !queue_.empty(); }
    int getId() const { return id_; }

private:
    HISocketLink* link_;
    CTcpSock* socket_;
    bool isClosed_;
    CRecvBuffer recvBuffer_;
    int id_;
    std::deque<HPacket> queue_;
};
