#pragma once

#include <atomic>
#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "Net/CRecvBuffer.h"
#include "Net/HISocket.h"
#include "Net/HMutex.h"
#include "Net/HPacket.h"
#include "Net/IRunnable.h"

class CTcpSock;
class HISocketLink;
class HThread;

// A client socket that connects and receives on a worker thread of its own
// and hands complete messages to the main thread, which calls update() once
// per frame. Owned by the socket service; used for one connection only.
class HAsySocket : public HISocket, public IRunnable {
public:
    enum State { kIdle = 0, kConnecting = 1, kConnected = 2, kClosing = 3, kFinished = 4 };
    // Longest message send() takes: its frame fills 4096 bytes.
    static constexpr int kMaxSendMessage = 4094;
    // Test hook: when set, the worker calls it with the step it is about to
    // take ("start" on entering run, "connect" once the host is resolved) and
    // goes on when it returns.
    using WorkerStepHook = void (*)(const char* step);
    static std::atomic<WorkerStepHook> WorkerStep;

    // Two packet lists: one being filled, one being drained. push and
    // switchList lock; the consumer drains the list that switchList handed it
    // without locking, since the producer only touches the other one.
    class CSwitchList {
    public:
        CSwitchList();
        CSwitchList(const CSwitchList&) = delete;
        CSwitchList& operator=(const CSwitchList&) = delete;

        void push(const char* data, int length);
        // Swaps the lists; returns the one that was being filled.
        std::deque<HPacket>* switchList();
        // The list last handed out by switchList.
        std::deque<HPacket>* drainList() { return draining_; }
        bool empty();

    private:
        std::deque<HPacket> lists_[2];
        std::deque<HPacket>* filling_;
        std::deque<HPacket>* draining_;
        HMutex mutex_;
    };

    // Received frames (length prefix, then the message) back to back in one
    // buffer that keeps its room when cleared. The framing has checked every
    // length.
    class CMessageBatch {
    public:
        void add(const char* frames, int size) { bytes_.insert(bytes_.end(), frames, frames + size); }
        // Adds the frames of `other` behind these.
        void append(const CMessageBatch& other) { bytes_.insert(bytes_.end(), other.bytes_.begin(), other.bytes_.end()); }
        void clear();
        void swap(CMessageBatch& other) { bytes_.swap(other.bytes_); }

        bool empty() const { return bytes_.empty(); }
        std::size_t size() const { return bytes_.size(); }
        char* data() { return bytes_.data(); }

    private:
        std::vector<char> bytes_;
    };

    // Hands batches from the worker to the main thread: one lock per batch
    // each way; the main thread takes everything waiting at once.
    class CBatchQueue {
    public:
        // Puts the batch's messages behind those waiting; `batch` comes back
        // empty (with the room of a drained batch when one was waiting).
        void publish(CMessageBatch& batch);
        // Swaps every waiting message into `drained`, which must be empty.
        // Takes no lock while nothing waits.
        void take(CMessageBatch& drained);

    private:
        CMessageBatch waiting_;
        HMutex mutex_;
        std::atomic<bool> hasWaiting_{false};
    };

    HAsySocket();
    // Stops and joins the worker, then releases the descriptor.
    ~HAsySocket() override;

    // Only when idle: starts the worker, which connects and then receives.
    // The result arrives through the link during a later update().
    bool connect(const char* host, int port, HISocketLink* link) override;
    // Frames and sends one message of 1 to 4094 bytes when connected. Frames
    // leave in the order they were given. Returns 0.
    int send(const char* data, int length) override;
    void doClosed() override;
    void closed() override;
    bool isClosed() const override { return isClosed_; }
    int socketHandle() const override;

    // The worker thread.
    void run() override;

    // Main-thread step: delivers events to the link. Returns false when the
    // socket has destroyed itself.
    bool update();

private:
    bool moveState(int from, int to);
    void setErrorText(const std::string& text);
    std::string errorText();
    void wakeWorker();
    void drainWakeups();
    void onAsyRecv();
    void send_helper(const char* data, int length);
    void onSynSend();
    void reportConnected();
    // Hands what the worker received to the link, oldest first, while it is set.
    void deliver();

    HISocketLink* link_;
    CTcpSock* socket_;
    HThread* thread_;
    std::atomic<int> state_;
    bool isClosed_;
    CSwitchList sendList_;
    // The two threads' batches and the queue between them sit on cache
    // lines of their own, so neither thread's writes slow the other down.
    alignas(64) CBatchQueue recvQueue_;
    // Filled by the worker, without a lock.
    alignas(64) CMessageBatch received_;
    // Drained by the main thread, without a lock.
    alignas(64) CMessageBatch delivering_;
    // Worker only.
    alignas(64) CRecvBuffer recvBuffer_;
    alignas(64) std::string host_;
    int port_;
    bool connectReported_;
    // update() is running.
    bool inUpdate_ = false;
    std::string errorText_;
    // Why the worker ended the connection (a broken stream), said when the close is reported.
    std::string closeReason_;

    HMutex errorMutex_;
    // Written by the main thread to wake the worker from its wait.
    int wakePipe_[2];
    // The worker has made the connection.
    std::atomic<bool> wasConnected_;
    // The worker has left run().
    std::atomic<bool> workerDone_;
};
