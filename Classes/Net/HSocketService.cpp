/*
 * Keeps two lists of sockets and advances both from update(). Synchronous sockets are swept of
 * closed ones, then polled together without blocking; asynchronous ones run their own update() and
 * leave the list when it returns false.
 */
#include "Net/HSocketService.h"

#include <poll.h>

#include <cerrno>

#include "Net/CSock.h"
#include "Net/HAsySocket.h"
#include "Net/HSocket.h"
#include "engine/base/Log.h"

HSocketService::HSocketService() : synSocketsMade_(0) {
    CSock::initNetwork();
}

HSocketService::~HSocketService() {
    // Sockets go before releaseNetwork(), so none outlives the network layer started in the
    // constructor.
    for (HSocket* socket : synSockets_)
        delete socket;
    for (HAsySocket* socket : asySockets_)
        delete socket;
    CSock::releaseNetwork();
}

HSocket* HSocketService::createSocket() {
    // Counted up first, so numbers start at 1 and are not reused after a socket is deleted.
    ++synSocketsMade_;
    HSocket* socket = new HSocket(synSocketsMade_);
    synSockets_.push_back(socket);
    return socket;
}

HAsySocket* HSocketService::createAsySocket() {
    HAsySocket* socket = new HAsySocket();
    asySockets_.push_back(socket);
    return socket;
}

void HSocketService::update() {
    updateSynSockets();
    updateAsySockets();
}

void HSocketService::release() {
    // Needs an instance made with new; the caller must not touch the service afterwards.
    delete this;
}

void HSocketService::updateSynSockets() {
    for (std::size_t i = 0; i < synSockets_.size();) {
        if (synSockets_[i]->isClosed()) {
            delete synSockets_[i];
            // The next socket slides into slot i, so i stays: erasing index 1 of 3 puts the former
            // index 2 there.
            synSockets_.erase(synSockets_.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    // Links may create or close sockets while events are delivered: work on a copy.
    std::vector<HSocket*> sockets;
    std::vector<pollfd> waits;
    for (HSocket* socket : synSockets_) {
        int fd = socket->socketHandle();
        // Descriptor 0 counts as no connection here, just like negative values.
        if (fd < 1) continue;
        short events = POLLIN;
        if (socket->needSend()) events |= POLLOUT;
        sockets.push_back(socket);
        waits.push_back(pollfd{fd, events, 0});
    }
    if (waits.empty()) return;
    // A zero timeout returns at once, so idle links never hold up the frame.
    int ready = ::poll(waits.data(), waits.size(), 0);
    if (ready < 0 && errno != EINTR) eng::log("HSocketService: poll failed (%d)", errno);
    if (ready <= 0) return;
    for (std::size_t i = 0; i < sockets.size(); ++i) {
        short events = waits[i].revents;
        if (events & POLLOUT) sockets[i]->dataSend();
        // poll reports hang-ups and errors unasked; they take the read path too.
        if (events & (POLLIN | POLLHUP | POLLERR)) sockets[i]->dataAvailable();
    }
}

void HSocketService::updateAsySockets() {
    for (std::size_t i = 0; i < asySockets_.size();) {
        // A socket that returns false has destroyed itself.
        if (asySockets_[i]->update()) {
            ++i;
        } else {
            asySockets_.erase(asySockets_.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}
