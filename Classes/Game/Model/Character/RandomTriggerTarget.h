#pragma once

#include "Game/Model/Character/AbstractTaskTarget.h"

// Clear the stages the server lists for the task. It keeps no description.
class RandomTriggerTarget : public AbstractTaskTarget {
public:
    RandomTriggerTarget() = default;

    eng::String* getDes() const override { return nullptr; }
    void setDes(eng::String* des) override { (void)des; }
};
