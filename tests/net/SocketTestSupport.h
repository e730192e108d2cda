#pragma once

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "Net/CInetAddress.h"
#include "Net/CTcpSock.h"
#include "Net/HISocketLink.h"
#include "Net/HSocketService.h"
#include "support/FixtureGameServer.h"
#include "support/ScriptPlayed.h"

namespace nettest {

// Helpers shared by the socket tests.

// Event names, messages or frames in order.
using Events = std::vector<std::string>;

// Records a socket's events in arrival order: "connected", "recv", "closed",
// "error"; message bytes and error texts are kept beside them. `onEvent`, when
// set, runs after each event is recorded (on the main thread, inside update).
class RecordingLink : public HISocketLink {
public:
    void onConnected() override { record("connected"); }
    void onClosed() override { record("closed"); }
    void onRecv(char* data, int length) override {
        messages.emplace_back(data, static_cast<std::size_t>(length));
        record("recv");
    }
    void onConnectedError(const char* text) override {
        errors.emplace_back(text ? text : "");
        record("error");
    }

    bool ended() const { return count("closed") + count("error") > 0; }
    int count(const std::string& kind) const {
        int n = 0;
        for (const std::string& event : events)
            n += event == kind ? 1 : 0;
        return n;
    }

    std::vector<std::string> events;
    std::vector<std::string> messages;
    std::vector<std::string> errors;
    std::function<void(const std::string&)> onEvent;

private:
    void record(const std::string& kind) {
        events.push_back(kind);
        if (onEvent) onEvent(kind);
    }
};

// Message bytes of a given length whose content depends on `seed`, so that a
// frame cut, shifted or swapped with another is caught.
inline std::string patterned(std::size_t length, unsigned seed) {
    std::string bytes(length, '\0');
    for (std::size_t i = 0; i < length; ++i)
        bytes[i] = static_cast<char>((seed * 131u + i * 7u + (i >> 8)) & 0xff);
    return bytes;
}

// The i-th message of a long run: lengths from 1 to maxLength, spread by
// `stride`, each with its own content.
inline std::string backlogMessage(std::size_t i, unsigned stride, unsigned maxLength) {
    return patterned(1 + (i * stride) % maxLength, static_cast<unsigned>(i));
}

// Connections that fail, with the text the link must receive: a name the
// tests' resolver does not know and a port of `refusing` (which refuses).
struct ConnectFailure {
    const char* host;
    int port;
    std::string text;
};
inline std::vector<ConnectFailure> connectFailures(const testsupport::FixtureGameServer& refusing) {
    char refused[256];
    std::snprintf(refused, sizeof refused,
                  "Socket error: Connection to 127.0.0.1:%d (127.0.0.1) failed (%d: %s)", refusing.port(),
                  ECONNREFUSED, std::strerror(ECONNREFUSED));
    return {
        {"no-such-host.invalid", 4000, "Socket error: Hostname resolution failed for no-such-host.invalid"},
        {"127.0.0.1", refusing.port(), refused},
    };
}

using testsupport::expectScriptPlayed;

// The kernel takes no more bytes on `fd` now: what is sent next must wait in
// the socket's own queue.
inline bool kernelSendBufferFull(int fd) {
    pollfd entry = {fd, POLLOUT, 0};
    return fd > 0 && ::poll(&entry, 1, 0) == 0;
}

// A frame header announcing `length` bytes.
inline std::string header(unsigned length) {
    return std::string{static_cast<char>(length & 0xff), static_cast<char>((length >> 8) & 0xff)};
}

// A loopback listener that never accepts: a connection made to it waits in
// its queue, where the test sees it.
class IdleListener {
public:
    explicit IdleListener(int backlog = 4) {
        sockaddr_in address = {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
            ::listen(fd_, backlog) == 0 && ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size) == 0) {
            port_ = ntohs(address.sin_port);
        }
    }
    ~IdleListener() { ::close(fd_); }
    IdleListener(const IdleListener&) = delete;
    IdleListener& operator=(const IdleListener&) = delete;

    // 0 when the listener could not be set up.
    int port() const { return port_; }
    int descriptor() const { return fd_; }
    bool connectionWaiting() const {
        pollfd entry = {fd_, POLLIN, 0};
        return ::poll(&entry, 1, 0) > 0;
    }

private:
    int fd_ = -1;
    int port_ = 0;
};

// A connected loopback pair: `client` is a non-blocking CTcpSock, `peer` the
// plain descriptor of the other end, written by the test itself.
class LoopbackPair {
public:
    LoopbackPair() {
        IdleListener listener(1);
        if (listener.port() == 0) return;
        client.connect(CInetAddress("127.0.0.1", listener.port()));
        peer = ::accept4(listener.descriptor(), nullptr, nullptr, SOCK_CLOEXEC);
        client.setNonBlockingMode(true);
    }
    ~LoopbackPair() { closePeer(); }
    LoopbackPair(const LoopbackPair&) = delete;
    LoopbackPair& operator=(const LoopbackPair&) = delete;

    bool ok() const { return peer >= 0 && client.isConnected(); }
    bool write(const std::string& bytes) {
        std::size_t done = 0;
        while (done < bytes.size()) {
            ssize_t sent = ::send(peer, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
            if (sent <= 0) return false;
            done += static_cast<std::size_t>(sent);
        }
        return true;
    }
    void closePeer() {
        if (peer >= 0) ::close(peer);
        peer = -1;
    }
    // Waits (bounded) until the client end has something to read.
    bool waitReadable(int timeoutMs = 5000) {
        pollfd entry = {client.descriptor(), POLLIN, 0};
        return ::poll(&entry, 1, timeoutMs) > 0;
    }

    CTcpSock client;
    int peer = -1;
};

// A socket service released after each test, pumped until a condition holds.
class ServiceTest : public ::testing::Test {
protected:
    void TearDown() override { service_->release(); }

    bool pump(const std::function<bool()>& done) {
        return testsupport::pumpUntil([this] { service_->update(); }, done);
    }
    void pumpFrames(int frames) {
        int left = frames;
        testsupport::pumpUntil([this] { service_->update(); }, [&] { return left-- == 0; });
    }
    // Lets a server that held its reading read again and keeps sending
    // backlog messages (20 a frame) until `total` were sent; every frame
    // must then have reached the server whole and in order. Use inside
    // ASSERT_NO_FATAL_FAILURE.
    template <class Socket>
    void sendWhileDraining(Socket* socket, testsupport::FixtureGameServer& server,
                           std::vector<std::string>& sent, std::size_t total, unsigned stride,
                           unsigned maxLength) {
        server.resumeReading();
        ASSERT_TRUE(testsupport::pumpUntil(
            [&] {
                for (int k = 0; k < 20 && sent.size() < total; ++k) {
                    sent.push_back(backlogMessage(sent.size(), stride, maxLength));
                    socket->send(sent.back().data(), static_cast<int>(sent.back().size()));
                }
                service_->update();
            },
            [&] { return sent.size() == total && server.frameCount() >= sent.size(); }));
        std::vector<std::string> got = server.frames();
        ASSERT_EQ(got.size(), sent.size());
        for (std::size_t i = 0; i < sent.size(); ++i)
            ASSERT_EQ(got[i], sent[i]) << "frame " << i;
    }

    HSocketService* service_ = new HSocketService();
};

// The fixture of one kind of socket: connectTo makes a socket with `create`
// and connects it to the server.
template <class Socket, Socket* (HSocketService::*create)()>
class SocketTest : public ServiceTest {
protected:
    Socket* connectTo(const testsupport::FixtureGameServer& server, HISocketLink& link) {
        Socket* socket = (service_->*create)();
        EXPECT_TRUE(socket->connect("127.0.0.1", server.port(), &link));
        return socket;
    }
};

}  // namespace nettest
