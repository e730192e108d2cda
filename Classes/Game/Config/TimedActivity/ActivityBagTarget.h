#pragma once

#include "Game/Config/TimedActivity/ActivityAbsTarget.h"

// Activity goal of kind 14, with one value (its kind field stays -2).
class ActivityBagTarget : public ActivityAbsTarget {
public:
    // Autoreleased.
    static ActivityBagTarget* create() {
        ActivityBagTarget* target = new ActivityBagTarget();
        target->autorelease();
        return target;
    }

    int getM_iValue1() const { return m_iValue1; }
    void setM_iValue1(int value) { m_iValue1 = value; }

protected:
    ActivityBagTarget() = default;

    int m_iValue1 = 0;
};
