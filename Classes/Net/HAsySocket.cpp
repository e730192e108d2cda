#include "Net/HAsySocket.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "Net/CInetAddress.h"
#include "Net/CTcpSock.h"
#include "Net/Exception.h"
#include "Net/HISocketLink.h"
#include "Net/HThread.h"
#include "engine/base/Log.h"

namespace {

const int kKernelBufferBytes = 65535;
// The worker hands its messages over at the latest after this many bytes.
const std::size_t kPublishBytes = 64 * 1024;
// A batch buffer grown past this is freed once drained.
const std::size_t kKeptBatchBytes = 1024 * 1024;

void workerStep(const char* step) {
    if (HAsySocket::WorkerStepHook hook = HAsySocket::WorkerStep.load()) hook(step);
}

}  // namespace

std::atomic<HAsySocket::WorkerStepHook> HAsySocket::WorkerStep(nullptr);

HAsySocket::CSwitchList::CSwitchList() : filling_(&lists_[0]), draining_(&lists_[1]) {}

void HAsySocket::CSwitchList::push(const char* data, int length) {
    HMutexGuard guard(mutex_);
    filling_->emplace_back(data, length);
}

std::deque<HPacket>* HAsySocket::CSwitchList::switchList() {
    HMutexGuard guard(mutex_);
    std::deque<HPacket>* filled = filling_;
    filling_ = draining_;
    draining_ = filled;
    return filled;
}

bool HAsySocket::CSwitchList::empty() {
    HMutexGuard guard(mutex_);
    return filling_->empty() && draining_->empty();
}

void HAsySocket::CMessageBatch::clear() {
    // A burst may leave a large buffer behind: give it back then.
    if (bytes_.capacity() > kKeptBatchBytes) std::vector<char>().swap(bytes_);
    bytes_.clear();
}

void HAsySocket::CBatchQueue::publish(CMessageBatch& batch) {
    if (batch.empty()) return;
    HMutexGuard guard(mutex_);
    if (waiting_.empty()) {
        waiting_.swap(batch);
    } else {
        waiting_.append(batch);
    }
    batch.clear();
    hasWaiting_.store(true, std::memory_order_release);
}

void HAsySocket::CBatchQueue::take(CMessageBatch& drained) {
    if (!hasWaiting_.load(std::memory_order_acquire)) return;
    HMutexGuard guard(mutex_);
    waiting_.swap(drained);
    hasWaiting_.store(false, std::memory_order_relaxed);
}

HAsySocket::HAsySocket()
    : link_(nullptr),
      socket_(nullptr),
      thread_(nullptr),
      state_(kIdle),
      isClosed_(false),
      port_(0),
      connectReported_(false),
      wakePipe_{-1, -1},
      wasConnected_(false),
      workerDone_(false) {
    if (pipe2(wakePipe_, O_NONBLOCK | O_CLOEXEC) != 0) {
        eng::log("HAsySocket: cannot create its wake-up pipe (%d)", errno);
        wakePipe_[0] = wakePipe_[1] = -1;
    }
}

HAsySocket::~HAsySocket() {
    link_ = nullptr;
    state_.store(kClosing);
    if (socket_) socket_->disconnect();
    wakeWorker();
    if (thread_) {
        thread_->join();
        delete thread_;
    }
    delete socket_;
    for (int fd : wakePipe_) {
        if (fd >= 0) ::close(fd);
    }
}

bool HAsySocket::moveState(int from, int to) {
    return state_.compare_exchange_strong(from, to);
}

void HAsySocket::setErrorText(const std::string& text) {
    HMutexGuard guard(errorMutex_);
    errorText_ = text;
}

std::string HAsySocket::errorText() {
    HMutexGuard guard(errorMutex_);
    return errorText_;
}

void HAsySocket::wakeWorker() {
    if (wakePipe_[1] < 0) return;
    const char byte = 1;
    // A full pipe already holds a wake-up.
    ssize_t written = ::write(wakePipe_[1], &byte, 1);
    (void)written;
}

void HAsySocket::drainWakeups() {
    char bytes[64];
    while (wakePipe_[0] >= 0 && ::read(wakePipe_[0], bytes, sizeof bytes) > 0) {
    }
}

bool HAsySocket::connect(const char* host, int port, HISocketLink* link) {
    if (state_.load() != kIdle) return false;
    if (!host || wakePipe_[0] < 0) {
        eng::log("HAsySocket::connect: %s", host ? "no wake-up pipe" : "no host");
        return false;
    }
    doClosed();
    drainWakeups();
    thread_ = new HThread();
    link_ = link;
    host_ = host;
    port_ = port;
    state_.store(kConnecting);
    socket_ = new CTcpSock();
    socket_->setLogging(true);
    if (!thread_->start(this)) {
        setErrorText("Socket error: Unable to start the socket thread");
        workerDone_ = true;
        moveState(kConnecting, kClosing);
    }
    return true;
}

int HAsySocket::send(const char* data, int length) {
    if (!isSendableMessage("HAsySocket", data, length, kMaxSendMessage)) return 0;
    if (state_.load() == kConnected && socket_ && socket_->isConnected()) send_helper(data, length);
    return 0;
}

void HAsySocket::doClosed() {
    int state = state_.load();
    while (state != kFinished && state != kClosing && !state_.compare_exchange_weak(state, kClosing)) {
    }
    link_ = nullptr;
    if (socket_) socket_->disconnect();
    wakeWorker();
}

void HAsySocket::closed() {
    // The descriptor itself is closed once the worker has been joined.
    if (socket_ && socket_->isConnected()) socket_->disconnect();
    wakeWorker();
    isClosed_ = true;
}

int HAsySocket::socketHandle() const {
    if (!socket_) return 0;
    int fd = socket_->descriptor();
    return fd < 0 ? 0 : fd;
}

void HAsySocket::run() {
    workerStep("start");
    if (state_.load() != kConnecting) {
        workerDone_ = true;
        return;
    }
    try {
        CInetAddress address(host_.c_str(), port_);
        workerStep("connect");
        socket_->connect(address);
    } catch (const std::exception& error) {
        eng::log("connected sucess socketid = closedstate");
        setErrorText(error.what());
        moveState(kConnecting, kClosing);
        workerDone_ = true;
        return;
    }
    eng::log("connected sucess socketid = connect");
    eng::log("connected sucess socketid = %d", socket_->descriptor());
    try {
        socket_->setSendBufferSize(kKernelBufferBytes);
        socket_->setRecvBufferSize(kKernelBufferBytes);
        socket_->setNonBlockingMode(true);
    } catch (const std::exception& error) {
        setErrorText(error.what());
        moveState(kConnecting, kClosing);
        workerDone_ = true;
        return;
    }
    if (!moveState(kConnecting, kConnected)) {
        eng::log("connect closedstate>.......2");
        workerDone_ = true;
        return;
    }
    wasConnected_ = true;
    eng::log("connect successed 1");

    while (state_.load() == kConnected) {
        pollfd waits[2] = {{socket_->descriptor(), POLLIN, 0}, {wakePipe_[0], POLLIN, 0}};
        int ready = ::poll(waits, 2, -1);
        if (state_.load() == kClosing) {
            eng::log("connect closedstate>.......2");
            break;
        }
        if (ready < 0) {
            if (errno == EINTR) continue;
            moveState(kConnected, kClosing);
            eng::log("connect closedstate>.......4");
            break;
        }
        if (ready == 0) continue;
        if (waits[1].revents) drainWakeups();
        if (!socket_->isConnected()) {
            // Shut down by the main thread after a failed send.
            moveState(kConnected, kClosing);
        } else if (waits[0].revents) {
            onAsyRecv();
        }
        if (state_.load() != kConnected) {
            eng::log("connect closedstate>.......4");
            break;
        }
    }
    workerDone_ = true;
}

void HAsySocket::onAsyRecv() {
    if (state_.load() == kClosing || !socket_->isConnected()) return;
    for (;;) {
        char* frames = nullptr;
        int size = recvBuffer_.recvFrames(socket_, &frames);
        if (size > 0) {
            received_.add(frames, size);
            // A long stream is handed over in pieces, so the main thread
            // need not wait for its end.
            if (received_.size() >= kPublishBytes) recvQueue_.publish(received_);
            continue;
        }
        // Everything received goes over before the state can say closing.
        recvQueue_.publish(received_);
        if (size < 0) {
            const int broken = recvBuffer_.brokenLength();
            if (broken >= 0) {
                HMutexGuard guard(errorMutex_);
                closeReason_ = "the server sent a frame of length " + std::to_string(broken) + " (1 to " +
                               std::to_string(CRecvBuffer::kMaxMessage) + " allowed)";
            }
            moveState(kConnected, kClosing);
        }
        return;
    }
}

void HAsySocket::reportConnected() {
    if (connectReported_) return;
    connectReported_ = true;
    eng::log("on connceted");
    if (link_) link_->onConnected();
}

void HAsySocket::deliver() {
    recvQueue_.take(delivering_);
    char* frame = delivering_.data();
    char* const end = frame + delivering_.size();
    while (link_ && frame < end) {
        const int length = CRecvBuffer::frameLength(frame);
        link_->onRecv(frame + 2, length);
        frame += 2 + length;
    }
    delivering_.clear();
}

bool HAsySocket::update() {
    // A link that pumps the service from one of its calls gets nothing more
    // from this socket until that call returns: order stays, and the socket
    // cannot go while its own update runs.
    if (inUpdate_) return true;
    const int state = state_.load();
    if (state == kFinished) {
        // The worker may still be leaving run(), e.g. inside a name lookup,
        // or in a connect begun after the close found no descriptor to shut down.
        if (thread_ && thread_->isStarted() && !workerDone_.load()) {
            if (socket_) socket_->disconnect();
            return true;
        }
        delete this;
        return false;
    }
    inUpdate_ = true;
    if (state == kClosing) {
        if (link_ && wasConnected_.load()) {
            // What arrived before the connection ended comes first.
            reportConnected();
            deliver();
        }
        std::string reason;
        {
            HMutexGuard guard(errorMutex_);
            reason = closeReason_;
        }
        if (!reason.empty())
            eng::log("HAsySocket: the connection to %s:%d is closed: %s", host_.c_str(), port_, reason.c_str());
        if (link_) {
            std::string text = errorText();
            if (!text.empty()) {
                link_->onConnectedError(text.c_str());
            } else {
                link_->onClosed();
            }
        }
        state_.store(kFinished);
        closed();
    } else if (state == kConnected) {
        reportConnected();
        onSynSend();
        deliver();
    }
    inUpdate_ = false;
    return true;
}

void HAsySocket::send_helper(const char* data, int length) {
    char frame[kMaxSendMessage + 2];
    const int total = writeFrame(frame, data, length);
    if (!sendList_.empty()) {
        // Older frames wait: this one goes behind them.
        sendList_.push(frame, total);
        return;
    }
    int sent = total;
    if (socket_->send(frame, sent) != CSock::kOk) {
        closed();
        return;
    }
    if (sent < total) sendList_.push(frame + sent, total - sent);
}

void HAsySocket::onSynSend() {
    if (state_.load() != kConnected || !socket_ || !socket_->isConnected()) return;
    // The drained half holds the older frames; the other half is taken only
    // once it is empty.
    std::deque<HPacket>* frames = sendList_.drainList();
    if (frames->empty()) frames = sendList_.switchList();
    while (!frames->empty()) {
        const int left = sendPacket(socket_, frames->front());
        if (left < 0) {
            closed();
            return;
        }
        // The kernel is full: the unsent rest stays first.
        if (left > 0) return;
        frames->pop_front();
        if (frames->empty()) frames = sendList_.switchList();
    }
}
