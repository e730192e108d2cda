/*
 * Forwards to one pthread mutex that lives as long as the object.
 */
#include "Net/HMutex.h"

HMutex::HMutex() {
    pthread_mutex_init(&mutex_, nullptr);
}

HMutex::~HMutex() {
    pthread_mutex_destroy(&mutex_);
}

void HMutex::lock() {
    pthread_mutex_lock(&mutex_);
}

void HMutex::unlock() {
    pthread_mutex_unlock(&mutex_);
}
