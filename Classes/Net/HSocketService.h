#pragma once

#include <cstddef>
#include <vector>

#include "Net/HAsySocket.h"
#include "Net/HISocektService.h"
#include "Net/HSocket.h"

// Owns every socket of the game and pumps them once per frame on the main
// thread. Destroyed by release(), which joins every socket's worker.
class HSocketService : public HISocektService {
public:
    HSocketService();

    HSocket* createSocket() override;
    HAsySocket* createAsySocket() override;
    // Synchronous sockets first, then asynchronous ones.
    void update() override;
    void release() override;

    std::size_t synSocketCount() const { return synSockets_.size(); }
    std::size_t asySocketCount() const { return asySockets_.size(); }

protected:
    ~HSocketService() override;

private:
    void updateSynSockets();
    void updateAsySockets();

    std::vector<HSocket*> synSockets_;
    std::vector<HAsySocket*> asySockets_;
    int synSocketsMade_;
};
