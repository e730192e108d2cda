#pragma once

#include "Game/Model/Character/AbstractTaskTarget.h"

// Clear one stage, named by its trigger id.
class SingleTriggerTarget : public AbstractTaskTarget {
public:
    SingleTriggerTarget() = default;

    int getTriggerID() const { return m_iTriggerID; }
    void setTriggerID(int id) { m_iTriggerID = id; }

private:
    int m_iTriggerID = 0;
};
