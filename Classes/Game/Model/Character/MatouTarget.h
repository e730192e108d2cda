#pragma once

#include "Game/Model/Character/AbstractTaskTarget.h"

// Send port expeditions a number of times.
class MatouTarget : public AbstractTaskTarget {
public:
    MatouTarget() = default;

    eng::Node* createCom(IGroupDataProxy* group) override;

    int getNum() const { return m_iNum; }
    void setNum(int num) { m_iNum = num; }

private:
    int m_iNum = 0;
};
