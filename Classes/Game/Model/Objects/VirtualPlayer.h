#pragma once

#include "Game/Model/Objects/PlayerActor.h"

// A computer-controlled player: the data and behaviour of Player.
class VirtualPlayer : public PlayerActor<VirtualPlayer> {
    friend class PlayerActor<VirtualPlayer>;

protected:
    VirtualPlayer() = default;
};
