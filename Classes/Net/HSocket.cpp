/*
 * Connects on the calling thread, frames outgoing messages and passes received ones to the link.
 * send() writes straight to the kernel while the queue is empty; what the kernel leaves is queued,
 * and dataSend() empties the queue in order. When send() or dataAvailable() finds the connection
 * lost, it tells the link and closes, while doClosed() drops the link first and so closes
 * silently.
 */
#include "Net/HSocket.h"

#include <exception>

#include "Net/CInetAddress.h"
#include "Net/CTcpSock.h"
#include "Net/HISocketLink.h"
#include "engine/base/Log.h"

namespace {

const int kKernelBufferBytes = 65535;

}  // namespace

HSocket::HSocket(int id) : link_(nullptr), socket_(nullptr), isClosed_(false), id_(id) {}

HSocket::~HSocket() {
    delete socket_;
}

bool HSocket::connect(const char* host, int port, HISocketLink* link) {
    // The socket object stays until the destructor, even after a failed attempt, so each HSocket
    // gets one try.
    if (socket_) return false;
    if (!host) {
        eng::log("HSocket::connect: no host");
        return false;
    }
    socket_ = new CTcpSock();
    try {
        CInetAddress address(host, port);
        socket_->connect(address);
        socket_->setSendBufferSize(kKernelBufferBytes);
        // Non-blocking before the link hears of it, so that its first send cannot block.
        socket_->setNonBlockingMode(true);
    } catch (const std::exception& error) {
        socket_->close();
        if (link) link->onConnectedError(error.what());
        return false;
    }
    link_ = link;
    if (link_) link_->onConnected();
    return true;
}

int HSocket::send(const char* data, int length) {
    if (!isSendableMessage("HSocket", data, length, kMaxSendMessage)) return 0;
    if (!socket_ || !socket_->isConnected()) return 0;
    char frame[kMaxSendMessage + 2];
    const int total = writeFrame(frame, data, length);
    if (!queue_.empty()) {
        // Older frames wait: this one goes behind them.
        queue_.emplace_back(frame, total);
        return 0;
    }
    int sent = total;
    if (socket_->send(frame, sent) != CSock::kOk) {
        if (link_) link_->onClosed();
        closed();
        return 0;
    }
    // Only the tail is kept: with 70 of 100 bytes taken, the last 30 wait for dataSend().
    if (sent < total) queue_.emplace_back(frame + sent, total - sent);
    return 0;
}

void HSocket::doClosed() {
    link_ = nullptr;
    closed();
}

void HSocket::closed() {
    if (socket_) {
        if (socket_->isConnected()) socket_->disconnect();
        socket_->close();
    }
    isClosed_ = true;
}

int HSocket::socketHandle() const {
    if (!socket_) return 0;
    int fd = socket_->descriptor();
    return fd < 0 ? 0 : fd;
}

void HSocket::dataAvailable() {
    // Tested again for each message, because the link may call doClosed() from onRecv(), which
    // clears link_ and closes the socket.
    while (link_ && socket_ && socket_->isConnected()) {
        char* message = nullptr;
        int length = recvBuffer_.recv(socket_, &message);
        if (length > 0) {
            link_->onRecv(message, length);
            continue;
        }
        // Zero means no complete message yet; a negative length means the connection is over.
        if (length < 0) {
            link_->onClosed();
            closed();
        }
        return;
    }
}

void HSocket::dataSend() {
    while (!queue_.empty() && socket_ && socket_->isConnected()) {
        // A failed send, or a full kernel: the unsent rest stays first.
        if (sendPacket(socket_, queue_.front()) != 0) return;
        queue_.pop_front();
    }
}
