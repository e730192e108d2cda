#pragma once

#include "Game/Config/TimedActivity/ActivityAbsTarget.h"

// Activity goal of kind 134: a limited-time dungeon, with one value (its kind field stays -2).
class ActivityXianShiFuben : public ActivityAbsTarget {
public:
    // Autoreleased.
    static ActivityXianShiFuben* create() {
        ActivityXianShiFuben* target = new ActivityXianShiFuben();
        target->autorelease();
        return target;
    }

    int getM_iValue1() const { return m_iValue1; }
    void setM_iValue1(int value) { m_iValue1 = value; }

protected:
    ActivityXianShiFuben() = default;

private:
    int m_iValue1 = 0;
};
