#include "Net/CTcpSock.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include "Net/Exception.h"

void CTcpSock::connect(const CInetAddress& address) {
    close();
    createSocket(SOCK_STREAM, IPPROTO_TCP);
    setKeepAlive(true);
    CSock::connect(address);
}

void CTcpSock::setNoDelay(bool on) {
    int value = on ? 1 : 0;
    if (::setsockopt(descriptor_.load(), IPPROTO_TCP, TCP_NODELAY, &value, sizeof value) != 0) {
        throw ESocket("setNoDelay failed");
    }
}

void CTcpSock::setKeepAlive(bool on) {
    int value = on ? 1 : 0;
    if (::setsockopt(descriptor_.load(), SOL_SOCKET, SO_KEEPALIVE, &value, sizeof value) != 0) {
        throw ESocket("setKeepAlive failed");
    }
}

void CTcpSock::disconnect() {
    int fd = descriptor_.load();
    if (fd >= 0) ::shutdown(fd, SHUT_RDWR);
    connected_ = false;
}

void CTcpSock::connectWithCustomWindowSize(const CInetAddress& address, int bytes) {
    close();
    createSocket(SOCK_STREAM, IPPROTO_TCP);
    int fd = descriptor_.load();
    if (::setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &bytes, sizeof bytes) != 0 ||
        ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &bytes, sizeof bytes) != 0) {
        throw ESocket("setWindowSize failed");
    }
    CSock::connect(address);
}

int CTcpSock::getWindowSize() const {
    return getSendBufferSize();
}
