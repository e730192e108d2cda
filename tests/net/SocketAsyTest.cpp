/*
 * Drives HAsySocket against a scripted server on loopback and checks what its link hears about
 * framing, length limits, ordering, closing and failed connects. Each connected socket has a
 * worker thread for the blocking calls, while the link's callbacks come as the test pumps the
 * service. So a test starts the server, connects, and pumps until a condition holds before it
 * reads the recorded events. Later tests stop or count workers through the static hook
 * HAsySocket::WorkerStep, which has room for one user at a time.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Net/HAsySocket.h"
#include "Net/HSocketService.h"
#include "engine/base/Log.h"
#include "net/SocketTestSupport.h"
#include "support/FixtureGameServer.h"
#include "support/MessageBuilder.h"
#include "support/TestResolver.h"

namespace {

using nettest::Events;
using nettest::header;
using nettest::patterned;
using nettest::RecordingLink;
using testsupport::FixtureGameServer;
using testsupport::MessageBuilder;

using NetSocketAsy = nettest::SocketTest<HAsySocket, &HSocketService::createAsySocket>;

TEST_F(NetSocketAsy, TwoFramesInOneWriteArriveAsTwoMessagesInOrder) {
    const std::string first = MessageBuilder::message(1, 2).raw("hello").bytes();
    const std::string second = MessageBuilder::message(5, 7).u16(0).u8('z').bytes();
    FixtureGameServer server;
    server.sendFrames({first, second});
    server.start();
    RecordingLink link;
    connectTo(server, link);

    ASSERT_TRUE(pump([&] { return link.messages.size() == 2; }));
    EXPECT_EQ(link.events, (Events{"connected", "recv", "recv"}));
    EXPECT_EQ(link.messages, (Events{first, second}));
    nettest::expectScriptPlayed(server);
}

TEST_F(NetSocketAsy, FrameSplitAtEveryByteBoundaryArrivesWhole) {
    const std::string first = patterned(9, 1);
    const std::string second = patterned(300, 2);
    const std::string bytes = FixtureGameServer::frame(first) + FixtureGameServer::frame(second);
    // The frames take 2 + 9 and 2 + 300 bytes, 313 in all, so the cuts run from 1 to 312 and fall
    // inside both length headers as well as the bodies.
    std::vector<std::size_t> cuts;
    for (std::size_t cut = 1; cut < bytes.size(); ++cut)
        cuts.push_back(cut);
    FixtureGameServer server;
    server.sendSplit(bytes, cuts, 1);
    server.start();
    RecordingLink link;
    connectTo(server, link);

    ASSERT_TRUE(pump([&] { return link.messages.size() == 2; }));
    EXPECT_EQ(link.events, (Events{"connected", "recv", "recv"}));
    EXPECT_EQ(link.messages[0], first);
    EXPECT_EQ(link.messages[1], second);
    nettest::expectScriptPlayed(server);
}

TEST_F(NetSocketAsy, AnnouncedLengthsOutsideOneTo16638EndTheConnection) {
    struct Case {
        unsigned length;
        bool delivered;
    };
    // 16638 and 1 are the extreme lengths accepted, 16639 and 0 their nearest refused neighbours,
    // and 0xffff is the largest value a two-byte header can hold.
    const Case cases[] = {{16638, true}, {1, true}, {16639, false}, {0, false}, {0xffff, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("length " + std::to_string(c.length));
        FixtureGameServer server;
        // A broken header is followed by a few bytes only: the client stops reading there.
        std::string body = c.delivered ? patterned(c.length, c.length) : std::string("abc");
        server.sendRaw(header(c.length) + body);
        server.start();
        RecordingLink link;
        HAsySocket* socket = connectTo(server, link);

        if (c.delivered) {
            ASSERT_TRUE(pump([&] { return !link.messages.empty(); }));
            EXPECT_EQ(link.events, (Events{"connected", "recv"}));
            EXPECT_EQ(link.messages[0], body);
        } else {
            // A bad length is reported as a plain close: no recv, and no error event either.
            ASSERT_TRUE(pump([&] { return link.ended(); }));
            EXPECT_EQ(link.events, (Events{"connected", "closed"}));
        }
        nettest::expectScriptPlayed(server);
        // The link goes with this iteration.
        socket->doClosed();
    }
}

TEST_F(NetSocketAsy, ServerClosingMidFrameDeliversWholeFramesThenClosed) {
    const std::string a = patterned(40, 3);
    const std::string b = patterned(7, 4);
    // The full frame has 102 bytes. The 51 kept are its header and 49 of the 100 body bytes, so
    // this message can never be completed.
    const std::string cut = FixtureGameServer::frame(patterned(100, 5)).substr(0, 51);
    FixtureGameServer server;
    server.sendRaw(FixtureGameServer::frame(a) + FixtureGameServer::frame(b) + cut).closeConnection();
    server.start();
    RecordingLink link;
    HAsySocket* socket = connectTo(server, link);

    ASSERT_TRUE(pump([&] { return link.ended(); }));
    EXPECT_EQ(link.events, (Events{"connected", "recv", "recv", "closed"}));
    EXPECT_EQ(link.messages, (Events{a, b}));
    EXPECT_TRUE(socket->isClosed());
    // Pumping on until the service has dropped the socket gives a second "closed" its chance to
    // show up, which the count of 4 then rules out.
    EXPECT_TRUE(pump([&] { return service_->asySocketCount() == 0; }));
    EXPECT_EQ(link.events.size(), 4u);
    nettest::expectScriptPlayed(server);
}

TEST_F(NetSocketAsy, MessagesUpTo4094BytesAreFramedAndLongerOnesDroppedWithALogLine) {
    FixtureGameServer server;
    server.accept();
    server.start();
    RecordingLink link;
    HAsySocket* socket = connectTo(server, link);
    ASSERT_TRUE(pump([&] { return link.count("connected") == 1; }));

    const std::string largest = patterned(4094, 6);
    const std::string tooLong = patterned(4095, 7);
    eng::LogCapture log;
    EXPECT_EQ(socket->send(largest.data(), 4094), 0);
    // send returns 0 for the dropped message too, so the result does not tell a caller about the
    // loss; the log line does.
    EXPECT_EQ(socket->send(tooLong.data(), 4095), 0);
    EXPECT_EQ(socket->send("end", 3), 0);
    EXPECT_EQ(log.count(), 1u);
    EXPECT_NE(log.lines()[0].find("4095"), std::string::npos) << log.lines()[0];

    ASSERT_TRUE(server.waitForFrames(2));
    EXPECT_EQ(server.frames(), (Events{largest, "end"}));
    // The header is little-endian and does not count its own two bytes: 4094 is 0x0FFE, sent as fe
    // 0f.
    EXPECT_EQ(server.received().substr(0, 2), "\xfe\x0f");
    // 4094 + 2 bytes for the largest message and 3 + 2 for "end": not even a header of the dropped
    // one went out.
    EXPECT_EQ(server.received().size(), 4096u + 5u);
    nettest::expectScriptPlayed(server);
}

// The server stops reading and its receive window is small, so the kernel
// takes only part of the ~3 MB: frames are cut anywhere and must queue.
TEST_F(NetSocketAsy, BlockedSendsGoOutLaterWholeAndInOrder) {
    FixtureGameServer server(4096);
    server.accept().holdReading();
    server.start();
    RecordingLink link;
    HAsySocket* socket = connectTo(server, link);
    ASSERT_TRUE(pump([&] { return link.count("connected") == 1; }));

    std::vector<std::string> sent;
    for (unsigned i = 0; i < 1500; ++i) {
        sent.push_back(nettest::backlogMessage(i, 977u, 4094u));
        socket->send(sent.back().data(), static_cast<int>(sent.back().size()));
        if (i % 100 == 0) service_->update();
    }
    for (int i = 0; i < 5; ++i)
        service_->update();
    // Frames really queue in the socket: the kernel takes no more.
    EXPECT_TRUE(nettest::kernelSendBufferFull(socket->socketHandle()));

    // More frames while the backlog drains: none may overtake it.
    ASSERT_NO_FATAL_FAILURE(sendWhileDraining(socket, server, sent, 2000, 977u, 4094u));
    EXPECT_EQ(link.events, (Events{"connected"}));
    nettest::expectScriptPlayed(server);
}

TEST_F(NetSocketAsy, DoClosedSilencesTheLinkAndTheSocketGoes) {
    FixtureGameServer server;
    // The server holds between the frames, so late1 and late2 go out only after resumeReading, by
    // which time doClosed has been called.
    server.sendFrame("first").holdReading().sendFrames({"late1", "late2"}).closeConnection();
    server.start();
    RecordingLink link;
    HAsySocket* socket = connectTo(server, link);
    ASSERT_TRUE(pump([&] { return link.messages.size() == 1; }));

    socket->doClosed();
    server.resumeReading();
    nettest::expectScriptPlayed(server);
    EXPECT_TRUE(pump([&] { return service_->asySocketCount() == 0; }));
    // The socket is already gone; these extra frames would expose a callback that still came after
    // it.
    pumpFrames(3);
    EXPECT_EQ(link.events, (Events{"connected", "recv"}));
}

TEST_F(NetSocketAsy, DoClosedInsideOnRecvDropsTheMessagesNotYetDelivered) {
    FixtureGameServer server;
    server.sendFrames({"one", "two", "three"}).closeConnection();
    server.start();
    RecordingLink link;
    HAsySocket* socket = connectTo(server, link);
    // Set before the first pump, so it is in place when "one" is delivered. Closing from inside
    // the callback must discard the other two messages even if they were already received, and a
    // close asked for locally is not reported as "closed".
    link.onEvent = [&](const std::string& kind) {
        if (kind == "recv") socket->doClosed();
    };

    ASSERT_TRUE(pump([&] { return service_->asySocketCount() == 0; }));
    nettest::expectScriptPlayed(server);
    EXPECT_EQ(link.events, (Events{"connected", "recv"}));
    EXPECT_EQ(link.messages, (Events{"one"}));
}

TEST_F(NetSocketAsy, FailedConnectionsReachTheLinkAsConnectedError) {
    FixtureGameServer refusing;
    refusing.refuseNow();
    std::vector<nettest::ConnectFailure> cases = nettest::connectFailures(refusing);
    // Port 0 is no usable address, yet it takes the same route as a refused connection: connect
    // returns true and the failure comes later, as an event.
    cases.push_back({"127.0.0.1", 0, "Socket error: Unable to connect to invalid address"});
    for (const nettest::ConnectFailure& c : cases) {
        SCOPED_TRACE(c.host);
        RecordingLink link;
        HAsySocket* socket = service_->createAsySocket();
        ASSERT_TRUE(socket->connect(c.host, c.port, &link));
        ASSERT_TRUE(pump([&] { return link.ended(); }));
        EXPECT_EQ(link.events, (Events{"error"}));
        EXPECT_EQ(link.errors[0], c.text);
        EXPECT_TRUE(pump([&] { return service_->asySocketCount() == 0; }));
        EXPECT_EQ(link.events.size(), 1u);
    }
}

// A listener that never accepts, with its queue already full: connects to it
// hang until the kernel gives up.
class SilentListener {
public:
    // Fills the listener's queue with a connection of its own. port_ is set only once that
    // connection stands, so port() stays 0 when any step fails, and a test must check it first.
    SilentListener() : listener_(0) {
        if (listener_.port() == 0) return;
        sockaddr_in address = {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<uint16_t>(listener_.port()));
        queued_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (::connect(queued_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
            port_ = listener_.port();
        }
    }
    ~SilentListener() {
        if (queued_ >= 0) ::close(queued_);
    }
    SilentListener(const SilentListener&) = delete;
    SilentListener& operator=(const SilentListener&) = delete;

    int port() const { return port_; }

private:
    nettest::IdleListener listener_;
    // Stays open for the object's whole life, since this connection is what occupies the queue.
    int queued_ = -1;
    int port_ = 0;
};

// Holds the socket worker at one of its steps (see HAsySocket::WorkerStep)
// until released; the worker hook goes with it.
class WorkerGate {
public:
    // Clears what an earlier gate left in the shared state before it installs the hook; an old
    // released flag would let the worker straight through. The gate must exist before connect
    // starts the worker, or the step may already be past.
    explicit WorkerGate(const char* step) {
        std::lock_guard<std::mutex> lock(state().mutex);
        state().step = step;
        state().held = false;
        state().released = false;
        HAsySocket::WorkerStep = &onStep;
    }
    // Frees a held worker even when a failed ASSERT leaves the test early.
    ~WorkerGate() {
        release();
        HAsySocket::WorkerStep = nullptr;
    }
    WorkerGate(const WorkerGate&) = delete;
    WorkerGate& operator=(const WorkerGate&) = delete;

    // held stays set after the worker moves on, so this also succeeds when the worker arrived
    // before the call. False means that none arrived within 10 seconds.
    bool waitUntilHeld() {
        std::unique_lock<std::mutex> lock(state().mutex);
        return state().changed.wait_for(lock, std::chrono::seconds(10), [] { return state().held; });
    }
    // May be called more than once, as the destructor repeats it. The flag changes under the
    // mutex, so a worker between its check and its wait cannot miss the wake-up.
    void release() {
        {
            std::lock_guard<std::mutex> lock(state().mutex);
            state().released = true;
        }
        state().changed.notify_all();
    }

private:
    struct State {
        std::mutex mutex;
        std::condition_variable changed;
        std::string step;
        bool held = false;
        bool released = false;
    };
    // onStep receives only the step name and cannot tell gates apart, so the state is static and
    // shared: two gates must not be alive at once.
    static State& state() {
        static State instance;
        return instance;
    }
    // Runs on the worker thread. Other steps pass straight through, and once released is set,
    // later arrivals at the chosen step pass too.
    static void onStep(const char* step) {
        State& s = state();
        std::unique_lock<std::mutex> lock(s.mutex);
        if (s.step != step) return;
        s.held = true;
        s.changed.notify_all();
        // Waiting gives up the mutex, which release() needs. The time limit keeps a gate that is
        // never released from blocking the worker's join for ever.
        s.changed.wait_for(lock, std::chrono::seconds(10), [&] { return s.released; });
    }
};

// True while a socket of this process waits in connect() for a reply from
// 127.0.0.1:`port` (a SYN sent, none answered).
bool connectPendingTo(int port) {
    std::ifstream table("/proc/self/net/tcp");
    std::string line;
    std::getline(table, line);  // the heading
    char wanted[32];
    std::snprintf(wanted, sizeof wanted, "0100007F:%04X", static_cast<unsigned>(port));
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string slot, local, remote, state;
        fields >> slot >> local >> remote >> state;
        if (remote == wanted && state == "02") return true;
    }
    return false;
}

// Whenever doClosed comes, even before the worker has a descriptor to shut
// down, a connect that hangs must not keep the socket in the service.
TEST_F(NetSocketAsy, DoClosedWhileTheConnectHangsLetsTheSocketGo) {
    SilentListener silent;
    ASSERT_NE(silent.port(), 0);
    testsupport::TestResolver::add("game.test", "127.0.0.1");
    enum Where { kBeforeRun, kLookingUp, kBeforeConnect, kInConnect };
    const std::pair<Where, const char*> cases[] = {
        {kBeforeRun, "before it runs"},
        {kLookingUp, "looking the host up"},
        {kBeforeConnect, "resolved, no descriptor yet"},
        {kInConnect, "waiting in connect"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.second);
        std::unique_ptr<WorkerGate> gate;
        if (c.first == kBeforeRun) gate = std::make_unique<WorkerGate>("start");
        if (c.first == kBeforeConnect) gate = std::make_unique<WorkerGate>("connect");
        if (c.first == kLookingUp) testsupport::TestResolver::hold("game.test");
        // Earlier cases have looked the host up too, so only the difference from this count tells
        // anything.
        const std::size_t lookupsBefore = testsupport::TestResolver::lookups().size();

        RecordingLink link;
        HAsySocket* socket = service_->createAsySocket();
        ASSERT_TRUE(socket->connect("game.test", silent.port(), &link));
        if (gate) {
            ASSERT_TRUE(gate->waitUntilHeld());
        } else if (c.first == kLookingUp) {
            ASSERT_TRUE(testsupport::TestResolver::waitUntilHeld());
        } else {
            // Nothing is pumped here: the worker reaches connect by itself, and the kernel's table
            // shows when it is waiting there.
            ASSERT_TRUE(testsupport::pumpUntil([] {}, [&] { return connectPendingTo(silent.port()); }));
        }
        // doClosed has to come while the worker is still held; released first, the worker could
        // move on to a later step than the one this case is about.
        socket->doClosed();
        if (gate) gate->release();
        testsupport::TestResolver::release();

        ASSERT_TRUE(pump([&] { return service_->asySocketCount() == 0; }));
        EXPECT_TRUE(link.events.empty());
        // Stopped before it began: the host was never looked up.
        if (c.first == kBeforeRun) {
            EXPECT_EQ(testsupport::TestResolver::lookups().size(), lookupsBefore);
        }
        EXPECT_FALSE(connectPendingTo(silent.port()));
    }
}

TEST_F(NetSocketAsy, ConnectOnASocketThatIsNotIdleChangesNothing) {
    FixtureGameServer server;
    server.sendFrame("hi");
    server.start();
    RecordingLink link;
    RecordingLink other;
    HAsySocket* socket = connectTo(server, link);
    // This refusal comes before any pump has delivered "connected", the second one after a message
    // has arrived. Neither may replace the link or open another connection.
    EXPECT_FALSE(socket->connect("127.0.0.1", server.port(), &other));
    ASSERT_TRUE(pump([&] { return link.messages.size() == 1; }));
    EXPECT_FALSE(socket->connect("127.0.0.1", server.port(), &other));
    socket->send("back", 4);

    ASSERT_TRUE(server.waitForFrames(1));
    EXPECT_EQ(server.frames(), (Events{"back"}));
    EXPECT_EQ(server.connections(), 1);
    EXPECT_EQ(link.events, (Events{"connected", "recv"}));
    EXPECT_TRUE(other.events.empty());
    nettest::expectScriptPlayed(server);
}

// Counts the socket workers that began and those whose thread has ended: a
// thread's thread_local objects are destroyed before a join of it returns.
std::atomic<int> g_workersStarted{0};
std::atomic<int> g_workersEnded{0};
struct WorkerEnd {
    ~WorkerEnd() { ++g_workersEnded; }
};
// The hook runs on the worker's own thread, so end belongs to that worker. A thread_local in a
// function is built when control first reaches it, so a thread that never reported "start" is not
// counted as ended.
void countWorker(const char* step) {
    if (std::string(step) != "start") return;
    thread_local WorkerEnd end;
    (void)end;
    ++g_workersStarted;
}

// Destroying the service must stop and join workers in every state: waiting
// for data, never started, and closed but not yet collected.
TEST_F(NetSocketAsy, ReleaseJoinsEveryWorker) {
    FixtureGameServer server;
    server.accept().holdReading();
    server.start();
    g_workersStarted = 0;
    g_workersEnded = 0;
    HAsySocket::WorkerStep = &countWorker;
    // A separate service, because service_ belongs to the fixture and this one is destroyed within
    // the test.
    HSocketService* service = new HSocketService();
    RecordingLink waiting;
    RecordingLink closing;
    service->createAsySocket()->connect("127.0.0.1", server.port(), &waiting);
    // Never connected, so it has no worker: three sockets in the service, but two starts counted
    // below.
    service->createAsySocket();
    HAsySocket* closed = service->createAsySocket();
    closed->connect("127.0.0.1", server.port(), &closing);
    ASSERT_TRUE(
        testsupport::pumpUntil([&] { service->update(); },
                               [&] { return waiting.count("connected") + closing.count("connected") == 2; }));
    closed->doClosed();
    service->update();
    // One update after doClosed the closed socket is still held, which is the uncollected state
    // that release has to deal with.
    EXPECT_EQ(service->asySocketCount(), 3u);
    // One worker still waits for data.
    EXPECT_LT(g_workersEnded.load(), 2);

    // The counts are read straight after this call with no waiting, so they match only if release
    // joins the workers before it returns. The hook is cleared after that, when no worker is left
    // to call it.
    service->release();
    EXPECT_EQ(g_workersStarted.load(), 2);
    EXPECT_EQ(g_workersEnded.load(), 2);
    HAsySocket::WorkerStep = nullptr;
    server.resumeReading();
    EXPECT_EQ(waiting.events, (Events{"connected"}));
    nettest::expectScriptPlayed(server);
}

}  // namespace
