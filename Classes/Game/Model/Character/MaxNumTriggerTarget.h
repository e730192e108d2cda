#pragma once

#include "Game/Model/Character/AbstractTaskTarget.h"

// Clear one stage, named by its trigger id, a number of times.
class MaxNumTriggerTarget : public AbstractTaskTarget {
public:
    MaxNumTriggerTarget() = default;

    eng::Node* createCom(IGroupDataProxy* group) override;

    int getNum() const { return m_iNum; }
    void setNum(int num) { m_iNum = num; }
    int getTriggerID() override { return m_iTriggerID; }
    void setTriggerID(int id) { m_iTriggerID = id; }

private:
    void onClick(void* data);

    // 1: the chapter map at the stage; 2: the world map.
    int m_iJumpMode = 0;
    int m_iNum = 0;
    int m_iTriggerID = 0;
};
