#include "support/FixtureHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace testsupport {

namespace {

constexpr std::size_t kMaxHead = 64 * 1024;
constexpr int kPollMs = 100;

const char* reasonFor(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 204:
            return "No Content";
        case 206:
            return "Partial Content";
        case 301:
            return "Moved Permanently";
        case 302:
            return "Found";
        case 400:
            return "Bad Request";
        case 403:
            return "Forbidden";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        case 503:
            return "Service Unavailable";
        default:
            return "Status";
    }
}

std::string percentDecode(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            char hex[3] = {text[i + 1], text[i + 2], 0};
            char* end = nullptr;
            long value = std::strtol(hex, &end, 16);
            if (end == hex + 2) {
                out += static_cast<char>(value);
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

std::string lower(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string trim(const std::string& text) {
    std::size_t begin = text.find_first_not_of(" \t");
    if (begin == std::string::npos) return std::string();
    std::size_t end = text.find_last_not_of(" \t\r");
    return text.substr(begin, end - begin + 1);
}

bool readWholeFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    out = text.str();
    return true;
}

// A path that stays under the served folder.
bool safeServedPath(const std::string& path) {
    if (path.empty() || path[0] != '/') return false;
    std::size_t begin = 1;
    while (begin <= path.size()) {
        std::size_t end = path.find('/', begin);
        if (end == std::string::npos) end = path.size();
        if (path.compare(begin, end - begin, "..") == 0) return false;
        begin = end + 1;
    }
    return path.find('\0') == std::string::npos;
}

bool sendAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        ssize_t sent = ::send(fd, data, size, MSG_NOSIGNAL);
        if (sent < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += sent;
        size -= static_cast<std::size_t>(sent);
    }
    return true;
}

}  // namespace

std::string FixtureHttpServer::Request::header(const std::string& name) const {
    for (const auto& entry : headers) {
        if (strcasecmp(entry.first.c_str(), name.c_str()) == 0) return entry.second;
    }
    return std::string();
}

FixtureHttpServer::Answer FixtureHttpServer::Answer::withStatus(int code) {
    Answer answer;
    answer.status = code;
    return answer;
}

FixtureHttpServer::Answer FixtureHttpServer::Answer::withText(const std::string& body,
                                                              const std::string& contentType) {
    Answer answer;
    answer.useBody = true;
    answer.body = body;
    answer.contentType = contentType;
    return answer;
}

FixtureHttpServer::Answer FixtureHttpServer::Answer::withRawBytes(const std::string& bytes) {
    Answer answer;
    answer.useBody = true;
    answer.raw = true;
    answer.body = bytes;
    return answer;
}

FixtureHttpServer::FixtureHttpServer(const std::string& root) : root_(root) {
    if (!root_.empty() && root_.back() == '/') root_.pop_back();
    if (::pipe(wakeFds_) != 0) {
        std::perror("FixtureHttpServer: pipe");
        return;
    }
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        std::perror("FixtureHttpServer: socket");
        return;
    }
    int yes = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 64) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        std::perror("FixtureHttpServer: bind/listen");
        ::close(fd);
        return;
    }
    port_ = ntohs(address.sin_port);
    listenFd_ = fd;
    acceptThread_ = std::thread([this] { acceptLoop(); });
}

FixtureHttpServer::~FixtureHttpServer() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
        released_ = true;
        for (auto& connection : connectionList_) {
            if (connection->fd >= 0) ::shutdown(connection->fd, SHUT_RDWR);
        }
    }
    changed_.notify_all();
    if (wakeFds_[1] >= 0) {
        char byte = 1;
        ssize_t ignored = ::write(wakeFds_[1], &byte, 1);
        (void)ignored;
    }
    if (acceptThread_.joinable()) acceptThread_.join();
    joinFinished(true);
    if (listenFd_ >= 0) ::close(listenFd_);
    for (int fd : wakeFds_) {
        if (fd >= 0) ::close(fd);
    }
}

std::string FixtureHttpServer::baseUrl() const {
    return "http://127.0.0.1:" + std::to_string(port_);
}

std::string FixtureHttpServer::url(const std::string& path) const {
    return baseUrl() + path;
}

void FixtureHttpServer::setAnswer(const std::string& path, const Answer& answer) {
    std::lock_guard<std::mutex> lock(mutex_);
    answers_[path] = answer;
}

void FixtureHttpServer::setStatus(const std::string& path, int status) {
    std::lock_guard<std::mutex> lock(mutex_);
    answers_[path].status = status;
}

void FixtureHttpServer::setBody(const std::string& path, const std::string& body,
                                const std::string& contentType) {
    std::lock_guard<std::mutex> lock(mutex_);
    Answer& answer = answers_[path];
    answer.useBody = true;
    answer.body = body;
    answer.contentType = contentType;
}

void FixtureHttpServer::setCutOff(const std::string& path, std::size_t sentBytes) {
    std::lock_guard<std::mutex> lock(mutex_);
    answers_[path].cutAfter = sentBytes;
}

void FixtureHttpServer::setDelay(const std::string& path, int ms) {
    std::lock_guard<std::mutex> lock(mutex_);
    answers_[path].delayMs = ms;
}

void FixtureHttpServer::setPause(const std::string& path, std::size_t sentBytes) {
    std::lock_guard<std::mutex> lock(mutex_);
    answers_[path].pauseAfter = sentBytes;
}

void FixtureHttpServer::setDefaultDelay(int ms) {
    std::lock_guard<std::mutex> lock(mutex_);
    defaultDelayMs_ = ms;
}

void FixtureHttpServer::pushAnswer(const std::string& path, const Answer& answer) {
    std::lock_guard<std::mutex> lock(mutex_);
    oneShots_[path].push_back(answer);
}

void FixtureHttpServer::clearAnswers() {
    std::lock_guard<std::mutex> lock(mutex_);
    answers_.clear();
    oneShots_.clear();
    defaultDelayMs_ = 0;
}

void FixtureHttpServer::releaseDelays() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        released_ = true;
    }
    changed_.notify_all();
}

void FixtureHttpServer::holdDelays() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!stop_) released_ = false;
}

std::vector<FixtureHttpServer::Request> FixtureHttpServer::requests() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}

std::size_t FixtureHttpServer::requestCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_.size();
}

std::size_t FixtureHttpServer::requestCount(const std::string& path) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return static_cast<std::size_t>(std::count_if(requests_.begin(), requests_.end(),
                                                  [&path](const Request& r) { return r.path == path; }));
}

std::size_t FixtureHttpServer::answeredCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return answered_;
}

bool FixtureHttpServer::waitForRequests(std::size_t count, int timeoutMs) const {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                             [&] { return requests_.size() >= count; });
}

bool FixtureHttpServer::waitForAnswered(std::size_t count, int timeoutMs) const {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return answered_ >= count; });
}

int FixtureHttpServer::connections() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return connections_;
}

bool FixtureHttpServer::stopping() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return stop_;
}

void FixtureHttpServer::acceptLoop() {
    while (!stopping()) {
        pollfd fds[2] = {{listenFd_, POLLIN, 0}, {wakeFds_[0], POLLIN, 0}};
        int ready = ::poll(fds, 2, kPollMs);
        if (ready < 0 && errno != EINTR) break;
        joinFinished(false);
        if (ready <= 0 || !(fds[0].revents & POLLIN)) continue;
        int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        int yes = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        std::lock_guard<std::mutex> lock(mutex_);
        if (stop_) {
            ::close(fd);
            break;
        }
        ++connections_;
        connectionList_.push_back(std::make_unique<Connection>());
        Connection* connection = connectionList_.back().get();
        connection->fd = fd;
        connection->thread = std::thread([this, connection] { serve(connection); });
    }
}

void FixtureHttpServer::joinFinished(bool all) {
    std::vector<std::unique_ptr<Connection>> done;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (auto it = connectionList_.begin(); it != connectionList_.end();) {
            if (all || (*it)->finished) {
                done.push_back(std::move(*it));
                it = connectionList_.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (auto& connection : done) {
        if (connection->thread.joinable()) connection->thread.join();
    }
}

void FixtureHttpServer::serve(Connection* connection) {
    int fd;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        fd = connection->fd;
    }
    std::string buffer;
    for (;;) {
        Request request;
        if (!readRequest(fd, buffer, request)) break;
        std::string connectionHeader = lower(request.header("Connection"));
        bool keepAlive = connectionHeader != "close";
        {
            std::lock_guard<std::mutex> lock(mutex_);
            requests_.push_back(request);
        }
        changed_.notify_all();
        Answer answer = answerFor(request.path);
        waitDelay(answer.delayMs);
        if (stopping()) break;
        bool open = respond(fd, request, answer, keepAlive);
        {
            std::lock_guard<std::mutex> lock(mutex_);
            ++answered_;
        }
        changed_.notify_all();
        if (!open || !keepAlive) break;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    ::close(fd);
    connection->fd = -1;
    connection->finished = true;
}

bool FixtureHttpServer::readRequest(int fd, std::string& buffer, Request& request) {
    auto fill = [&]() -> bool {
        for (;;) {
            if (stopping()) return false;
            pollfd fds[2] = {{fd, POLLIN, 0}, {wakeFds_[0], POLLIN, 0}};
            int ready = ::poll(fds, 2, kPollMs);
            if (ready < 0 && errno != EINTR) return false;
            if (ready <= 0) continue;
            if (fds[1].revents & POLLIN) return false;
            char chunk[16384];
            ssize_t got = ::recv(fd, chunk, sizeof chunk, 0);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) return false;
            buffer.append(chunk, static_cast<std::size_t>(got));
            return true;
        }
    };
    std::size_t headEnd;
    while ((headEnd = buffer.find("\r\n\r\n")) == std::string::npos) {
        if (buffer.size() > kMaxHead || !fill()) return false;
    }
    std::string head = buffer.substr(0, headEnd);
    buffer.erase(0, headEnd + 4);

    std::istringstream lines(head);
    std::string line;
    std::getline(lines, line);
    std::istringstream first(trim(line));
    std::string target;
    std::string version;
    first >> request.method >> target >> version;
    std::size_t question = target.find('?');
    request.path = percentDecode(target.substr(0, question));
    if (question != std::string::npos) request.query = target.substr(question + 1);
    while (std::getline(lines, line)) {
        std::size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        request.headers.emplace_back(trim(line.substr(0, colon)), trim(line.substr(colon + 1)));
    }
    std::size_t bodyLength = 0;
    std::string length = request.header("Content-Length");
    if (!length.empty()) bodyLength = static_cast<std::size_t>(std::strtoull(length.c_str(), nullptr, 10));
    while (buffer.size() < bodyLength) {
        if (!fill()) return false;
    }
    request.body = buffer.substr(0, bodyLength);
    buffer.erase(0, bodyLength);
    return true;
}

FixtureHttpServer::Answer FixtureHttpServer::answerFor(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto shots = oneShots_.find(path);
    if (shots != oneShots_.end() && !shots->second.empty()) {
        Answer answer = shots->second.front();
        shots->second.pop_front();
        return answer;
    }
    auto standing = answers_.find(path);
    if (standing != answers_.end()) return standing->second;
    Answer answer;
    answer.delayMs = defaultDelayMs_;
    return answer;
}

void FixtureHttpServer::waitDelay(int ms) {
    if (ms <= 0) return;
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait_for(lock, std::chrono::milliseconds(std::min(ms, kMaxDelayMs)),
                      [this] { return stop_ || released_; });
}

bool FixtureHttpServer::respond(int fd, const Request& request, const Answer& answer, bool keepAlive) {
    if (answer.raw) {
        sendAll(fd, answer.body.data(), answer.body.size());
        return false;
    }
    int status = answer.status;
    std::string body;
    std::string contentType = answer.contentType;
    if (answer.useBody) {
        body = answer.body;
    } else if (status == 200) {
        if (root_.empty() || !safeServedPath(request.path) || !readWholeFile(root_ + request.path, body)) {
            status = 404;
            body = "<html><body>404 Not Found</body></html>";
            contentType = "text/html";
        } else if (contentType.empty()) {
            contentType = "application/octet-stream";
        }
    } else {
        body = "<html><body>" + std::to_string(status) + " " + reasonFor(status) + "</body></html>";
        contentType = "text/html";
    }
    if (contentType.empty()) contentType = "text/plain";

    std::string head = "HTTP/1.1 " + std::to_string(status) + " " + reasonFor(status) + "\r\n";
    head += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    head += "Content-Type: " + contentType + "\r\n";
    for (const auto& extra : answer.extraHeaders)
        head += extra.first + ": " + extra.second + "\r\n";
    bool cut = answer.cutAfter < body.size();
    head += std::string("Connection: ") + (keepAlive && !cut ? "keep-alive" : "close") + "\r\n\r\n";
    if (!sendAll(fd, head.data(), head.size())) return false;
    if (request.method == "HEAD") return true;
    std::size_t sent = cut ? answer.cutAfter : body.size();
    std::size_t first = std::min(sent, answer.pauseAfter);
    if (!sendAll(fd, body.data(), first)) return false;
    if (first < sent) {
        waitDelay(kMaxDelayMs);
        if (!sendAll(fd, body.data() + first, sent - first)) return false;
    }
    return !cut;
}

}  // namespace testsupport
