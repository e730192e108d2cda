#pragma once

#include "Game/Model/Character/AbstractTaskTarget.h"

// Open card packs a number of times.
class KaiBaoTarget : public AbstractTaskTarget {
public:
    KaiBaoTarget() = default;

    eng::Node* createCom(IGroupDataProxy* group) override;

    int getNum() const { return m_iNum; }
    void setNum(int num) { m_iNum = num; }

private:
    int m_iNum = 0;
};
