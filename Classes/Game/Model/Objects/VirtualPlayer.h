#pragma once

#include "Game/Model/PlayerActor.h"

// A computer-controlled player: the data and behaviour of Player.
class VirtualPlayer : public PlayerActor<VirtualPlayer> {
    friend class PlayerActor<VirtualPlayer>;

protected:
    VirtualPlayer() = default;
};
