/*
 * Plays a scripted game server on a loopback port, so client code can be tested against real
 * sockets. The test thread builds a list of steps and calls start(); from then on one worker
 * thread owns the script, the sockets and the partial input, and runs the steps in order. What the
 * worker sees (frames, raw bytes, connection counts, failures) is stored under one mutex, and a
 * condition variable wakes the waiting test. Problems are collected as texts rather than raised on
 * the worker, so a test has to look at failures() itself. After the script the worker goes on
 * recording until the destructor stops it.
 */
#include "tests/support/FixtureGameServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>

namespace testsupport {

namespace {

using Clock = std::chrono::steady_clock;

// Upper bound for a single poll. The worker looks at the stop flag between slices, so destruction
// is not held up by a step's long time-out.
const int kSliceMs = 20;
const int kCloseGraceMs = 1000;

// Clamped at 0 because poll() takes a negative time-out to mean "wait forever".
int remainingMs(Clock::time_point deadline) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

}  // namespace

// Binds and listens at once, so the port is known and clients can connect before start(); the
// kernel queues them. On any failure the object stays usable, but listening() is false.
FixtureGameServer::FixtureGameServer(int receiveBufferBytes) {
    listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listenFd_ < 0) return;
    int on = 1;
    ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    // Set on the listener before listen() so that accepted connections inherit it. A small buffer
    // makes a client's sends back up sooner while reading is held.
    if (receiveBufferBytes > 0) {
        ::setsockopt(listenFd_, SOL_SOCKET, SO_RCVBUF, &receiveBufferBytes, sizeof receiveBufferBytes);
    }
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel pick a free port, which getsockname() then reports. Tests running
    // side by side do not collide.
    address.sin_port = 0;
    socklen_t size = sizeof address;
    if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listenFd_, 8) != 0 ||
        ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        closeListener();
        return;
    }
    port_ = ntohs(address.sin_port);
    listening_ = true;
}

// The order matters: raise the flag, wake the worker, join it, and close the sockets last, because
// the worker uses the descriptors until it ends.
FixtureGameServer::~FixtureGameServer() {
    {
        // The flag changes under the mutex so that a worker between testing its condition and
        // going to sleep cannot miss the wake-up.
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable()) thread_.join();
    closeClient();
    closeListener();
}

bool FixtureGameServer::listening() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return listening_;
}

// Prefixes the message with its length, low byte first and without counting the prefix itself: a
// 300-byte message starts with 0x2c 0x01. The length has to fit 16 bits.
std::string FixtureGameServer::frame(const std::string& message) {
    std::string bytes;
    bytes += static_cast<char>(message.size() & 0xff);
    bytes += static_cast<char>((message.size() >> 8) & 0xff);
    return bytes + message;
}

// The worker walks script_ without a lock, which holds only because the list no longer changes
// after start(). A late step is therefore recorded as a failure and dropped.
FixtureGameServer& FixtureGameServer::add(Step step) {
    if (started_) {
        fail("a step was added after start()");
    } else {
        script_.push_back(std::move(step));
    }
    return *this;
}

// Needed for a reconnect: the step drops the current client and waits for another. For the first
// connection it is optional, since steps that need a client accept one themselves.
FixtureGameServer& FixtureGameServer::accept() {
    return add(Step{Step::kAccept, {}, false, {}, 0, {}});
}

// Takes the next frame whatever it contains.
FixtureGameServer& FixtureGameServer::expectFrame() {
    return add(Step{Step::kExpect, {}, false, {}, 0, {}});
}

// The flag is set apart from the bytes so that an empty expected message is still compared.
FixtureGameServer& FixtureGameServer::expectFrame(const std::string& message) {
    return add(Step{Step::kExpect, message, true, {}, 0, {}});
}

FixtureGameServer& FixtureGameServer::expectFrames(std::size_t count) {
    for (std::size_t i = 0; i < count; ++i)
        expectFrame();
    return *this;
}

FixtureGameServer& FixtureGameServer::sendRaw(const std::string& bytes) {
    return add(Step{Step::kSend, bytes, false, {}, 0, {}});
}

FixtureGameServer& FixtureGameServer::sendFrame(const std::string& message) {
    return sendRaw(frame(message));
}

// Joins the frames into a single send step, so the client can find several messages in one read.
FixtureGameServer& FixtureGameServer::sendFrames(const std::vector<std::string>& messages) {
    std::string bytes;
    for (const std::string& message : messages)
        bytes += frame(message);
    return sendRaw(bytes);
}

// The cuts are offsets into bytes, not piece lengths. The bytes go out as given, without an added
// prefix, so a cut at 1 can fall inside a frame's own length field.
FixtureGameServer& FixtureGameServer::sendSplit(const std::string& bytes,
                                                const std::vector<std::size_t>& cuts, int pauseMs) {
    return add(Step{Step::kSplit, bytes, false, cuts, pauseMs, {}});
}

FixtureGameServer& FixtureGameServer::wait(int ms) {
    return add(Step{Step::kWait, {}, false, {}, ms, {}});
}

// While the hold lasts nothing is received, so the socket buffers fill up and the client's sends
// stall. resumeReading() ends it.
FixtureGameServer& FixtureGameServer::holdReading() {
    return add(Step{Step::kHold, {}, false, {}, 0, {}});
}

FixtureGameServer& FixtureGameServer::closeConnection() {
    return add(Step{Step::kClose, {}, false, {}, 0, {}});
}

FixtureGameServer& FixtureGameServer::refuse() {
    return add(Step{Step::kRefuse, {}, false, {}, 0, {}});
}

std::string FixtureGameServer::le16(uint16_t value) {
    std::string bytes;
    bytes += static_cast<char>(value & 0xff);
    bytes += static_cast<char>((value >> 8) & 0xff);
    return bytes;
}

// Low half first: 0x00010002 becomes 02 00 01 00.
std::string FixtureGameServer::le32(uint32_t value) {
    return le16(static_cast<uint16_t>(value & 0xffff)) + le16(static_cast<uint16_t>(value >> 16));
}

std::string FixtureGameServer::message(uint16_t mainId, uint16_t subId, const std::string& body) {
    return le16(mainId) + le16(subId) + body;
}

// Builds the (2, 1) message: a 32-bit count, then for each character a 32-byte name field, a
// 32-bit id and one byte per value. Shorter names are padded with zeros; a name of 32 bytes or
// more fills its field without a terminator.
std::string FixtureGameServer::characterList(const std::vector<Character>& characters) {
    std::string body = le32(static_cast<uint32_t>(characters.size()));
    for (const Character& character : characters) {
        std::string name = character.name.substr(0, 32);
        name.resize(32, '\0');
        body += name + le32(static_cast<uint32_t>(character.id));
        for (uint8_t value : character.values)
            body += static_cast<char>(value);
    }
    return message(2, 1, body);
}

namespace {

std::string describeIds(const std::string& frame) {
    // Fewer than four bytes cannot hold both ids, so the text gives the size alone.
    if (frame.size() < 4) return "a message of " + std::to_string(frame.size()) + " bytes";
    // The casts to unsigned char keep bytes from 0x80 up from being sign-extended.
    unsigned mainId = static_cast<unsigned char>(frame[0]) | (static_cast<unsigned char>(frame[1]) << 8);
    unsigned subId = static_cast<unsigned char>(frame[2]) | (static_cast<unsigned char>(frame[3]) << 8);
    return "(" + std::to_string(mainId) + ", " + std::to_string(subId) + ") of " + std::to_string(frame.size()) +
           " bytes";
}

bool hasIds(const std::string& frame, uint16_t mainId, uint16_t subId) {
    return frame.size() >= 4 && frame.compare(0, 4, FixtureGameServer::message(mainId, subId)) == 0;
}

}  // namespace

// The length counts the four id bytes but not the frame prefix, so a message with an empty body
// has length 4. A length of 0 accepts any size.
FixtureGameServer& FixtureGameServer::expectMessage(uint16_t mainId, uint16_t subId, std::size_t length) {
    Step step{Step::kExpect, {}, false, {}, 0, {}};
    // The check returns an empty string for a match and otherwise the text of the failure. It runs
    // later on the worker thread, so it captures its values by copy.
    step.check = [mainId, subId, length](const std::string& frame) -> std::string {
        if (hasIds(frame, mainId, subId) && (length == 0 || frame.size() == length)) return std::string();
        std::string wanted = "(" + std::to_string(mainId) + ", " + std::to_string(subId) + ")";
        if (length != 0) wanted += " of " + std::to_string(length) + " bytes";
        return "expected " + wanted + ", got " + describeIds(frame);
    };
    return add(std::move(step));
}

// Accepts either form of log-in record, each with its own exact size, so a test need not know
// which one the client is going to send.
FixtureGameServer& FixtureGameServer::expectLoginRecord() {
    Step step{Step::kExpect, {}, false, {}, 0, {}};
    step.check = [](const std::string& frame) -> std::string {
        if (hasIds(frame, 2, 11) && frame.size() == 1360) return std::string();
        if (hasIds(frame, 2, 9) && frame.size() == 198) return std::string();
        return "expected a log-in record, (2, 11) of 1360 bytes or (2, 9) of 198, got " + describeIds(frame);
    };
    return add(std::move(step));
}

// Adds the whole log-in exchange to the script. With at least one character the client sends four
// frames, the last choosing the first character by id; with an empty list there is no choice to
// wait for, so it is three.
FixtureGameServer& FixtureGameServer::loginHandshake(const std::vector<Character>& characters) {
    expectMessage(2, 5, 4);
    sendFrame(message(2, 5));
    expectMessage(2, 6, 516);
    expectLoginRecord();
    sendFrame(characterList(characters));
    if (!characters.empty()) expectFrame(message(2, 1, le32(static_cast<uint32_t>(characters.front().id))));
    return *this;
}

// bytesSent counts from the length prefix: 1 stops inside the prefix, while 2 sends the prefix and
// no content. Larger values than the frame has are cut to its size.
FixtureGameServer& FixtureGameServer::closeMidFrame(const std::string& message, std::size_t bytesSent) {
    std::string bytes = frame(message);
    sendRaw(bytes.substr(0, std::min(bytesSent, bytes.size())));
    return closeConnection();
}

// A second call does nothing. started_ is set before the thread exists and is used by the calling
// thread alone, so it needs no lock.
void FixtureGameServer::start() {
    if (started_) return;
    started_ = true;
    thread_ = std::thread(&FixtureGameServer::serve, this);
}

// The flag stays set until a hold step uses it up, so a resume that comes before the worker
// reaches its hold is not lost.
void FixtureGameServer::resumeReading() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        resume_ = true;
    }
    changed_.notify_all();
}

// Closes the port before the worker exists, so that connection attempts are refused. Once started,
// the worker owns the listener, and closing has to be a step of the script.
void FixtureGameServer::refuseNow() {
    if (started_) {
        fail("refuseNow() after start(): use the refuse() step");
        return;
    }
    closeListener();
}

// Returns a copy, because the worker may append to the list as soon as the lock is released.
std::vector<std::string> FixtureGameServer::frames() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return frames_;
}

std::size_t FixtureGameServer::frameCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return frames_.size();
}

std::string FixtureGameServer::received() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return received_;
}

int FixtureGameServer::connections() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return connections_;
}

bool FixtureGameServer::peerClosed() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return peerClosed_;
}

bool FixtureGameServer::scriptDone() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return scriptDone_;
}

std::vector<std::string> FixtureGameServer::failures() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return failures_;
}

// The condition runs with mutex_ held. It must read the members directly; calling a getter such as
// frameCount() would lock the same mutex again and deadlock. After the time-out the result is the
// condition's last value.
bool FixtureGameServer::waitFor(int timeoutMs, const std::function<bool()>& done) const {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs), done);
}

bool FixtureGameServer::waitForFrames(std::size_t count, int timeoutMs) const {
    return waitFor(timeoutMs, [&] { return frames_.size() >= count; });
}

// True as soon as the script has ended, including when a failed step cut it short.
bool FixtureGameServer::waitForScript(int timeoutMs) const {
    return waitFor(timeoutMs, [&] { return scriptDone_; });
}

// Tells of the latest connection, as a newly accepted client resets the flag. It is set when
// reading finds the end of the stream or an error.
bool FixtureGameServer::waitForPeerClose(int timeoutMs) const {
    return waitFor(timeoutMs, [&] { return peerClosed_; });
}

bool FixtureGameServer::waitForConnections(int count, int timeoutMs) const {
    return waitFor(timeoutMs, [&] { return connections_ >= count; });
}

bool FixtureGameServer::stopping() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return stop_;
}

// Takes the mutex itself, so it must not be called with the lock held.
void FixtureGameServer::fail(const std::string& what) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        failures_.push_back(what);
    }
    changed_.notify_all();
}

void FixtureGameServer::serve() {
    for (const Step& step : script_) {
        // A step that returns false ends the script, because later steps would build on something
        // that did not happen.
        if (stopping() || !runStep(step)) break;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        scriptDone_ = true;
    }
    changed_.notify_all();
    // Keep recording until the client goes; accept one if none ever came.
    while (!stopping()) {
        if (clientFd_ >= 0) {
            // Reading goes on after the script so that late frames are still recorded and the
            // client's close is noticed.
            readFor(kSliceMs);
        } else if (connections() == 0 && listenFd_ >= 0) {
            acceptOne(kSliceMs);
        } else {
            // The client has come and gone, or there is no listener: nothing is left but to wait
            // for the stop flag.
            std::unique_lock<std::mutex> lock(mutex_);
            changed_.wait_for(lock, std::chrono::milliseconds(kSliceMs), [&] { return stop_; });
        }
    }
}

// Runs one step on the worker thread. False means the script cannot go on, such as after a lost
// client or a time-out; a frame with the wrong content is recorded as a failure, and the script
// continues.
bool FixtureGameServer::runStep(const Step& step) {
    switch (step.kind) {
        case Step::kAccept:
            closeClient();
            return ensureConnection(kDefaultTimeoutMs);
        case Step::kExpect: {
            if (!ensureConnection(kDefaultTimeoutMs)) return false;
            Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(kDefaultTimeoutMs);
            // consumed_ is the index of the next frame to check. Frames may have been read during
            // earlier waits or sends: with three recorded and consumed_ at 1, the loop is skipped
            // and the second is checked at once.
            while (frameCount() <= consumed_) {
                if (stopping()) return false;
                if (clientFd_ < 0) {
                    fail("the client closed before frame " + std::to_string(consumed_));
                    return false;
                }
                if (remainingMs(deadline) == 0) {
                    fail("timed out waiting for frame " + std::to_string(consumed_));
                    return false;
                }
                readFor(std::min(kSliceMs, remainingMs(deadline)));
            }
            std::string got;
            {
                // The frame is copied out so that the checks, which may call fail(), run without
                // the lock.
                std::lock_guard<std::mutex> lock(mutex_);
                got = frames_[consumed_];
            }
            if (step.checkBytes && got != step.bytes) {
                fail("frame " + std::to_string(consumed_) + " differs from the expected message");
            }
            if (step.check) {
                std::string problem = step.check(got);
                if (!problem.empty()) fail("frame " + std::to_string(consumed_) + ": " + problem);
            }
            // Advances after a mismatch too, so the next expect step looks at the following frame.
            ++consumed_;
            return true;
        }
        case Step::kSend:
            return ensureConnection(kDefaultTimeoutMs) && writeAll(step.bytes);
        case Step::kSplit: {
            if (!ensureConnection(kDefaultTimeoutMs)) return false;
            std::size_t from = 0;
            std::vector<std::size_t> ends = step.cuts;
            // The end of the data serves as the last cut. For 10 bytes with cuts {2, 2, 50}, the
            // ends 2, 2, 10, 10 give the pieces 0-2 and 2-10; repeated or backward cuts are
            // skipped.
            ends.push_back(step.bytes.size());
            for (std::size_t end : ends) {
                end = std::min(end, step.bytes.size());
                if (end <= from) continue;
                // The pause is spent reading, so it may end early when the client sends something.
                // None is made before the first piece.
                if (from > 0) readFor(step.ms);
                if (!writeAll(step.bytes.substr(from, end - from))) return false;
                from = end;
            }
            return true;
        }
        case Step::kWait: {
            Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(step.ms);
            while (remainingMs(deadline) > 0 && !stopping()) {
                // Waiting with a client also reads from it, so its frames are recorded and a close
                // is noticed meanwhile.
                if (clientFd_ >= 0) {
                    readFor(std::min(kSliceMs, remainingMs(deadline)));
                } else {
                    std::this_thread::sleep_for(
                        std::chrono::milliseconds(std::min(kSliceMs, remainingMs(deadline))));
                }
            }
            return true;
        }
        case Step::kHold: {
            std::unique_lock<std::mutex> lock(mutex_);
            bool resumed = changed_.wait_for(lock, std::chrono::milliseconds(kDefaultTimeoutMs),
                                             [&] { return resume_ || stop_; });
            // Used up here, so each further hold needs a resume of its own.
            resume_ = false;
            // Written to the list directly, since fail() would lock the mutex this step already
            // holds.
            if (!resumed) failures_.push_back("holdReading was never resumed");
            return true;
        }
        case Step::kClose: {
            if (clientFd_ < 0) return true;
            // A FIN after the data; closing with unread input would reset the
            // connection and could drop what the client has not read yet.
            ::shutdown(clientFd_, SHUT_WR);
            Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(kCloseGraceMs);
            // Drains input until the client closes its side, for at most a second. readFor()
            // closes the descriptor itself when that happens, which also ends the loop.
            while (clientFd_ >= 0 && remainingMs(deadline) > 0 && !stopping())
                readFor(std::min(kSliceMs, remainingMs(deadline)));
            closeClient();
            return true;
        }
        case Step::kRefuse:
            // Only the listener goes; a client already connected keeps its connection.
            closeListener();
            return true;
    }
    return false;
}

bool FixtureGameServer::ensureConnection(int timeoutMs) {
    if (clientFd_ >= 0) return true;
    if (acceptOne(timeoutMs)) return true;
    fail("no client connected");
    return false;
}

// Waits in short slices for one client and makes it the current one. The body runs at least once,
// so even a time-out of 0 takes a connection that is already queued.
bool FixtureGameServer::acceptOne(int timeoutMs) {
    if (listenFd_ < 0) return false;
    Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    do {
        if (stopping()) return false;
        pollfd entry = {listenFd_, POLLIN, 0};
        // In a do-while loop, continue jumps to the condition, so the deadline still applies after
        // an empty poll or a failed accept.
        if (::poll(&entry, 1, std::min(kSliceMs, remainingMs(deadline))) <= 0) continue;
        int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        // Without this, Nagle's algorithm could merge small writes, and the pieces of sendSplit()
        // might arrive as one.
        int on = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        clientFd_ = fd;
        // A partial frame left from the previous client must not become the start of this one's
        // stream.
        pending_.clear();
        {
            std::lock_guard<std::mutex> lock(mutex_);
            ++connections_;
            peerClosed_ = false;
        }
        changed_.notify_all();
        return true;
    } while (remainingMs(deadline) > 0);
    return false;
}

// Does at most one recv() and returns, so callers loop against their own deadline. A time-out of 0
// takes just what is already there.
void FixtureGameServer::readFor(int timeoutMs) {
    if (clientFd_ < 0) return;
    pollfd entry = {clientFd_, POLLIN, 0};
    if (::poll(&entry, 1, timeoutMs) <= 0) return;
    char bytes[65536];
    ssize_t got = ::recv(clientFd_, bytes, sizeof bytes, 0);
    if (got < 0 && (errno == EAGAIN || errno == EINTR)) return;
    // An orderly close and a connection error are treated alike: the client is gone, and clientFd_
    // becomes -1 for the callers that test it.
    if (got <= 0) {
        closeClient();
        {
            std::lock_guard<std::mutex> lock(mutex_);
            peerClosed_ = true;
        }
        changed_.notify_all();
        return;
    }
    pending_.append(bytes, static_cast<std::size_t>(got));
    std::vector<std::string> complete;
    std::size_t at = 0;
    // Splits off the frames that are complete. With 05 00 and three more bytes pending, the loop
    // stops and keeps all five for the next read; a length of 0 yields an empty message and moves
    // on by two.
    while (pending_.size() - at >= 2) {
        std::size_t length = static_cast<unsigned char>(pending_[at]) |
                             (static_cast<std::size_t>(static_cast<unsigned char>(pending_[at + 1])) << 8);
        if (pending_.size() - at - 2 < length) break;
        complete.push_back(pending_.substr(at + 2, length));
        at += 2 + length;
    }
    pending_.erase(0, at);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // The raw stream keeps the length prefixes, which the entries of frames_ do not have.
        received_.append(bytes, static_cast<std::size_t>(got));
        for (std::string& message : complete)
            frames_.push_back(std::move(message));
    }
    changed_.notify_all();
}

bool FixtureGameServer::writeAll(const std::string& bytes) {
    std::size_t done = 0;
    Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(kDefaultTimeoutMs);
    while (done < bytes.size()) {
        // Tested on each round because readFor() below may find that the client has closed.
        if (stopping() || clientFd_ < 0) return false;
        pollfd entry = {clientFd_, POLLOUT, 0};
        if (::poll(&entry, 1, std::min(kSliceMs, remainingMs(deadline))) <= 0) {
            if (remainingMs(deadline) == 0) {
                fail("timed out writing to the client");
                return false;
            }
            // Keep the client's own sends flowing while it cannot take ours.
            readFor(0);
            continue;
        }
        // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a SIGPIPE
        // that would end the test program. MSG_DONTWAIT may send just a part, so done tracks the
        // position.
        ssize_t sent =
            ::send(clientFd_, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent < 0) {
            if (errno == EAGAIN || errno == EINTR) continue;
            fail("write to the client failed");
            return false;
        }
        done += static_cast<std::size_t>(sent);
    }
    return true;
}

void FixtureGameServer::closeClient() {
    if (clientFd_ < 0) return;
    ::close(clientFd_);
    // -1 stands for "no client" throughout, and it keeps a second call from closing a descriptor
    // number that may have been reused.
    clientFd_ = -1;
}

// Can be called repeatedly. It takes the mutex, so the caller must not hold it.
void FixtureGameServer::closeListener() {
    if (listenFd_ >= 0) ::close(listenFd_);
    listenFd_ = -1;
    std::lock_guard<std::mutex> lock(mutex_);
    listening_ = false;
}

// Alternates steps and checks until done() holds or the time is up, and returns done()'s final
// answer. The limit is wall-clock time, not a count: 300 steps with a 10 ms sleep allow 3 seconds,
// however many steps fit in.
bool pumpUntil(const std::function<void()>& step, const std::function<bool()>& done, int maxSteps,
               int sleepMs) {
    // A sleep of 0 counts as 1 ms for the limit, since the time allowed would otherwise be zero.
    const int pauseMs = std::max(sleepMs, 1);
    const Clock::time_point deadline =
        Clock::now() + std::chrono::milliseconds(static_cast<long long>(maxSteps) * pauseMs);
    while (Clock::now() < deadline) {
        // Checked before stepping, so a condition that already holds costs no step.
        if (done()) return true;
        step();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(sleepMs));
    }
    return done();
}

}  // namespace testsupport
