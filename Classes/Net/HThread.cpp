/*
 * Wraps one pthread that can be started successfully once and joined once, with two flags guarding
 * the handle.
 */
#include "Net/HThread.h"

#include "Net/IRunnable.h"
#include "engine/base/Log.h"

HThread::HThread() : handle_(), runnable_(nullptr), started_(false), joined_(false) {}

HThread::~HThread() {
    join();
}

bool HThread::start(IRunnable* runnable) {
    if (!runnable || started_) {
        eng::log("HThread::start: %s", runnable ? "already started" : "no runnable");
        return false;
    }
    // Set before pthread_create, because the new thread may read it in entry() immediately.
    runnable_ = runnable;
    int result = pthread_create(&handle_, nullptr, &HThread::entry, this);
    if (result != 0) {
        eng::log("HThread::start: pthread_create failed (%d)", result);
        // started_ stays false here, so start() may be tried again and join() ignores the unset
        // handle.
        runnable_ = nullptr;
        return false;
    }
    started_ = true;
    return true;
}

bool HThread::join() {
    if (!started_ || joined_) return false;
    joined_ = true;
    return pthread_join(handle_, nullptr) == 0;
}

void* HThread::entry(void* self) {
    static_cast<HThread*>(self)->runnable_->run();
    return nullptr;
}
