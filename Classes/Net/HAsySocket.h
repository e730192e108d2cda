#pragma once

#include <atomic>
#include <deque>
#include <string>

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
    // Hands the received messages to the link, oldest first, while it is set.
    void deliver(std::deque<HPacket>* messages);

    HISocketLink* link_;
    CTcpSock* socket_;
    HThread* thread_;
    std::atomic<int> state_;
    bool isClosed_;
    CSwitchList sendList_;
    CSwitchList recvList_;
    CRecvBuffer recvBuffer_;
    std::string host_;
    int port_;
    bool connectReported_;
    std::string errorText_;

    HMutex errorMutex_;
    // Written by the main thread to wake the worker from its wait.
    int wakePipe_[2];
    // The worker has made the connection.
    std::atomic<bool> wasConnected_;
    // The worker has left run().
    std::atomic<bool> workerDone_;
};
