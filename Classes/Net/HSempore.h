#pragma once

#include <semaphore.h>

// An unnamed POSIX semaphore, count 0 at start, private to the process.
class HSempore {
public:
    HSempore();
    ~HSempore();
    HSempore(const HSempore&) = delete;
    HSempore& operator=(const HSempore&) = delete;

    // Blocks until the count is above 0 and takes one; false on failure.
    bool wait();
    void post();

private:
    sem_t storage_;
    sem_t* semaphore_;
};
