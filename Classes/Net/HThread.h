#pragma once

#include <pthread.h>

class IRunnable;

// A POSIX thread that calls its runnable's run() once. The owner joins it
// before destroying anything the runnable uses; the destructor joins a thread
// that nobody joined.
class HThread {
public:
    HThread();
    ~HThread();
    HThread(const HThread&) = delete;
    HThread& operator=(const HThread&) = delete;

    // False when the runnable is null, the thread was started already, or it
    // could not be created.
    bool start(IRunnable* runnable);
    // Waits for run() to return. False when the thread was never started or
    // was joined already.
    bool join();
    bool isStarted() const { return started_; }

private:
    static void* entry(void* self);

    pthread_t handle_;
    IRunnable* runnable_;
    bool started_;
    bool joined_;
};
