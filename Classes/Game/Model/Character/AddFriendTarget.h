#pragma once

#include "Game/Model/AbstractTaskTarget.h"

// Add a friend.
class AddFriendTarget : public AbstractTaskTarget {
public:
    AddFriendTarget() = default;
};
