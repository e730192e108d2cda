/*
 * Exercises the socket parts one at a time: exception texts, address parsing and lookup, receive
 * and send results, connect failures, and threads with a mutex and a semaphore. Name lookups are
 * answered from a table kept by the tests, while the socket tests talk to a real peer through
 * LoopbackPair. Failures come in two forms, a result code by default or an exception when the
 * call's last argument is true, and both are checked.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "Net/CInetAddress.h"
#include "Net/CTcpSock.h"
#include "Net/Exception.h"
#include "Net/HMutex.h"
#include "Net/HSempore.h"
#include "Net/HThread.h"
#include "Net/IRunnable.h"
#include "net/SocketTestSupport.h"
#include "support/TestResolver.h"

namespace {

using nettest::LoopbackPair;

// The system's wording for an error differs between platforms, so expected texts are built from
// strerror at run time instead of being spelled out.
std::string describe(int error) {
    return std::to_string(error) + ": " + std::strerror(error);
}

TEST(NetSocketException, ReasonTexts) {
    const CInetAddress address("127.0.0.1", 4000);
    struct Case {
        std::string reason;
        std::string expected;
    };
    // With the flag set, the error number and its text follow in parentheses, but number 0 gives
    // just "(0)". The %s of the connection text is filled from the address. Reasons are cut to 255
    // characters and formatted texts to 2047. Each what() is copied into a string because the
    // temporary exception behind it is gone after its entry is built.
    const Case cases[] = {
        {ESocket("Unable to send data", true, nullptr, EPIPE).what(),
         "Socket error: Unable to send data (" + describe(EPIPE) + ")"},
        {ESocket("Cannot set nonblocking mode", true, nullptr, 0).what(),
         "Socket error: Cannot set nonblocking mode (0)"},
        {ESocket("Hostname resolution failed for x", false).what(),
         "Socket error: Hostname resolution failed for x"},
        {ESocketConnectionFailed("Connection to %s failed", true, &address, ECONNREFUSED).what(),
         "Socket error: Connection to 127.0.0.1:4000 (127.0.0.1) failed (" + describe(ECONNREFUSED) + ")"},
        {ESocket(std::string(300, 'x').c_str(), false).what(), "Socket error: " + std::string(255, 'x')},
        {Exception().what(), "Unknown Exception"},
        {Exception("%d of %s", 3, "four").what(), "3 of four"},
        {Exception("%s", std::string(3000, 'y').c_str()).what(), std::string(2047, 'y')},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.reason, c.expected);

    // The result is the full length of the text, 9, not what was stored: six bytes hold five
    // characters and the terminator. A result of at least the buffer size therefore means
    // truncation.
    char small[6];
    EXPECT_EQ(smprintf(small, sizeof small, "%s", "truncated"), 9);
    EXPECT_STREQ(small, "trunc");
}

TEST(NetSocketException, FailuresAreCaughtAsSocketExceptions) {
    try {
        throw ESocketConnectionClosed("Connection closed", false);
    } catch (const ESocket& error) {
        EXPECT_STREQ(error.what(), "Socket error: Connection closed");
    }
}

// Names go to the resolver in place (the tests' own table, never the
// network); dotted addresses and empty names never reach it.
TEST(NetInetAddress, DottedNamedAndUnresolvableHosts) {
    testsupport::TestResolver::add("game.test", "127.0.0.2");

    CInetAddress dotted("127.0.0.1", 4000);
    EXPECT_TRUE(dotted.isValid());
    EXPECT_EQ(dotted.port(), 4000);
    EXPECT_EQ(dotted.asString(), "127.0.0.1:4000 (127.0.0.1)");

    CInetAddress named("game.test", 80);
    EXPECT_TRUE(named.isValid());
    EXPECT_EQ(named.ipAddress(), "127.0.0.2");
    EXPECT_EQ(named.asString(), "game.test:80 (127.0.0.2)");

    EXPECT_FALSE(CInetAddress("127.0.0.1", 0).isValid());
    EXPECT_FALSE(CInetAddress("127.0.0.1", 70000).isValid());
    EXPECT_FALSE(CInetAddress().isValid());

    // The last host starts like a dotted address but is not one, so it goes to the resolver and
    // fails there. The empty host fails with the same text without a lookup.
    const char* bad[] = {"no-such-host.invalid", "", "999.1.1.1.invalid"};
    for (const char* host : bad) {
        SCOPED_TRACE(host);
        try {
            CInetAddress address(host, 80);
            ADD_FAILURE() << "resolved to " << address.asString();
        } catch (const ESocket& error) {
            EXPECT_EQ(std::string(error.what()),
                      std::string("Socket error: Hostname resolution failed for ") + host);
        }
    }
    // An exact comparison also shows that each name is looked up once: reading the address and
    // text of game.test afterwards asks nothing again.
    EXPECT_EQ(testsupport::TestResolver::lookups(),
              (std::vector<std::string>{"game.test", "no-such-host.invalid", "999.1.1.1.invalid"}));
}

TEST(NetSocketSock, ReceiveResultsFollowThePeer) {
    LoopbackPair pair;
    ASSERT_TRUE(pair.ok());
    char bytes[64];
    // The length goes in as the buffer's capacity and comes out as the number of bytes read, so it
    // has to be set again before each call.
    int length = sizeof bytes;
    EXPECT_EQ(pair.client.receive(bytes, length), CSock::kWouldBlock);
    EXPECT_EQ(length, 0);

    ASSERT_TRUE(pair.write("abc"));
    ASSERT_TRUE(pair.waitReadable());
    length = sizeof bytes;
    EXPECT_EQ(pair.client.receive(bytes, length), CSock::kOk);
    EXPECT_EQ(std::string(bytes, static_cast<std::size_t>(length)), "abc");
    EXPECT_EQ(pair.client.bytesReceived(), 3u);

    pair.closePeer();
    ASSERT_TRUE(pair.waitReadable());
    length = sizeof bytes;
    EXPECT_EQ(pair.client.receive(bytes, length), CSock::kClosedByPeer);
    EXPECT_FALSE(pair.client.isConnected());
    // The same closed connection that gave a result code above turns into an exception once the
    // third argument is true.
    length = sizeof bytes;
    EXPECT_THROW(pair.client.receive(bytes, length, true), ESocketConnectionClosed);
}

// A send to a peer that went away must fail with a result, never kill the
// process with SIGPIPE.
TEST(NetSocketSock, SendToAClosedPeerFailsWithoutASignal) {
    LoopbackPair pair;
    ASSERT_TRUE(pair.ok());
    pair.closePeer();
    int result = CSock::kOk;
    // The first sends after the peer's close can still succeed, because the system takes the bytes
    // before the peer's reset comes back. The loop allows for that, pausing briefly after each
    // success.
    for (int i = 0; i < 100 && result == CSock::kOk; ++i) {
        int length = 4;
        result = pair.client.send("ping", length);
        if (result == CSock::kOk) pair.waitReadable(20);
    }
    EXPECT_EQ(result, CSock::kError);
    int length = 4;
    try {
        pair.client.send("ping", length, true);
        ADD_FAILURE() << "no exception";
    } catch (const ESocket& error) {
        // Finding the text at position 0 is a prefix test. The error number is left open, since a
        // broken connection can be reported by more than one.
        EXPECT_EQ(std::string(error.what()).rfind("Socket error: Unable to send data (", 0), 0u)
            << error.what();
    }
}

TEST(NetSocketSock, ConnectFailuresThrowTheirTexts) {
    CTcpSock socket;
    EXPECT_THROW(socket.connect(CInetAddress("127.0.0.1", 0)), ESocket);
    LoopbackPair pair;
    ASSERT_TRUE(pair.ok());
    int port = pair.client.remoteAddress().port();
    EXPECT_TRUE(pair.client.localAddress().isValid());
    pair.client.close();
    EXPECT_EQ(pair.client.descriptor(), -1);
    EXPECT_FALSE(pair.client.isConnected());
    // Nothing listens on the pair's port any more once its listener is gone.
    try {
        socket.connect(CInetAddress("127.0.0.1", port));
        ADD_FAILURE() << "connected";
    } catch (const ESocketConnectionFailed& error) {
        EXPECT_EQ(std::string(error.what()), "Socket error: Connection to 127.0.0.1:" + std::to_string(port) +
                                                 " (127.0.0.1) failed (" + describe(ECONNREFUSED) + ")");
    }
}

// One instance is shared by both threads, which works because it holds nothing but pointers to the
// shared objects.
class Counter : public IRunnable {
public:
    void run() override {
        for (int i = 0; i < 10000; ++i) {
            // The lock is taken and released in each pass, so the two threads interleave. Without
            // it, increments would be lost and the total would fall short of 20000.
            HMutexGuard guard(*mutex);
            ++*value;
        }
        done->post();
    }
    HMutex* mutex = nullptr;
    int* value = nullptr;
    HSempore* done = nullptr;
};

TEST(NetSocketThread, ThreadsRunOnceAndHandOffThroughMutexAndSemaphore) {
    HMutex mutex;
    HSempore done;
    int value = 0;
    Counter counter;
    counter.mutex = &mutex;
    counter.value = &value;
    counter.done = &done;
    HThread first;
    HThread second;
    ASSERT_TRUE(first.start(&counter));
    // A thread that is already started refuses a second start; another run would push the total
    // past 20000.
    EXPECT_FALSE(first.start(&counter));
    ASSERT_TRUE(second.start(&counter));
    EXPECT_TRUE(done.wait());
    EXPECT_TRUE(done.wait());
    EXPECT_TRUE(first.join());
    EXPECT_FALSE(first.join());
    EXPECT_TRUE(second.join());
    EXPECT_EQ(value, 20000);

    HThread never;
    EXPECT_FALSE(never.start(nullptr));
    EXPECT_FALSE(never.join());
}

}  // namespace
