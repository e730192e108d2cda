#pragma once

#include "Game/Model/Character/AbstractTaskTarget.h"

// A goal of the day.
class PerDayTarget : public AbstractTaskTarget {
public:
    PerDayTarget() = default;

    eng::Node* createCom(IGroupDataProxy* group) override;

private:
    void onClick(void* data);
};
