/*
 * Declares a goal without data members that builds its own line.
 */
#pragma once

#include "Game/Model/Character/AbstractTaskTarget.h"

// Download the game's art.
class LoadResTarget : public AbstractTaskTarget {
public:
    LoadResTarget() = default;

    eng::Node* createCom(IGroupDataProxy* group) override;
};
