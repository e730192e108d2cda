#pragma once

#include "Game/Model/Character/AbstractTaskTarget.h"

// Clear the stages the server lists for the task. It keeps no description.
class RandomTriggerTarget : public AbstractTaskTarget {
public:
    RandomTriggerTarget() = default;

    eng::Node* createCom(IGroupDataProxy* group) override;

    eng::String* getDes() const override { return nullptr; }
    void setDes(eng::String* des) override { (void)des; }

private:
    // data: the trigger id to open on the chapter map, or 0 for the world map.
    void onClick(void* data);
};
