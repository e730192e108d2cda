#pragma once

#include <pthread.h>

// A POSIX mutex with default attributes.
class HMutex {
public:
    HMutex();
    ~HMutex();
    HMutex(const HMutex&) = delete;
    HMutex& operator=(const HMutex&) = delete;

    void lock();
    void unlock();

private:
    pthread_mutex_t mutex_;
};

// Holds an HMutex locked for its own lifetime.
class HMutexGuard {
public:
    explicit HMutexGuard(HMutex& mutex) : mutex_(mutex) { mutex_.lock(); }
    ~HMutexGuard() { mutex_.unlock(); }
    HMutexGuard(const HMutexGuard&) = delete;
    HMutexGuard& operator=(const HMutexGuard&) = delete;

private:
    HMutex& mutex_;
};
