#pragma once

#include "Game/Config/TimedActivity/ActivityAbsTarget.h"

// Activity goal of kind 9: a day.
class ActivityDayTarget : public ActivityAbsTarget {
public:
    // Autoreleased.
    static ActivityDayTarget* create() {
        ActivityDayTarget* target = new ActivityDayTarget();
        target->autorelease();
        return target;
    }

    int getM_iDay() const { return m_iDay; }
    void setM_iDay(int value) { m_iDay = value; }

protected:
    ActivityDayTarget() : ActivityAbsTarget(9) {}

private:
    int m_iDay = 0;
};
