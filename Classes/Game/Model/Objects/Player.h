#pragma once

#include "Game/Model/Objects/PlayerActor.h"

// Another player as seen in zones, rooms and battles.
class Player : public PlayerActor<Player> {
    friend class PlayerActor<Player>;

protected:
    Player() = default;
};
