#pragma once

#include "Game/Config/TimedActivity/ActivityBagTarget.h"

// Activity goal of kind 19, with two values (its kind field stays -2).
class ActivityTearPackageTarget : public ActivityBagTarget {
public:
    // Autoreleased.
    static ActivityTearPackageTarget* create() {
        ActivityTearPackageTarget* target = new ActivityTearPackageTarget();
        target->autorelease();
        return target;
    }

    int getM_iValue2() const { return m_iValue2; }
    void setM_iValue2(int value) { m_iValue2 = value; }

protected:
    ActivityTearPackageTarget() = default;

    int m_iValue2 = 0;
};
