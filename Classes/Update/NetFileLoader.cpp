/*
 * Hands queued transfers to worker threads: a mutex guards the list, and the semaphore gets one
 * post per job, so idle workers sleep in run().
 */
#include "Update/NetFileLoader.h"

#include "Update/Httpdownload.h"

void NetFileLoader::push(Httpdownload* download) {
    {
        HMutexGuard guard(mutex_);
        queue_.push_back(download);
    }
    // Posted after the guard's scope ends, so a woken worker need not wait for this thread's lock.
    semaphore_.post();
}

Httpdownload* NetFileLoader::pop() {
    HMutexGuard guard(mutex_);
    if (queue_.empty()) return nullptr;
    Httpdownload* download = queue_.front();
    queue_.pop_front();
    return download;
}

void NetFileLoader::clearloadList(std::list<Httpdownload*>& out) {
    HMutexGuard guard(mutex_);
    out.insert(out.end(), queue_.begin(), queue_.end());
    queue_.clear();
}

void NetFileLoader::run() {
    for (;;) {
        if (!semaphore_.wait()) return;
        if (stopping_.load(std::memory_order_acquire)) return;
        Httpdownload* download = pop();
        // clearloadList() removes jobs but not their posts, so a wake-up may find nothing.
        if (!download) continue;
        if (!download->start(nullptr) && !download->isAborted()) download->start(nullptr);
        // Nothing touches the job after this: the main thread may free it.
        download->setDone();
    }
}

void NetFileLoader::stop(int workers) {
    // Set before the posts, so each woken worker sees it.
    stopping_.store(true, std::memory_order_release);
    for (int i = 0; i < workers; ++i)
        semaphore_.post();
}
