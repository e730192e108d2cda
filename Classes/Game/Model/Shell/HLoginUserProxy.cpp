/*
 * Keeps the characters by value in the order they were added.
 */
#include "Game/Model/Shell/HLoginUserProxy.h"

const char* const HLoginUserProxy::NAME = "HLoginUserProxy";

HLoginUserProxy::HLoginUserProxy() : mvc::Proxy(NAME) {}

void HLoginUserProxy::AddActor(const ActorVO& actor) { actors_.push_back(actor); }

const ActorVO* HLoginUserProxy::getActorByIndex(int index) const {
    if (index < 0 || index >= getActorNum()) return nullptr;
    // Points into the vector, so a later AddActor or removeAllActors can invalidate it.
    return &actors_[static_cast<std::size_t>(index)];
}
