/*
 * Declares a goal without fields that supplies its own line.
 */
#pragma once

#include "Game/Model/Character/AbstractTaskTarget.h"

// Add a friend.
class AddFriendTarget : public AbstractTaskTarget {
public:
    AddFriendTarget() = default;

    eng::Node* createCom(IGroupDataProxy* group) override;
};
