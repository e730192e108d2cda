#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace testsupport {

// A loopback HTTP/1.1 server for tests: it listens on 127.0.0.1 at a free port
// from construction and serves the files under a folder (GET and HEAD; other
// methods are answered like GET), with scripted answers per path:
//
//   FixtureHttpServer server(dir.path());
//   server.setStatus("/missing.zip", 404);
//   server.setBody("/ClientAPI.aspx", R"({"Code":"1"})", "application/json");
//   server.setCutOff("/big.bin", 100);            // Content-Length says more
//   server.setDelay("/slow.bin", 2000);           // bounded; releaseDelays()
//   server.setPause("/half.bin", 100);            // 100 body bytes, then waits
//   server.pushAnswer("/flaky.bin", Answer::withStatus(500));  // once, then the file
//   std::string url = server.url("/big.bin");     // http://127.0.0.1:port/big.bin
//
// Connections are kept alive; each one is served on a thread of its own and
// every thread is joined on destruction. Every request is recorded (method,
// path, query, headers) in arrival order. Scripting is thread-safe and may
// change while clients are connected. No wait is unbounded.
class FixtureHttpServer {
public:
    static constexpr int kMaxDelayMs = 10000;
    static constexpr int kDefaultTimeoutMs = 10000;

    struct Request {
        std::string method;
        std::string path;   // percent-decoded, without the query
        std::string query;  // text after "?", as sent
        std::vector<std::pair<std::string, std::string>> headers;
        std::string body;
        // The first header of that name (case-insensitive), or "".
        std::string header(const std::string& name) const;
    };

    struct Answer {
        int status = 200;
        bool useBody = false;  // else the file under the root (404 when missing)
        std::string body;
        std::string contentType;
        // Body bytes sent before the connection is closed; the announced
        // Content-Length stays the full size. npos sends everything.
        std::size_t cutAfter = std::string::npos;
        int delayMs = 0;  // before the answer; capped at kMaxDelayMs
        // Body bytes sent before the answer stops until releaseDelays() (or
        // kMaxDelayMs) and then sends the rest. npos never stops.
        std::size_t pauseAfter = std::string::npos;
        std::vector<std::pair<std::string, std::string>> extraHeaders;
        // The body is the whole answer, status line and headers included, sent
        // as it stands; the connection closes after it.
        bool raw = false;

        static Answer withStatus(int code);
        static Answer withText(const std::string& body, const std::string& contentType = "text/plain");
        static Answer withRawBytes(const std::string& bytes);
    };

    // Serves `root` (a folder; "" serves only scripted answers).
    explicit FixtureHttpServer(const std::string& root = "");
    // Releases every delayed answer, closes every connection and joins.
    ~FixtureHttpServer();
    FixtureHttpServer(const FixtureHttpServer&) = delete;
    FixtureHttpServer& operator=(const FixtureHttpServer&) = delete;

    int port() const { return port_; }
    bool listening() const { return listenFd_ >= 0; }
    // "http://127.0.0.1:<port>".
    std::string baseUrl() const;
    // baseUrl() + path (path starts with "/").
    std::string url(const std::string& path) const;

    // Standing answer for a path (without query). setAnswer replaces it; the
    // set... calls change only their own part of it.
    void setAnswer(const std::string& path, const Answer& answer);
    void setStatus(const std::string& path, int status);
    void setBody(const std::string& path, const std::string& body,
                 const std::string& contentType = "text/plain");
    void setCutOff(const std::string& path, std::size_t sentBytes);
    void setDelay(const std::string& path, int ms);
    void setPause(const std::string& path, std::size_t sentBytes);
    // A delay for every path without an answer of its own (0 for none).
    void setDefaultDelay(int ms);
    // One-shot answers, used in order before the standing answer.
    void pushAnswer(const std::string& path, const Answer& answer);
    void clearAnswers();
    // Ends every delay now, also those not started yet, until holdDelays().
    void releaseDelays();
    void holdDelays();

    // Thread-safe views of the requests so far.
    std::vector<Request> requests() const;
    std::size_t requestCount() const;
    std::size_t requestCount(const std::string& path) const;
    // Requests whose answer has been fully written (or cut off).
    std::size_t answeredCount() const;
    bool waitForRequests(std::size_t count, int timeoutMs = kDefaultTimeoutMs) const;
    bool waitForAnswered(std::size_t count, int timeoutMs = kDefaultTimeoutMs) const;
    // Connections accepted so far.
    int connections() const;

private:
    struct Connection {
        int fd = -1;  // guarded by mutex_; -1 once closed
        std::thread thread;
        bool finished = false;
    };

    void acceptLoop();
    void serve(Connection* connection);
    // Reads one request head (and body); false when the peer closed or on stop.
    bool readRequest(int fd, std::string& buffer, Request& request);
    Answer answerFor(const std::string& path);
    bool respond(int fd, const Request& request, const Answer& answer, bool keepAlive);
    void waitDelay(int ms);
    bool stopping() const;
    void joinFinished(bool all);

    std::string root_;
    int listenFd_ = -1;
    int wakeFds_[2] = {-1, -1};
    int port_ = 0;
    std::thread acceptThread_;

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    bool stop_ = false;
    bool released_ = false;
    int defaultDelayMs_ = 0;
    int connections_ = 0;
    std::size_t answered_ = 0;
    std::map<std::string, Answer> answers_;
    std::map<std::string, std::deque<Answer>> oneShots_;
    std::vector<Request> requests_;
    std::vector<std::unique_ptr<Connection>> connectionList_;
};

}  // namespace testsupport
