#pragma once

#include <vector>

#include "Game/Model/Objects/ActorVO.h"
#include "facade/Proxy.h"

// The account's characters from the last character list of the log-in reply.
class HLoginUserProxy : public mvc::Proxy {
public:
    static const char* const NAME;

    HLoginUserProxy();

    // Appends a copy.
    void AddActor(const ActorVO& actor);
    // Null for an index outside 0..getActorNum()-1.
    const ActorVO* getActorByIndex(int index) const;
    int getActorNum() const { return static_cast<int>(actors_.size()); }
    void removeAllActors() { actors_.clear(); }

private:
    std::vector<ActorVO> actors_;
};
