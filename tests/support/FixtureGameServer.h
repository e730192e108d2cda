#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

// A loopback game server for tests: it listens on 127.0.0.1 at a free port and,
// once started, plays a script of steps on a thread of its own. Every frame the
// client sends (16-bit little-endian length, then the message) is recorded for
// byte comparison, whatever step is running; only holdReading() stops reading.
// When the script ends the server keeps reading until the client closes.
//
// Every wait is bounded (timeoutMs, 10 s by default) so that a failing test
// cannot hang; a step that times out is recorded in failures().
//
//   FixtureGameServer server;
//   server.expectFrame(hello).sendFrame(reply).closeConnection();
//   server.start();
//   socket->connect("127.0.0.1", server.port(), &link);
class FixtureGameServer {
public:
    static constexpr int kDefaultTimeoutMs = 10000;

    // A receive buffer size above 0 is set on the listening socket, and so on
    // every connection, to make a client's sends block sooner.
    explicit FixtureGameServer(int receiveBufferBytes = 0);
    // Stops the script and closes everything.
    ~FixtureGameServer();
    FixtureGameServer(const FixtureGameServer&) = delete;
    FixtureGameServer& operator=(const FixtureGameServer&) = delete;

    int port() const { return port_; }
    bool listening() const;
    // The length prefix followed by the message.
    static std::string frame(const std::string& message);

    // Script steps, added before start(). A step that needs a connection
    // accepts the next client first.
    FixtureGameServer& accept();
    // The next client frame, whatever it holds.
    FixtureGameServer& expectFrame();
    // The next client frame; a message other than `message` is a failure.
    FixtureGameServer& expectFrame(const std::string& message);
    FixtureGameServer& expectFrames(std::size_t count);
    FixtureGameServer& sendRaw(const std::string& bytes);
    FixtureGameServer& sendFrame(const std::string& message);
    // Several frames in one write.
    FixtureGameServer& sendFrames(const std::vector<std::string>& messages);
    // `bytes` written in pieces that end at the given offsets, reading for
    // `pauseMs` between two pieces.
    FixtureGameServer& sendSplit(const std::string& bytes, const std::vector<std::size_t>& cuts, int pauseMs);
    // Reads for `ms` milliseconds.
    FixtureGameServer& wait(int ms);
    // Reads nothing until resumeReading() is called (or the time-out passes).
    FixtureGameServer& holdReading();
    // Closes the connection after the data already written, once the client
    // closed too or after a short grace.
    FixtureGameServer& closeConnection();
    // Closes the listening socket: later connects are refused.
    FixtureGameServer& refuse();

    // The log-in handshake of the game, as the server plays it:
    //   client (2, 5)                 -> server answers (2, 5)
    //   client (2, 6) + device block  (516 bytes)
    //   client log-in record          ((2, 11) of 1360 bytes or (2, 9) of 198)
    //   server character list (2, 1)  -> with characters, client (2, 1) + first id (8 bytes)
    // A client message of other ids or length is recorded as a failure.
    struct Character {
        std::string name;  // the bytes of the 32-byte name field (EUC-JP on the wire)
        int32_t id = 0;
        uint8_t values[3] = {0, 0, 0};
    };
    FixtureGameServer& loginHandshake(const std::vector<Character>& characters);
    // The next client frame must have these ids and, unless `length` is 0, this length.
    FixtureGameServer& expectMessage(uint16_t mainId, uint16_t subId, std::size_t length = 0);
    // The next client frame must be a log-in record: (2, 11) of 1360 bytes or (2, 9) of 198.
    FixtureGameServer& expectLoginRecord();
    // The first `bytesSent` bytes of the message's frame, then the connection is closed.
    FixtureGameServer& closeMidFrame(const std::string& message, std::size_t bytesSent);

    // Server messages of the handshake (without length prefix).
    static std::string message(uint16_t mainId, uint16_t subId, const std::string& body = std::string());
    static std::string characterList(const std::vector<Character>& characters);
    // Little-endian integers, for bodies.
    static std::string le16(uint16_t value);
    static std::string le32(uint32_t value);

    void start();
    void resumeReading();
    // Closes the listening socket at once, before or without a script.
    void refuseNow();

    // Thread-safe views.
    std::vector<std::string> frames() const;
    std::size_t frameCount() const;
    std::string received() const;
    int connections() const;
    bool peerClosed() const;
    bool scriptDone() const;
    std::vector<std::string> failures() const;

    bool waitForFrames(std::size_t count, int timeoutMs = kDefaultTimeoutMs) const;
    bool waitForScript(int timeoutMs = kDefaultTimeoutMs) const;
    bool waitForPeerClose(int timeoutMs = kDefaultTimeoutMs) const;
    bool waitForConnections(int count, int timeoutMs = kDefaultTimeoutMs) const;

private:
    struct Step {
        enum Kind { kAccept, kExpect, kSend, kSplit, kWait, kHold, kClose, kRefuse } kind;
        std::string bytes;
        bool checkBytes = false;
        std::vector<std::size_t> cuts;
        int ms = 0;
        // kExpect: a check of the frame; an empty text means it passed.
        std::function<std::string(const std::string&)> check;
    };

    FixtureGameServer& add(Step step);
    void serve();
    bool runStep(const Step& step);
    bool ensureConnection(int timeoutMs);
    bool acceptOne(int timeoutMs);
    // Reads what arrives within `timeoutMs` and records complete frames.
    void readFor(int timeoutMs);
    bool writeAll(const std::string& bytes);
    void closeClient();
    void closeListener();
    void fail(const std::string& what);
    bool stopping() const;
    bool waitFor(int timeoutMs, const std::function<bool()>& done) const;

    int listenFd_ = -1;
    int clientFd_ = -1;
    int port_ = 0;
    std::vector<Step> script_;
    std::string pending_;
    std::size_t consumed_ = 0;
    std::thread thread_;

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    bool stop_ = false;
    bool resume_ = false;
    bool started_ = false;
    bool scriptDone_ = false;
    bool peerClosed_ = false;
    bool listening_ = false;
    int connections_ = 0;
    std::vector<std::string> frames_;
    std::string received_;
    std::vector<std::string> failures_;
};

// Calls `step` (a frame of the game loop) until `done` holds, with `sleepMs`
// between calls; gives up after maxSteps * sleepMs milliseconds of wall time
// (10 s by default), however many calls that took. True when `done` held.
// A step that runs game time lets it run ahead of the wall clock; for such
// waits FrameStepper::waitFor keeps it behind.
bool pumpUntil(const std::function<void()>& step, const std::function<bool()>& done, int maxSteps = 2000,
               int sleepMs = 5);

}  // namespace testsupport
