#pragma once

#include "Game/Model/Character/AbstractTaskTarget.h"

// Clear one stage, named by its trigger id.
class SingleTriggerTarget : public AbstractTaskTarget {
public:
    SingleTriggerTarget() = default;

    eng::Node* createCom(IGroupDataProxy* group) override;

    int getTriggerID() override { return m_iTriggerID; }
    void setTriggerID(int id) { m_iTriggerID = id; }

private:
    void onClick(void* data);

    int m_iTriggerID = 0;
    // 1: the chapter map at the stage; 2: the stage's scene.
    int m_iJumpMode = 0;
};
