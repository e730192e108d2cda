#pragma once

#include <atomic>
#include <deque>
#include <list>

#include "Net/HMutex.h"
#include "Net/HSempore.h"
#include "Net/IRunnable.h"

class Httpdownload;

// The queue of asynchronous transfers, shared by the download workers. Each
// worker takes the oldest job, runs it (a second time when the first attempt
// fails) and then marks it done.
class NetFileLoader : public IRunnable {
public:
    NetFileLoader() = default;

    // Appends under the mutex, then posts the semaphore.
    void push(Httpdownload* download);
    // The oldest job, or null.
    Httpdownload* pop();
    // Moves every queued job into `out` and empties the queue.
    void clearloadList(std::list<Httpdownload*>& out);

    // Worker loop: until stop().
    void run() override;
    // Makes `workers` threads leave run() once their current transfer ends.
    void stop(int workers);

private:
    std::deque<Httpdownload*> queue_;
    HMutex mutex_;
    HSempore semaphore_;
    std::atomic<bool> stopping_{false};
};
