/*
 * Wraps a POSIX semaphore; when sem_init fails the pointer is null, and then wait() returns false
 * and post() does nothing.
 */
#include "Net/HSempore.h"

#include <cerrno>

#include "engine/base/Log.h"

HSempore::HSempore() : semaphore_(&storage_) {
    if (sem_init(semaphore_, 0, 0) != 0) {
        eng::log("HSempore: sem_init failed (%d)", errno);
        semaphore_ = nullptr;
    }
}

HSempore::~HSempore() {
    if (semaphore_) sem_destroy(semaphore_);
}

bool HSempore::wait() {
    if (!semaphore_) return false;
    while (sem_wait(semaphore_) != 0) {
        // A signal interrupted the wait, so it starts again.
        if (errno != EINTR) return false;
    }
    return true;
}

void HSempore::post() {
    if (semaphore_) sem_post(semaphore_);
}
