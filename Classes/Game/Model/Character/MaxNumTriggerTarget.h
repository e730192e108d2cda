#pragma once

#include "Game/Model/Character/AbstractTaskTarget.h"

// Clear one stage, named by its trigger id, a number of times.
class MaxNumTriggerTarget : public AbstractTaskTarget {
public:
    MaxNumTriggerTarget() = default;

    int getNum() const { return m_iNum; }
    void setNum(int num) { m_iNum = num; }
    int getTriggerID() const { return m_iTriggerID; }
    void setTriggerID(int id) { m_iTriggerID = id; }

private:
    int m_iNum = 0;
    int m_iTriggerID = 0;
};
