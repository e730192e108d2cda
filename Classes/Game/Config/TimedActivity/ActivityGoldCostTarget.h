#pragma once

#include "Game/Config/TimedActivity/ActivityAbsTarget.h"

// Activity goal of kind 16: gold spent (its kind field stays -2).
class ActivityGoldCostTarget : public ActivityAbsTarget {
public:
    // Autoreleased.
    static ActivityGoldCostTarget* create() {
        ActivityGoldCostTarget* target = new ActivityGoldCostTarget();
        target->autorelease();
        return target;
    }

    int getM_iValue1() const { return m_iValue1; }
    void setM_iValue1(int value) { m_iValue1 = value; }

protected:
    ActivityGoldCostTarget() = default;

private:
    int m_iValue1 = 0;
};
