#include "Net/CSock.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include "Net/Exception.h"
#include "engine/base/Log.h"

std::atomic<bool> CSock::_Initialized(false);

void CSock::initNetwork() {
    _Initialized = true;
}

void CSock::releaseNetwork() {
    _Initialized = false;
}

CSock::CSock()
    : descriptor_(-1),
      logging_(false),
      nonBlocking_(false),
      connected_(false),
      bytesReceived_(0),
      bytesSent_(0),
      timeoutSeconds_(0),
      timeoutMicroseconds_(0) {}

CSock::~CSock() {
    int fd = descriptor_.exchange(-1);
    if (fd < 0) return;
    if (connected_.exchange(false)) ::shutdown(fd, SHUT_RDWR);
    ::close(fd);
}

void CSock::createSocket(int type, int protocol) {
    int fd = ::socket(AF_INET, type | SOCK_CLOEXEC, protocol);
    if (fd < 0) throw ESocket("Socket creation failed");
    descriptor_ = fd;
    nonBlocking_ = false;
}

void CSock::connect(const CInetAddress& address) {
    if (!address.isValid()) throw ESocket("Unable to connect to invalid address", false);
    int fd = descriptor_.load();
    int on = 1;
    if (::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0) throw ESocket("ReuseAddr failed");
    remote_ = address;
    const sockaddr_in& target = address.sockAddr();
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&target), sizeof target) != 0) {
        throw ESocketConnectionFailed("Connection to %s failed", true, &address);
    }
    sockaddr_in local = {};
    socklen_t size = sizeof local;
    if (::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &size) != 0) {
        throw ESocket("Unable to find local address");
    }
    local_.setSockAddr(local);
    bytesReceived_ = 0;
    bytesSent_ = 0;
    connected_ = true;
}

void CSock::close() {
    int fd = descriptor_.exchange(-1);
    if (fd >= 0) ::close(fd);
    connected_ = false;
}

int CSock::send(const char* data, int& length, bool throwOnError) {
    ssize_t sent = length > 0 ? ::send(descriptor_.load(), data, length, MSG_NOSIGNAL) : 0;
    if (sent >= 0) {
        length = static_cast<int>(sent);
        bytesSent_ += static_cast<uint64_t>(sent);
        return kOk;
    }
    length = 0;
    if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) return kOk;
    if (throwOnError) throw ESocket("Unable to send data");
    if (logging_) eng::log("CSock::send: error %d", errno);
    return kError;
}

int CSock::receive(char* data, int& length, bool throwOnError) {
    const int wanted = length;
    length = 0;
    if (wanted <= 0) return kOk;
    int fd = descriptor_.load();
    do {
        ssize_t got = ::recv(fd, data + length, wanted - length, 0);
        if (got > 0) {
            length += static_cast<int>(got);
            bytesReceived_ += static_cast<uint64_t>(got);
            if (nonBlocking_) return kOk;
            continue;
        }
        if (got == 0) {
            connected_ = false;
            if (throwOnError) throw ESocketConnectionClosed("Connection closed", false);
            return kClosedByPeer;
        }
        if (errno == EINTR && !nonBlocking_) continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) return length > 0 ? kOk : kWouldBlock;
        if (throwOnError) throw ESocket("Unable to receive data");
        if (logging_) eng::log("CSock::receive: error %d", errno);
        return kError;
    } while (length < wanted);
    return kOk;
}

void CSock::setNonBlockingMode(bool on) {
    if (on == nonBlocking_) return;
    int fd = descriptor_.load();
    int flags = ::fcntl(fd, F_GETFL, 0);
    if (flags < 0) throw ESocket("Cannot set nonblocking mode");
    flags = on ? (flags | O_NONBLOCK) : (flags & ~O_NONBLOCK);
    if (::fcntl(fd, F_SETFL, flags) != 0) throw ESocket("Cannot set nonblocking mode");
    nonBlocking_ = on;
}

void CSock::setSendBufferSize(int bytes) {
    ::setsockopt(descriptor_.load(), SOL_SOCKET, SO_SNDBUF, &bytes, sizeof bytes);
}

void CSock::setRecvBufferSize(int bytes) {
    ::setsockopt(descriptor_.load(), SOL_SOCKET, SO_RCVBUF, &bytes, sizeof bytes);
}

int CSock::getSendBufferSize() const {
    int bytes = 0;
    socklen_t size = sizeof bytes;
    if (::getsockopt(descriptor_.load(), SOL_SOCKET, SO_SNDBUF, &bytes, &size) != 0) return 0;
    return bytes;
}

bool CSock::dataAvailable() {
    pollfd entry = {descriptor_.load(), POLLIN, 0};
    int waitMs = timeoutSeconds_ * 1000 + (timeoutMicroseconds_ + 999) / 1000;
    int result = ::poll(&entry, 1, waitMs);
    if (result < 0 && errno != EINTR) throw ESocket("CSock::dataAvailable(): select failed");
    return result > 0;
}

void CSock::setDataAvailableTimeout(int seconds, int microseconds) {
    timeoutSeconds_ = seconds > 0 ? seconds : 0;
    timeoutMicroseconds_ = microseconds > 0 ? microseconds : 0;
}

void CSock::shutdownReceiving() {
    ::shutdown(descriptor_.load(), SHUT_RD);
}

void CSock::shutdownSending() {
    ::shutdown(descriptor_.load(), SHUT_WR);
}
